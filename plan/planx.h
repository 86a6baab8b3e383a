// The planner's own routines behind plan(); not part of its interface.
#ifndef PLAN_PLANX_H
#define PLAN_PLANX_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "plan/plan.h"

namespace planner {

// True when every row of a table states, in its member m, the enumerator of
// its own place: how each table keyed by an enumeration is checked at compile time.
template <class T, std::size_t N, class E> constexpr bool inplace(const T (&rows)[N], E T::*m)
{
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].*m) != i)
            return false;
    return true;
}

// Beyond these a value is not a size any lathe turns, and its text would not
// fit a line: every number, and the tooth spacing in inches.
inline constexpr double most = 1e6;

// The longest range that is listed.
inline constexpr std::int64_t longest = 10000;

// The most crests counted: beyond it the whole-number window (calc::window)
// spans more than a hundredth of a crest.
inline constexpr std::int64_t counted = 10000000;

// Millimetres in an inch, exactly.
inline constexpr double mmperin = 25.4;

// ---------------------------------------------------------------------------
// The command line.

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
    word din, counted;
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

// The questions, in the order an option's uses are listed.
// mine: the saved wheels listed, or one saved or forgotten, with no other question.
enum class question : std::uint8_t { blank, growth, range, which, identify, chart, mine };
inline constexpr char questions[][9] = {"blank", "growth", "range", "which", "identify", "chart", "mine"};
static_assert(sizeof questions / sizeof questions[0] == static_cast<std::size_t>(question::mine) + 1, "a name for every question");

// What an option's text is, for the canonical vector and the page's form.
enum class kind : std::uint8_t { length, number, count, angle, tol, range, flag, finish, word, counted };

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
    {"--counted", &args::counted, ask::blank | ask::growth | ask::range | ask::chart, kind::counted, "N@D", "", 0,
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

// ---------------------------------------------------------------------------
// Refusals.

// A refusal: the fault, what it is about (an option, "DIAMETER", "WHEEL" or
// "TEETH"; null when its words name it), the text given, and the figures its
// words give.
struct refusal {
    err code;
    const char* what;
    const char* given;
    std::int64_t n;   // a count: a limit, or how many a range would list
    double q;         // the tooth spacings a blank holds
    const char* with; // the question an option has no use with
    double len;       // a length the words give, in unit u
    unit u;
    // A fault of the file of saved wheels: its path as given, and the place
    // in it, a line and column (0 for none) or a wheel's name (null for none).
    const char* file;
    std::int64_t line, col;
    const char* wheel;
};

// Fills *r and returns false: the one way a step says it refused.
bool fail(refusal* r, err code, const char* what, const char* given = nullptr);

// "knurl: what 'text': why" into s (cap bytes, 256 hold any): the text at most
// 40 characters and "...", a byte that would not print as itself as "?".
void message(const refusal& r, char* s, std::size_t cap);
// Why r was refused, its marks filled in, into s (cap bytes); its length.
std::size_t because(const refusal& r, char* s, std::size_t cap);

// The stable name of a code for scripts and the page: "notnum" as "not_a_number".
const char* codename(err e);

// The words a refusal of code e begins with in place of the option it is
// about ("two pitches"); null for one that names its option.
const char* leadof(err e);

// The member of a refusal's JSON that holds the figure mark stands for in
// the words of code e ("limit", "count", "crests", "length", "with"); null for
// a character that is no mark.
const char* markname(err e, char mark);

// ---------------------------------------------------------------------------
// Wheels, tolerances, and where a blank lies.

// The ways a wheel's pitch is given; a catalogue row names one of the first three.
enum way { bytpi, bydp, bymm, bywheel, bydin, bymodule };

// The wheel a line names, with its pitches: round the work (transverse), the
// straight wheel's own before a swivel, and normal to the teeth, all in the
// results' unit; its helix's cosine, and its marking for the default
// tolerances (bywheel for any wheel set at an angle).
struct pitch {
    double p, p0, pn;
    double cos;
    bool diagonal;
    bool aslant; // p is not the pitch the wheel is marked with: a helix on a TPI or mm pitch, or a swivel
    char diamond = 0; // 'm' or 'f' for a male or female diamond's depth, else 0
    bool cross = false; // a DIN cross knurl, whose points diamond says, raised ('m') or indented ('f')
    double module = 0; // the module in mm when the pitch was given as one, else 0
    bool jish = false; // JIS B 0951's depth h is the depth: its module, and no --diamond
};

// A wheel of the catalogue: its pitch as marked, and its helix in degrees;
// a DIN 403 wheel rolls pi*d/z round the work, whatever its helix.
struct wheel {
    way w;
    double x; // teeth per inch, diametral pitch, circular pitch in mm, or module in mm
    double helix;
    const char* name; // "96 DP", "25 TPI", "0.8 mm", "AA/KE/KV 20/79"
    double d = 0;     // a DIN 403 wheel's diameter in mm
    double z = 0;     // and its teeth
};
inline constexpr std::size_t mostwheels = 128; // room for the catalogue to grow
extern const wheel catalogue[];
extern const std::size_t ncatalogue;

// A blank's tolerance: a +/- length on its diameter in the results' unit, or
// a fraction of a tooth spacing round the work; and where it came from.
struct tolerance {
    bool frac;
    double v;
    const char* from; // "given", "ANSI B94.6 Class I for 96 DP", "by default"
    bool ansi;        // from the standard, which covers work up to 1 in
    double pitch = 0; // when given so, the percentage of the pitch on the diameter it is (v is pi times it, over 100)
};

// The finished (knurled) diameter's tolerance, +plus/-minus in the results'
// unit, and where it came from; none set when from is null.
struct finish {
    double plus, minus;
    const char* from; // "given", "ANSI B94.6 Class I for 96 DP"
    bool ansi;        // from the standard, which covers work up to 1 in
};

// Where a blank d lies among the diameters that track for pitch p.
struct fit {
    double q;          // crest quotient
    std::int64_t k;    // whole crests at or below q, by the whole-number rule
    bool whole;        // q is a whole number of crests
    std::int64_t near; // the nearest whole count, the larger at a tie
    double off;        // |d - the diameter of near crests|, a length
    double spacings;   // |q - near|, a fraction of a tooth spacing
    double d;          // the blank
};

// ---------------------------------------------------------------------------
// An answer: the question, the results' unit, and its lines in order. Each
// line is a kind of line (its key) and the typed fields it was given, each
// named; plan/lines.cpp describes every kind once (its words, its role, its
// fields in the order shown), and that one description writes both the text
// and the JSON, so nothing else decides what a line says.

// The kinds of line. A note is a kind of line per code: JSON names them all
// "note", with the code beside.
enum class key : std::uint8_t {
    turn_to, spacing, crests, next_smaller, next_larger, swivel, tracks, tolerance, before_growth, blank_below,
    finished_below, blank_above, finished_above, within, outside, no_diameter, diameter, wheels, wheel, nearest_wheel, tpi,
    dp, metric, nearest, next, then, depth, finished_tolerance, chart_row, no_size, blank_only, finished_only, left_out,
    chart_finish, from_stock, too_wide, advice,
    din82, din403, din_growth, no_growth, test_knurl,
    din_wheel, din_pair, rim_off, rim_blank, nominal_off, nominal_blank, settle,
    jis, jis_depth, chart_head, chart_growth,
    using_wheel, saved_wheels, saved_wheel, saved, replaced, forgot, mine_wheel, mine_nearest, mine_left_out, nearest_saved,
    // The notes.
    coarse_pitch, fine_pitch, small_wheel, large_wheel, few_crests, past_standard, close_wheels, far_wheels, off_series,
    off_module,
};
inline constexpr std::size_t nkeys = static_cast<std::size_t>(key::off_module) + 1;

// What a line is to its reader: the line the question is about, one that
// says the answer may mislead, the standard's reach or wheels close
// together, or the rest.
enum class role : std::uint8_t { answer, warning, note, detail };
inline constexpr char roles[][8] = {"answer", "warning", "note", "detail"};

// A verdict, and the other words a line chooses among: whether a blank
// tracks, which candidates finish within tolerance, a chart row's advice,
// the pitch a depth is of, the diamond. Their names and words are in
// plan/lines.cpp.
enum class verdict : std::uint8_t {
    exactly, yes, no, all, below, above, none, one, below_one, one_above, as_it_is, turn_to, circular, normal, male, female,
    raised, indented,
    inside, outside,
};
inline constexpr std::size_t nverdicts = static_cast<std::size_t>(verdict::outside) + 1;

// How a field is shown: the one routine figure() turns each into its text.
enum class form : std::uint8_t {
    length,        // "0.2812 in": the results' unit, 4 decimals in inches, 3 in mm, or up
                   // to 10 where fewer would show a length that is not zero as zero
    signed_length, // "+0.0050 in": a difference, as a length is; zero as "+0.0000", never "-0.0000"
    bare_length,   // "0.0040": a length whose unit follows later in the line
    metric,        // "1.2468 mm": a pitch in millimetres, 4 decimals
    crests,        // "48 crests", "1 crest", grouped
    count,         // "52"
    tally,         // "19", or "none" for 0
    number2,       // "55.68": crests, a fraction of a spacing; more decimals as a length has
    number3,       // "20.372": a pitch in its own system
    percent,       // "10%", "49.9%": the fewest decimals that read back within 1e-9
    percent0,      // "35%"
    percent2,      // "1.83%"; more decimals as a length has
    signed_percent, // "+0.00%", never "-0.00%"; more decimals as a length has
    degrees,       // "30.40 deg"
    verdict,       // its words
    wheel,         // "96 DP straight", "25 TPI diagonal 30 deg"
    wheel_name,    // "96 DP"
    wheel_pair,    // "64 DP and 20 TPI"
    fraction,      // "1-1/8", "17/64", "1": a size in inches
    words,         // as it is: "given", "ANSI B94.6 Class I for 96 DP"
    suggestion,    // "0.8mm": a number as typed, and a unit
    flag,          // true or false; the line's words when true
    plain,         // "20", "0.5": a number in the fewest decimals that read back within 1e-9
    name,          // a saved wheel's name: as far as 32 bytes, then "..."; whole in the JSON
    argv,          // its words as typed, "--din 'RGE 0,8'", as far as 39 bytes, then "..."; a list in the JSON
    path,          // a file's path: as far as 52 bytes, then "..."; whole in the JSON
};

// The fields a line may have. Each has one meaning, one name in the JSON and
// one way of being shown; two fields share a name only in different kinds of line.
enum class fid : std::uint8_t {
    none, diameter, crests, difference, finished, spacing, round_the_work, quotient, degrees, verdict, off,
    spacings, tolerance, percent, source, from, to, tracking, of, wheel, tpi, dp, metric, wheel_name, offby, depth,
    share, along, diamond, plus, minus, suggest, length, wheels, apart, size, fraction, blank, centre, past, limit,
    ofpitch, step,
    wheel_mm2, teeth2, cross,
    take_off, width, advice, form, nominal, pattern, profile, wheel_form, wheel_mm, teeth, formula, growth, on, tell,
    module, per_crest, depth_mm, radius,
    pertpi, perdp, permm, across, angle, jisname,
    name, words, file,
};
struct fielddef {
    fid f;         // the row's own field, checked below
    char name[16]; // in the JSON
    form how;
};
inline constexpr fielddef fields[] = {
    {fid::none, "", form::words},
    {fid::diameter, "diameter", form::length},     // a tracking diameter, the blank, a range's row
    {fid::crests, "crests", form::crests},         // whole crests
    {fid::difference, "difference", form::signed_length}, // from the blank, or from the finished size
    {fid::finished, "finished", form::length},     // a finished (knurled) size
    {fid::spacing, "spacing", form::length},       // the tooth spacing
    {fid::round_the_work, "round_the_work", form::flag}, // the spacing is measured round the work
    {fid::quotient, "crests", form::number2},      // the crest quotient
    {fid::degrees, "degrees", form::degrees},      // a swivel's angle
    {fid::verdict, "verdict", form::verdict},
    {fid::off, "off", form::length},               // from the nearest tracking diameter
    {fid::spacings, "spacings", form::number2},    // a fraction of a tooth spacing off
    {fid::tolerance, "tolerance", form::length},   // +/- on the diameter
    {fid::percent, "percent", form::percent},      // a tolerance given as a percentage of a spacing
    {fid::source, "from", form::words},            // where a tolerance came from
    {fid::from, "from", form::length},             // a range's first end
    {fid::to, "to", form::length},                 // and its last
    {fid::tracking, "tracking", form::tally},      // wheels that track
    {fid::of, "of", form::count},                  // wheels tried
    {fid::wheel, "wheel", form::wheel},
    {fid::tpi, "tpi", form::number3},
    {fid::dp, "dp", form::number3},
    {fid::metric, "pitch", form::metric},
    {fid::wheel_name, "wheel", form::wheel_name},  // a wheel named by its marking alone
    {fid::offby, "percent", form::signed_percent}, // how far a wheel's pitch is from the one measured
    {fid::depth, "depth", form::length},           // of the teeth
    {fid::share, "percent", form::percent0},       // the depth's share of the pitch
    {fid::along, "pitch", form::verdict},          // the pitch the depth is a share of
    {fid::diamond, "diamond", form::verdict},
    {fid::plus, "plus", form::bare_length},        // a finished tolerance's sides
    {fid::minus, "minus", form::length},
    {fid::suggest, "suggest", form::suggestion},   // what was likely meant
    {fid::length, "length", form::length},         // the size a note is about
    {fid::wheels, "wheels", form::wheel_pair},     // two wheels close together
    {fid::apart, "percent", form::percent2},       // how close
    {fid::size, "size", form::length},             // a chart's size, or a stock size
    {fid::fraction, "fraction", form::fraction},   // it as a fraction of an inch
    {fid::blank, "blank", form::length},           // the blank as given, when it lies in the band turned to
    {fid::centre, "centre", form::length},         // the centre of the band a chart's size lies in, off it
    {fid::past, "past", form::length},             // how far a finished band's far edge lies past its limit
    {fid::limit, "limit", form::signed_length},    // the limit it passes, from the finished size
    {fid::ofpitch, "of_pitch", form::percent},     // a tolerance given as a percentage of the pitch, on the diameter
    {fid::step, "step", form::length},             // a chart's step
    {fid::wheel_mm2, "wheel_mm_2", form::number2}, // a second DIN 403 wheel's diameter in mm
    {fid::teeth2, "teeth_2", form::count},         // and its teeth, from DIN 403's table
    {fid::cross, "cross", form::verdict},          // a cross knurl's points, raised or indented
    {fid::take_off, "take_off", form::length},     // what comes off a size to reach the blank
    {fid::width, "width", form::length},           // the width to be knurled
    {fid::advice, "advice", form::flag},           // the handbook's advice is given
    {fid::form, "form", form::words},              // a DIN 82 knurl's form: "RGE"
    {fid::nominal, "pitch", form::number2},        // its pitch in mm, as DIN writes it
    {fid::pattern, "pattern", form::words},        // what the form rolls: "diamond, points raised"
    {fid::profile, "profile", form::count},        // the teeth's profile angle, when not 90 degrees
    {fid::wheel_form, "wheel_form", form::words},  // a DIN 403 wheel's form: "BL"
    {fid::wheel_mm, "wheel_mm", form::number2},    // its diameter in mm
    {fid::teeth, "teeth", form::count},            // its teeth, from DIN 403's table
    {fid::formula, "formula", form::words},        // DIN 82's blank for the form: "d1 - 0.67*t"
    {fid::growth, "growth", form::length},         // the growth that formula gives
    {fid::on, "on", form::length},                 // the test blank a count was made on
    {fid::tell, "to_tell", form::flag},            // the close wheels' note says what counting tells
    {fid::module, "module", form::number2},        // a module in mm, as written
    {fid::per_crest, "per_crest", form::metric},   // the diameter a crest adds, m or m / cos of the helix
    {fid::depth_mm, "depth", form::metric},        // JIS B 0951's depth h
    {fid::radius, "radius", form::metric},         // and its groove's root radius
    {fid::pertpi, "tpi", form::plain},             // a wheel's teeth per inch, as a chart's heading names it
    {fid::perdp, "dp", form::plain},               // its diametral pitch
    {fid::permm, "pitch_mm", form::plain},         // its circular pitch in mm
    {fid::across, "wheel_diameter", form::length}, // its own diameter, with its teeth
    {fid::angle, "angle", form::plain},            // its helix or swivel in degrees
    {fid::jisname, "jis", form::words},            // a JIS B 0951 knurl's kind, in letters: "ayame"
    {fid::name, "name", form::name},               // a saved wheel's name
    {fid::words, "words", form::argv},             // its words
    {fid::file, "file", form::path},               // the file of saved wheels
};
inline constexpr std::size_t nfields = sizeof fields / sizeof fields[0];
static_assert(nfields == static_cast<std::size_t>(fid::file) + 1, "a row for every field");
static_assert(inplace(fields, &fielddef::f), "each field's row in its place");

constexpr form howof(fid f) { return fields[static_cast<std::size_t>(f)].how; }

// The value of a field kept beside its name: two wheels, a fraction of whole
// numbers, and a number as typed (n characters) with its unit.
struct twowheels {
    const wheel *a, *b;
};
struct ratio {
    std::int64_t num, den;
};
struct typed {
    const char* s;
    std::size_t n;
    const char* u;
};

// The C++ type of a field's value, by how it is shown.
template <form S> struct valueof {
    using type = double;
};
template <> struct valueof<form::crests> {
    using type = std::int64_t;
};
template <> struct valueof<form::count> {
    using type = std::int64_t;
};
template <> struct valueof<form::tally> {
    using type = std::int64_t;
};
template <> struct valueof<form::verdict> {
    using type = planner::verdict;
};
template <> struct valueof<form::wheel> {
    using type = const planner::wheel*;
};
template <> struct valueof<form::wheel_name> {
    using type = const planner::wheel*;
};
template <> struct valueof<form::wheel_pair> {
    using type = twowheels;
};
template <> struct valueof<form::fraction> {
    using type = ratio;
};
template <> struct valueof<form::words> {
    using type = const char*;
};
template <> struct valueof<form::suggestion> {
    using type = typed;
};
template <> struct valueof<form::flag> {
    using type = bool;
};
template <> struct valueof<form::name> {
    using type = const char*;
};
template <> struct valueof<form::path> {
    using type = const char*;
};
struct saved;
template <> struct valueof<form::argv> {
    using type = const planner::saved*;
};
template <fid F> using value_t = typename valueof<howof(F)>::type;

// One field of a line: which, its value (of the type its kind shows), and
// the decimals it is shown with when not its kind's own (-1); a null field
// has no value, and shows as null.
struct field {
    fid f;
    bool null;
    std::int8_t dec;
    union {
        double x;
        std::int64_t n;
        planner::verdict v;
        bool b;
        const char* s;
        const planner::wheel* w;
        twowheels two;
        ratio q;
        typed t;
        const planner::saved* sv;
    };
};

// The most fields a line has.
inline constexpr std::size_t mostfields = 8;

// The most fields a kind of line describes, of which a line has at most
// mostfields: a chart's heading names its wheel in one of five ways.
inline constexpr std::size_t moststeps = 16;

struct line {
    key k;
    std::uint8_t nf;
    field fs[mostfields];

    // Gives the line field F of value v, shown with dec decimals when not its kind's own.
    template <fid F> line& set(value_t<F> v, int dec = -1)
    {
        field& x = slot(F);
        x.dec = static_cast<std::int8_t>(dec);
        if constexpr (std::is_same_v<value_t<F>, double>)
            x.x = v;
        else if constexpr (std::is_same_v<value_t<F>, std::int64_t>)
            x.n = v;
        else if constexpr (std::is_same_v<value_t<F>, planner::verdict>)
            x.v = v;
        else if constexpr (std::is_same_v<value_t<F>, bool>)
            x.b = v;
        else if constexpr (std::is_same_v<value_t<F>, const char*>)
            x.s = v;
        else if constexpr (std::is_same_v<value_t<F>, const planner::wheel*>)
            x.w = v;
        else if constexpr (std::is_same_v<value_t<F>, twowheels>)
            x.two = v;
        else if constexpr (std::is_same_v<value_t<F>, ratio>)
            x.q = v;
        else if constexpr (std::is_same_v<value_t<F>, const planner::saved*>)
            x.sv = v;
        else
            x.t = v;
        return *this;
    }
    // Gives the line field f with no value: JSON's null.
    line& null(fid f)
    {
        slot(f).null = true;
        return *this;
    }
    // The field f of the line; null when it has none.
    const field* get(fid f) const
    {
        for (std::size_t i = 0; i < nf; ++i)
            if (fs[i].f == f)
                return &fs[i];
        return nullptr;
    }

private:
    field& slot(fid f)
    {
        field& x = fs[nf < mostfields ? nf++ : mostfields - 1];
        x.f = f, x.null = false, x.dec = -1;
        return x;
    }
};

// Room for every line of the longest range or chart (two a size after
// growth), and the lines above and below it: a chart's heading (2), what
// --din or --counted gave (3), the spacing and both tolerances (3), and the
// notes (at most 5), with room to spare.
inline constexpr std::size_t mostlines = 2 * longest + 32;

// One canonical argument: the option (an index into options, or noptions for
// the operand DIAMETER) and its value as knurl read it: the number's own
// characters in the text given and the unit it was read in ("" for a count,
// a plain number or an angle); a range has two.
struct canon {
    std::size_t opt;
    const char* s[2];
    std::size_t n[2];
    const char* u[2];
    const char* pre; // before the first: "+" for a finished tolerance
    const char* sep; // between the two: ":" for a range, "/-" for a finished tolerance
};

struct answer {
    question ask;
    unit ru; // the results' unit
    std::size_t nlines;
    line lines[mostlines];
    std::size_t nargs;
    canon argv[noptions + 1];
    refusal no; // no.code is err::none when the question was answered
};

// Adds a line of key k to a and returns it, with no fields.
line& add(answer* a, key k);

// ---------------------------------------------------------------------------
// Reading.

// Reads the options and operands of argv into *a, or fills *r and returns
// false. *done names the option (--help, --version, --list-options) that
// answers the run by itself, else noptions.
bool readargs(int argc, char** argv, args* a, std::size_t* done, refusal* r);

// The question the options ask, or false after filling *r when an option
// given has no use there, or one it needs is missing.
bool modeof(const args& a, question* q, refusal* r);

// The units of the line for question q. First the one rule on every length
// of *a: a bare fraction is written in inches unless --mm is given, and a
// bare half of MIN:MAX or +A/-B takes the unit written on the other half.
// Then, from the lengths that say what the job is (the wheel, the pitch, the
// work, and a range's or a chart's ends), *bare, for bare numbers: --in or
// --mm, else the unit written on those lengths when they agree; inches when
// none is written, none when they disagree (a bare length is then refused).
// *ru, for the results: --in or --mm, else the unit written on the blank (or
// MIN), else the line's, else inches.
void units(args* a, question q, unit* bare, unit* ru);

// The unit a length read as l is taken in, bare numbers being in bare; none
// when it needs one written.
unit taken(const length& l, unit bare);

// v from unit from into unit to, rounded once: 1 in is 25.4 mm.
double convert(double v, unit from, unit to);

// Part i of w as a length in *v, in unit ru: more than zero, at most most,
// fractions only in inches, bare numbers in unit bare; its unit in *u when
// asked. False after filling *r.
bool len(refusal* r, const word& w, unit bare, unit ru, double* v, unit* u = nullptr, int i = 0);

// w as a plain number in *v: no unit, no fraction, more than zero and at
// most most. False after filling *r.
bool num(refusal* r, const word& w, double* v);

// w as a whole number in *v, from 1 to hi. False after filling *r.
bool count(refusal* r, const word& w, std::int64_t hi, std::int64_t* v);

// The cosine, in double, of w as an angle in degrees, from 0 to below 90, in
// *c. False after filling *r.
bool angle(refusal* r, const word& w, double* c);

// The two ends of a range or a chart w in *dlo and *dhi, unit ru: one unit,
// in order. False after filling *r.
bool endsof(refusal* r, const word& w, unit bare, unit ru, double* dlo, double* dhi);

// The whole numbers from lo to hi, each by the whole-number rule, in *from
// (at least 1) to *to, for a range or a chart w. False after filling *r when
// an end is past the 64-bit counts (err::uncounted), or when they are more
// than longest (toolong, with how many).
bool wholes(refusal* r, const word& w, double lo, double hi, err toolong, std::int64_t* from, std::int64_t* to);

// x * y / n / c in the calculation's arithmetic: the one shape of every pitch
// rule, on numbers already held to their limits.
double rule(double x, double y, double n, double c);

// The pitches, in unit ru, of the wheel that a names (with its helix or
// swivel), in *p; in *w its marking, for its default tolerances (bywheel for
// any wheel set at an angle). False after filling *r.
bool pitchof(refusal* r, const args& a, unit bare, unit ru, pitch* p, wheel* w);

// A test knurl's "N@D" in w: its crests in *n, its diameter in unit ru in *d.
// False after filling *r.
bool countedof(refusal* r, const word& w, unit bare, unit ru, std::int64_t* n, double* d);

// The transverse pitch in unit ru of a catalogue wheel, set parallel to the work.
double pitchof(const wheel& w, unit ru);

// A DIN text as read: a knurl of DIN 82, or a wheel of DIN 403 and the knurl
// it rolls. The words are the tables' own (plan/din.cpp).
struct din {
    const char* form;    // the knurl's DIN 82 form: "RGE"
    const char* pattern; // what it rolls: "diamond, points raised"
    double helix;        // 30 for the left-hand, right-hand and diamond forms, else 0
    char diamond;        // 'm' for points raised, 'f' for points indented, else 0
    const char* formula; // DIN 82's blank for the 90 degree profile: "d1 - 0.67*t"
    double factor;       // its factor of t
    double t;            // the pitch in mm
    int dec;             // the decimals it was written with, at least 1
    bool series;         // t is one of DIN 82's six
    std::int64_t profile; // 90 or 105 degrees
    const planner::wheel* row; // a DIN 403 wheel's row of the catalogue, which holds its diameter and teeth
    const char* wheel;         // its form, "BL"; null for a DIN 82 knurl
    bool cross;                // a cross knurl, RKE or RKV (rolled by KV or KE)
};

// The text of w ("RGE 0,8", "rge08-105", "BL 20 06 F 08", "AA 2006 08", and
// with a drawing's words around it, "Rändel DIN 82 - RGE 0,8") into *d. False
// after filling *r.
bool dinof(refusal* r, const word& w, din* d);

// w names a DIN 403 wheel, whose diameter an allowance adds to: given, and not a DIN 82 knurl's R.
bool dinwheel(const word& w);

// The lines that name what --din gave, and (growth) the growth DIN 82 gives
// for it, or (nogrowth) that none is built in; for a DIN 82 knurl the DIN 403
// wheels that roll it; and after a Turn to line already in out, where the
// blank it turns to misses a named wheel's rim (or a DIN 403 wheel's nominal
// pitch), the warning, the blank for that pitch and a test knurl's advice.
// Nothing without --din.
void dinlines(const args& a, answer* out, bool growth, bool nogrowth);

// True when a asks for DIN 82's growth: a DIN 82 knurl of the 90 degree
// profile, and no --growth; that growth in unit ru into *g when asked.
bool dingrowth(const args& a, unit ru = unit::mm, double* g = nullptr);

// A JIS B 0951 text as read, or --module's: its kind (hirame straight, ayame
// diamond at 30 degrees) and its module (plan/jis.cpp).
struct jis {
    const char* name;    // "hirame", "ayame"; null for --module
    const char* pattern; // "straight", "diamond, 30 deg"; null for --module
    double helix;        // 0 or 30; 0 for --module, whose helix is --helix's
    double m;            // the module in mm, num / den rounded once
    double num, den;     // it as written: 0.3 is 3 / 10, so that n*m is n*3/10 rounded once
    int dec;             // the decimals it was written with, at least 1
};

// The text of w ("アヤ目 m 0.3", "hirame m0.5 JIS B 0951") into *j. False after filling *r.
bool jisof(refusal* r, const word& w, jis* j);

// The module of --module or --jis into *j; false after filling *r.
bool moduleof(refusal* r, const args& a, jis* j);

// JIS B 0951's depth h and groove root radius, in mm, for the module m: false
// for a module that is not one of its three.
bool jisdepth(double m, double* h, double* radius);

// The line that names the JIS B 0951 knurl --jis or the module --module
// gives, and the note for a module off JIS's three; nothing without either.
void jislines(const args& a, answer* out);

// Tells diamof() the module behind the pitch p, num / den in the results'
// unit, with the cosine c that p was divided by; num 0 for a pitch given any
// other way. A module's tracking diameters are then n*num / den / c, rounded
// once, as JIS writes them, where n*p/pi would round twice.
void modulepitch(double p, double num, double den, double c);

// The diameter of k crests of the pitch p when p is the module's that
// modulepitch() was told, *done set; else *done clear.
double moddiam(std::int64_t k, double p, bool* done);

// The default tolerance for a wheel: ANSI B94.6 Class I for 64, 96, 128 and
// 160 DP set parallel to the work, else 10% of a tooth spacing.
tolerance deftol(way w, double x, unit ru);

// The tolerance w into *t, or the default dt when it is not given. False after filling *r.
bool tolof(refusal* r, const word& w, unit bare, unit ru, const tolerance& dt, tolerance* t);

// True when the blank that f describes lies within t.
bool within(const tolerance& t, const fit& f);

// a <= b, but for the last few bits that rounding on the way to a or b left
// over a blank of size d: a limit holds whatever binary rounding did to it.
bool atmost(double a, double b, double d);

// The finished tolerance, from --finish or the default for the wheel; the
// default is ANSI B94.6 Class I's on the knurled diameter for 64, 96, 128 and
// 160 DP set parallel, and none for any other wheel. False after filling *r.
bool finof(refusal* r, const word& given, unit bare, unit ru, way w, double x, finish* f);

// Where the blank d lies for pitch p, in *f; false after filling *r, naming
// what and text, when its crests are more than knurl counts.
bool fitof(refusal* r, const char* what, const char* text, double d, double p, fit* f);

// f measured from the tracking diameter of n crests instead of its nearest:
// near, off and spacings for n, on the blank d of pitch p.
fit toward(fit f, std::int64_t n, double d, double p);

// Whole crests in q, floored, and raised: the calculation's whole-number rule both ways, on a
// quotient fitof() has counted (any other is refused by wholes()).
std::int64_t floorof(double q);
std::int64_t ceilof(double q);

// The diameter of k crests of pitch p.
double diamof(std::int64_t k, double p);

// The tolerance on the diameter, in the results' unit, for pitch p.
double tollen(const tolerance& t, double p);

// The angle in degrees at which a straight wheel of pitch p0 rolls k whole
// crests on the blank d; false when none from 0 to below 90 degrees does.
bool swivelof(std::int64_t k, double d, double p0, double* deg);

// The canonical vector of a as read: each option given, in the order of
// options, each length with its unit, then DIAMETER.
void canonical(const args& a, unit bare, answer* out);

// ---------------------------------------------------------------------------
// The answers: each fills *out, or its refusal, and prints nothing.
void blank(const args& a, unit bare, answer* out);
void range(const args& a, unit bare, answer* out);
void growth(const args& a, unit bare, answer* out);
void which(const args& a, unit bare, answer* out);
void identify(const args& a, unit bare, answer* out);
void chart(const args& a, unit bare, answer* out);

// Half a spacing of pitch p, on the diameter: the worst a blank can be.
double halfof(double p);

// True when t is less than half a spacing of pitch p; else false after
// filling *r, for the option's text, with that half in unit ru.
bool halfcap(refusal* r, const char* text, const tolerance& t, double p, unit ru);

// The line of key k for the tracking diameter of n crests of pitch p, and its
// difference from the blank d; nulls under one crest.
void trackline(answer* out, key k, std::int64_t n, double p, double d);

// The blank tolerance's line for pitch p.
void tolline(answer* out, const tolerance& t, double p);

// The tooth spacing's line for p, said to be round the work when that is
// not the pitch the wheel is marked with.
void spacingline(answer* out, const pitch& p);

// The note that the standard's tolerances (ansi: one applies) are for work
// up to 1 in, when d is larger.
void pastnote(answer* out, bool ansi, double d);

// The notes for sizes no knurl works with: a wheel under 0.1 in or over 4 in,
// else a pitch normal to the teeth finer than 0.2 mm or coarser than 2.5 mm;
// each with what was likely meant when the number typed (the wheel, the
// pitch, the spacing, or the diameter crests were counted on) read in the
// other unit would be plausible. Each limit holds whatever binary rounding
// did to the figure.
void notes(const args& a, unit bare, const pitch& p, answer* out);

// The note for a blank of fewer than 10 crests (q), naming what was likely meant.
void fewnote(const word& blank, unit bare, double q, answer* out);

// A candidate blank after growth: its whole count, its diameter, what it
// finishes at, and how far its finished band (its blank's tolerance band
// plus the growth) lies past the finished tolerance at its worse edge.
struct cand {
    std::int64_t k;
    double b, f;
    bool ok;      // its whole finished band lies within the finished tolerance
    double past;  // how far its far edge lies past the limit, when not ok
    double limit; // that limit: +plus or -minus
};

// The growth into *g in unit ru: --growth's, else a DIN 82 knurl's own (false
// without either, leaving *r as it is). False after filling *r for a --growth that is no length.
bool growthof(refusal* r, const args& a, unit bare, unit ru, double* g);

// Growth's choice for the finished size d and the growth g (under d) on
// pitch p: where the blank aimed at, d - g, lies in *f; its candidates in
// cs, *n of them (with a finished tolerance three: the count nearest the
// blank aimed at between its neighbours; else the one count the blank aimed
// at holds, or the two about it); the one to turn to in *best, -1 for none.
// False after filling *r, naming w, when its crests are more than knurl counts.
bool grow(refusal* r, const word& w, double d, double g, double p, const tolerance& t, const finish& fin, fit* f,
          cand cs[3], int* n, int* best);

// The stock to turn a blank at from: the next 64th of an inch, or half
// millimetre, at or above it, in unit ru; as a fraction of an inch in lowest
// terms; whether it is the blank itself; and what comes off it.
struct stock {
    double size;
    ratio q;
    bool same;
    double off;
};
stock stockof(double at, unit ru);

// The stock size at or above the diameter to turn to, at, and what comes off it.
void stockline(answer* out, double at);

// --width as a length in *w, 0 when not given. False after filling *r.
bool widthof(refusal* r, const args& a, unit bare, unit ru, double* w);

// When the width w to be knurled is more than the blank d: the warning, and the handbook's advice.
void widthline(answer* out, double w, double d);

// The approximate depth of the teeth for the wheel: the makers' rule, for its diamond.
void depth(const pitch& p, answer* out);

// The line that says a pitch came from a test knurl's count, when it did.
void countline(const args& a, unit bare, answer* out);

// ---------------------------------------------------------------------------
// Showing: the only routines that write.

// v to dec decimals (0 to 10) into s (cap bytes; 48 hold any figure up to
// 1e12), as "%.*f" gives it, rounding half to even; "+" before a positive
// when sign, and commas between the integer digits' groups of three when
// group. Returns its length. The one routine every figure is rounded by.
std::size_t fixed(char* s, std::size_t cap, double v, int dec, bool sign, bool group);

// fixed()'s short path, where long double is the x87's 64-bit format: s (24
// bytes hold any) as "%.*f" gives it for dec 0 to 4 and |v| below 1e12, a
// "+" before a positive when sign; false, writing nothing, elsewhere.
bool quick(char* s, double v, int dec, bool sign);

// The decimals, from prec up to 10, that show a otherwise than b: a "no"
// whose distance would show as its tolerance shows it is over.
int decimals(double a, double b, int prec);

// Field x as its line shows it, for results in unit ru, into s (cap bytes;
// 64 hold any). Returns its length.
std::size_t figure(const field& x, unit ru, char* s, std::size_t cap);

// The figure that mark ('#', '~', '&' or '@') stands for in the words of
// refusal r, into s (cap bytes; 48 hold any); 0 for any other character.
std::size_t markof(const refusal& r, char mark, char* s, std::size_t cap);

// Line l of a: its text, without its line end, into s (cap bytes; 160 hold
// any); with json, its members as JSON on standard output as well, in the
// same pass, from "{" to its "text" and "}".
void showline(const answer& a, const line& l, char* s, std::size_t cap, bool json);

// The length of the well-formed UTF-8 sequence that s[0..n) begins with; 0
// for none. Inline: the JSON's strings call it for every character.
inline std::size_t seqof(const char* s, std::size_t n)
{
    auto c = static_cast<unsigned char>(s[0]);
    std::size_t seq = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    for (std::size_t k = 1; k < seq; ++k)
        if (k >= n || (static_cast<unsigned char>(s[k]) & 0xC0) != 0x80)
            seq = 0;
    if (seq == 3) {
        auto d = static_cast<unsigned char>(s[1]);
        if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d >= 0xA0))
            seq = 0; // overlong, or a surrogate
    } else if (seq == 4) {
        auto d = static_cast<unsigned char>(s[1]);
        if ((c == 0xF0 && d < 0x90) || (c == 0xF4 && d >= 0x90))
            seq = 0; // overlong, or past U+10FFFF
    }
    return seq;
}

// s[0..n) as a JSON string on standard output: quoted, escaped, and UTF-8
// whatever its bytes (a byte that is not UTF-8 as U+FFFD).
void jstr(const char* s, std::size_t n);

// The names each kind of line, verdict and way of showing goes by, with the
// words that document them: the one list the README and the manual are
// checked against (plan/lines.cpp).
struct linename {
    const char* key;   // in the JSON: "turn_to", "note"
    const char* code;  // a note's code, else ""
    const char* label; // the words the line begins with, "" for none
    role r;
    const char* doc;
    fid f[moststeps]; // its fields, in order; fid::none after the last
    bool gives[moststeps]; // each gives way on a line that would pass 80 columns
};
linename nameof(key k);
struct verdictname {
    const char* name;  // in the JSON: "exactly"
    const char* words; // in the text: "yes, exactly"
    bool warns;        // the line that gives it is a warning
    const char* doc;
};
verdictname nameof(verdict v);
// How a kind of field is documented: "a length", "a count".
const char* docof(form how);

// The answer as text, a line each, on standard output.
void showtext(const answer& a);

// The answer, or its refusal, as one JSON object on standard output.
void showjson(const answer& a);

// True when refusal r names a file of wheels too long for its line, which
// then says the path stands below it, on a line of its own.
bool pathbelow(const refusal& r);

// The refusal on standard error, and the hint.
void showrefusal(const refusal& r);

// The help, and the version line, on standard output.
void showhelp();
void showversion();

// The options as one JSON object on standard output, an option a line.
void showoptions();

// ---------------------------------------------------------------------------
// Saved wheels: one file of them, in the format of the page's "Save my wheels
// to a file": {"knurl-wheels": 1, "wheels": [{"name": ..., "words": [...]}]}.

// The file's limits: past them it is refused, never read in part. 1 MiB holds
// some 20,000 wheels of the page's shape, and 1,000 wheels more than any shop owns.
inline constexpr std::size_t mostbytes = std::size_t{1} << 20;
inline constexpr std::size_t mostsaved = 1000;
// The words of one wheel: its options each once with its value come to about
// 20; more is no wheel the planner reads.
inline constexpr std::size_t mostwords = 32;
// The longest name --save gives, in bytes, and the most of a name or of the
// words a line shows: the lines that show both then fit 80 columns.
inline constexpr std::size_t mostname = 32;
inline constexpr std::size_t mostshown = 39;
// The longest path knurl reads or writes: PATH_MAX.
inline constexpr std::size_t mostpath = 4096;

// A wheel of the file: its name and words as decoded, and where its parts stand in the file's bytes, for a change that
// rewrites only those.
struct saved {
    const char* name;
    std::size_t nwords;
    const char* words[mostwords];
    std::size_t at, end;   // its object: [at, end)
    std::size_t nat, nend; // its name's string
    std::size_t wat, wend; // its words' array
};

// The file of wheels as read.
struct shelf {
    const char* path;          // as given, or made from the environment into made
    char made[mostpath + 32];  // 32: "/.config/knurl/wheels.json" and the zero
    bool exists;               // false for a file not there yet: no wheels
    std::size_t size;          // bytes in text
    std::size_t open, close;   // where the wheels' "[" and "]" stand
    bool listed;               // the file has its "wheels" list
    std::size_t n;
    saved w[mostsaved];
    char text[mostbytes + 1];  // the file; one byte more tells one too large
    char pool[mostbytes + 1];  // names and words decoded, never longer than their JSON
    int dir;                   // the folder, locked while a change is made; -1 for none
    char target[mostpath + 1]; // the file a change renames over: a link's target
    unsigned mode;             // its permission bits, which the new file takes
};

// The system's calls for the file of wheels (plan/sys.cpp): each as the C
// library's of its name, -1 (or false) and errno when it fails.
namespace sys {
struct info {
    bool regular, link;
    unsigned mode, uid; // the permission bits; the owner
};
int open(const char* path, int flags, unsigned mode = 0);
long read(int fd, char* s, std::size_t n);
long write(int fd, const char* s, std::size_t n);
int close(int fd);
int fsync(int fd);
int fchmod(int fd, unsigned mode);
int flock(int fd, int op);
bool stat(int fd, info* i);
bool lstat(const char* path, info* i);
long readlink(const char* path, char* s, std::size_t n);
int mkdir(const char* path, unsigned mode);
int unlink(const char* path);
unsigned umask(unsigned mode);
int rename(const char* from, const char* to);
unsigned euid();
} // namespace sys

// n bytes from from to to, which may overlap: the file's code calls no more
// of the C library than the rest of knurl, each call a symbol bound at every start.
void copy(void* to, const void* from, std::size_t n);

// Whether this build has the file of saved wheels: the page keeps its own
// list in the browser, and its one file stays small without the code.
#ifdef __EMSCRIPTEN__
inline constexpr bool shelved = false;
#else
inline constexpr bool shelved = true;
#endif

// The one file of wheels of a run, kept out of the stack.
shelf& theshelf();

// The options that are a wheel's, as their rows in the option table say.
bool wheelword(std::size_t opt);

// The file that a names (--wheels, else the XDG path) into sh->path. False after filling *r.
bool shelfpath(refusal* r, const args& a, shelf* sh);

// Before a change: the file's target (a link followed to a regular file the
// user owns), its folder made (0700) where it is not, and that folder
// locked (flock) until writeshelf() or the run's end. False after filling *r.
bool lockshelf(refusal* r, shelf* sh);

// Reads and checks the whole file at sh->path; no file there is no wheels.
// False after filling *r, naming the file and the place in it.
bool readshelf(refusal* r, shelf* sh);

// The file with bytes [from, to) of its text replaced by ins (n bytes),
// written to a new file in its folder, synced and renamed over it; then the
// lock let go. False after filling *r, when nothing has changed.
struct splice {
    std::size_t from, to;
    const char* ins;
    std::size_t n;
};
bool writeshelf(refusal* r, shelf* sh, const splice* ops, std::size_t nops);

// The lock let go, where a change has not done so.
void unlockshelf(shelf* sh);

// Fills *r for a fault of sh's file: code, the place (a line and column
// from the byte at, when at is given; else the wheel's name) and the
// words that fill its mark. Returns false.
bool filefault(refusal* r, const shelf& sh, err code, std::size_t at = ~std::size_t{0}, const char* wheel = nullptr,
               const char* with = nullptr);

// Saved wheel s's words as one types them, "--din 'RGE 0,8'", into s (cap bytes), cut where full.
std::size_t wordsof(const saved& s, char* out, std::size_t cap);

// The wheel of sh named by w's text: exactly, else case-blind; null after
// filling *r with the nearest names.
const saved* findsaved(refusal* r, const shelf& sh, const word& w);

// The first wheel named name exactly or case-blind; null for none.
const saved* named(const shelf& sh, const char* name);

// The args a saved wheel's words give, with its own bare unit and results'
// unit, as if typed before a DIAMETER of 1. False after filling *r.
bool wheelargs(refusal* r, const saved& s, args* wa, unit* bare, unit* ru);

// The words of a line, from the planner's argument vector, for --use and the
// file: the saved wheel's words before the line's own (false, filling *r,
// when more than the planner reads), read into *a again.
bool usewheel(refusal* r, int argc, char** argv, const saved& s, args* a);

// The answers that use the file: the list, the wheels that track on a
// blank, and the nearest saved wheel to a pitch p round the work in inches.
void mine(const args& a, unit bare, answer* out);
void minelist(const args& a, answer* out);
void whichmine(const args& a, unit bare, answer* out);
bool nearestsaved(const args& a, double pin, answer* out);

// The change --save or --forget asks for, made to the file, and its line.
// False after filling *r, when nothing has changed.
bool keepwheel(refusal* r, const args& a, answer* out);

} // namespace planner

#endif
