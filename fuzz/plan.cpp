// The planner on any argument vector: it ends with status 0 and an answer of
// lines that fit 80 columns, or 2 and one refusal on standard error, and never
// shows a value that is not finite.
// Input: the arguments after "knurl", separated by zero bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/screen.h"
#include "plan/plan.h"

static char out[1 << 20], err[4096]; // 1 MiB: a range of 10,000 lines; 4096: any one refusal
static FILE* screen = screenof(out, sizeof out);
static FILE* messages = screenof(err, sizeof err);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // 1. Up to 16 arguments, each a copy of its own, as the system hands them over.
    static char text[4096 + 17];       // 4096: the input kept, and a zero for every argument
    char* argv[18] = {const_cast<char*>("knurl")}; // 18: the name, 16 arguments, the null
    int argc = 1;
    std::size_t n = size < 4096 ? size : 4096;
    std::memcpy(text, data, n);
    text[n] = '\0';
    for (std::size_t i = 0; i <= n && argc < 17;) {
        argv[argc++] = text + i;
        i += std::strlen(text + i) + 1;
    }
    argv[argc] = nullptr;

    // 2. The run, with both streams caught.
    FILE *saved_out = stdout, *saved_err = stderr;
    stdout = screen;
    stderr = messages;
    std::rewind(screen);
    std::rewind(messages);
    int status = plan(argc, argv);
    long shown = std::ftell(screen), said = std::ftell(messages);
    stdout = saved_out;
    stderr = saved_err;

    // 3. What may come out.
    if (shown >= static_cast<long>(sizeof out) - 1 || said >= static_cast<long>(sizeof err) - 1)
        std::abort();
    out[shown] = err[said] = '\0';
    for (long i = 0; i < said; ++i)
        if (static_cast<unsigned char>(err[i]) < 0x20 && err[i] != '\n')
            std::abort(); // a control byte from an argument reached the terminal
    switch (status) {
    case 0:
        if (said || !shown || out[shown - 1] != '\n' || std::strstr(out, "inf") || std::strstr(out, "nan")
            || std::strstr(out, "ERROR") || std::strchr(out, '\033'))
            std::abort();
        for (const char *line = out, *end; (end = std::strchr(line, '\n')); line = end + 1)
            if (end - line > 80)
                std::abort(); // an answer line wider than a terminal
        break;
    case 2:
        if (shown || std::strncmp(err, "knurl: ", 7) != 0 || !std::strstr(err, "\nTry 'knurl --help' for more information.\n"))
            std::abort();
        break;
    default: std::abort();
    }
    return 0;
}
