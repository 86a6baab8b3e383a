// The planner's own: the answers, and the lines they share.
#ifndef PLAN_ANSWERS_H
#define PLAN_ANSWERS_H

#include <cstdint>

#include "plan/answer.h"
#include "plan/argv.h"
#include "plan/kinds.h"
#include "plan/line.h"
#include "plan/plan.h"
#include "plan/refusal.h"
#include "plan/wheel.h"

namespace planner {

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

} // namespace planner

#endif
