// The knurling calculation: every step in the 80-bit extended format
// (64-bit significand, round to nearest, ties to even), rounded to double
// only where a result is stored or shown.
#ifndef CALC_CALC_H
#define CALC_CALC_H

#include <cstdint>

#include "calc/ext80.h"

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

// Whole crests in the finite quotient q: floor(q), or the whole number within
// a relative 1e-9 of q. False when the count leaves the 64-bit range.
bool crests(double q, std::int64_t* n);

// double(ncrest * pitch): the required circumference.
double circum(std::int64_t ncrest, double pitch, unsigned* fe);

// double(ncrest * pitch / PI): the corrected diameter.
double diam(std::int64_t ncrest, double pitch, unsigned* fe);

// Bright yellow on green, screen cleared, cursor top left; only on a terminal.
void scrinit();

// The whole dialogue on standard input and output: three questions, four
// result lines. Returns the exit status: 0, or 1, 129, 131 or 132 after a
// message on standard error; 1 when standard input reports a read error.
int knurl();

// Flushes standard output and returns status, or 1 after "knurl: write error:
// <reason>" on standard error when any of the output could not be written.
int closeout(int status);

#endif
