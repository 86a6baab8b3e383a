/*
 * Turns a line of an answer into its text and, when asked, its JSON object, both from the same
 * constant tables, which also give other code their names and explanations. showline() finds the
 * row for the line's kind, writes the opening words and has fill() walk that row's steps; the text
 * gathers in the caller's buffer while the JSON goes straight to stdout. Table rows are reached by
 * using an enumerator's value as an index, so each table must keep its enum's order, which the
 * static_asserts check. Text that is too wide is rebuilt in the buffer before any field's JSON is
 * printed, because printed output cannot be taken back.
 */
#include <cstdio>
#include <cstring>

#include "plan/answer.h"
#include "plan/kinds.h"
#include "plan/line.h"
#include "plan/plan.h"
#include "plan/shelf.h"
#include "plan/show.h"
#include "plan/table.h"
#include "plan/wheel.h"

namespace planner {

namespace {

// One field as its line shows it: the words before and after its figure;
// what a null field shows instead of all three (nothing when empty); shown
// in the text only when the line's verdict is `only` (when gated), and only
// while the whole line fits 80 columns (when fits: the first of them is left
// out first). The JSON has every field the line was given, shown or not.
struct step {
    // The default ends a row: steps a row does not write are filled with none, and fill() stops at
    // the first none. A none in the middle of a row would hide every step after it.
    fid f = fid::none;
    // Holds 47 characters and the zero; a longer literal in a row does not compile. The widths of
    // the other arrays work the same way, so a longer wording may need a wider array here.
    char pre[48] = "";
    char post[48] = "";
    // Stands alone, without pre and post. A null take_off in a chart row gives ", nothing off",
    // where a value gives ", ", the length and " off".
    char null[36] = "";
    // Set for the diameter of a chart row, which is worth showing in the text only when the
    // verdict is turn_to: "17/64 = 0.2656 in: turn to 0.2600 in". With as_it_is the same field
    // still goes to the JSON. A null field is handled before the gate, so its words show under any
    // verdict.
    bool gated = false;
    // Read only when gated is true. Initialisers go by position, so a row that sets fits has to
    // write something here too; verdict::yes after a false has no effect.
    verdict only = verdict::yes;
    // Several steps of a row may have this. They give way from left to right, so the order of a
    // row also decides which detail a narrow line loses first.
    bool fits = false;
};

// A kind of line: its key in the JSON (and a note's code), the words it
// begins with and what follows them, its role, its fields in the order the
// text shows them, and the words that document it. Arrays of characters,
// not pointers, so that the loader has nothing to relocate.
struct linedef {
    key k; // the row's own kind, checked below
    // Not unique: the note kinds all carry "note" here, and the code below tells them apart.
    char name[20];
    char code[16];
    // When empty, sep is left out as well, and so is the JSON's label; such a line starts with its
    // first field, as a range's diameter does.
    char label[28];
    char sep[4];
    // The role unless the line's verdict warns: showline() then gives the line the warning role
    // instead.
    role r;
    // Longer than the eight fields a line can hold, because a row may list alternatives of which a
    // given line has only some. The chart heading lists fifteen steps, naming its wheel by pitch,
    // marking, standard or test count.
    step s[moststeps];
    char doc[112];
};

// A tracking diameter: its size, its crests, its difference from the blank; none under one crest.
#define TRACK {fid::diameter, "", "", "none (fewer than 1 crest)"}, {fid::crests, ", "}, {fid::difference, ", "}
// A suggestion of what was likely meant, while the line fits a terminal.
#define SUGGEST {fid::suggest, ": did you mean ", "?", "", false, verdict::yes, true}

// Fields are found by name, so the order in which a line was given them does not matter; the order
// here sets both the text and the JSON. A field missing from its kind's row reaches neither, so a
// new field needs a step here as well as a call to set(). Two fields with the same JSON name, such
// as crests and quotient, must not both be given in one line, or the object would hold that member
// twice. A turn_to line with four fields reads "Turn to = 0.2812 in +/-0.0040 in, 48 crests,
// +0.0050 in".
constexpr linedef lines[] = {
    {key::turn_to, "turn_to", "", "Turn to", " = ", role::answer,
     {{fid::diameter, "", "", "none (fewer than 1 crest)"}, {fid::tolerance, " +/-", "", "", false, verdict::yes, true},
      {fid::crests, ", "}, {fid::difference, ", "},
      {fid::blank, ": ", " as it is is inside", "", false, verdict::yes, true}, {fid::finished, ", finished "}},
     "the centre of the band of whole crests to turn to, and its tolerance; after growth, what it finishes at"},
    {key::spacing, "spacing", "", "Tooth spacing", " = ", role::detail,
     {{fid::spacing}, {fid::round_the_work, "", ", round the work"}}, "the tooth spacing round the work"},
    {key::crests, "crests", "", "Crests on the blank", " = ", role::detail, {{fid::quotient}}, "the crests the blank holds"},
    {key::next_smaller, "next_smaller", "", "Next smaller", " = ", role::detail, {TRACK},
     "the next smaller tracking diameter"},
    {key::next_larger, "next_larger", "", "Next larger", " = ", role::detail, {TRACK}, "the next larger tracking diameter"},
    {key::swivel, "swivel", "", "Or swivel for", " ", role::detail,
     {{fid::crests}, {fid::degrees, " = ", ", on the blank as it is"}},
     "the swivel that makes the blank as it is roll a whole count"},
    {key::tracks, "tracks", "", "Tracks", " = ", role::detail,
     {{fid::verdict, "", ": "}, {fid::off, "", " from "}, {fid::crests}, {fid::spacings, ", ", " of a tooth spacing"}},
     "whether the blank tracks, and how far it lies from the nearest count"},
    {key::tolerance, "tolerance", "", "Blank tolerance", " = ", role::detail,
     {{fid::tolerance, "+/-"}, {fid::ofpitch, ", ", " of the pitch", "", false, verdict::yes, true}, {fid::percent, ", ", " of a spacing"},
      {fid::source, ", ", "", "", false, verdict::yes, true}},
     "the blank's tolerance, a percentage as shares of the pitch and of a spacing, and where it came from"},
    {key::before_growth, "before_growth", "", "Before growth", " = ", role::detail,
     {{fid::diameter}, {fid::quotient, ", ", " crests"}}, "the blank aimed at, the finished size less the growth"},
    {key::blank_below, "blank_below", "", "Blank below", " = ", role::detail, {TRACK}, "the candidate blank below the blank aimed at, or below the nearest"},
    {key::finished_below, "finished_below", "", "Finished below", " = ", role::detail,
     {{fid::finished}, {fid::difference, ", "}}, "what the blank below finishes at"},
    {key::blank_above, "blank_above", "", "Blank above", " = ", role::detail, {TRACK}, "the candidate blank above the blank aimed at, or above the nearest"},
    {key::finished_above, "finished_above", "", "Finished above", " = ", role::detail,
     {{fid::finished}, {fid::difference, ", "}}, "what the blank above finishes at"},
    {key::within, "within", "", "Within finished tolerance", " = ", role::detail, {{fid::verdict}},
     "which candidates' parts all finish within the finished tolerance; a warning when none do"},
    {key::outside, "outside", "", "Warning", " = ", role::warning,
     {{fid::past, "parts may finish up to ", " outside"}, {fid::limit, ", past the ", " limit", "", false, verdict::yes, true}},
     "after growth, how far past the finished tolerance the parts of the blank turned to may finish"},
    {key::no_diameter, "no_diameter", "", "No tracking diameter", " ", role::answer,
     {{fid::from, "from "}, {fid::to, " to "}}, "a range that holds no tracking diameter"},
    {key::diameter, "diameter", "", "", "", role::answer, {{fid::diameter}, {fid::crests, ", "}},
     "one tracking diameter of a range"},
    {key::wheels, "wheels", "", "Wheels that track on", " ", role::answer,
     {{fid::diameter}, {fid::tracking, " = "}, {fid::of, " of "}}, "how many of the wheels tried track on the blank"},
    {key::wheel, "wheel", "", "", "", role::answer,
     {{fid::wheel}, {fid::crests, " = "}, {fid::spacings, ", ", " of a tooth spacing off"}}, "a wheel that tracks"},
    {key::nearest_wheel, "nearest_wheel", "", "Nearest", " = ", role::answer,
     {{fid::wheel}, {fid::crests, ": "}, {fid::spacings, ", ", " of a tooth spacing off"}},
     "the wheel that comes nearest, when none tracks"},
    {key::tpi, "tpi", "", "Teeth per inch", " = ", role::detail, {{fid::tpi, "", ", normal to the teeth"}},
     "the pitch measured in teeth per inch"},
    {key::dp, "dp", "", "Diametral pitch", " = ", role::detail, {{fid::dp, "", ", round the work"}},
     "the pitch as a diametral pitch"},
    {key::metric, "metric", "", "Metric pitch", " = ", role::detail, {{fid::metric, "", ", normal to the teeth"}},
     "the pitch in millimetres"},
    {key::nearest, "nearest", "", "Nearest", " = ", role::answer, {{fid::wheel_name}, {fid::offby, ", "}},
     "the wheel nearest the pitch measured"},
    {key::next, "next", "", "Next", " = ", role::detail, {{fid::wheel_name}, {fid::offby, ", "}}, "the next nearest"},
    {key::then, "then", "", "Then", " = ", role::detail, {{fid::wheel_name}, {fid::offby, ", "}}, "the third nearest"},
    {key::depth, "depth", "", "Tooth depth", " = ", role::detail,
     {{fid::depth, "about "}, {fid::share, ", "}, {fid::along, " of the ", " pitch"}, {fid::diamond, " (", " diamond)", "", false, verdict::yes, true},
      {fid::cross, " of the pitch (cross knurl, points ", ")"}},
     "the approximate depth of the teeth"},
    {key::finished_tolerance, "finished_tolerance", "", "Finished tolerance", " = ", role::detail,
     {{fid::plus, "+", "", "none set: give one with --finish"}, {fid::minus, "/-"}, {fid::source, ", "}},
     "the finished diameter's tolerance, and where it came from; nulls when none is set"},
    {key::chart_row, "chart_row", "", "", "", role::answer,
     {{fid::fraction, "", " = "}, {fid::size}, {fid::verdict, ": "},
      {fid::diameter, " ", "", " none (fewer than 1 crest)", true, verdict::turn_to}, {fid::centre, ", centre "},
      {fid::tolerance, " +/-", "", "", false, verdict::yes, true}, {fid::crests, ", "},
      {fid::take_off, ", ", " off", ", nothing off", false, verdict::yes, true}},
     "one size of a chart, what to do with a blank of it, the band it was judged by, and what comes off it"},
    {key::no_size, "no_size", "", "No multiple of", " ", role::answer, {{fid::step}, {fid::from, " from "}, {fid::to, " to "}},
     "a chart whose ends hold no multiple of its step"},
    {key::blank_only, "blank", "", "Blank", " = ", role::detail, {TRACK},
     "growth's nearest candidate: the count the blank aimed at holds, or the nearest to it"},
    {key::finished_only, "finished", "", "Finished", " = ", role::detail, {{fid::finished}, {fid::difference, ", "}},
     "what it finishes at"},
    {key::left_out, "left_out", "", "Left out", " = ", role::warning,
     {{fid::wheel, "", ": --tol is half its tooth spacing or more"}}, "a wheel not tried: --tol passes every blank on it"},
    {key::chart_finish, "chart_finish", "", "", "", role::detail,
     {{fid::finished, "  finishes at "}, {fid::verdict, ", ", " tolerance"}, {fid::fraction, "; from ", " stock"},
      {fid::size, "; from ", " stock"}, {fid::take_off, ", ", " off", ", nothing off", false, verdict::yes, true}},
     "under a chart row after growth: what it finishes at, whether within tolerance; a blank above its size's stock"},
    {key::from_stock, "from_stock", "", "From stock", " = ", role::detail,
     {{fid::fraction, "", " = "}, {fid::size}, {fid::take_off, ", ", " off", ", nothing off"}},
     "the stock size at or above Turn to, the next 64th of an inch or half millimetre, and what comes off it"},
    {key::too_wide, "too_wide", "", "Warning", " = ", role::warning,
     {{fid::width, "knurling ", " wide, more than the "}, {fid::diameter, "", " blank"}},
     "the width to be knurled is more than the diameter of the blank"},
    {key::advice, "advice", "", "Advice", " = ", role::warning,
     {{fid::advice, "the width of the knurling should not ", "exceed the diameter of the blank"}},
     "the handbook's advice, after too_wide"},
    {key::din82, "din82", "", "DIN 82", " = ", role::detail,
     {{fid::form}, {fid::nominal, " ", " mm"}, {fid::profile, ", ", " deg profile"}, {fid::pattern, ": "}},
     "the DIN 82 knurl --din names: its form, pitch, profile when not 90 degrees, and pattern"},
    {key::din403, "din403", "", "DIN 403", " = ", role::detail,
     {{fid::wheel_form}, {fid::wheel_mm, " ", " mm"}, {fid::teeth, ", ", " teeth"}, {fid::form, ": rolls "},
      {fid::nominal, " ", " mm"}, {fid::pattern, ", "}},
     "the DIN 403 wheel --din names, its teeth from the table, and the DIN 82 knurl it rolls"},
    {key::din_growth, "din_growth", "", "Growth", " = ", role::detail,
     {{fid::growth}, {fid::form, ", DIN 82 for "}, {fid::nominal, " "}, {fid::formula, ": "}},
     "the growth DIN 82's blank for the form gives, without --growth"},
    {key::no_growth, "no_growth", "", "Growth", " = ", role::note,
     {{fid::form, "none built in for "}, {fid::nominal, " "}, {fid::profile, "-", ": give --growth"}},
     "a DIN 82 knurl for which the standard gives no blank: DIAMETER is the blank"},
    {key::test_knurl, "test_knurl", "", "Test knurl", " = ", role::detail,
     {{fid::crests}, {fid::on, " on ", ", the wheel's penetration and all"}},
     "the count the pitch came from, which holds the wheel's penetration on the material"},
    {key::din_wheel, "din_wheel", "", "Wheel", " = ", role::detail,
     {{fid::wheel_form}, {fid::nominal, " ", " mm"}, {fid::wheel_mm, ", DIN 403: ", " mm", ", none in DIN 403's table"},
      {fid::teeth, ", ", " teeth"}, {fid::wheel_mm2, "; ", " mm"}, {fid::teeth2, ", ", " teeth"}},
     "the DIN 403 wheel that rolls the DIN 82 knurl, and its teeth at 15 and 20 mm; nulls off the table"},
    {key::din_pair, "din_pair", "", "Or wheels", " = ", role::detail,
     {{fid::wheel_form}, {fid::nominal, " ", " mm together"}, {fid::wheel_mm, ": ", " mm", ", none in DIN 403's table"},
      {fid::teeth, ", ", " teeth"}, {fid::wheel_mm2, "; ", " mm"}, {fid::teeth2, ", ", " teeth"}},
     "the pair of DIN 403 wheels that roll the knurl together instead"},
    {key::rim_off, "rim_off", "", "Warning", " = ", role::warning,
     {{fid::wheel_form, "on "}, {fid::wheel_mm, " "}, {fid::teeth, "/"}, {fid::metric, " (rim ", ") the blank does not track"}},
     "a wheel named, by its rim's pitch pi*d/z, on which the blank planned for the nominal pitch does not track"},
    {key::rim_blank, "rim_blank", "", "For that wheel", " = ", role::detail, {TRACK},
     "the blank that tracks on that wheel's rim, nearest the one planned"},
    {key::nominal_off, "nominal_off", "", "Warning", " = ", role::warning,
     {{fid::nominal, "at ", " mm, "}, {fid::form, "", "'s nominal pitch, the blank does not track"}},
     "the DIN 82 pitch a DIN 403 wheel is marked with, on which the blank planned by its rim does not track"},
    {key::nominal_blank, "nominal_blank", "", "At the nominal pitch", " = ", role::detail, {TRACK},
     "the blank that tracks at the nominal pitch, nearest the one planned"},
    {key::settle, "note", "settle", "Note", " = ", role::note,
     {{fid::advice, "a test knurl on the material settles it: ", "give its count with --counted"}},
     "after a warning that the rim and the nominal pitch disagree: a test knurl settles which the wheel rolls"},
    {key::jis, "jis", "", "JIS B 0951", " = ", role::detail,
     {{fid::form, "", " "}, {fid::module, "m "}, {fid::pattern, " (", ")"}, {fid::formula, ": D = "},
      {fid::per_crest, " = n * ", "", "", false, verdict::yes, true}},
     "the JIS B 0951 knurl --jis names, or --module's module; its blank D for n crests, and the diameter a crest adds"},
    {key::jis_depth, "jis_depth", "", "Tooth depth", " = ", role::detail,
     {{fid::depth_mm}, {fid::module, ", JIS B 0951's h for m "}, {fid::radius, ", groove root radius "}},
     "the depth of the teeth and the groove's root radius, from JIS B 0951's table for its module"},
    {key::chart_head, "chart", "", "Chart", " = ", role::detail,
     {{fid::pertpi, "", " TPI"}, {fid::perdp, "", " DP"}, {fid::permm, "", " mm"}, {fid::across, "", " wheel"},
      {fid::teeth, ", ", " teeth,"}, {fid::wheel_name, "", ","}, {fid::form, "DIN 82 "}, {fid::nominal, " ", ","}, {fid::jisname, "JIS B 0951 ", " "}, {fid::module, "m ", ","},
      {fid::crests, "test knurl "}, {fid::on, " on ", ","}, {fid::pattern, " "},
      {fid::angle, " ", " deg", "", false, verdict::yes, true},
      {fid::tolerance, ", blank +/-", "", "", false, verdict::yes, true}},
     "a chart's heading: the wheel as given, its pattern, and the blank tolerance"},
    {key::chart_growth, "chart_growth", "", "", "", role::detail,
     {{fid::growth, "  growth "}, {fid::plus, ", finished +", "", ", no finished tolerance"}, {fid::minus, "/-"}},
     "under a chart of finished sizes' heading: the growth, and the finished tolerance"},
    {key::using_wheel, "using", "", "Wheel", " = ", role::detail,
     {{fid::name}, {fid::words, ", saved: ", "", "", false, verdict::yes, true}},
     "the saved wheel --use plans with, and its words"},
    {key::saved_wheels, "saved_wheels", "", "Saved wheels", " = ", role::answer,
     {{fid::tracking}, {fid::file, ", in ", "", "", false, verdict::yes, true}}, "how many wheels the file holds, and the file"},
    {key::saved_wheel, "saved_wheel", "", "", "", role::answer,
     {{fid::name, "", " = "}, {fid::words}, {fid::spacing, ": ", " round the work", "", false, verdict::yes, true}},
     "a saved wheel: its name, its words and its tooth spacing round the work"},
    {key::saved, "saved", "", "Saved", " = ", role::detail,
     {{fid::name}, {fid::words, ": ", "", "", false, verdict::yes, true}}, "the wheel --save saved, and its words"},
    {key::replaced, "replaced", "", "Replaced", " = ", role::detail,
     {{fid::name}, {fid::words, ": ", "", "", false, verdict::yes, true}}, "the wheel --save --replace replaced, and its new words"},
    {key::forgot, "forgot", "", "Forgot", " = ", role::detail,
     {{fid::name}, {fid::words, ": ", "", "", false, verdict::yes, true}}, "the wheel --forget removed, and its words"},
    {key::mine_wheel, "mine_wheel", "", "", "", role::answer,
     {{fid::name}, {fid::crests, " = "}, {fid::spacings, ", ", " of a tooth spacing off", "", false, verdict::yes, true}},
     "a saved wheel that tracks"},
    {key::mine_nearest, "mine_nearest", "", "Nearest", " = ", role::answer,
     {{fid::name}, {fid::crests, ": "}, {fid::spacings, ", ", " of a tooth spacing off", "", false, verdict::yes, true}},
     "the saved wheel that comes nearest, when none tracks"},
    {key::mine_left_out, "mine_left_out", "", "Left out", " = ", role::warning,
     {{fid::name, "", ": --tol, half its spacing or more"}}, "a saved wheel not tried: --tol passes every blank on it"},
    {key::nearest_saved, "nearest_saved", "", "Nearest saved", " = ", role::answer, {{fid::name}, {fid::offby, ", "}},
     "the saved wheel nearest the pitch measured"},
    {key::coarse_pitch, "note", "coarse_pitch", "Note", " = ", role::warning,
     {{fid::length, "a ", " pitch is coarser than any wheel's"}, SUGGEST}, "a pitch coarser than 2.5 mm"},
    {key::fine_pitch, "note", "fine_pitch", "Note", " = ", role::warning,
     {{fid::length, "a ", " pitch is finer than any wheel's"}, SUGGEST}, "a pitch finer than 0.2 mm"},
    {key::small_wheel, "note", "small_wheel", "Note", " = ", role::warning,
     {{fid::length, "a ", " wheel is smaller than any knurl"}, SUGGEST}, "a wheel under 0.1 in"},
    {key::large_wheel, "note", "large_wheel", "Note", " = ", role::warning,
     {{fid::length, "a ", " wheel is larger than any knurl"}, SUGGEST}, "a wheel over 4 in"},
    {key::few_crests, "note", "few_crests", "Note", " = ", role::warning,
     {{fid::quotient, "", " crests are fewer than a knurl rolls cleanly"}, SUGGEST}, "a blank of fewer than 10 crests"},
    {key::past_standard, "note", "past_standard", "Note", " = ", role::note,
     {{fid::diameter, "ANSI B94.6 covers work up to 1 in; this is "}, SUGGEST},
     "work over 1 in, past the reach of the standard's tolerances"},
    {key::close_wheels, "note", "close_wheels", "Note", " = ", role::note,
     {{fid::wheels}, {fid::apart, " are ", " apart: count the teeth"}, {fid::tell, " to tell them", "", "", false, verdict::yes, true}},
     "two wheels too close to tell apart by measuring"},
    {key::far_wheels, "note", "far_wheels", "Note", " = ", role::warning,
     {{fid::apart, "", " off the nearest wheel: a unit or count slip?"}},
     "a measurement more than 25% from every catalogue wheel"},
    {key::off_series, "note", "off_series", "Note", " = ", role::note,
     {{fid::nominal, "", " mm is not one of DIN 82's six pitches"}}, "a DIN pitch off DIN 82's series"},
    {key::off_module, "note", "off_module", "Note", " = ", role::note,
     {{fid::module, "m ", " is none of JIS B 0951's three modules"}}, "a module off JIS B 0951's three"},
};
#undef TRACK
#undef SUGGEST
// nkeys is counted from key::off_module, so a new kind goes before that one in the enum, or nkeys
// has to move with it. A kind added without its row then stops the build here.
static_assert(sizeof lines / sizeof lines[0] == nkeys, "a description for every kind of line");
// The count alone would accept two rows that had changed places, and each kind would then be shown
// with the other's words.
static_assert(inplace(lines, &linedef::k), "each kind of line's description in its place");

// Each verdict's name in the JSON, its words in the text, whether a line
// that gives it warns, and what it means.
struct verdictdef {
    verdict v; // the row's own verdict, checked below
    // Exactly wide enough for "below_one" and "one_above", nine characters and the zero. A longer
    // name needs a wider array.
    char name[10];
    // Worded to fit between the pre and post of the steps that use it, so a change has to read
    // well in each of them: "male" becomes " (male diamond)" on a depth line, and "normal
    // circular" becomes " of the normal circular pitch".
    char words[28];
    // Raises the role of the line that carries the verdict. A within line is a detail when all
    // three candidates finish in tolerance and a warning when none does, from the same row of
    // lines[].
    bool warns;
    char doc[64];
};
// One table serves different questions, so the JSON name and the text's words may differ: inside
// is "inside" in the JSON but "within" in the text, and exactly reads "yes, exactly", so that both
// tracking verdicts begin with yes.
constexpr verdictdef verdicts[] = {
    {verdict::exactly, "exactly", "yes, exactly", false, "the blank holds a whole count"},
    {verdict::yes, "yes", "yes", false, "the blank tracks within its tolerance"},
    {verdict::no, "no", "no", false, "the blank does not track"},
    {verdict::all, "all", "all three", false, "all three candidates finish within tolerance"},
    {verdict::below, "below", "blank below", false, "the candidate below does"},
    {verdict::above, "above", "blank above", false, "the candidate above does"},
    {verdict::none, "none", "none of them", true, "none of them does"},
    {verdict::one, "one", "the blank", false, "the nearest candidate does"},
    {verdict::below_one, "below_one", "blank below and the blank", false, "the candidate below and the nearest do"},
    {verdict::one_above, "one_above", "the blank and blank above", false, "the nearest and the candidate above do"},
    {verdict::as_it_is, "as_it_is", "as it is", false, "a chart's size tracks as it is"},
    {verdict::turn_to, "turn_to", "turn to", false, "a chart's size is turned to its diameter"},
    {verdict::circular, "circular", "circular", false, "a depth of the circular pitch"},
    {verdict::normal, "normal", "normal circular", false, "a depth of the normal circular pitch"},
    {verdict::male, "male", "male", false, "a male diamond"},
    {verdict::female, "female", "female", false, "a female diamond"},
    {verdict::raised, "raised", "raised", false, "a cross knurl of points raised"},
    {verdict::indented, "indented", "indented", false, "a cross knurl of points indented"},
    {verdict::inside, "inside", "within", false, "a chart's blank finishes within the finished tolerance"},
    {verdict::outside, "outside", "outside", true, "its parts may finish outside it"},
};
// Verdicts index this table directly both when a line is shown and when its role is chosen, so a
// missing row would mean reading past the end.
static_assert(sizeof verdicts / sizeof verdicts[0] == nverdicts, "a row for every verdict");
static_assert(inplace(verdicts, &verdictdef::v), "each verdict's row in its place");

// ,"name":
void member(const char* name) { std::printf(",\"%s\":", name); }

// How a field goes out in the JSON: an object of its value, its unit and
// its text; of its whole or other value and text; a wheel's; a fraction's;
// or a string, an array of names, a verdict's name, or true or false.
// A saved wheel's name or a path goes out whole, and its words as a list.
enum class shape : std::uint8_t { length, count, number, wheel, fraction, string, names, name, flag, whole, list };

// Each way of showing a field: its shape in the JSON, and the words that document it.
struct formdef {
    form f; // the row's own form, checked below
    // Picks the branch of jvalue(). Forms that look different in the text can share a shape: a
    // signed length and a bare length both go out as value, unit and text.
    shape json;
    char doc[24];
};
// A form whose text may be cut short, such as a name, a path or a saved wheel's words, has the
// shape whole or list, which takes the field's own value instead of its figure. Giving it
// shape::string would put the cut text in the JSON.
constexpr formdef forms[] = {
    {form::length, shape::length, "a length"},
    {form::signed_length, shape::length, "a signed length"},
    {form::bare_length, shape::length, "a length"},
    {form::metric, shape::length, "a length in mm"},
    {form::crests, shape::count, "a count of crests"},
    {form::count, shape::count, "a count"},
    {form::tally, shape::count, "a count"},
    {form::number2, shape::number, "a number"},
    {form::number3, shape::number, "a number"},
    {form::percent, shape::number, "a percentage"},
    {form::percent0, shape::number, "a percentage"},
    {form::percent2, shape::number, "a percentage"},
    {form::signed_percent, shape::number, "a signed percentage"},
    {form::degrees, shape::number, "degrees"},
    {form::verdict, shape::name, "a verdict"},
    {form::wheel, shape::wheel, "a wheel"},
    {form::wheel_name, shape::wheel, "a wheel"},
    {form::wheel_pair, shape::names, "two wheels' names"},
    {form::fraction, shape::fraction, "a fraction of an inch"},
    {form::words, shape::string, "words"},
    {form::suggestion, shape::string, "words"},
    {form::flag, shape::flag, "true or false"},
    {form::plain, shape::number, "a number"},
    {form::name, shape::whole, "a name"},
    {form::argv, shape::list, "a list of words"},
    {form::path, shape::whole, "a path"},
};
// The count comes from form::path, so a form added after it must take its place in this expression
// too.
static_assert(sizeof forms / sizeof forms[0] == static_cast<std::size_t>(form::path) + 1, "a row for every form");
static_assert(inplace(forms, &formdef::f), "each form's row in its place");

// Each way a wheel's pitch is given, as a wheel's JSON names it.
struct waydef {
    way w; // the row's own way, checked below
    // Just wide enough for "module" and "din403" with their zero.
    char name[7];
};
constexpr waydef ways[] = {
    {way::bytpi, "tpi"}, {way::bydp, "dp"}, {way::bymm, "mm"}, {way::bywheel, "wheel"}, {way::bydin, "din403"}, {way::bymodule, "module"},
};
// A wheel's JSON indexes ways[] by the wheel's own way with no check at run time; this and the
// next assertion are what keep that index in range and on the right name.
static_assert(sizeof ways / sizeof ways[0] == static_cast<std::size_t>(way::bymodule) + 1, "a name for every way");
static_assert(inplace(ways, &waydef::w), "each way's name in its place");

// The JSON of field x, member name, whose figure is fig (n characters), for results in unit ru.
void jvalue(const field& x, const char* name, unit ru, const char* fig, std::size_t n)
{
    const form how = howof(x.f);
    // A null field's union was given no value, so this test has to come before any branch reads
    // one.
    if (x.null) {
        std::fputs("null", stdout);
        return;
    }
    // Branches end in one of two ways. Those that break have opened an object and stopped just
    // after "text":, and the two lines below the switch add the figure and the closing brace.
    // Those that return have written a complete value. A new branch must do exactly one of these,
    // or the JSON will not parse.
    switch (forms[static_cast<std::size_t>(how)].json) {
    case shape::length:
        std::fputs("{\"value\":", stdout);
        jnum(x.x);
        // The number is written as the field holds it, with no conversion here, so a length must
        // already be in the results' unit when it is set. The metric form is labelled mm even when
        // the results are in inches, as its value is in millimetres.
        std::printf(",\"unit\":\"%s\",\"text\":", how == form::metric || ru == unit::mm ? "mm" : "in");
        break;
    // The cast matches %lld, since std::int64_t is not long long on every platform.
    case shape::count: std::printf("{\"value\":%lld,\"text\":", static_cast<long long>(x.n)); break;
    case shape::number:
        std::fputs("{\"value\":", stdout);
        jnum(x.x);
        std::fputs(",\"text\":", stdout);
        break;
    case shape::wheel: {
        std::fputs("{\"name\":", stdout);
        // The field holds only a pointer to its wheel, so the wheel must outlive the line until it
        // has been shown.
        jstr(x.w->name, std::strlen(x.w->name));
        std::printf(",\"way\":\"%s\",\"pitch\":", ways[static_cast<std::size_t>(x.w->w)].name);
        jnum(x.w->x);
        std::fputs(",\"helix\":", stdout);
        jnum(x.w->helix);
        std::fputs(",\"text\":", stdout);
        break;
    }
    case shape::fraction:
        std::printf("{\"num\":%lld,\"den\":%lld,\"text\":", static_cast<long long>(x.q.num), static_cast<long long>(x.q.den));
        break;
    // Carries names alone, without a text figure; the figure still appears in the line's own text.
    case shape::names:
        std::putchar('[');
        jstr(x.two.a->name, std::strlen(x.two.a->name));
        std::putchar(',');
        jstr(x.two.b->name, std::strlen(x.two.b->name));
        std::putchar(']');
        return;
    case shape::name: {
        // The verdict's name, then beside it (as NAME_text) its words as
        // the text gives them, so that a reader of the JSON words it as the text does.
        const verdictdef& v = verdicts[static_cast<std::size_t>(x.v)];
        // fill() has already written the member's name, so this completes one member and the next
        // statements add a second. For a depth's along field, whose JSON name is "pitch", the
        // result is "pitch":"normal","pitch_text":"normal circular". A null verdict gets no _text
        // member.
        jstr(v.name, std::strlen(v.name));
        std::printf(",\"%s_text\":", name);
        jstr(v.words, std::strlen(v.words));
        return;
    }
    case shape::string: jstr(fig, n); return;
    // Uses the stored string and not fig, which may have been cut and ended with "...".
    case shape::whole: jstr(x.s, std::strlen(x.s)); return;
    case shape::list:
        std::putchar('[');
        for (std::size_t i = 0; i < x.sv->nwords; ++i) {
            // The comma goes before each word but the first, so a list of no words comes out as
            // [].
            if (i)
                std::putchar(',');
            jstr(x.sv->words[i], std::strlen(x.sv->words[i]));
        }
        std::putchar(']');
        return;
    case shape::flag: std::fputs(x.b ? "true" : "false", stdout); return;
    }
    // Reached only by the branches that left an object open at its text.
    jstr(fig, n);
    std::putchar('}');
}

// A line being written: s holds n characters and the zero, within cap.
struct out {
    char* s;
    // n never passes cap - 1, which leaves room for the zero. cap must be at least 1, as put()
    // subtracts 1 from it without a sign.
    std::size_t cap, n;
};

void put(out* o, const char* text, std::size_t n)
{
    // Cuts the text to the room left instead of writing past the buffer. With cap 100 and 97
    // characters held, the room is 2, so a text of 5 adds its first 2 and n becomes 99. After that
    // the room is 0 and further calls add nothing. Subtracting from cap, not adding the two
    // lengths, cannot wrap because n is at most cap - 1.
    if (n > o->cap - 1 - o->n)
        n = o->cap - 1 - o->n;
    std::memcpy(o->s + o->n, text, n);
    o->n += n;
    o->s[o->n] = '\0';
}
void put(out* o, const char* text) { put(o, text, std::strlen(text)); }

} // namespace

namespace {

// Line l's text into o, after the words it begins with (o.n of them), with
// the first drop of its fits fields left out; with json, each field's
// member as well. Returns the fits fields it has.
int fill(const answer& a, const line& l, const linedef& d, out* o, int drop, bool json)
{
    // Looked up once, because a gated step depends on the line's verdict wherever that verdict
    // stands in the row.
    const field* v = l.get(fid::verdict);
    int fits = 0;
    for (const step& st : d.s) {
        if (st.f == fid::none)
            break;
        // Absence is normal: the field is skipped in both the text and the JSON. That is different
        // from a null field, which was given and shows as null.
        const field* x = l.get(st.f);
        if (!x)
            continue;
        if (json)
            member(fields[static_cast<std::size_t>(st.f)].name);
        // Dealt with before figure() is called, as there is no value to format. The fits count
        // still goes up for a null field that may give way, so that the drop numbers mean the same
        // fields in each pass.
        if (x->null) {
            if (json)
                std::fputs("null", stdout);
            // What a null field shows gives way as its figure would, when the line is wide.
            if (!(st.fits && fits++ < drop))
                put(o, st.null);
            continue;
        }
        char fig[64]; // 64: any figure, as figure() holds
        // Worked out even for a field the text will leave out, since its JSON may carry the
        // figure.
        std::size_t n = figure(*x, a.ru, fig, sizeof fig);
        if (json)
            jvalue(*x, fields[static_cast<std::size_t>(st.f)].name, a.ru, fig, n);
        // The order of these tests matters. A field kept out by its gate, or a flag that is false,
        // stops the test before fits++, so it is not counted and no drop is spent on something
        // that would not show anyway. With drop 1, the first counted field compares 0 < 1 and is
        // left out, while the second compares 1 < 1 and stays.
        if ((st.gated && !(v && v->v == st.only)) || (howof(st.f) == form::flag && !x->b) ||
            (st.fits && fits++ < drop))
            continue;
        put(o, st.pre);
        put(o, fig, n);
        put(o, st.post);
    }
    // Counts the fields left out as well as those shown, so the result is the same for a given
    // line whatever drop was. showline() relies on that to know when nothing more can give way.
    return fits;
}

} // namespace

// Leaves the text in s, ended with a zero, and does not print it; with json it also prints one
// complete object to stdout, with no comma or newline around it, so separators are the caller's
// part. cap must be at least 82 for the width test to work: in a smaller buffer the length could
// never pass 80, and a wide line would be cut at its end instead of losing its optional fields.
void showline(const answer& a, const line& l, char* s, std::size_t cap, bool json)
{
    // 1. The words it begins with; in the JSON its key, role, label and a note's code.
    const linedef& d = lines[static_cast<std::size_t>(l.k)];
    const field* v = l.get(fid::verdict);
    out o{s, cap, 0};
    s[0] = '\0';
    if (*d.label) {
        put(&o, d.label);
        put(&o, d.sep);
    }
    if (json) {
        std::fputs("{\"key\":", stdout);
        jstr(d.name, std::strlen(d.name));
        // The null test comes before v->v is used as an index, since a null verdict has no value
        // to look up.
        bool warns = v && !v->null && verdicts[static_cast<std::size_t>(v->v)].warns;
        member("role");
        // The line's verdict outranks its row: a chart_finish line is a detail by its row, but
        // goes out as "warning" when its verdict is outside.
        const char* r = roles[static_cast<std::size_t>(warns ? role::warning : d.r)].name;
        jstr(r, std::strlen(r));
        if (*d.label) {
            member("label");
            jstr(d.label, std::strlen(d.label));
        }
        // Only the notes have a code, and it is what tells a reader of the JSON which note this
        // is, as their key is the same.
        if (*d.code) {
            member("code");
            jstr(d.code, std::strlen(d.code));
        }
    }

    // 2. Each field it has, in the order of its description: its figure in
    //    the text between its words, and in the JSON its value and that
    //    figure. A line with fields that show only while it fits is tried
    //    first without the JSON, leaving out one more of them each time.
    const std::size_t head = o.n;
    // A row with no optional step skips the trials and is written once at whatever width it has,
    // so only cap limits it.
    bool trial = false;
    for (const step& st : d.s)
        trial = trial || st.fits;
    int drop = 0;
    // Starts with everything shown and leaves out one more field per pass. Suppose a line with two
    // optional fields is 95 characters whole, 84 without the first and 70 without both: the passes
    // use drop 0, 1 and 2, and the loop ends with drop at 2.
    for (; trial; ++drop) {
        int fits = fill(a, l, d, &o, drop, false);
        // Measures the opening words as well as the fields, and counts bytes.
        bool wide = o.n > 80;
        // Takes the text back to just after the opening words, before the loop may end. Without
        // this the final pass would add its fields after those of the last trial.
        o.n = head, s[head] = '\0';
        // The second test ends the loop for a line still wide with all its optional fields gone;
        // it is then shown wide. It also stops at once when the line was given none of them.
        if (!wide || drop >= fits)
            break;
    }
    // Repeats the pass that was chosen, this time with the JSON. The same drop gives the same text
    // as its trial, and each member is printed just once.
    fill(a, l, d, &o, drop, json);
    if (json) {
        // Has to come last, as the whole text is known only after the final pass. It holds the
        // shortened text, while the members before it include the fields that gave way.
        member("text");
        jstr(s, o.n);
        std::putchar('}');
    }
}

// Gives a kind's names and description without a line to show, from the row that showline() uses,
// so the two cannot disagree. The tables last as long as the program, so anything that points into
// them stays valid.
linename nameof(key k)
{
    const linedef& d = lines[static_cast<std::size_t>(k)];
    linename n{d.name, d.code, d.label, d.r, d.doc, {}, {}};
    // Copies the unused steps too, so fid::none marks the end of the list for the reader. gives[i]
    // is true where field i may be left out of a wide line.
    for (std::size_t i = 0; i < moststeps; ++i)
        n.f[i] = d.s[i].f, n.gives[i] = d.s[i].fits;
    return n;
}

verdictname nameof(verdict v)
{
    // The verdict is used as an index unchecked, so it must be one of the enum's own values.
    const auto& r = verdicts[static_cast<std::size_t>(v)];
    return {r.name, r.words, r.warns, r.doc};
}

// Describes the form and not a field, so fields shown in the same way share one description.
const char* docof(form how) { return forms[static_cast<std::size_t>(how)].doc; }

} // namespace planner
