// The planner's own routines behind plan(); not part of its interface.
#ifndef PLAN_PLANX_H
#define PLAN_PLANX_H

#include <cstddef>
#include <cstdint>

#include "plan/plan.h"

namespace planner {

// Beyond these a value is not a size any lathe turns, and its text would not
// fit a display: every number, and the tooth spacing it gives.
inline constexpr double most = 1e6;

// The longest range that is listed, and the largest count of crests.
inline constexpr std::int64_t longest = 10000;
inline constexpr double counted = 2147483646; // 2^31 - 2: a count and the one above it fit 32 bits

// The option texts as given, each at most once; null when not given.
struct args {
    const char *wheel, *teeth, *tpi, *dp, *pitch, *helix, *range, *growth, *tol;
    const char* diameter;
    unit out; // --in or --mm
};

// Reads the options and operands of argv into *a. Returns 0, or 2 after a
// message; *done when --help or --version answered the run.
int readargs(int argc, char** argv, args* a, bool* done);

// Copies text into q (cap bytes) for a message: at most 40 characters, then
// "..." if cut, a byte that would not print as itself as "?".
void quote(char* q, std::size_t cap, const char* text);

// "knurl: what 'text': why" and the hint on standard error; text and why may
// be null. Returns 2, the status of bad input.
int bad(const char* what, const char* text, const char* why);

// The same, for a step that answers whether it went well: false.
bool refuse(const char* what, const char* text, const char* why);

// v from unit from into unit to, rounded once: 1 in is 25.4 mm.
double convert(double v, unit from, unit to);

// A length for option what in *v, in unit ru: more than zero, at most most,
// fractions only in inches, bare numbers in unit bare; its unit in *u when
// asked. False after saying why not.
bool len(const char* what, const char* text, unit bare, unit ru, double* v, unit* u = nullptr);

// A plain number for option what in *v: no unit, no fraction, more than zero
// (or zero itself, when allowed) and below hi, else the message above.
bool num(const char* what, const char* text, bool zero, double hi, const char* above, double* v);

// The transverse circular pitch in unit ru from exactly one of the ways in a.
// False after saying why not.
bool pitchof(const args& a, unit bare, unit ru, double* p);

// The crest quotient of the blank d for pitch p in *q; false after a message
// naming what and text when its count would not fit.
bool quot(const char* what, const char* text, double d, double p, double* q);

// Whole crests in q, floored, and raised: the calculation's whole-number rule both ways.
std::int64_t floorof(double q);
std::int64_t ceilof(double q);

// "label = 0.8594 in": 4 decimals in inches, 3 in mm; a sign for a difference.
void showlen(const char* label, double v, unit ru, bool sign);

// "138 crests", "1 crest"
void showcount(std::int64_t k);

// "label = 0.9959 in, 138 crests, -0.0041 in" for k crests of pitch p
// against the blank d; "label = none (fewer than 1 crest)" for k below 1.
void showtrack(const char* label, std::int64_t k, double p, double d, unit ru);

// The answers; each returns the exit status, 0 or 2.
int blank(const char* text, double d, double tol, double p, unit ru);
int range(const char* text, double lo, double hi, double p, unit ru);
int growth(const char* text, double d, double g, double p, unit ru);

} // namespace planner

#endif
