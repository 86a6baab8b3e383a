#include <getopt.h>

#include <cstring>

#include "plan/argv.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/refusal.h"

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

// getopt_long's short options: each option's own letter, then the digits and
// the point, so that a negative number comes back a character at a time.
constexpr auto shortopts = [] {
    struct table {
        // "-:", the letters, "0123456789." and the zero.
        char s[2 + noptions + 12]; // cppcheck-suppress unusedStructMember
    } t{};
    std::size_t n = 0;
    for (char c : "-:")
        if (c)
            t.s[n++] = c;
    for (const optdef& o : options)
        if (o.letter)
            t.s[n++] = o.letter;
    for (char c : "0123456789.")
        if (c)
            t.s[n++] = c;
    return t;
}();

// The option whose short form is the letter c; noptions for none.
std::size_t letterof(int c)
{
    for (std::size_t i = 0; i < noptions; ++i)
        if (options[i].letter && options[i].letter == c)
            return i;
    return noptions;
}

// The options that the long option word ("--d", "--s=1") is short for, into
// s (cap bytes) as "--dp or --diamond", ending in ", ..." where the rest
// would not fit; how many there are.
std::size_t maybe(const char* word, char* s, std::size_t cap)
{
    // Compared by hand: each function knurl imports costs a lookup at every start.
    auto starts = [word](const char* name) {
        const char* w = word;
        for (; *w && *w != '=' && *name == *w; ++name, ++w) {
        }
        return !*w || *w == '=';
    };
    std::size_t many = 0, n = 0;
    for (const optdef& o : options)
        many += starts(o.name);
    std::size_t i = 0;
    for (const optdef& o : options) {
        if (!starts(o.name))
            continue;
        // ", --tpi", or " or --tol" for the last; room kept for ", ..." and the zero.
        const char* sep = i == 0 ? "" : i + 1 == many ? " or " : ", ";
        std::size_t ks = std::strlen(sep), kn = std::strlen(o.name);
        if (n + ks + kn + (i + 1 == many ? 1 : 6) > cap) {
            std::memcpy(s + n, ", ...", 5), n += 5;
            break;
        }
        std::memcpy(s + n, sep, ks), std::memcpy(s + n + ks, o.name, kn);
        n += ks + kn, ++i;
    }
    s[n] = '\0';
    return many;
}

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

// Where "/-" stands in a finished tolerance's text "+A/-B"; null for none.
const char* minus(const char* text)
{
    for (; *text; ++text)
        if (text[0] == '/' && text[1] == '-')
            return text;
    return nullptr;
}

// text, of kind k, stood at argv[at]: into *w, split into its parts, each
// number read. Nothing is refused here: each check refuses in its turn.
void take(word* w, kind k, const char* text, int at)
{
    w->text = text, w->at = at;
    w->parts = 1, w->part[0] = text, w->e[0] = err::none;
    // The two parts: "MIN:MAX" at its one colon, "N@D" at its one "@", "+A/-B" at its "/-".
    const char* split = nullptr;
    std::size_t skip = 0;
    if (k == kind::range || k == kind::countat) {
        const char mark = k == kind::range ? ':' : '@';
        split = std::strchr(text, mark);
        if (!split || std::strchr(split + 1, mark) || std::strlen(split + 1) >= sizeof w->first) {
            w->parts = 0;
            return;
        }
    } else if (k == kind::finish && text[0] == '+')
        split = minus(text), skip = 1;
    if (split) {
        auto n = static_cast<std::size_t>(split - text) - skip;
        if (n >= sizeof w->first) {
            w->parts = 0;
            return;
        }
        std::memcpy(w->first, text + skip, n);
        w->first[n] = '\0';
        w->parts = 2, w->part[0] = w->first, w->part[1] = split + (k == kind::finish ? 2 : 1), w->e[1] = err::none;
    }
    if (k == kind::count || k == kind::word || k == kind::flag)
        return;
    for (int i = 0; i < w->parts; ++i)
        w->e[i] = rdlen(w->part[i], &w->l[i]);
}

// What the scan of the command line found: its operands (the first four,
// and where each stood), the first negative one, and the first refusal or
// the option that answers the run, kept until the scan ends.
struct scanned {
    const char* rest[4]; // 4: one more than the most operands, to tell there are too many
    int restat[4];       // where each stood
    int operands = 0;
    int neg = -1;                  // the first negative operand's place among them; -1 for none
    const char* negword = nullptr; // and its text
    bool stop = false;             // a refusal or the answering option is kept: no more options are taken
    refusal first{};
    const char* last = nullptr; // the negative number being read

    void operand(const char* s, int at)
    {
        if (operands < 4)
            rest[operands] = s, restat[operands] = at;
        if (negative(s) && neg < 0)
            neg = operands, negword = s;
        ++operands;
    }
};

// The option of index i (noptions for none of ours) that getopt_long gave
// as code c, from the word given, taken into *a; its refusal, or that it
// answers the run (*done), kept in *sc.
void option(args* a, std::size_t* done, scanned* sc, int c, std::size_t i, const char* given, const char* here)
{
    const char* name = i < noptions ? options[i].name : nullptr;
    refusal& first = sc->first;
    bool& stop = sc->stop;
    if (i < noptions && options[i].in == 0) {
        *done = i;
        stop = true;
    } else if (c == ':') {
        // A long option without its value carries its own code.
        fail(&first, err::needsval, optopt >= base ? options[optopt - base].name : nullptr, given);
        stop = true;
    } else if (c == '?') {
        // A long option given a value it does not take carries its own code too.
        if (optopt >= base)
            fail(&first, err::takesnone, options[optopt - base].name, given);
        else if (given[0] == '-' && given[1] == '-' && maybe(given, a->maybe, sizeof a->maybe) > 1) {
            // Short for more than one: say which, as getopt would.
            fail(&first, err::ambiguous, nullptr, given);
            first.with = a->maybe;
        } else if (optopt > 0 && optopt < 128)
            fail(&first, err::unknown, nullptr, shorts.s[optopt]);
        else
            // A byte past ASCII (signed or not as char is) is part of a
            // letter that the word spells whole: name the word, "-é".
            fail(&first, err::unknown, nullptr, optopt != 0 ? here : given);
        stop = true;
    } else if (i == noptions) {
        // A digit or a point after a letter: no option of ours.
        fail(&first, err::unknown, nullptr, shorts.s[c & 0xFF]);
        stop = true;
    } else if (options[i].slot) {
        word& slot = a->*options[i].slot;
        if (slot.text) {
            fail(&first, err::twice, name, optarg);
            stop = true;
        } else
            take(&slot, options[i].k, optarg, optind - 1);
    } else if (i == optof("--identify") || i == optof("--mine") || i == optof("--replace")) {
        bool& flag = i == optof("--identify") ? a->identify : i == optof("--mine") ? a->mine : a->replace;
        if (flag)
            stop = !fail(&first, err::twice, name);
        flag = true;
    } else {
        unit u = i == optof("--in") ? unit::inch : unit::mm;
        if (a->out == u)
            stop = !fail(&first, err::twice, name);
        else if (a->out != unit::none)
            stop = !fail(&first, err::oneunit, name);
        a->out = u;
    }
}

// One scan of argv, in order, into *a and *sc: operands come back as code
// 1, and a negative number as its digits, which are short options here only
// so that the whole word can be taken as the operand it is. The first
// refusal, or the option that answers the run, is kept until the scan ends:
// a negative operand is named before either.
void scan(int argc, char** argv, args* a, std::size_t* done, scanned* sc)
{
    for (const optdef& o : options)
        if (o.slot)
            (a->*o.slot).text = nullptr, (a->*o.slot).name = o.name;
    a->diameter.text = nullptr, a->diameter.name = "DIAMETER";
    a->identify = a->json = a->mine = a->replace = false;
    a->out = unit::none;
    *done = noptions;
    optind = 0; // a fresh scan on every call
    opterr = 0;
    for (int c, at = 1; (c = getopt_long(argc, argv, shortopts.s, longopts.o, nullptr)) != -1; at = optind) {
        // The word the scan read from: where it stood before, or the one it took whole.
        const char* here = at < argc ? argv[at] : "";
        if (c == 1) {
            sc->operand(optarg, optind - 1);
            continue;
        }
        if (negative(here)) {
            // Each of its characters comes back; the word counts once.
            if (here != sc->last)
                sc->operand(here, at);
            sc->last = here;
            continue;
        }
        std::size_t i = c >= base ? static_cast<std::size_t>(c - base) : letterof(c);
        if (i == optof("--json")) {
            if (a->json && !sc->stop)
                sc->stop = !fail(&sc->first, err::twice, options[i].name);
            a->json = true;
            continue;
        }
        if (!sc->stop)
            option(a, done, sc, c, i, argv[optind - 1], here);
    }
    // After "--" every word is an operand, whatever it looks like.
    for (int i = optind; i < argc; ++i)
        if (sc->operands < 4)
            sc->rest[sc->operands] = argv[i], sc->restat[sc->operands++] = i;
        else
            ++sc->operands;
}

// A negative operand, named for its place among WHEEL TEETH DIAMETER: false
// after filling *r.
bool negatives(const scanned& sc, refusal* r)
{
    if (sc.neg < 0)
        return true;
    int n = sc.operands;
    return fail(r, err::notpos, n == 3 ? (sc.neg == 0 ? "WHEEL" : sc.neg == 1 ? "TEETH" : "DIAMETER") : "DIAMETER",
                sc.negword);
}

// The operands into *a: WHEEL TEETH DIAMETER, or DIAMETER, or nothing; or
// the one operand of "--which --mine D". False after filling *r.
bool operands(const scanned& sc, args* a, refusal* r)
{
    const int n = sc.operands;
    // "--which --mine D": the flag --which took for its value is the
    // flag, and the one operand the diameter --which asks about.
    if (a->which.text && std::strcmp(a->which.text, "--mine") == 0 && !a->mine && n == 1) {
        a->mine = true;
        take(&a->which, options[optof("--which")].k, sc.rest[0], sc.restat[0]);
        return true;
    }
    if (n == 3) {
        if (a->wheel.text || a->teeth.text)
            return fail(r, err::wheeltwice, nullptr);
        take(&a->wheel, options[optof("--wheel")].k, sc.rest[0], sc.restat[0]);
        take(&a->teeth, options[optof("--teeth")].k, sc.rest[1], sc.restat[1]);
    } else if (n != 1 && n != 0)
        return fail(r, err::operands, nullptr);
    if (n)
        take(&a->diameter, kind::length, sc.rest[n - 1], sc.restat[n - 1]);
    return true;
}

} // namespace

bool readargs(int argc, char** argv, args* a, std::size_t* done, refusal* r)
{
    // 1. The scan: every option taken, every operand kept, the first refusal kept.
    scanned sc;
    scan(argc, argv, a, done, &sc);

    // 2. A negative operand first, named for its place; then what the scan
    //    kept: its refusal, or the option that answers the run by itself.
    if (!negatives(sc, r))
        return false;
    if (sc.first.code != err::none) {
        *r = sc.first;
        return false;
    }
    if (*done != noptions)
        return true;

    // 3. The operands.
    return operands(sc, a, r);
}

} // namespace planner
