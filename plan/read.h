// The planner's own: reading the command line into lengths, numbers, pitches and tolerances.
#ifndef PLAN_READ_H
#define PLAN_READ_H

#include <cstddef>
#include <cstdint>

#include "plan/answer.h"
#include "plan/argv.h"
#include "plan/plan.h"
#include "plan/refusal.h"
#include "plan/wheel.h"

namespace planner {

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

// The forms DIN 82 names its knurls by ("RAA RBL ..."), or with ofwheels
// those DIN 403 names its wheels by, blank-separated, into s (cap bytes; 32
// hold either), as the refusal of a form neither names lists them; its length.
std::size_t dinforms(bool ofwheels, char* s, std::size_t cap);
// The diameters in mm of the catalogue's DIN 403 wheels, smallest first ("15
// and 20"), into s (cap bytes; 48 hold six); its length.
std::size_t dinsizes(char* s, std::size_t cap);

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

// A tolerance given as a percentage of a spacing lies below half of it,
// halfpct: that would pass every blank; and, of a spacing or the pitch, at
// least leastpct, below which no figure shown with a few decimals says what it is.
inline constexpr double halfpct = 50, leastpct = 1e-6;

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

} // namespace planner

#endif
