// The hardware's floating-point conditions, as ext80's flags, for comparison.
#ifndef TESTS_HWFLAGS_H
#define TESTS_HWFLAGS_H

#include <cfenv>

#include "ext80/ext80.h"

inline unsigned hwflags()
{
    int f = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    return (f & FE_INVALID ? xf::fe_invalid : 0) | (f & FE_DIVBYZERO ? xf::fe_divzero : 0) | (f & FE_OVERFLOW ? xf::fe_overflow : 0);
}

#endif
