#include <cstdio>

#include <getopt.h>

#include "plan/planx.h"

namespace planner {

namespace {

const char* const help =
    "Usage: knurl\n"
    "       knurl [OPTION]... DIAMETER\n"
    "       knurl [OPTION]... WHEEL TEETH DIAMETER\n"
    "       knurl [OPTION]... --range MIN:MAX\n"
    "With no arguments, knurl asks for the knurl wheel's diameter and teeth and the\n"
    "nominal diameter of the work, and tells the diameter to turn the blank to.\n"
    "With arguments it plans for a blank of DIAMETER: how many crests it holds, the\n"
    "next smaller and larger diameters that track, and whether the blank tracks.\n"
    "WHEEL TEETH DIAMETER is short for --wheel WHEEL --teeth TEETH DIAMETER.\n"
    "\n"
    "The wheel's pitch, exactly one way:\n"
    "  --wheel D --teeth N  the wheel's own diameter and tooth count\n"
    "  --tpi N              teeth per inch\n"
    "  --dp P               diametral pitch (64, 96, 128, 160, or any)\n"
    "  --pitch L            circular pitch as a length (0.5mm to 1.6mm in DIN 82)\n"
    "  --helix DEG          helix angle of a diagonal or diamond wheel, whose catalogue\n"
    "                       pitch is normal to its teeth (usually 30; 0, straight,\n"
    "                       by default)\n"
    "What to plan:\n"
    "  --range MIN:MAX      list every tracking diameter from MIN to MAX\n"
    "  --growth G           DIAMETER is the finished size, and a form knurl raises\n"
    "                       the blank by G\n"
    "  --tol T              blank tolerance: a length, or a percentage of the pitch\n"
    "                       (5% by default)\n"
    "  --in, --mm           bare numbers and results in inches or millimetres;\n"
    "                       without either, bare numbers are inches and results\n"
    "                       take the unit of DIAMETER (or MIN)\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n"
    "Lengths take a unit, in or mm (0.8mm, 0.625in, '16 mm'); inch lengths also\n"
    "take fractions (5/8, 1-1/4). Results show 4 decimals in inches, 3 in mm.\n"
    "\n"
    "Exit status: 0 with the answer written, 1 when it could not be written,\n"
    "2 for bad input.\n";

} // namespace

int readargs(int argc, char** argv, args* a, bool* done)
{
    static const option opts[] = {
        {"wheel", required_argument, nullptr, 'w'}, {"teeth", required_argument, nullptr, 'n'},
        {"tpi", required_argument, nullptr, 't'},   {"dp", required_argument, nullptr, 'd'},
        {"pitch", required_argument, nullptr, 'p'}, {"helix", required_argument, nullptr, 'x'},
        {"range", required_argument, nullptr, 'r'}, {"growth", required_argument, nullptr, 'g'},
        {"tol", required_argument, nullptr, 'o'},   {"in", no_argument, nullptr, 'I'},
        {"mm", no_argument, nullptr, 'M'},          {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},     {nullptr, 0, nullptr, 0},
    };
    static const struct {
        int val;
        const char* name;
        const char* args::*slot;
    } slots[] = {
        {'w', "--wheel", &args::wheel}, {'n', "--teeth", &args::teeth}, {'t', "--tpi", &args::tpi},
        {'d', "--dp", &args::dp},       {'p', "--pitch", &args::pitch}, {'x', "--helix", &args::helix},
        {'r', "--range", &args::range}, {'g', "--growth", &args::growth}, {'o', "--tol", &args::tol},
    };
    *a = {};
    *done = false;
    optind = 0; // a fresh scan on every call
    opterr = 0;
    for (int c; (c = getopt_long(argc, argv, ":", opts, nullptr)) != -1;) {
        const char* given = argv[optind - 1];
        switch (c) {
        case 'h':
            std::fputs(help, stdout);
            *done = true;
            return 0;
        case 'V':
            std::puts("knurl " KNURL_VERSION);
            *done = true;
            return 0;
        case 'I':
        case 'M':
            if (a->out != none)
                return bad("--in and --mm", nullptr, "choose one unit");
            a->out = c == 'I' ? inch : mm;
            continue;
        case ':': return bad("option", given, "needs a value");
        case '?': {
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

    // WHEEL TEETH DIAMETER, or DIAMETER, or nothing with --range.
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
    if (a->range && a->diameter)
        return bad("--range", a->range, "lists its own diameters; leave DIAMETER out");
    if (!a->range && !a->diameter)
        return bad("missing DIAMETER", nullptr, nullptr);
    if (a->range && (a->growth || a->tol))
        return bad(a->growth ? "--growth" : "--tol", a->growth ? a->growth : a->tol, "has no use with --range");
    return 0;
}

} // namespace planner
