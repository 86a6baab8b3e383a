#include <cstdlib>
#include <cstring>

#include "tio/tiox.h"

namespace tio {

static std::size_t digits(const char* s) { return std::strspn(s, "0123456789"); }

bool rdflt(const char* s, int t, void* v)
{
    // 1. White space, then the longest prefix of the one form we read:
    //    sign, digits with an optional point, then an exponent after a digit.
    s += std::strspn(s, " \t\n\v\f\r");
    std::size_t n = *s == '-' || *s == '+';
    std::size_t whole = digits(s + n);
    n += whole;
    std::size_t frac = 0;
    if (s[n] == '.') {
        frac = digits(s + n + 1);
        if (whole + frac)
            n += 1 + frac;
    }
    if (whole + frac == 0)
        return false;
    if (s[n] == 'e' || s[n] == 'E') {
        std::size_t k = n + 1 + (s[n + 1] == '-' || s[n + 1] == '+');
        if (std::size_t e = digits(s + k))
            n = k + e;
    }

    // 2. Converted alone, so that no other form (hex, inf, nan) can be read.
    char num[40]; // 40: the longest answer line and the zero
    if (n >= sizeof num)
        return false;
    std::memcpy(num, s, n);
    num[n] = '\0';
    if (t == 8) {
        float f = std::strtof(num, nullptr);
        std::memcpy(v, &f, sizeof f);
    } else {
        double d = std::strtod(num, nullptr);
        std::memcpy(v, &d, sizeof d);
    }
    return true;
}

} // namespace tio
