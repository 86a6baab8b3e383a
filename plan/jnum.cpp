#include <cstdio>
#include <cstdlib>

#include "plan/show.h"

namespace planner {

// x on standard output as the fewest of 15, 16 or 17 significant digits that
// strtod reads back as x: 0.04 as "0.04", never "0.040000000000000001".
// snprintf and strtod share the locale, and the program never calls
// setlocale, so both have the C locale's "." whoever links the planner.
void jnum(double x)
{
    char s[32]; // 32: "-", 17 digits, ".", "e-324" and the zero are 25
    for (int digits = 15;; ++digits) {
        std::snprintf(s, sizeof s, "%.*g", digits, x);
        const volatile double back = std::strtod(s, nullptr); // a double, not the x87's wider register
        if (digits == 17 || back == x)
            break;
    }
    std::fputs(s, stdout);
}

} // namespace planner
