// The planner's own routines behind plan(); not part of its interface.
#ifndef PLAN_PLANX_H
#define PLAN_PLANX_H

#include <cstddef>
#include <cstdint>

#include "plan/plan.h"

namespace planner {

// Beyond these a value is not a size any lathe turns, and its text would not
// fit a line: every number, and the tooth spacing in inches.
inline constexpr double most = 1e6;

// The longest range that is listed.
inline constexpr std::int64_t longest = 10000;

// The most crests counted: beyond it the whole-number window of a relative
// 1e-9 spans more than a hundredth of a crest.
inline constexpr std::int64_t counted = 10000000;

// The option texts as given, each at most once; null when not given.
struct args {
    const char *wheel, *teeth, *tpi, *dp, *pitch, *helix, *swivel, *allow;
    const char *range, *growth, *tol, *which, *crests, *spacing, *over;
    const char* diameter;
    bool identify;
    unit out; // --in or --mm
};

// What the run answers, decided by the options given.
enum mode { blankmode, growthmode, rangemode, whichmode, identifymode };

// The ways a wheel's pitch is given; a catalogue row names one of the first three.
enum way { bytpi, bydp, bymm, bywheel };

// A wheel of the catalogue: its pitch as marked, and its helix in degrees.
struct wheel {
    way w;
    double x; // teeth per inch, diametral pitch, or circular pitch in mm
    double helix;
    const char* name; // "96 DP", "25 TPI", "0.8 mm"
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
};

// Where a blank d lies among the diameters that track for pitch p.
struct fit {
    double q;          // crest quotient
    std::int64_t k;    // whole crests at or below q, by the whole-number rule
    bool whole;        // q is a whole number of crests
    std::int64_t near; // the nearest whole count, the larger at a tie
    double off;        // |d - the diameter of near crests|, a length
    double spacings;   // |q - near|, a fraction of a tooth spacing
};

// Reads the options and operands of argv into *a. Returns 0, or 2 after a
// message; *done when --help or --version answered the run.
int readargs(int argc, char** argv, args* a, bool* done);

// The answer the options ask for; 2 after a message when an option given
// has no use there, or one it needs is missing.
int modeof(const args& a, mode* m);

// Copies text into q (cap bytes) for a message: at most 40 characters, then
// "..." if cut, a byte that would not print as itself as "?".
void quote(char* q, std::size_t cap, const char* text);

// "knurl: what 'text': why" and the hint on standard error; text and why may
// be null. Returns 2, the status of bad input.
int bad(const char* what, const char* text, const char* why);

// The same, for a step that answers whether it went well: false.
bool refuse(const char* what, const char* text, const char* why);

// The units of the line, read from the lengths of a and a range's ends lo
// and hi. *bare, for bare numbers: --in or --mm, else the unit written on
// the lengths (a fraction is written in inches) when they agree; inches when
// none is written, none when they disagree (a bare length that is not a
// fraction is then refused). *ru, for the results: --in or --mm, else the
// unit written on first (the blank, or MIN), else the line's, else inches.
void units(const args& a, const char* lo, const char* hi, const char* first, unit* bare, unit* ru);

// v from unit from into unit to, rounded once: 1 in is 25.4 mm.
double convert(double v, unit from, unit to);

// A length for option what in *v, in unit ru: more than zero, at most most,
// fractions only in inches, bare numbers in unit bare; its unit in *u when
// asked. False after saying why not.
bool len(const char* what, const char* text, unit bare, unit ru, double* v, unit* u = nullptr);

// A plain number for option what in *v: no unit, no fraction, more than zero
// and at most most. False after saying why not.
bool num(const char* what, const char* text, double* v);

// A whole number for option what in *v, from 1 to hi. False after saying why not.
bool count(const char* what, const char* text, std::int64_t hi, std::int64_t* v);

// The cosine, in double, of an angle in degrees for option what, from 0 to
// below 90, in *c. False after saying why not.
bool angle(const char* what, const char* text, double* c);

// x * y / n / c in the calculation's arithmetic, its conditions dropped: the
// one shape of every pitch rule, on numbers already held to their limits.
double rule(double x, double y, double n, double c);

// The transverse circular pitch, round the work, in unit ru, of the wheel
// that a names (with its helix or swivel), in *p; with a swivel, the wheel's
// own straight pitch in *p0 (else *p0 = *p); in *w its marking, for its
// default tolerance (bywheel for any wheel set at an angle). False after
// saying why not.
bool pitchof(const args& a, unit bare, unit ru, double* p, double* p0, wheel* w);

// The transverse pitch in unit ru of a catalogue wheel, set parallel to the work.
double pitchof(const wheel& w, unit ru);

// The default tolerance for a wheel: ANSI B94.6 Class I for 64, 96, 128 and
// 160 DP set parallel to the work, else 10% of a tooth spacing.
tolerance deftol(way w, double x, unit ru);

// The tolerance option text into *t, or the default dt. False after saying why not.
bool tolof(const char* text, unit bare, unit ru, const tolerance& dt, tolerance* t);

// True when the blank that f describes lies within t, for pitch p.
bool within(const tolerance& t, const fit& f);

// Where the blank d lies for pitch p, in *f; false after a message naming
// what and text when its crests are more than knurl counts.
bool fitof(const char* what, const char* text, double d, double p, fit* f);

// f measured from the tracking diameter of n crests instead of its nearest:
// near, off and spacings for n, on the blank d of pitch p.
fit toward(fit f, std::int64_t n, double d, double p);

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

// "Tolerance = +/-0.0010 in, ANSI B94.6 Class I for 96 DP", for pitch p.
void showtol(const tolerance& t, double p, unit ru);

// "Swivel for 138 crests = 30.41 deg": the angle at which a straight wheel
// of pitch p0 rolls k whole crests on the blank d; nothing when none from 0
// to below 90 degrees does.
void showswivel(std::int64_t k, double d, double p0);

// The answers; each returns the exit status, 0 or 2.
int blank(const args& a, unit bare, unit ru);
int range(const args& a, unit bare, unit ru, const char* lo, const char* hi);
int growth(const args& a, unit bare, unit ru);
int which(const args& a, unit bare, unit ru);
int identify(const args& a, unit bare, unit ru);

} // namespace planner

#endif
