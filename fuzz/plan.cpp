// The planner on any argument vector: it ends with status 0 and an answer of
// lines that fit 80 columns, or 2 and one refusal on standard error that fits
// them too, and never
// shows a value that is not finite. Asked again with --json, it answers one
// object that a JSON parser reads, holding the same lines or the same refusal.
// Input: the arguments after "knurl", separated by zero bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/screen.h"
#include "plan/plan.h"

static char out[1 << 20], err[4096]; // 1 MiB: a range of 10,000 lines; 4096: any one refusal
static char jout[4 << 20];           // 4 MiB: the same range as JSON, every figure in full
static FILE* screen = screenof(out, sizeof out);
static FILE* jscreen = screenof(jout, sizeof jout);
static FILE* messages = screenof(err, sizeof err);

// One run of plan() on argv with both streams caught; the status, and how
// much each stream took in *shown and *said.
static int once(int argc, char** argv, FILE* to, long* shown, long* said)
{
    FILE *saved_out = stdout, *saved_err = stderr;
    stdout = to;
    stderr = messages;
    std::rewind(to);
    std::rewind(messages);
    int status = plan(argc, argv);
    *shown = std::ftell(to), *said = std::ftell(messages);
    stdout = saved_out;
    stderr = saved_err;
    return status;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // 1. Up to 16 arguments, each a copy of its own, as the system hands them over.
    static char text[4096 + 17];       // 4096: the input kept, and a zero for every argument
    char* argv[19] = {const_cast<char*>("knurl")}; // 19: the name, --json, 16 arguments, the null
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
    long shown, said;
    int status = once(argc, argv, screen, &shown, &said);

    // 3. What may come out.
    if (shown >= static_cast<long>(sizeof out) - 1 || said >= static_cast<long>(sizeof err) - 1)
        std::abort();
    out[shown] = err[said] = '\0';
    for (long i = 0; i < said; ++i)
        if (static_cast<unsigned char>(err[i]) < 0x20 && err[i] != '\n')
            std::abort(); // a control byte from an argument reached the terminal
    // --json, or a name it is short for, asked for an object already.
    bool json = shown && out[0] == '{';
    switch (status) {
    case 0:
        if (said || !shown || out[shown - 1] != '\n' || std::strstr(out, "inf") || std::strstr(out, "nan")
            || std::strstr(out, "ERROR") || std::strchr(out, '\033'))
            std::abort();
        if (json) {
            if (!nlohmann::json::accept(std::string(out, static_cast<std::size_t>(shown))))
                std::abort();
            break;
        }
        for (const char *line = out, *end; (end = std::strchr(line, '\n')); line = end + 1)
            if (end - line > 80)
                std::abort(); // an answer line wider than a terminal
        break;
    case 2:
        if ((shown && !json) || std::strncmp(err, "knurl: ", 7) != 0 || !std::strstr(err, "\nTry 'knurl --help' for more information.\n"))
            std::abort();
        if (std::strchr(err, '\n') - err > 80)
            std::abort(); // a refusal wider than a terminal
        break;
    default: std::abort();
    }
    if (json)
        return 0;

    // 4. The same question as JSON: the same status, and the same lines or the same refusal.
    std::memmove(argv + 2, argv + 1, sizeof(char*) * static_cast<std::size_t>(argc));
    argv[1] = const_cast<char*>("--json");
    long jshown, jsaid;
    int jstatus = once(argc + 1, argv, jscreen, &jshown, &jsaid);
    if (jshown >= static_cast<long>(sizeof jout) - 1)
        std::abort();
    std::string j(jout, static_cast<std::size_t>(jshown));
    // A short name for --json in the vector, answered by --help before: now --json twice.
    if (jstatus != status) {
        if (jstatus != 2 || j.find("\"code\":\"given_twice\"") == std::string::npos)
            std::abort();
        return 0;
    }
    if (!j.empty() && j[0] != '{') {
        if (j != std::string(out, static_cast<std::size_t>(shown)))
            std::abort(); // --help, --version: the same text
        return 0;
    }
    auto parsed = nlohmann::json::parse(j, nullptr, false);
    if (parsed.is_discarded() || j.back() != '\n')
        std::abort();
    if (status == 0) {
        std::string joined;
        for (const auto& l : parsed["lines"])
            joined += l["text"].get<std::string>() + "\n";
        if (joined != std::string(out, static_cast<std::size_t>(shown)))
            std::abort();
    } else if (!parsed["error"]["code"].is_string())
        std::abort();
    return 0;
}
