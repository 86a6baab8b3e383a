// The whole calculator on any standard input: it ends with a documented
// status, and no result line shows a value that is not finite.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogue/dialogue.h"
#include "fuzz/screen.h"

static char out[8192], err[1024]; // 8192, 1024: the whole dialogue, and any one message
static FILE* screen = screenof(out, sizeof out);
static FILE* messages = screenof(err, sizeof err);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FILE* keys = size ? fmemopen(const_cast<std::uint8_t*>(data), size, "r") : std::fopen("/dev/null", "r");
    if (!keys)
        return 0;
    FILE *saved_in = stdin, *saved_out = stdout, *saved_err = stderr;
    stdin = keys;
    stdout = screen;
    stderr = messages;
    std::memset(out, 0, sizeof out);
    std::memset(err, 0, sizeof err);
    std::rewind(screen);
    std::rewind(messages);
    int status = knurl();
    stdin = saved_in;
    stdout = saved_out;
    stderr = saved_err;
    std::fclose(keys);

    if (std::strstr(out, "inf") || std::strstr(out, "nan"))
        std::abort();
    switch (status) {
    case 0:
        if (err[0] || !std::strstr(out, "KNURLING = "))
            std::abort();
        break;
    case 1:
    case 129:
    case 131:
    case 132:
        if (!err[0] || std::strstr(out, "KNURLING = "))
            std::abort();
        break;
    default: std::abort();
    }
    return 0;
}
