// The planner's own: the command line: what each text is for, and the one table of options.
#ifndef PLAN_ARGV_H
#define PLAN_ARGV_H

#include <cstddef>
#include <cstdint>

#include "plan/plan.h"
#include "plan/table.h"

namespace planner {

// Beyond these a value is not a size any lathe turns, and its text would not
// fit a line: every number, and the tooth spacing in inches.
inline constexpr double most = 1e6;

// The longest range that is listed.
inline constexpr std::int64_t longest = 10000;

// The most crests counted: beyond it the whole-number window (calc::window)
// spans more than a hundredth of a crest.
inline constexpr std::int64_t mostcrests = 10000000;

// Millimetres in an inch, exactly.
inline constexpr double mmperin = 25.4;

// One text of the command line, read once: what it is for, where it stood,
// and its parts as numbers with the units written on them. A range's
// "MIN:MAX" and a finished tolerance's "+A/-B" have two parts; any other
// text is its one part. Only text and name are set for a word not given.
struct word {
    const char* text;    // as given; null when not given
    const char* name;    // what a refusal names: "--tol", "DIAMETER"
    int at;              // its index in argv
    int parts;           // 1 or 2; 0 for a range without one ':', or a part of 256 characters or more
    const char* part[2]; // each part's own text; the first of two is a copy in first
    err e[2];            // why a part is no length or number, else err::none (for a count or a word, none)
    length l[2];         // each part as rdlen read it, when e says it was
    char first[256];     // 256: far beyond any number a person types; longer is refused
};

// The option texts as given, each at most once.
struct args {
    word wheel, teeth, tpi, dp, pitch, helix, swivel, allow;
    word range, growth, tol, finish, which, crests, spacing, over, chart, step, diamond;
    word din, testknurl;
    word module, jis;
    word diameter;
    word width;
    word wheels, use, save, forget; // the file of saved wheels, and what is done with it
    bool identify = false, json = false;
    bool mine = false, replace = false;
    unit out = unit::none; // --in or --mm
    char maybe[32]; // what an ambiguous option could be, for its refusal: "--dp or --diamond";
                    // 32: its line then fits 80 columns
};

// The ways a wheel's pitch is given, of which a line gives exactly one: the
// texts of each (--wheel and --teeth are one way), null past the way's own.
inline constexpr word args::*pitchways[][2] = {
    {&args::wheel, &args::teeth}, {&args::tpi, nullptr}, {&args::dp, nullptr}, {&args::pitch, nullptr},
    {&args::din, nullptr}, {&args::testknurl, nullptr}, {&args::module, nullptr}, {&args::jis, nullptr},
};
inline constexpr std::size_t npitchways = sizeof pitchways / sizeof pitchways[0];

// The questions, in the order an option's uses are listed.
// mine: the saved wheels listed, or one saved or forgotten, with no other question.
enum class question : std::uint8_t { blank, growth, range, which, identify, chart, mine };
struct questiondef {
    question q; // the row's own question, checked below
    char name[9];
};
inline constexpr questiondef questions[] = {{question::blank, "blank"}, {question::growth, "growth"}, {question::range, "range"},
                                            {question::which, "which"}, {question::identify, "identify"}, {question::chart, "chart"},
                                            {question::mine, "mine"}};
static_assert(sizeof questions / sizeof questions[0] == static_cast<std::size_t>(question::mine) + 1, "a name for every question");
static_assert(inplace(questions, &questiondef::q), "each question's name in its place");

// What an option's text is, for the canonical vector and the page's form.
enum class kind : std::uint8_t { length, number, count, angle, tol, range, flag, finish, word, countat };

// The one list of options: getopt_long's table, where each text goes, the
// questions each has a use in (one bit per question; the rest refuse it),
// what the page and the completion offer for it, and its line in the help.
// The texts are arrays, not pointers, so that the loader has nothing to
// relocate; each size holds the longest with room to grow.
struct optdef {
    char name[16];    // "--wheel"
    word args::*slot; // where its text goes; null for a flag
    unsigned in;      // the questions it has a use in; 0 for one that only answers the run
    kind k;
    char meta[12];  // the value's name in the help: "D"
    char hint[40];  // values to offer, blank-separated: "64 96 128 160"
    char letter;    // its short form, 'h' for -h; 0 for none
    char help[320]; // what it does, as the help says it; empty for one that shares the next one's line
    // Its field in the page's form, which --list-options hands the page. The
    // field is named for the option without its dashes, or as `field` says:
    // "blank", the operand's; "min:max", one field a part of the value, in
    // the order the value writes them. Its label ("From:To" for two parts),
    // empty for none of its own; the unit beside it ("len": the form's
    // unit of length); its keyboard (an inputmode); a line under it that
    // says what to type; the form's choices that show it, any one of them
    // ("form=tpi how=wheel"; "growth+": while growth holds text; "+blank":
    // the blank's field with it; "-pattern": the pattern's choice hidden);
    // how a chart's heading names it, its value at each %; and whether a
    // saved wheel keeps it.
    char field[12] = "";
    char label[36] = "";
    char unit[4] = "";
    char keys[8] = "";
    char how[40] = "";
    char when[32] = "";
    char told[24] = "";
    bool wheel = false;
};
namespace ask {
inline constexpr unsigned blank = 1U << 0, growth = 1U << 1, range = 1U << 2, which = 1U << 3, identify = 1U << 4,
                          chart = 1U << 5, mine = 1U << 6, all = blank | growth | range | which | identify | chart | mine,
                          wheeled = blank | growth | range | identify | chart | mine; // the questions a saved wheel's words serve
} // namespace ask
constexpr bool bitof(unsigned b, question q) { return b == 1U << static_cast<unsigned>(q); }
static_assert(bitof(ask::blank, question::blank) && bitof(ask::growth, question::growth) && bitof(ask::range, question::range) &&
                  bitof(ask::which, question::which) && bitof(ask::identify, question::identify) &&
                  bitof(ask::chart, question::chart) && bitof(ask::mine, question::mine),
              "each question's bit in its place");
inline constexpr optdef options[] = {
    {"--wheel", &args::wheel, ask::blank | ask::growth | ask::range | ask::identify | ask::chart, kind::length, "D", "", 0, "",
     "", "Wheel diameter", "len", "decimal", "", "form=wheel how=wheel", "a % wheel", true},
    {"--teeth", &args::teeth, ask::blank | ask::growth | ask::range | ask::identify | ask::chart, kind::count, "N", "", 0,
     "the wheel's own diameter and tooth count: pi*D/N",
     "", "Teeth", "", "decimal", "", "form=wheel how=wheel", "% teeth", true},
    {"--tpi", &args::tpi, ask::blank | ask::growth | ask::range | ask::chart, kind::number, "N", "", 0, "teeth per inch, normal to the teeth",
     "", "Teeth per inch", "", "decimal", "", "form=tpi", "% TPI", true},
    {"--dp", &args::dp, ask::blank | ask::growth | ask::range | ask::chart, kind::number, "P", "64 96 128 160", 0,
     "diametral pitch, round the work: pi/P in",
     "", "Diametral pitch", "", "decimal", "", "form=dp", "% DP", true},
    {"--pitch", &args::pitch, ask::blank | ask::growth | ask::range | ask::chart, kind::length, "L", "0.5mm 0.6mm 0.8mm 1mm 1.2mm 1.6mm", 0,
     "circular pitch, normal to the teeth (as DIN 82's)",
     "", "Circular pitch", "mm", "decimal", "", "form=pitch", "% pitch", true},
    {"--module", &args::module, ask::blank | ask::growth | ask::range | ask::chart, kind::length, "M", "0.2 0.3 0.5", 0,
     "module in mm (as JIS B 0951's): pi*M normal to the teeth, so that D = n*M, or n*M / cos DEG with --helix",
     "", "Module", "mm", "decimal", "", "form=module", "m %", true},
    {"--din", &args::din, ask::blank | ask::growth | ask::range | ask::chart, kind::word, "TEXT", "RAA08 RGE08 RGV12 RKE1 BL2006F08", 0,
     "a DIN 82 knurl ('RGE 0,8', or as drawings write it, 'Raendel RGE 08 DIN 82': its pattern, pitch, "
     "DIN 82's growth and the DIN 403 wheels that roll it) or a DIN 403 wheel ('BL 20 06 F 08': its diameter and teeth)",
     "", "DIN 82 knurl or DIN 403 wheel", "", "text", "", "form=din -pattern", "DIN %", true},
    {"--jis", &args::jis, ask::blank | ask::growth | ask::range | ask::chart, kind::word, "TEXT", "hiramem0.5 ayamem0.3", 0,
     "a JIS B 0951 knurl ('hirame m 0.5' straight, 'ayame m 0.3' diamond at 30 deg; or in kana or kanji): its "
     "pattern and module",
     "", "JIS B 0951 knurl", "", "text", "", "form=jis -pattern", "JIS %", true},
    {"--counted", &args::testknurl, ask::blank | ask::growth | ask::range | ask::chart, kind::countat, "N@D", "", 0,
     "N crests counted on a test knurl of diameter D: the pitch round the work, penetration and all",
     "", "Crests counted @ test blank", "len", "text", "crests@diameter of the test knurl", "form=counted", "counted %", true},
    {"--helix", &args::helix, ask::blank | ask::growth | ask::range | ask::identify | ask::chart, kind::angle, "DEG", "0 30", 0,
     "helix of a diagonal or diamond wheel (usually 30): divides --tpi, --pitch and --module by cos DEG; --dp "
     "and --wheel are round the work already",
     "", "Helix angle", "\u00b0", "decimal", "", "pattern=helix", "diagonal %\u00b0", true},
    {"--swivel", &args::swivel, ask::blank | ask::growth | ask::range | ask::chart, kind::angle, "DEG", "0 30", 0,
     "a straight wheel set at DEG to the work's axis: its pitch over cos DEG, and the angles at which "
     "the blank as it is tracks",
     "", "Swivel angle", "\u00b0", "decimal", "", "pattern=swivel", "swivelled %\u00b0", true},
    {"--diamond", &args::diamond, ask::blank | ask::growth, kind::word, "male|female", "male female", 0,
     "with --helix, or --swivel for two straight wheels at +/-DEG: a male or female diamond's depth",
     "", "Diamond wheels", "", "", "", "pattern=helix", "% diamond", true},
    {"--allow", &args::allow, ask::blank | ask::growth | ask::range | ask::chart, kind::length, "A", "", 0,
     "add A to the wheel's diameter given by --wheel or a DIN 403 --din, for a knurl that rolls larger than it measures",
     "", "Allowance", "len", "decimal", "", "form=wheel form=din", "allowance %", true},
    {"--range", &args::range, ask::range, kind::range, "MIN:MAX", "", 0, "every tracking diameter from MIN to MAX",
     "min:max", "From:To", "len", "text", "", "plan=range", "", false},
    {"--growth", &args::growth, ask::growth | ask::chart, kind::length, "G", "", 0,
     "DIAMETER is the finished size a form knurl raises the blank to by G: the blank whose band "
     "finishes within --finish; with --chart, each size is a finished size",
     "", "Growth", "len", "decimal", "", "", "growth %", false},
    {"--tol", &args::tol, ask::blank | ask::growth | ask::which | ask::chart, kind::tol, "T", "10%", 0,
     "the blank's tolerance, under half a spacing: a length on the diameter, N% of a tooth spacing, or "
     "N%pitch of the pitch on the diameter; by default ANSI B94.6 Class I for the four DPs, else 10%",
     "", "Tolerance", "len", "decimal", "", "", "tolerance \u00b1%", false},
    {"--finish", &args::finish, ask::growth | ask::chart, kind::finish, "T", "", 0,
     "with --growth, the finished diameter's tolerance: T for +/-T, or +A/-B (a unit on one side "
     "serves both); by default ANSI B94.6 "
     "Class I's on the knurled diameter for the four DPs, else none",
     "", "Finished tolerance", "len", "text", "\u00b1 one length, or +A/-B", "growth+ form=din", "finished %", false},
    {"--width", &args::width, ask::blank | ask::growth, kind::length, "W", "", 0,
     "the width to be knurled: a warning when it is more than the blank's diameter",
     "", "Width to knurl", "len", "decimal", "", "", "", false},
    {"--chart", &args::chart, ask::chart, kind::range, "MIN:MAX", "", 0,
     "a chart of the sizes from MIN to MAX, --step apart (1/64 in, or 0.5 mm): as they are, or what to "
     "turn to",
     "min:max", "From:To", "len", "text", "", "plan=chart", "blanks % to %", false},
    {"--step", &args::step, ask::chart, kind::length, "S", "1/64 1/32 0.5mm 1mm", 0, "the chart's step",
     "", "Step", "len", "text", "", "", "in steps of %", false},
    {"--which", &args::which, ask::which, kind::length, "DIAMETER", "", 0, "the catalogue wheels that track on DIAMETER",
     "blank", "", "", "", "", "question=which +blank", "", false},
    {"--identify", nullptr, ask::identify, kind::flag, "", "", 0,
     "what a wheel is: its pitch in each system and the nearest catalogue wheels",
     "", "", "", "", "", "question=identify", "", false},
    {"--crests", &args::crests, ask::identify, kind::count, "N", "", 0, "with --identify: N crests counted on DIAMETER",
     "", "Crests rolled", "", "decimal", "", "how=crests +blank", "", false},
    {"--spacing", &args::spacing, ask::identify, kind::length, "L", "", 0, "with --identify: inked lines L apart, square to them",
     "", "Length measured", "len", "decimal", "", "how=spacing", "", false},
    {"--over", &args::over, ask::identify, kind::count, "K", "", 0, "with --spacing: L spans K spacings (1 by default)",
     "", "Over spacings", "", "decimal", "", "how=spacing", "", false},
    {"--wheels", &args::wheels, ask::all, kind::word, "FILE", "", 0,
     "the file of saved wheels, in place of $XDG_CONFIG_HOME/knurl/wheels.json (~/.config/knurl/wheels.json)"},
    {"--use", &args::use, ask::wheeled, kind::word, "NAME", "", 0,
     "plan with the saved wheel NAME: its words stand as if typed"},
    {"--mine", nullptr, ask::which | ask::identify | ask::mine, kind::flag, "", "", 0,
     "list the saved wheels; with --which, try only them; with --identify, name the nearest of them first"},
    {"--save", &args::save, ask::blank | ask::growth | ask::range | ask::chart | ask::mine, kind::word, "NAME", "", 0,
     "save the wheel the line gives as NAME, with or without a question"},
    {"--replace", nullptr, ask::blank | ask::growth | ask::range | ask::chart | ask::mine, kind::flag, "", "", 0,
     "with --save, replace the saved wheel of that name"},
    {"--forget", &args::forget, ask::blank | ask::growth | ask::range | ask::chart | ask::mine, kind::word, "NAME", "", 0, "remove the saved wheel NAME"},
    {"--in", nullptr, ask::all, kind::flag, "", "", 0, "",
     "", "", "", "", "", "units=in", "", false},
    {"--mm", nullptr, ask::all, kind::flag, "", "", 0,
     "bare numbers and results in inches or millimetres; without either, bare numbers take the unit "
     "written on the wheel and the work (inches when none), and results the unit of DIAMETER (or MIN); "
     "a unit on any other length is its own",
     "", "", "", "", "", "units=mm", "", false},
    {"--json", nullptr, ask::all, kind::flag, "", "", 0, "the answer, or the refusal, as one JSON object"},
    {"--list-options", nullptr, 0, kind::flag, "", "", 0, "the options as JSON, for scripts and completion"},
    {"--help", nullptr, 0, kind::flag, "", "", 'h', "show this help and exit"},
    {"--version", nullptr, 0, kind::flag, "", "", 'V', "show the version and exit"},
};
inline constexpr std::size_t noptions = sizeof options / sizeof options[0];

// The index of the option named name ("--tol") in options; noptions for none.
constexpr std::size_t optof(const char* name)
{
    for (std::size_t i = 0; i < noptions; ++i) {
        const char *a = options[i].name, *b = name;
        for (; *a && *a == *b; ++a, ++b) {
        }
        if (!*a && !*b)
            return i;
    }
    return noptions;
}

} // namespace planner

#endif
