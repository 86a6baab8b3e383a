// The planner: its lengths, and whole runs with arguments, byte for byte.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "plan/plan.h"

namespace {

// rdlen: the forms a length takes, and the texts it refuses.
TEST(rdlen, table)
{
    static const struct {
        const char* text;
        const char* why; // null when read
        double v;
        unit u;
        bool frac;
    } rows[] = {
        // Decimal numbers, bare or with a unit, a blank between allowed.
        {"0.625", nullptr, 0.625, none, false}, {"0.8mm", nullptr, 0.8, mm, false}, {"0.625in", nullptr, 0.625, inch, false},
        {"16 mm", nullptr, 16, mm, false}, {".5", nullptr, 0.5, none, false}, {"2.", nullptr, 2, none, false},
        {"1.5e1mm", nullptr, 15, mm, false}, {"5%", nullptr, 5, pct, false}, {"0", nullptr, 0, none, false},
        // Inch fractions, plain and mixed.
        {"5/8", nullptr, 0.625, none, true}, {"1-1/4", nullptr, 1.25, none, true}, {"1-1/4in", nullptr, 1.25, inch, true},
        {"3/16 in", nullptr, 0.1875, inch, true},
        // Not numbers.
        {"", "is not a number", 0, none, false}, {"in", "is not a number", 0, none, false}, {"inf", "is not a number", 0, none, false},
        {"nan", "is not a number", 0, none, false}, {"+5", "is not a number", 0, none, false}, {" 5", "is not a number", 0, none, false},
        {"1/", "is not a number", 0, none, false}, {"1-/4", "is not a number", 0, none, false}, {"1-1", "has text after the number", 0, none, false},
        {"5/0", "divides by zero", 0, none, false}, {"-5", "must be more than zero", 0, none, false},
        {"1e999", "is out of range", 0, none, false}, {"99999999999999999999999/1", "is out of range", 0, none, false},
        // The edges of the decimal reader: what reads as zero is out of range, a denormal is read,
        // an exponent needs digits, and no hex form is read past its "0".
        {"1e-400", "is out of range", 0, none, false}, {"0e-400", nullptr, 0, none, false},
        {"1e-310", nullptr, 1e-310, none, false}, {"1.5E+3", nullptr, 1500, none, false},
        {"1e", "has a unit knurl does not know (in or mm)", 0, none, false}, {"1e+", "has text after the number", 0, none, false},
        {"0x1p3", "has text after the number", 0, none, false}, {"0X.8", "has text after the number", 0, none, false},
        {".", "is not a number", 0, none, false}, {".e1", "is not a number", 0, none, false},
        // Anything after the number and its unit.
        {"4o", "has a unit knurl does not know (in or mm)", 0, none, false}, {"1cm", "has a unit knurl does not know (in or mm)", 0, none, false},
        {"0,625", "has text after the number", 0, none, false}, {"0.6.25", "has text after the number", 0, none, false},
        {"1mm2", "has text after the number", 0, none, false}, {"0x10", "has text after the number", 0, none, false},
        {"1in ", "has text after the number", 0, none, false}, {"1/2/3", "has text after the number", 0, none, false},
    };
    for (const auto& r : rows) {
        length l{-1, pct, false};
        const char* why = rdlen(r.text, &l);
        EXPECT_STREQ(why, r.why) << "\"" << r.text << "\"";
        if (!r.why) {
            EXPECT_EQ(l.v, r.v) << "\"" << r.text << "\"";
            EXPECT_EQ(l.u, r.u) << "\"" << r.text << "\"";
            EXPECT_EQ(l.frac, r.frac) << "\"" << r.text << "\"";
        }
    }
}

run knurl(const std::vector<std::string>& args, const std::string& in = "") { return exec(KNURL, in, args); }

// The worked cases from the shop literature, and the dialogue's own defaults.
TEST(plan, worked)
{
    static const struct {
        const char* name;
        std::vector<std::string> args;
        const char* out;
    } rows[] = {
        {"Machinery's Handbook: 160 DP, 30 degree helix, 1.000 in blank", {"--dp", "160", "--helix", "30", "1.000"},
         "Tooth spacing = 0.0227 in\n"
         "Crests on the blank = 138.56\n"
         "Next smaller = 0.9959 in, 138 crests, -0.0041 in\n"
         "Next larger = 1.0031 in, 139 crests, +0.0031 in\n"
         "Tracks = no: 0.0031 in from 139 crests, 0.44 of a tooth spacing; tolerance 0.0011 in\n"},
        {"96 DP on a 1/2 in blank tracks exactly", {"--dp", "96", "1/2"},
         "Tooth spacing = 0.0327 in\n"
         "Crests on the blank = 48.00\n"
         "Next smaller = 0.4896 in, 47 crests, -0.0104 in\n"
         "Next larger = 0.5104 in, 49 crests, +0.0104 in\n"
         "Tracks = yes, exactly: 48 crests\n"},
        {"0.8 mm pitch on 10 mm", {"--pitch", "0.8mm", "10mm"},
         "Tooth spacing = 0.800 mm\n"
         "Crests on the blank = 39.27\n"
         "Next smaller = 9.931 mm, 39 crests, -0.069 mm\n"
         "Next larger = 10.186 mm, 40 crests, +0.186 mm\n"
         "Tracks = no: 0.069 mm from 39 crests, 0.27 of a tooth spacing; tolerance 0.040 mm\n"},
        {"the dialogue's defaults", {"--wheel", "0.625", "--teeth", "40", "0.87"},
         "Tooth spacing = 0.0491 in\n"
         "Crests on the blank = 55.68\n"
         "Next smaller = 0.8594 in, 55 crests, -0.0106 in\n"
         "Next larger = 0.8750 in, 56 crests, +0.0050 in\n"
         "Tracks = no: 0.0050 in from 56 crests, 0.32 of a tooth spacing; tolerance 0.0025 in\n"},
    };
    for (const auto& r : rows) {
        run got = knurl(r.args);
        EXPECT_EQ(got.out, r.out) << r.name;
        EXPECT_EQ(got.err, "") << r.name;
        EXPECT_EQ(got.status, 0) << r.name;
    }
}

// Each way to give the pitch, the units, the tolerance, growth and ranges.
TEST(plan, answers)
{
    static const struct {
        const char* name;
        std::vector<std::string> args;
        const char* out;
    } rows[] = {
        // Three bare numbers are the dialogue's order, and standard input is never read.
        {"WHEEL TEETH DIAMETER", {"0.25", "11", "0.25"},
         "Tooth spacing = 0.0714 in\nCrests on the blank = 11.00\n"
         "Next smaller = 0.2273 in, 10 crests, -0.0227 in\nNext larger = 0.2727 in, 12 crests, +0.0227 in\n"
         "Tracks = yes, exactly: 11 crests\n"},
        // Units: results in DIAMETER's unit, or as --in and --mm choose; fractions are inches.
        {"--mm chooses the results' unit", {"--mm", "--tpi", "25", "--tol", "0.05mm", "1in"},
         "Tooth spacing = 1.016 mm\nCrests on the blank = 78.54\n"
         "Next smaller = 25.225 mm, 78 crests, -0.175 mm\nNext larger = 25.549 mm, 79 crests, +0.149 mm\n"
         "Tracks = no: 0.149 mm from 79 crests, 0.46 of a tooth spacing; tolerance 0.050 mm\n"},
        {"a metric pitch on a mixed fraction, within a percentage tolerance", {"--pitch", "1.2mm", "--tol", "6%", "1-1/4"},
         "Tooth spacing = 0.0472 in\nCrests on the blank = 83.12\n"
         "Next smaller = 1.2482 in, 83 crests, -0.0018 in\nNext larger = 1.2632 in, 84 crests, +0.0132 in\n"
         "Tracks = yes: 0.0018 in from 83 crests, 0.12 of a tooth spacing; tolerance 0.0028 in\n"},
        {"a blank below one crest has no smaller neighbour", {"--tpi", "20", "0.01"},
         "Tooth spacing = 0.0500 in\nCrests on the blank = 0.63\n"
         "Next smaller = none (fewer than 1 crest)\nNext larger = 0.0159 in, 1 crest, +0.0059 in\n"
         "Tracks = no: 0.0059 in from 1 crest, 0.37 of a tooth spacing; tolerance 0.0025 in\n"},
        // Ranges, ends included.
        {"a range", {"--tpi", "30", "--range", "0.5:0.55"},
         "Tooth spacing = 0.0333 in\n0.5093 in, 48 crests\n0.5199 in, 49 crests\n0.5305 in, 50 crests\n0.5411 in, 51 crests\n"},
        {"a range whose ends track", {"--dp", "96", "--range", "1/2:0.52"},
         "Tooth spacing = 0.0327 in\n0.5000 in, 48 crests\n0.5104 in, 49 crests\n"},
        {"a range that stops short of its next diameter", {"--dp", "96", "--range", "1/2:0.5104"},
         "Tooth spacing = 0.0327 in\n0.5000 in, 48 crests\n"},
        {"an empty range", {"--tpi", "20", "--range", "1.0:1.001"},
         "Tooth spacing = 0.0500 in\nNo tracking diameter from 1.0000 in to 1.0010 in\n"},
        // Growth: the blank next below the finished size less the growth.
        {"growth", {"--dp", "96", "--growth", "0.004", "0.5"},
         "Tooth spacing = 0.0327 in\nBefore growth = 0.4960 in, 47.62 crests\n"
         "Blank to turn = 0.4896 in, 47 crests, -0.0064 in\nFinished diameter = 0.4936 in, -0.0064 in\n"},
        {"growth in mm on a diagonal wheel", {"--pitch", "1mm", "--helix", "30", "--growth", "0.1mm", "20mm"},
         "Tooth spacing = 1.155 mm\nBefore growth = 19.900 mm, 54.14 crests\n"
         "Blank to turn = 19.848 mm, 54 crests, -0.052 mm\nFinished diameter = 19.948 mm, -0.052 mm\n"},
    };
    for (const auto& r : rows) {
        run got = knurl(r.args, "0.75\n36\n1.3\n");
        EXPECT_EQ(got.out, r.out) << r.name;
        EXPECT_EQ(got.err, "") << r.name;
        EXPECT_EQ(got.status, 0) << r.name;
    }
}

// Bad input: one line naming the option and the text, the hint, status 2, nothing on standard output.
TEST(plan, refuses)
{
    static const struct {
        std::vector<std::string> args;
        const char* err;
    } rows[] = {
        // Values that are not numbers, or not above zero, or have something after them.
        {{"--tpi", "20", "4o"}, "DIAMETER '4o': has a unit knurl does not know (in or mm)"},
        {{"--tpi", "20", "0,625"}, "DIAMETER '0,625': has text after the number"},
        {{"--tpi", "20", "0.6.25"}, "DIAMETER '0.6.25': has text after the number"},
        {{"--tpi", "20", "0"}, "DIAMETER '0': must be more than zero"},
        {{"--tpi", "20", "--", "-1"}, "DIAMETER '-1': must be more than zero"},
        {{"--tpi", "20", "1e999"}, "DIAMETER '1e999': is out of range"},
        {{"--tpi", "20", "inf"}, "DIAMETER 'inf': is not a number"},
        {{"--tpi", "20", "nan"}, "DIAMETER 'nan': is not a number"},
        {{"--tpi", "x", "1"}, "--tpi 'x': is not a number"},
        {{"--tpi", "20in", "1"}, "--tpi '20in': is a plain number, with no unit"},
        {{"--dp", "0", "1"}, "--dp '0': must be more than zero"},
        {{"--pitch", "0.8cm", "1"}, "--pitch '0.8cm': has a unit knurl does not know (in or mm)"},
        {{"--pitch", "5%", "1"}, "--pitch '5%': is a percentage, not a length"},
        {{"--mm", "--tpi", "20", "5/8"}, "DIAMETER '5/8': is a fraction; fractions are inch lengths"},
        {{"--tpi", "20", "2000000"}, "DIAMETER '2000000': is more than 1,000,000"},
        {{"--tpi", "20", "--tol", "0%", "1"}, "--tol '0%': must be a percentage above 0 and at most 100"},
        {{"--tpi", "20", "--growth", "1", "1"}, "--growth '1': is not less than DIAMETER"},
        // Tooth counts.
        {{"--wheel", "1", "--teeth", "4.5", "1"}, "--teeth '4.5': must be a whole number from 1 to 32767"},
        {{"--wheel", "1", "--teeth", "0", "1"}, "--teeth '0': must be a whole number from 1 to 32767"},
        {{"--wheel", "1", "--teeth", "32768", "1"}, "--teeth '32768': must be a whole number from 1 to 32767"},
        {{"--wheel", "1", "--teeth", "-40", "1"}, "--teeth '-40': must be a whole number from 1 to 32767"},
        {{"1", "99999999999999999999", "1"}, "--teeth '99999999999999999999': must be a whole number from 1 to 32767"},
        // Helix angles.
        {{"--tpi", "20", "--helix", "90", "1"}, "--helix '90': must be less than 90 degrees"},
        {{"--tpi", "20", "--helix", "-30", "1"}, "--helix '-30': must be more than zero"},
        {{"--wheel", "1", "--teeth", "40", "--helix", "30", "1"},
         "--helix '30': does not apply to --wheel: the wheel's own pitch, pi*D/N, is already round the work"},
        // The pitch, exactly one way.
        {{"--tpi", "20", "--dp", "10", "1"}, "two pitches: give exactly one of --wheel and --teeth, --tpi, --dp, --pitch"},
        {{"1"}, "no pitch: give --wheel and --teeth, --tpi, --dp or --pitch"},
        {{"--teeth", "40", "1"}, "--teeth '40': needs the other of --wheel and --teeth"},
        {{"--tpi", "20", "--tpi", "25", "1"}, "--tpi '25': is given twice"},
        {{"--tpi", "1e-300", "1"}, "the tooth spacing: comes out at more than 1,000,000"},
        {{"--pitch", "1e-300in", "1"}, "DIAMETER '1': holds about 3.14e+300 tooth spacings, more than knurl counts"},
        // Ranges.
        {{"--tpi", "20", "--range", "2:1"}, "--range '2:1': MIN is more than MAX"},
        {{"--tpi", "20", "--range", "1in:30mm"}, "--range '1in:30mm': MIN and MAX are in different units"},
        {{"--tpi", "20", "--range", "1"}, "--range '1': is not MIN:MAX"},
        {{"--tpi", "20", "--range", "1:2:3"}, "--range '1:2:3': is not MIN:MAX"},
        {{"--tpi", "20", "--range", "0.1:1000"}, "--range '0.1:1000': would list 62825 diameters, more than 10000"},
        {{"--tpi", "20", "--range", "1:2", "1"}, "--range '1:2': lists its own diameters; leave DIAMETER out"},
        {{"--tpi", "20", "--range", "1:2", "--growth", "0.01"}, "--growth '0.01': has no use with --range"},
        // Operands and options.
        {{"--tpi", "20"}, "missing DIAMETER"},
        {{"--tpi", "20", "1", "2"}, "wrong number of arguments: give DIAMETER, or WHEEL TEETH DIAMETER"},
        {{"--wheel", "1", "1", "40", "1"}, "WHEEL TEETH DIAMETER: the wheel is given twice, there and by --wheel or --teeth"},
        {{"--tpi"}, "option '--tpi': needs a value"},
        {{"--foo", "1"}, "unknown option '--foo'"},
        {{"-x", "1"}, "unknown option '-x'"},
        {{"--in", "--mm", "--tpi", "20", "1"}, "--in and --mm: choose one unit"},
        // Outside text is quoted, never obeyed: no escape reaches the terminal, nothing floods it.
        {{"--tpi", "20", "1\x1b[2J"}, "DIAMETER '1?[2J': has text after the number"},
        {{"--tpi", "20", std::string(100000, '9')}, "DIAMETER '9999999999999999999999999999999999999999...': is out of range"},
        {{"--tpi", "20", "%n%s%s"}, "DIAMETER '%n%s%s': is not a number"},
    };
    for (const auto& r : rows) {
        run got = knurl(r.args);
        std::string where = ::testing::PrintToString(r.args);
        EXPECT_EQ(got.err, std::string("knurl: ") + r.err + "\nTry 'knurl --help' for more information.\n") << where;
        EXPECT_EQ(got.out, "") << where;
        EXPECT_EQ(got.status, 2) << where;
    }
}

// --help and --version; an answer that cannot be written is a failure.
TEST(plan, help)
{
    run h = knurl({"--help"});
    EXPECT_EQ(h.out.rfind("Usage: knurl\n       knurl [OPTION]... DIAMETER\n", 0), 0u);
    EXPECT_EQ(h.status, 0);
    EXPECT_EQ(knurl({"--version"}).out, "knurl 1.0.0\n");

    run full = exec(KNURL, "", {"--help"}, {nullptr, "/dev/full", false});
    EXPECT_EQ(full.err, "knurl: write error: No space left on device\n");
    EXPECT_EQ(full.status, 1);
    run closed = exec(KNURL, "", {"--dp", "96", "1/2"}, {nullptr, nullptr, true});
    EXPECT_EQ(closed.err, "knurl: write error: Bad file descriptor\n");
    EXPECT_EQ(closed.status, 1);
    // A directory for standard input does not matter: the planner never reads it.
    EXPECT_EQ(exec(KNURL, "", {"--dp", "96", "1/2"}, {"/", nullptr, false}).status, 0);
}

} // namespace
