#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numbers>

#include <getopt.h>

#include "calc/calc.h"
#include "plan/plan.h"
#include "tio/tio.h"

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

// Beyond these a value is not a size any lathe turns, and its text would not
// fit a display: every number, and the tooth spacing it gives.
constexpr double most = 1e6;

// The longest range that is listed, and the largest count of crests.
constexpr std::int64_t longest = 10000;
constexpr double counted = 2147483646; // 2^31 - 2: a count and the one above it fit 32 bits

// The option texts as given, each at most once.
struct args {
    const char *wheel, *teeth, *tpi, *dp, *pitch, *helix, *range, *growth, *tol;
    const char* diameter;
    unit out; // --in or --mm
};

// Copies text for a message: at most 40 characters, a byte that would not
// print as itself (a control, an escape, a byte of UTF-8) as "?".
void quote(char* q, std::size_t cap, const char* text)
{
    std::size_t n = 0;
    for (; n < 40 && n + 4 < cap && text[n]; ++n) {
        auto ch = static_cast<unsigned char>(text[n]);
        q[n] = ch >= 0x20 && ch < 0x7F ? static_cast<char>(ch) : '?';
    }
    if (text[n] && n + 4 <= cap)
        std::memcpy(q + n, "...", 3), n += 3;
    q[n] = '\0';
}

// One line on standard error, "knurl: what 'text': why", then the hint.
int bad(const char* what, const char* text, const char* why)
{
    std::fputs("knurl: ", stderr);
    std::fputs(what, stderr);
    if (text) {
        char q[48]; // 48: 40 characters, "..." and the zero
        quote(q, sizeof q, text);
        std::fprintf(stderr, " '%s'", q);
    }
    if (why)
        std::fprintf(stderr, ": %s", why);
    std::fputs("\nTry 'knurl --help' for more information.\n", stderr);
    return 2;
}

// The same, for a step that answers whether it went well.
bool refuse(const char* what, const char* text, const char* why)
{
    bad(what, text, why);
    return false;
}

// The unit text is in; none for a pure number.
unit unitof(const length& l, unit bare) { return l.u == none ? bare : l.u; }

// v from unit from into unit to, rounded once: 1 in is 25.4 mm.
double convert(double v, unit from, unit to)
{
    unsigned fe;
    if (from == to)
        return v;
    return from == inch ? tpitch(v, 25.4, 1, 1, &fe) : tpitch(v, 1, 25.4, 1, &fe);
}

// A length for option what: more than zero, at most most, fractions only in
// inches, in unit ru. False after saying why not.
bool len(const char* what, const char* text, unit bare, unit ru, double* v, unit* u = nullptr)
{
    length l;
    if (const char* why = rdlen(text, &l))
        return refuse(what, text, why);
    unit lu = unitof(l, bare);
    if (lu == pct)
        return refuse(what, text, "is a percentage, not a length");
    if (l.frac && lu != inch)
        return refuse(what, text, "is a fraction; fractions are inch lengths");
    if (!(l.v > 0))
        return refuse(what, text, "must be more than zero");
    if (l.v > most)
        return refuse(what, text, "is more than 1,000,000");
    if (u)
        *u = lu;
    *v = convert(l.v, lu, ru);
    return true;
}

// A plain number for option what: no unit, no fraction, more than zero (or
// zero itself, when allowed) and below hi, else the message above.
bool num(const char* what, const char* text, bool zero, double hi, const char* above, double* v)
{
    length l;
    if (const char* why = rdlen(text, &l))
        return refuse(what, text, why);
    if (l.u != none || l.frac)
        return refuse(what, text, "is a plain number, with no unit");
    if (!(l.v > 0 || (zero && l.v == 0)))
        return refuse(what, text, zero ? "must be zero or more" : "must be more than zero");
    if (!(l.v < hi))
        return refuse(what, text, above);
    *v = l.v;
    return true;
}

// A length in the results' unit: 4 decimals in inches, 3 in mm; a sign for a difference.
void showlen(const char* label, double v, unit ru, bool sign)
{
    // A difference that shows as zero is zero, never "-0.0000".
    if (sign && std::fabs(v) < (ru == mm ? 0.0005 : 0.00005))
        v = 0;
    if (ru == mm)
        sign ? tio::vpr(label, &v, "%+.3lf mm") : tio::vpr(label, &v, "%.3lf mm");
    else
        sign ? tio::vpr(label, &v, "%+.4lf in") : tio::vpr(label, &v, "%.4lf in");
}

// "138 crests", "1 crest"
void showcount(std::int64_t k)
{
    auto n = static_cast<std::int32_t>(k);
    tio::vpr("", &n, "%ld");
    std::fputs(k == 1 ? " crest" : " crests", stdout);
}

// "label = 0.9959 in, 138 crests, -0.0041 in": the tracking diameter of k
// crests of pitch p, and its difference from the blank d; "none" for k below 1.
void showtrack(const char* label, std::int64_t k, double p, double d, unit ru)
{
    unsigned fe;
    if (k < 1) {
        std::printf("%s = none (fewer than 1 crest)\n", label);
        return;
    }
    double dk = diam(k, p, &fe);
    showlen(label, dk, ru, false);
    std::fputs(", ", stdout);
    showcount(k);
    std::fputs(", ", stdout);
    showlen("", dk - d, ru, true);
    std::putchar('\n');
}

// Crest quotient of a blank d, refused when its count would not fit.
bool quot(const char* what, const char* text, double d, double p, double* q)
{
    unsigned fe;
    *q = quotient(d, p, &fe);
    if (fe || !(*q < counted)) {
        char why[96]; // 96: the text below with a count of up to 10 characters
        std::snprintf(why, sizeof why, "holds about %.3g tooth spacings, more than knurl counts", *q);
        return refuse(what, text, why);
    }
    return true;
}

// Whole crests, floored, and raised: the same whole-number rule both ways.
std::int64_t floorof(double q)
{
    std::int64_t k = 0;
    crests(q, &k);
    return k;
}
std::int64_t ceilof(double q) { return -floorof(-q); }

// 1. Options, each at most once, and the operands.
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

// 2. The transverse circular pitch in the results' unit, from exactly one way.
bool pitchof(const args& a, unit bare, unit ru, double* p)
{
    int ways = (a.wheel || a.teeth) + !!a.tpi + !!a.dp + !!a.pitch;
    if (ways != 1) {
        return refuse(ways ? "two pitches" : "no pitch", nullptr,
                      ways ? "give exactly one of --wheel and --teeth, --tpi, --dp, --pitch"
                           : "give --wheel and --teeth, --tpi, --dp or --pitch");
    }
    double deg = 0;
    if (a.helix && !num("--helix", a.helix, true, 90, "must be less than 90 degrees", &deg))
        return false;
    // cos psi once, in double.
    const double c = std::cos(deg * std::numbers::pi / 180);
    const double in1 = ru == mm ? 25.4 : 1; // an inch in the results' unit
    unsigned fe = 0;
    double x;
    if (a.wheel || a.teeth) {
        if (!a.wheel || !a.teeth)
            return refuse(a.wheel ? "--wheel" : "--teeth", a.wheel ? a.wheel : a.teeth, "needs the other of --wheel and --teeth");
        if (a.helix)
            return refuse("--helix", a.helix, "does not apply to --wheel: the wheel's own pitch, pi*D/N, is already round the work");
        if (!len("--wheel", a.wheel, bare, ru, &x))
            return false;
        int teeth = 0;
        const char* end = a.teeth + std::strlen(a.teeth);
        auto r = std::from_chars(a.teeth, end, teeth);
        if (r.ec != std::errc{} || r.ptr != end || teeth < 1 || teeth > 32767)
            return refuse("--teeth", a.teeth, "must be a whole number from 1 to 32767");
        *p = tpitch(x, PI, teeth, 1, &fe);
    } else if (a.tpi) {
        if (!num("--tpi", a.tpi, false, most, "is more than 1,000,000", &x))
            return false;
        *p = tpitch(in1, 1, x, c, &fe);
    } else if (a.dp) {
        if (!num("--dp", a.dp, false, most, "is more than 1,000,000", &x))
            return false;
        *p = tpitch(in1, PI, x, c, &fe);
    } else {
        if (!len("--pitch", a.pitch, bare, ru, &x))
            return false;
        *p = tpitch(x, 1, 1, c, &fe);
    }
    if (fe || !(*p <= most))
        return refuse("the tooth spacing", nullptr, "comes out at more than 1,000,000");
    return true;
}

// 3a. Every tracking diameter from lo to hi, ascending.
int range(const char* text, double lo, double hi, double p, unit ru)
{
    double qlo, qhi;
    if (!quot("--range", text, lo, p, &qlo) || !quot("--range", text, hi, p, &qhi))
        return 2;
    std::int64_t from = ceilof(qlo), to = floorof(qhi);
    if (from < 1)
        from = 1;
    if (to - from + 1 > longest) {
        char why[96]; // 96: the text below with a count of up to 10 digits
        std::snprintf(why, sizeof why, "would list %" PRId64 " diameters, more than %" PRId64, to - from + 1, longest);
        return bad("--range", text, why);
    }
    showlen("Tooth spacing", p, ru, false);
    std::putchar('\n');
    if (from > to) {
        std::fputs("No tracking diameter from ", stdout);
        showlen("", lo, ru, false);
        std::fputs(" to ", stdout);
        showlen("", hi, ru, false);
        std::putchar('\n');
    }
    unsigned fe;
    for (std::int64_t k = from; k <= to; ++k) {
        showlen("", diam(k, p, &fe), ru, false);
        std::fputs(", ", stdout);
        showcount(k);
        std::putchar('\n');
    }
    return 0;
}

// 3b. The blank to turn so that a form knurl's growth g gives the finished diameter d.
int growth(const char* text, double d, double g, double p, unit ru)
{
    if (!(g < d))
        return bad("--growth", text, "is not less than DIAMETER");
    unsigned fe;
    double b = d - g, q;
    if (!quot("--growth", text, b, p, &q))
        return 2;
    std::int64_t k = floorof(q);
    showlen("Tooth spacing", p, ru, false);
    std::putchar('\n');
    showlen("Before growth", b, ru, false);
    std::fputs(", ", stdout);
    tio::vpr("", &q, "%.2lf");
    std::fputs(" crests\n", stdout);
    showtrack("Blank to turn", k, p, b, ru);
    if (k >= 1) {
        double f = diam(k, p, &fe) + g;
        showlen("Finished diameter", f, ru, false);
        std::fputs(", ", stdout);
        showlen("", f - d, ru, true);
        std::putchar('\n');
    }
    return 0;
}

// 3c. What the blank d holds, its neighbours that track, and whether it tracks to tol.
int blank(const char* text, double d, double tol, double p, unit ru)
{
    unsigned fe;
    double q;
    if (!quot("DIAMETER", text, d, p, &q))
        return 2;
    std::int64_t k = floorof(q);
    bool whole = k == ceilof(q);
    showlen("Tooth spacing", p, ru, false);
    std::putchar('\n');
    tio::vpr("Crests on the blank", &q, "%.2lf\n");
    showtrack("Next smaller", whole ? k - 1 : k, p, d, ru);
    showtrack("Next larger", k + 1, p, d, ru);
    if (whole) {
        std::fputs("Tracks = yes, exactly: ", stdout);
        showcount(k);
        std::putchar('\n');
        return 0;
    }
    // The nearest tracking diameter, and how far off the blank lies.
    std::int64_t near = k >= 1 && q - static_cast<double>(k) < static_cast<double>(k + 1) - q ? k : k + 1;
    double off = std::fabs(d - diam(near, p, &fe));
    double spacings = std::fabs(q - static_cast<double>(near));
    std::fputs(off <= tol ? "Tracks = yes: " : "Tracks = no: ", stdout);
    showlen("", off, ru, false);
    std::fputs(" from ", stdout);
    showcount(near);
    std::fputs(", ", stdout);
    tio::vpr("", &spacings, "%.2lf");
    std::fputs(" of a tooth spacing; tolerance ", stdout);
    showlen("", tol, ru, false);
    std::putchar('\n');
    return 0;
}

} // namespace

int plan(int argc, char** argv)
{
    // 1. The arguments.
    args a;
    bool done;
    if (int st = readargs(argc, argv, &a, &done); st || done)
        return st;

    // 2. The unit of bare numbers, and of the results: --in or --mm, else
    //    the unit DIAMETER (or MIN) is given in, inches when bare.
    unit bare = a.out != none ? a.out : inch;
    char lo[256], hi[256]; // 256: far beyond any number a person types; longer is refused
    const char* first = a.diameter;
    if (a.range) {
        const char* colon = std::strchr(a.range, ':');
        std::size_t n = colon ? static_cast<std::size_t>(colon - a.range) : 0;
        std::size_t m = colon ? std::strlen(colon + 1) : 0;
        if (!colon || std::strchr(colon + 1, ':') || n >= sizeof lo || m >= sizeof hi)
            return bad("--range", a.range, "is not MIN:MAX");
        std::memcpy(lo, a.range, n);
        lo[n] = '\0';
        std::memcpy(hi, colon + 1, m + 1);
        first = lo;
    }
    length l;
    unit ru = a.out;
    if (ru == none)
        ru = rdlen(first, &l) == nullptr && (l.u == inch || l.u == mm) ? l.u : inch;

    // 3. The pitch, then the answer asked for.
    double p;
    if (!pitchof(a, bare, ru, &p))
        return 2;
    if (a.range) {
        double dlo, dhi;
        unit ulo, uhi;
        if (!len("--range", lo, bare, ru, &dlo, &ulo) || !len("--range", hi, bare, ru, &dhi, &uhi))
            return 2;
        if (ulo != uhi)
            return bad("--range", a.range, "MIN and MAX are in different units");
        if (dlo > dhi)
            return bad("--range", a.range, "MIN is more than MAX");
        return range(a.range, dlo, dhi, p, ru);
    }
    double d;
    if (!len("DIAMETER", a.diameter, bare, ru, &d))
        return 2;
    if (a.growth) {
        double g;
        if (!len("--growth", a.growth, bare, ru, &g))
            return 2;
        return growth(a.growth, d, g, p, ru);
    }
    double tol = 0.05 * p;
    if (a.tol) {
        if (rdlen(a.tol, &l) == nullptr && l.u == pct) {
            if (!(l.v > 0 && l.v <= 100) || l.frac)
                return bad("--tol", a.tol, "must be a percentage above 0 and at most 100");
            tol = l.v / 100 * p;
        } else if (!len("--tol", a.tol, bare, ru, &tol))
            return 2;
    }
    return blank(a.diameter, d, tol, p, ru);
}
