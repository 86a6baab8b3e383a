#include <getopt.h>

#include "plan/planx.h"

namespace planner {

namespace {

// Long options take codes above any character, so no message ever names one.
constexpr int base = 256;

// getopt_long's table, made from the one list of options.
constexpr auto longopts = [] {
    struct table {
        option o[noptions + 1];
    } t{};
    for (std::size_t i = 0; i < noptions; ++i)
        t.o[i] = {options[i].name + 2, options[i].slot ? required_argument : no_argument, nullptr,
                  base + static_cast<int>(i)};
    return t;
}();

// "-a" for every byte a, for naming an unknown short option.
constexpr auto shorts = [] {
    struct table {
        char s[256][3]; // cppcheck-suppress unusedStructMember
    } t{};
    for (int c = 0; c < 256; ++c)
        t.s[c][0] = '-', t.s[c][1] = static_cast<char>(c);
    return t;
}();

// "-0.75", "-9", "-.5": a number with a minus, not an option.
bool negative(const char* s) { return s[0] == '-' && (s[1] == '.' || (s[1] >= '0' && s[1] <= '9')); }

} // namespace

bool readargs(int argc, char** argv, args* a, std::size_t* done, refusal* r)
{
    // 1. One scan, in order: operands come back as code 1, and a negative
    //    number as its digits, which are short options here only so that the
    //    whole word can be taken as the operand it is. The first refusal, or
    //    the option that answers the run, is kept until the scan ends: a
    //    negative operand is named before either.
    *a = {};
    *done = noptions;
    const char* rest[4]; // 4: one more than the most operands, to tell there are too many
    int operands = 0, neg = -1;
    const char* negword = nullptr;
    bool stop = false;
    refusal first{};
    const char* last = nullptr; // the negative number being read
    auto operand = [&](const char* s) {
        if (operands < 4)
            rest[operands] = s;
        if (negative(s) && neg < 0)
            neg = operands, negword = s;
        ++operands;
    };
    optind = 0; // a fresh scan on every call
    opterr = 0;
    for (int c, at = 1; (c = getopt_long(argc, argv, "-:hV0123456789.", longopts.o, nullptr)) != -1; at = optind) {
        // The word the scan read from: where it stood before, or the one it took whole.
        const char* word = at < argc ? argv[at] : "";
        if (c == 1) {
            operand(optarg);
            continue;
        }
        if (negative(word)) {
            // Each of its characters comes back; the word counts once.
            if (word != last)
                operand(word);
            last = word;
            continue;
        }
        std::size_t i = c >= base ? static_cast<std::size_t>(c - base) : noptions;
        const char* name = i < noptions ? options[i].name : nullptr;
        if (i == optof("--json")) {
            if (a->json && !stop)
                stop = !fail(&first, err::twice, name);
            a->json = true;
            continue;
        }
        if (stop)
            continue;
        const char* given = argv[optind - 1];
        if (c == 'h' || c == 'V' || (i < noptions && options[i].in == 0)) {
            *done = c == 'h' ? optof("--help") : c == 'V' ? optof("--version") : i;
            stop = true;
        } else if (c == ':') {
            // A long option without its value carries its own code.
            fail(&first, err::needsval, optopt >= base ? options[optopt - base].name : nullptr, given);
            stop = true;
        } else if (c == '?') {
            // A long option given a value it does not take carries its own code too.
            if (optopt >= base)
                fail(&first, err::takesnone, options[optopt - base].name, given);
            else
                fail(&first, err::unknown, nullptr, optopt > 0 && optopt < 256 ? shorts.s[optopt] : given);
            stop = true;
        } else if (i == noptions) {
            // A digit or a point after a letter: no option of ours.
            fail(&first, err::unknown, nullptr, shorts.s[c & 0xFF]);
            stop = true;
        } else if (options[i].slot) {
            const char*& slot = a->*options[i].slot;
            if (slot) {
                fail(&first, err::twice, name, optarg);
                stop = true;
            } else
                slot = optarg;
        } else if (i == optof("--identify")) {
            if (a->identify)
                stop = !fail(&first, err::twice, name);
            a->identify = true;
        } else {
            unit u = i == optof("--in") ? unit::inch : unit::mm;
            if (a->out == u)
                stop = !fail(&first, err::twice, name);
            else if (a->out != unit::none)
                stop = !fail(&first, err::oneunit, name);
            a->out = u;
        }
    }
    // After "--" every word is an operand, whatever it looks like.
    for (int i = optind; i < argc; ++i)
        if (operands < 4)
            rest[operands++] = argv[i];
        else
            ++operands;

    // 2. A negative operand first, named for its place; then what the scan kept.
    if (neg >= 0)
        return fail(r, err::notpos, operands == 3 ? (neg == 0 ? "WHEEL" : neg == 1 ? "TEETH" : "DIAMETER") : "DIAMETER",
                    negword);
    if (first.code != err::none) {
        *r = first;
        return false;
    }
    if (*done != noptions)
        return true;

    // 3. WHEEL TEETH DIAMETER, or DIAMETER, or nothing.
    if (operands == 3) {
        if (a->wheel || a->teeth)
            return fail(r, err::wheeltwice, nullptr);
        a->wheel = rest[0], a->teeth = rest[1], a->diameter = rest[2];
    } else if (operands == 1)
        a->diameter = rest[0];
    else if (operands != 0)
        return fail(r, err::operands, nullptr);
    return true;
}

} // namespace planner
