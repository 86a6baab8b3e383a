#include <cstring>

#include "tio/tiox.h"

namespace tio {

// "   -1234567.891 mm" -> "   -1,234,567.891 mm"
void grpdig(char* s, std::size_t n, std::size_t cap)
{
    // 1. The number's integer digits: after any blanks and one sign, up to
    //    the first character that is not a digit (a point, a blank, a letter)
    //    or the end of the number, whatever text follows it.
    std::size_t i = std::strspn(s, " ");
    if (i > n)
        i = n;
    if (i < n && (s[i] == '-' || s[i] == '+'))
        ++i;
    std::size_t k = std::strspn(s + i, "0123456789");
    if (k > n - i)
        k = n - i;

    // 2. One comma before each full group of three counted back from the last
    //    digit; every comma goes in, or none when the text would outgrow cap.
    std::size_t commas = k ? (k - 1) / 3 : 0;
    std::size_t len = std::strlen(s);
    if (commas == 0 || len + commas >= cap)
        return;

    // 3. From the end backwards, so that each character moves only once:
    //    first what follows the digits (the zero included), then the digits;
    //    a loop rather than memmove, for the reason first gives in tiox.h.
    std::size_t end = i + k;
    for (std::size_t j = len + 1; j-- > end;)
        s[j + commas] = s[j];
    std::size_t to = end + commas;
    for (std::size_t d = 0; d < k; ++d) {
        if (d && d % 3 == 0)
            s[--to] = ',';
        s[--to] = s[end - 1 - d];
    }
}

} // namespace tio
