// The planner's own: showing: the only routines that write.
#ifndef PLAN_SHOW_H
#define PLAN_SHOW_H

#include <cstddef>

#include "plan/answer.h"
#include "plan/kinds.h"
#include "plan/line.h"
#include "plan/plan.h"
#include "plan/refusal.h"

namespace planner {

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

// x as a JSON number on standard output: the shortest of "%.15g", "%.16g"
// and "%.17g" that reads back as x (plan/jnum.cpp).
void jnum(double x);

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

} // namespace planner

#endif
