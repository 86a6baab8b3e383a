# Configures and builds the native knurl in BIN from the sources in SRC, with
# the host's compiler and no tests: the program the page is compared with.
# Run as cmake -DSRC=... -DBIN=... -P native.cmake.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SRC} -B ${BIN} -G Ninja
                        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
                RESULT_VARIABLE failed)
if(NOT failed)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BIN} --target knurl RESULT_VARIABLE failed)
endif()
if(failed)
  message(FATAL_ERROR "the native knurl did not build in ${BIN}")
endif()
