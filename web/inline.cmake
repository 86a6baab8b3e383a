# Writes OUT: SRC/knurl.html with its style, the page's scripts and the
# runtime put in place of the lines that name them, so the page is one file.
# Run as cmake -DSRC=... -DRUNTIME=... -DOUT=... -P inline.cmake.
file(READ ${SRC}/knurl.html page)
file(READ ${SRC}/knurl.css style)
set(script "")
foreach(part run.js form.js picture.js page.js)
  file(READ ${SRC}/${part} text)
  string(APPEND script "${text}")
endforeach()
file(READ ${RUNTIME} runtime)

# Text that would end its element early would cut the page short.
string(FIND "${style}" "</style" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "knurl.css holds \"</style\"")
endif()
foreach(name script runtime)
  string(FIND "${${name}}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the ${name} holds \"</script\"")
  endif()
endforeach()

foreach(mark style script runtime)
  string(FIND "${page}" "<!-- ${mark} -->" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "knurl.html has no <!-- ${mark} --> line")
  endif()
endforeach()
string(REPLACE "<!-- style -->" "<style>\n${style}</style>" page "${page}")
string(REPLACE "<!-- script -->" "<script>\n${script}</script>" page "${page}")
string(REPLACE "<!-- runtime -->" "<script>\n${runtime}\n</script>" page "${page}")
file(WRITE ${OUT} "${page}")
