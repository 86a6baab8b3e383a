#include <cstring>

#include "tio/tiox.h"

static bool digit(char ch) { return ch >= '0' && ch <= '9'; }

// Passes at most two digits; a third means a width or precision no value text could hold.
static bool num(const char* f, std::size_t* i)
{
    std::size_t n = 0;
    while (digit(f[*i]) && n < 3)
        ++*i, ++n;
    return n < 3;
}

bool fmtone(const char* fmt, onecv* cv)
{
    bool found = false;
    std::size_t lead = 0;
    for (std::size_t i = 0; fmt[i];) {
        if (fmt[i] != '%') {
            ++i, lead += !found;
            continue;
        }
        if (fmt[i + 1] == '%') {
            i += 2, lead += !found;
            continue;
        }
        // A second conversion would take an argument nobody passes.
        if (found)
            return false;
        onecv c{};
        c.at = i++;
        c.lead = lead;
        while (fmt[i] && std::strchr("-+ #0", fmt[i]))
            ++i;
        if (!num(fmt, &i))
            return false;
        if (fmt[i] == '.') {
            ++i;
            if (!num(fmt, &i))
                return false;
        }
        if (fmt[i] && std::strchr("hlL", fmt[i]))
            c.len = fmt[i++];
        // "*", "$", "n", "hh", "ll" and every other letter stop here.
        if (!fmt[i] || !std::strchr("cdisueEfFgG", fmt[i]))
            return false;
        c.letter = fmt[i++];
        c.end = i;
        *cv = c;
        found = true;
    }
    return found;
}
