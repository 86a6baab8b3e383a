#include <cstdio>
#include <cstring>

#include <getopt.h>

#include "plan/planx.h"

namespace planner {

namespace {

// Every line fits 80 columns; a test holds it to that.
const char* const help =
    "Usage: knurl\n"
    "       knurl [OPTION]... DIAMETER\n"
    "       knurl [OPTION]... WHEEL TEETH DIAMETER\n"
    "       knurl [OPTION]... --range MIN:MAX\n"
    "       knurl [OPTION]... --which DIAMETER\n"
    "       knurl --identify [--helix DEG] --wheel D --teeth N\n"
    "       knurl --identify [--helix DEG] --crests N DIAMETER\n"
    "       knurl --identify [--helix DEG] --spacing L [--over K]\n"
    "With no arguments, knurl asks for the knurl wheel's diameter and teeth and the\n"
    "nominal diameter of the work, and tells the diameter to turn the blank to.\n"
    "With arguments it plans: the diameter to turn a blank of DIAMETER to, the\n"
    "crests it holds, the next smaller and larger diameters that track, and\n"
    "whether it tracks; or which catalogue wheels track on a blank; or what an\n"
    "unmarked wheel is. WHEEL TEETH DIAMETER is short for --wheel WHEEL --teeth\n"
    "TEETH DIAMETER.\n"
    "\n"
    "The wheel's pitch, exactly one way:\n"
    "  --wheel D --teeth N  the wheel's own diameter and tooth count: pi*D/N\n"
    "  --tpi N              teeth per inch, normal to the teeth\n"
    "  --dp P               diametral pitch, round the work: pi/P in\n"
    "  --pitch L            circular pitch, normal to the teeth (DIN 82: 0.5mm to\n"
    "                       1.6mm)\n"
    "  --helix DEG          helix of a diagonal or diamond wheel set parallel to the\n"
    "                       work (usually 30): --tpi and --pitch are divided by\n"
    "                       cos DEG; --dp and --wheel are round the work already\n"
    "                       and do not change\n"
    "  --swivel DEG         a straight wheel set at DEG to the work's axis: its\n"
    "                       pitch divided by cos DEG; shows the angles that track\n"
    "  --allow A            add A to the wheel's diameter given by --wheel, for a\n"
    "                       knurl that rolls larger than it measures\n"
    "What to plan:\n"
    "  --range MIN:MAX      every tracking diameter from MIN to MAX\n"
    "  --growth G           DIAMETER is the finished size, and a form knurl raises\n"
    "                       the blank by G: the blanks below and above\n"
    "  --tol T              tolerance: a length on the diameter, or a percentage\n"
    "                       of a tooth spacing up to 50%; by default ANSI B94.6\n"
    "                       Class I for 64, 96, 128 and 160 DP, else 10%\n"
    "  --which DIAMETER     the catalogue wheels that track on DIAMETER\n"
    "  --identify           what a wheel is: its pitch in each system and the\n"
    "                       nearest catalogue wheels\n"
    "  --crests N           with --identify: N crests counted on DIAMETER\n"
    "  --spacing L          with --identify: inked lines L apart, square to them\n"
    "  --over K             with --spacing: L spans K spacings (1 by default)\n"
    "  --in, --mm           bare numbers and results in inches or millimetres;\n"
    "                       without either, bare numbers take the unit written\n"
    "                       on the other lengths (inches when none), and results\n"
    "                       the unit of DIAMETER (or MIN)\n"
    "  -h, --help           show this help and exit\n"
    "  -V, --version        show the version and exit\n"
    "Lengths take a unit in any case: in, inch, inches, \" or mm (0.8mm, 3/4\",\n"
    "'16 MM'); inch lengths also take fractions (5/8, 1-1/4). Results show 4\n"
    "decimals in inches, 3 in mm.\n"
    "\n"
    "Exit status: 0 with the answer written, 1 when it could not be written,\n"
    "2 for bad input.\n";

// Long options take codes above any character, so no message ever names one.
enum : int { owheel = 256, oteeth, otpi, odp, opitch, ohelix, oswivel, oallow, orange, ogrowth, otol,
             owhich, ocrests, ospacing, oover, oidentify, oin, omm, ohelp, oversion };

const option opts[] = {
    {"wheel", required_argument, nullptr, owheel},   {"teeth", required_argument, nullptr, oteeth},
    {"tpi", required_argument, nullptr, otpi},       {"dp", required_argument, nullptr, odp},
    {"pitch", required_argument, nullptr, opitch},   {"helix", required_argument, nullptr, ohelix},
    {"swivel", required_argument, nullptr, oswivel}, {"allow", required_argument, nullptr, oallow},
    {"range", required_argument, nullptr, orange},   {"growth", required_argument, nullptr, ogrowth},
    {"tol", required_argument, nullptr, otol},       {"which", required_argument, nullptr, owhich},
    {"crests", required_argument, nullptr, ocrests}, {"spacing", required_argument, nullptr, ospacing},
    {"over", required_argument, nullptr, oover},     {"identify", no_argument, nullptr, oidentify},
    {"in", no_argument, nullptr, oin},               {"mm", no_argument, nullptr, omm},
    {"help", no_argument, nullptr, ohelp},           {"version", no_argument, nullptr, oversion},
    {nullptr, 0, nullptr, 0},
};

// Where each option's text goes.
const struct {
    int val;
    const char* name;
    const char* args::*slot;
} slots[] = {
    {owheel, "--wheel", &args::wheel},       {oteeth, "--teeth", &args::teeth},    {otpi, "--tpi", &args::tpi},
    {odp, "--dp", &args::dp},                {opitch, "--pitch", &args::pitch},    {ohelix, "--helix", &args::helix},
    {oswivel, "--swivel", &args::swivel},    {oallow, "--allow", &args::allow},    {orange, "--range", &args::range},
    {ogrowth, "--growth", &args::growth},    {otol, "--tol", &args::tol},          {owhich, "--which", &args::which},
    {ocrests, "--crests", &args::crests},    {ospacing, "--spacing", &args::spacing}, {oover, "--over", &args::over},
};

// The name of the option with code val, for a message.
const char* nameof(int val)
{
    for (const option* o = opts; o->name; ++o)
        if (o->val == val)
            return o->name;
    return "?";
}

// True when name starts with s.
bool starts(const char* name, const char* s)
{
    for (; *s && *s == *name; ++s, ++name) {
    }
    return !*s;
}

// "-0.75", "-9", "-.5": a number with a minus, not an option.
bool negative(const char* s) { return s[0] == '-' && (s[1] == '.' || (s[1] >= '0' && s[1] <= '9')); }

// An operand that is a negative number would read as short options: say what
// it is before the scan does. The argument of an option that takes one is
// the option's own, and --helix -30 is refused by the option.
int negatives(int argc, char** argv)
{
    int operands = 0, at[3] = {0, 0, 0}, neg = 0;
    for (int i = 1; i < argc; ++i) {
        const char* s = argv[i];
        if (std::strcmp(s, "--") == 0)
            break;
        if (s[0] == '-' && s[1] == '-') {
            // An option's name may be cut short, as the scan allows.
            bool takes = false;
            for (const option* o = opts; o->name; ++o)
                takes |= o->has_arg == required_argument && s[2] && starts(o->name, s + 2);
            if (takes && !std::strchr(s, '='))
                ++i;
            continue;
        }
        if (s[0] == '-' && !negative(s))
            continue;
        if (negative(s) && !neg)
            neg = i;
        if (operands < 3)
            at[operands] = i;
        ++operands;
    }
    if (!neg)
        return 0;
    const char* what = "DIAMETER";
    if (operands == 3)
        what = neg == at[0] ? "WHEEL" : neg == at[1] ? "TEETH" : "DIAMETER";
    return bad(what, argv[neg], "must be more than zero");
}

} // namespace

int readargs(int argc, char** argv, args* a, bool* done)
{
    // 1. Options, each at most once.
    *a = {};
    *done = false;
    if (int st = negatives(argc, argv))
        return st;
    optind = 0; // a fresh scan on every call
    opterr = 0;
    for (int c; (c = getopt_long(argc, argv, ":hV", opts, nullptr)) != -1;) {
        const char* given = argv[optind - 1];
        switch (c) {
        case 'h':
        case ohelp:
            std::fputs(help, stdout);
            *done = true;
            return 0;
        case 'V':
        case oversion:
            std::puts("knurl " KNURL_VERSION);
            *done = true;
            return 0;
        case oidentify:
            if (a->identify)
                return bad("--identify", nullptr, "is given twice");
            a->identify = true;
            continue;
        case oin:
        case omm: {
            unit u = c == oin ? inch : mm;
            if (a->out == u)
                return bad(u == inch ? "--in" : "--mm", nullptr, "is given twice");
            if (a->out != none)
                return bad("--in and --mm", nullptr, "choose one unit");
            a->out = u;
            continue;
        }
        case ':': return bad("option", given, "needs a value");
        case '?': {
            // A long option given a value it does not take carries its own code.
            if (optopt >= owheel) {
                char name[16]; // 16: "--" and the longest option name, "identify"
                std::snprintf(name, sizeof name, "--%s", nameof(optopt));
                return bad(name, given, "takes no value");
            }
            const char shortopt[3] = {'-', static_cast<char>(optopt), '\0'};
            return bad("unknown option", optopt ? shortopt : given, nullptr);
        }
        default: break;
        }
        for (const auto& s : slots)
            if (s.val == c) {
                if (a->*s.slot)
                    return bad(s.name, optarg, "is given twice");
                a->*s.slot = optarg;
            }
    }

    // 2. WHEEL TEETH DIAMETER, or DIAMETER, or nothing.
    int left = argc - optind;
    char** rest = argv + optind;
    if (left == 3) {
        if (a->wheel || a->teeth)
            return bad("WHEEL TEETH DIAMETER", nullptr, "the wheel is given twice, there and by --wheel or --teeth");
        a->wheel = rest[0], a->teeth = rest[1], a->diameter = rest[2];
    } else if (left == 1)
        a->diameter = rest[0];
    else if (left != 0)
        return bad("wrong number of arguments", nullptr, "give DIAMETER, or WHEEL TEETH DIAMETER");
    return 0;
}

} // namespace planner
