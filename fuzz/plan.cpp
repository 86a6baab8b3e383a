// The planner on any argument vector: it ends with status 0 and an answer of
// lines that fit 80 columns, or 2 and one refusal on standard error that fits
// them too, and never
// shows a value that is not finite. Asked again with --json, it answers one
// object that a JSON parser reads, holding the same lines or the same refusal.
// Input: the arguments after "knurl", separated by zero bytes; then, after
// a byte 0x1E where one stands, the bytes of the file of saved wheels. Every
// run's file is in a folder of its own (HOME and XDG_CONFIG_HOME point
// there, and --wheels names its file), so that no run reads or writes another.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/screen.h"
#include "plan/plan.h"

static char err[4096]; // 4096: any one refusal
static FILE* messages = screenof(err, sizeof err);

// One run of plan() on argv with both streams caught; the status, the answer
// in *answer and how much standard error took in *said. The answer goes into
// a buffer that grows with it (open_memstream), so that no answer is too long
// to catch, whatever form it takes and whatever fields its lines gain.
static int once(int argc, char** argv, std::string* answer, long* said)
{
    char* buf = nullptr;
    std::size_t size = 0;
    FILE* to = open_memstream(&buf, &size);
    if (!to)
        std::abort();
    FILE *saved_out = stdout, *saved_err = stderr;
    stdout = to;
    stderr = messages;
    std::rewind(messages);
    int status = plan(argc, argv);
    *said = std::ftell(messages);
    stdout = saved_out;
    stderr = saved_err;
    if (std::fclose(to) != 0)
        std::abort();
    answer->assign(buf, size);
    std::free(buf);
    return status;
}

// The folder of the file of wheels, made once, and the file's path in it.
static std::string folder, wheels;

// The file as the input gives it, or none: written before each run, for a
// run that saves changes it.
static void lay(const std::uint8_t* file, std::size_t n, bool there)
{
    std::remove(wheels.c_str());
    if (!there)
        return;
    FILE* f = std::fopen(wheels.c_str(), "wb");
    if (!f || (n && std::fwrite(file, 1, n, f) != n) || std::fclose(f) != 0)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (folder.empty()) {
        char t[] = "/tmp/knurl-fuzz-XXXXXX";
        if (!mkdtemp(t))
            std::abort();
        folder = t;
        setenv("HOME", t, 1);
        setenv("XDG_CONFIG_HOME", t, 1);
        if (mkdir((folder + "/knurl").c_str(), 0700) != 0)
            std::abort();
        wheels = folder + "/knurl/wheels.json";
    }
    const auto* mark = static_cast<const std::uint8_t*>(std::memchr(data, 0x1E, size));
    const std::uint8_t* file = mark ? mark + 1 : nullptr;
    const std::size_t nfile = mark ? size - static_cast<std::size_t>(file - data) : 0;
    if (mark)
        size = static_cast<std::size_t>(mark - data);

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
    // --wheels names the run's own file whatever the input says: no run writes outside its folder.
    static std::string named;
    named = "--wheels=" + wheels;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--wheels=", 9) == 0)
            argv[i] = const_cast<char*>(named.c_str());
        else if (std::strcmp(argv[i], "--wheels") == 0 && i + 1 < argc)
            argv[++i] = const_cast<char*>(wheels.c_str());

    // 2. The run, with both streams caught.
    std::string answer;
    long said;
    lay(file, nfile, mark != nullptr);
    int status = once(argc, argv, &answer, &said);
    const char* out = answer.c_str();
    const auto shown = static_cast<long>(answer.size());

    // 3. What may come out.
    if (said >= static_cast<long>(sizeof err) - 1)
        std::abort();
    err[said] = '\0';
    for (long i = 0; i < said; ++i)
        if (static_cast<unsigned char>(err[i]) < 0x20 && err[i] != '\n')
            std::abort(); // a control byte from an argument reached the terminal
    // --json, or a name it is short for, asked for an object already.
    bool json = shown && out[0] == '{';
    // A saved wheel's name, from the file or --save, is any text: there a
    // figure that is not finite is caught by the JSON, which cannot hold one.
    bool names = mark != nullptr;
    for (int i = 1; i < argc; ++i)
        names |= std::strncmp(argv[i], "--sa", 4) == 0;
    switch (status) {
    case 0:
        if (said || !shown || out[shown - 1] != '\n' || (!names && (std::strstr(out, "inf") || std::strstr(out, "nan")))
            || (!names && std::strstr(out, "ERROR")) || std::strchr(out, '\033'))
            std::abort();
        if (json) {
            if (!nlohmann::json::accept(answer))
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
        if (std::strncmp(err, "knurl: internal error", 21) == 0)
            std::abort(); // an answer or a line ran out of room: the planner's fault, whatever the input
        break;
    default: std::abort();
    }
    if (json)
        return 0;

    // 4. The same question as JSON: the same status, and the same lines or the same refusal.
    std::memmove(argv + 2, argv + 1, sizeof(char*) * static_cast<std::size_t>(argc));
    argv[1] = const_cast<char*>("--json");
    std::string j;
    long jsaid;
    lay(file, nfile, mark != nullptr);
    int jstatus = once(argc + 1, argv, &j, &jsaid);
    // A short name for --json in the vector, answered by --help before: now --json twice.
    if (jstatus != status) {
        if (jstatus != 2 || j.find("\"code\":\"given_twice\"") == std::string::npos)
            std::abort();
        return 0;
    }
    if (!j.empty() && j[0] != '{') {
        if (j != answer)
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
        if (joined != answer)
            std::abort();
    } else if (!parsed["error"]["code"].is_string())
        std::abort();
    return 0;
}
