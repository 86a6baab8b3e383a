#include <cstring>

#include "tio/tiox.h"

namespace tio {

static bool digit(char ch) { return ch >= '0' && ch <= '9'; }

// The number at f[*i], any count of digits, held at 1000 so that it never overflows.
static unsigned num(const char* f, std::size_t* i)
{
    unsigned n = 0;
    for (; digit(f[*i]); ++*i) {
        n = n * 10 + static_cast<unsigned>(f[*i] - '0');
        if (n > 1000)
            n = 1000;
    }
    return n;
}

// Writes n (below 1000) at s without leading zeros; returns its digit count.
static std::size_t putu(char* s, unsigned n)
{
    std::size_t k = n >= 100 ? 3 : n >= 10 ? 2 : 1;
    for (std::size_t j = k; j-- > 0; n /= 10)
        s[j] = static_cast<char>('0' + n % 10);
    return k;
}

bool fmtone(char* fmt, onecv* cv)
{
    // 1. Scanned into out, which is never longer: numbers are written back
    //    without their leading zeros and a precision is held at 800.
    char out[20]; // 20: a format of 19 characters and the zero
    std::size_t o = 0;
    bool found = false;
    onecv c{};
    for (std::size_t i = 0; fmt[i];) {
        if (fmt[i] != '%' || fmt[i + 1] == '%') {
            std::size_t n = fmt[i] == '%' ? 2 : 1; // "%%" prints one "%"
            if (o + n >= sizeof out)
                return false;
            std::memcpy(out + o, fmt + i, n);
            i += n, o += n;
            (found ? c.trail : c.lead) += 1;
            continue;
        }
        // 2. A second conversion would take an argument nobody passes.
        if (found)
            return false;
        found = true;
        c.at = o;
        std::size_t from = i++;
        while (fmt[i] && std::strchr("-+ #0", fmt[i]))
            ++i;
        std::size_t flags = i - from;
        // 3. A width of 40 or more never fits the value text.
        bool haswidth = digit(fmt[i]);
        unsigned width = num(fmt, &i);
        if (width >= 40)
            return false;
        // 4. At any precision past 800 every conversion prints as it does at
        //    800 or cannot fit: a double has at most 767 significant digits.
        bool hasdot = fmt[i] == '.';
        bool hasprec = false;
        unsigned prec = 0;
        if (hasdot) {
            ++i;
            hasprec = digit(fmt[i]);
            prec = num(fmt, &i);
            if (prec > 800)
                prec = 800;
        }
        // 5. One length modifier at most; "L" shows what "l" shows, so that the
        //    formatter takes a long or a double, never a long double of some width.
        if (fmt[i] && std::strchr("hlL", fmt[i]))
            c.len = fmt[i++] == 'h' ? 'h' : 'l';
        // "*", "$", "n", "hh", "ll" and every other letter stop here.
        if (!fmt[i] || !std::strchr("cdisueEfFgG", fmt[i]))
            return false;
        c.letter = fmt[i++];
        // 6. Written back: flags, width, point, precision, modifier, letter.
        char conv[20]; // 20: the conversion is never longer than the format it came from
        std::size_t k = flags;
        std::memcpy(conv, fmt + from, flags);
        if (haswidth)
            k += putu(conv + k, width);
        if (hasdot)
            conv[k++] = '.';
        if (hasprec)
            k += putu(conv + k, prec);
        if (c.len)
            conv[k++] = c.len;
        conv[k++] = c.letter;
        if (o + k >= sizeof out)
            return false;
        std::memcpy(out + o, conv, k);
        o += k;
        c.end = o;
    }
    if (!found)
        return false;
    out[o] = '\0';
    std::memcpy(fmt, out, o + 1);
    *cv = c;
    return true;
}

} // namespace tio
