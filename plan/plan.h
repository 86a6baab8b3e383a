// The planner: knurl with arguments. It reads no standard input and writes
// no terminal sequences; it shares the calculation with the dialogue.
#ifndef PLAN_PLAN_H
#define PLAN_PLAN_H

#include <cstddef>
#include <cstdint>

namespace planner {

// The unit a length was given in; none for a bare number; a percentage of a
// tooth spacing ("10%"), or of the pitch on the diameter ("5%pitch").
enum class unit : std::uint8_t { none, inch, mm, pct, pitchpct };

// Why an argument was refused: one code per fault, its words in one table.
enum class err : std::uint8_t {
    none,
    // A number's text.
    notnum, range, divzero, notpos, comma, badunit, trailing,
    // A length, a plain number, a count, an angle, a tolerance.
    ispct, needsunit, fracmm, toobig, nofrac, plain, notwhole, degrees, angle, badpct,
    // The pitch and the blank.
    twopitch, nopitch, other, coarse, fine, manycrests, growth,
    // A range.
    notrange, mixed, minmax, toolong,
    // The question: options with no use there, or without what they need.
    nouse, nouseown, needsid, allow, helixswivel, over, oneway, crestsdia, diaafter, nodia,
    // The command line itself.
    twice, oneunit, needsval, takesnone, unknown, ambiguous, wheeltwice, operands,
    // Tolerances, the diamond, the chart.
    halftol, tinypct, badfinish, emptyband, diamond, diamondhelix, chartlong,
    // Counts past the planner's integers.
    uncounted,
    // A percentage of the pitch.
    badpitchpct,
    // DIN texts, and a test knurl's count.
    dinstd,
    notdin, dinform, wheelform, dintable, dinsets, notcounted,
    // JIS texts, and a module.
    notjis, jissets, modulemm,
    // The file of saved wheels, and the names in it.
    nohome, fileread, filejson, fileformat, filelater, filebig, filemany, noname, nowords, manywords, badwords,
    notwheel, filelink, notfile, filewrite, filefull, notsaved, nosaved, inuse, badname, twochanges, nofile,
    // The planner's own fault, never the input's: an answer or a line with no room left.
    manylines, manyfields,
};

// The words for a code, without the option and text it is about ("is not a
// number"); the empty text for none. Some hold a mark a refusal fills in,
// and some the name of a limit or list between braces ("{most}").
const char* why(err e);

// A number read from an argument: its value, its unit, whether it was
// written as a fraction, and how many characters the number took before its unit.
struct length {
    double v;
    unit u;
    bool frac;
    std::size_t n;
};

// Reads "0.8mm", "0.625in", "16 MM", "0.75 inches", "3/4\"", "5%", "5/8",
// "1-1/4in" or a bare number: a decimal number, or a fraction of whole
// numbers, then blanks and a unit in any case (in, inch, inches, ", mm, %)
// or nothing. Returns err::none after filling *l, or why s is not such a length.
err rdlen(const char* s, length* l);

} // namespace planner

// Plans for the blank that argv names and writes the answer: text, or with
// --json one JSON object. Returns the exit status: 0, or 2 after one line and
// a hint on standard error.
int plan(int argc, char** argv);

#endif
