// The planner's own: an answer: its question, unit and lines, the arguments as read, or its refusal.
#ifndef PLAN_ANSWER_H
#define PLAN_ANSWER_H

#include <cstddef>

#include "plan/argv.h"
#include "plan/line.h"
#include "plan/plan.h"
#include "plan/refusal.h"

namespace planner {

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
    bool full;  // a line was added past the last: the answer is refused (kept())
};

// Adds a line of key k to a and returns it, with no fields; past the last
// line, a spare that a never shows.
line& add(answer* a, key k);

// True when a holds every line and field given it; else false, a's refusal
// the internal error that says which ran out of room, whatever it was.
bool kept(answer* a);

} // namespace planner

#endif