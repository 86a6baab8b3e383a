// The knurling calculation, and nothing else: every step in the 80-bit extended format
// (64-bit significand, round to nearest, ties to even), rounded to double
// only where a result is stored or shown.
#ifndef CALC_CALC_H
#define CALC_CALC_H

#include <cstdint>

#include "ext80/ext80.h"

namespace calc {

// The conditions a result carries, as the extended format reports them.
using xf::fe_divzero;
using xf::fe_invalid;
using xf::fe_overflow;

// The program's pi: the double nearest 3.1415926535898, 16 ulps above double pi.
inline constexpr double PI = 3.1415926535898;

// double(dknurl * PI / nteeth); sets *fe for an infinite dknurl too.
double spacing(double dknurl, std::int16_t nteeth, unsigned* fe);

// double(x * y / n / c): a transverse circular pitch. The wheel's own is
// D * PI / N / 1 (the same bits as spacing); a catalogue pitch normal to a
// helix at angle psi is L * 1 / 1 / cos psi, or inch * PI / DP / cos psi.
double tpitch(double x, double y, double n, double c, unsigned* fe);

// double(dnom * PI / pitch): the crest quotient.
double quotient(double dnom, double pitch, unsigned* fe);

// The whole-number window: a number within this much of a whole number,
// relative to it, is that number, for binary rounding on the way left it
// there. The one window of the calculation and of every answer.
inline constexpr double window = 1e-9;

// The most the window spans, in crests: past a million crests the relative
// window would round a blank up to a count it does not hold.
inline constexpr double widest = 1e-3;

// The window's span about the whole number r: window * |r|, at most widest.
double span(double r);

// Whole crests in the finite quotient q: floor(q), or the whole number within
// the window's span of q. False when the count leaves the 64-bit range.
bool crests(double q, std::int64_t* n);

// double(ncrest * pitch): the required circumference.
double circum(std::int64_t ncrest, double pitch, unsigned* fe);

// double(ncrest * pitch / PI): the corrected diameter.
double diam(std::int64_t ncrest, double pitch, unsigned* fe);

// The double nearest a + b, ties to even: rounded once on every platform, in
// integers, where an x87 would round to its 64 bits and then again to 53.
// For finite sums above the denormals, as every length and difference is.
double sum(double a, double b);

// The cosine, in double, of deg degrees: the one way an angle enters a pitch.
// Computed in integers, the same bits on every platform; within 6e-17 of
// the true cosine (half a unit in the last place of 1).
double cosdeg(double deg);

// The angle in degrees, 0 to 90, whose cosine is c (0 to 1; NaN outside),
// found as cosdeg finds the cosine: within 2e-14 of a degree from 0.08
// degrees up; below, where the cosine is flat, less (1e-10 of the angle at
// 0.003 degrees).
double acosdeg(double c);

} // namespace calc

#endif
