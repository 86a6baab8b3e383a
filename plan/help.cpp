#include <cstdio>

#include "plan/planx.h"

namespace planner {

namespace {

// Every line fits 80 columns; a test holds it to that. The whole fits one
// stdio buffer, so that a write that fails fails at the flush, which knows why.
constexpr char help[] =
    "Usage: knurl\n"
    "       knurl [OPTION]... DIAMETER\n"
    "       knurl [OPTION]... WHEEL TEETH DIAMETER\n"
    "       knurl [OPTION]... --range MIN:MAX\n"
    "       knurl [OPTION]... --which DIAMETER\n"
    "       knurl [OPTION]... --chart MIN:MAX [--step S]\n"
    "       knurl --identify [--helix DEG] --wheel D --teeth N\n"
    "       knurl --identify [--helix DEG] --crests N DIAMETER\n"
    "       knurl --identify [--helix DEG] --spacing L [--over K]\n"
    "With no arguments, knurl asks for the knurl wheel's diameter and teeth and the\n"
    "nominal diameter of the work, and tells the diameter to turn the blank to.\n"
    "With arguments it plans: the diameter to turn a blank of DIAMETER to, and\n"
    "how it tracks; which catalogue wheels track on a blank; what an unmarked\n"
    "wheel is. WHEEL TEETH DIAMETER is short for --wheel WHEEL --teeth TEETH\n"
    "DIAMETER.\n"
    "\n"
    "The wheel's pitch, exactly one way:\n"
    "  --wheel D --teeth N  the wheel's own diameter and tooth count: pi*D/N\n"
    "  --tpi N              teeth per inch, normal to the teeth\n"
    "  --dp P               diametral pitch, round the work: pi/P in\n"
    "  --pitch L            circular pitch, normal to the teeth (as DIN 82's)\n"
    "  --helix DEG          helix of a diagonal or diamond wheel set parallel to the\n"
    "                       work (usually 30): --tpi and --pitch are divided by\n"
    "                       cos DEG; --dp and --wheel are round the work already\n"
    "                       and do not change\n"
    "  --swivel DEG         a straight wheel set at DEG to the work's axis: its\n"
    "                       pitch divided by cos DEG; shows the angles that make\n"
    "                       the blank as it is track instead\n"
    "  --diamond male|female  with --helix: the pattern is a male or a female\n"
    "                       diamond, for the depth of its teeth\n"
    "  --allow A            add A to the wheel's diameter given by --wheel, for a\n"
    "                       knurl that rolls larger than it measures\n"
    "What to plan:\n"
    "  --range MIN:MAX      every tracking diameter from MIN to MAX\n"
    "  --growth G           DIAMETER is the finished size, and a form knurl raises\n"
    "                       the blank by G: the blank that finishes nearest it\n"
    "  --tol T              the blank's tolerance: a length on the diameter, or a\n"
    "                       percentage of a tooth spacing, less than half a\n"
    "                       spacing; by default ANSI B94.6 Class I for 64, 96, 128\n"
    "                       and 160 DP, else 10%\n"
    "  --finish T           with --growth, the finished diameter's tolerance: T\n"
    "                       for +/-T, or +A/-B; by default ANSI B94.6 Class I's\n"
    "                       on the knurled diameter for the four DPs, else none\n"
    "  --chart MIN:MAX      a chart of the sizes from MIN to MAX, --step apart\n"
    "                       (1/64 in, or 0.5 mm): as they are, or what to turn to\n"
    "  --step S             the chart's step\n"
    "  --which DIAMETER     the catalogue wheels that track on DIAMETER\n"
    "  --identify           what a wheel is: its pitch in each system and the\n"
    "                       nearest catalogue wheels\n"
    "  --crests N           with --identify: N crests counted on DIAMETER\n"
    "  --spacing L          with --identify: inked lines L apart, square to them\n"
    "  --over K             with --spacing: L spans K spacings (1 by default)\n"
    "  --in, --mm           bare numbers and results in inches or millimetres;\n"
    "                       without either, bare numbers take the unit written\n"
    "                       on the wheel and the work (inches when none), and\n"
    "                       results the unit of DIAMETER (or MIN); a unit on\n"
    "                       --tol, --finish, --growth, --allow or --step is its own\n"
    "  --json               the answer, or the refusal, as one JSON object\n"
    "  --list-options       the options as JSON, for scripts and completion\n"
    "  -h, --help           show this help and exit\n"
    "  -V, --version        show the version and exit\n"
    "Lengths take a unit in any case: in, inch, inches, \" or mm (0.8mm, 3/4\",\n"
    "'16 MM'); inch lengths also take fractions (5/8, 1-1/4). Results show 4\n"
    "decimals in inches, 3 in mm.\n"
    "\n"
    "Exit status: 0 with the answer written, 1 when it could not be written,\n"
    "2 for bad input.\n";

static_assert(sizeof help <= 4096, "the help fits one buffer of standard output");

} // namespace

void showhelp() { std::fputs(help, stdout); }

void showversion() { std::puts("knurl " KNURL_VERSION); }

} // namespace planner
