// The planner's own: refusals: a fault, what it is about, and the figures its words give.
#ifndef PLAN_REFUSAL_H
#define PLAN_REFUSAL_H

#include <cstddef>
#include <cstdint>

#include "plan/plan.h"

namespace planner {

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
// The words of code e with the limits and lists they state written in, the
// marks of its figures kept, into s (cap bytes; 160 hold any); its length.
std::size_t worded(err e, char* s, std::size_t cap);

// The stable name of a code for scripts and the page: "notnum" as "not_a_number".
const char* codename(err e);

// The words a refusal of code e begins with in place of the option it is
// about ("two pitches"); null for one that names its option.
const char* leadof(err e);

// The member of a refusal's JSON that holds the figure mark stands for in
// the words of code e ("limit", "count", "crests", "length", "with"); null for
// a character that is no mark.
const char* markname(err e, char mark);

} // namespace planner

#endif
