#include <charconv>
#include <cstdint>
#include <cstring>

#include "plan/plan.h"

// The whole number of digits at s into *v; its length, 0 for none.
static std::size_t whole(const char* s, std::uint64_t* v, bool* big)
{
    std::size_t n = std::strspn(s, "0123456789");
    *big = n && std::from_chars(s, s + n, *v).ec != std::errc{};
    return n;
}

const char* rdlen(const char* s, length* l)
{
    // 1. A fraction: "A/B" or "W-A/B", all whole numbers.
    std::uint64_t w = 0, a = 0, b = 0;
    bool big = false, bigger = false;
    std::size_t i = whole(s, &a, &big);
    if (i && s[i] == '-' && std::strchr(s + i + 1, '/')) {
        w = a;
        std::size_t n = whole(s + i + 1, &a, &bigger);
        if (!n || s[i + 1 + n] != '/')
            return "is not a number";
        i += 1 + n;
    }
    double v = 0;
    bool frac = i && s[i] == '/';
    if (frac) {
        bool biggest = false;
        std::size_t n = whole(s + i + 1, &b, &biggest);
        if (!n)
            return "is not a number";
        if (big || bigger || biggest)
            return "is out of range";
        if (b == 0)
            return "divides by zero";
        v = static_cast<double>(w) + static_cast<double>(a) / static_cast<double>(b);
        i += 1 + n;
    } else {
        // 2. Else a decimal number: digits, a point, digits, an exponent.
        if (s[0] == '-' && (s[1] == '.' || (s[1] >= '0' && s[1] <= '9')))
            return "must be more than zero";
        if (!(s[0] == '.' || (s[0] >= '0' && s[0] <= '9')))
            return "is not a number";
        auto r = std::from_chars(s, s + std::strlen(s), v, std::chars_format::general);
        if (r.ec == std::errc::result_out_of_range)
            return "is out of range";
        if (r.ec != std::errc{})
            return "is not a number";
        i = static_cast<std::size_t>(r.ptr - s);
    }

    // 3. The unit, after any blanks; then nothing more.
    const char* u = s + i + std::strspn(s + i, " ");
    static const struct {
        const char* name;
        unit u;
    } units[] = {{"", none}, {"in", inch}, {"mm", mm}, {"%", pct}};
    for (const auto& k : units)
        if (std::strcmp(u, k.name) == 0) {
            *l = {v, k.u, frac};
            return nullptr;
        }
    std::size_t letters = std::strspn(u, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return *u && !u[letters] ? "has a unit knurl does not know (in or mm)" : "has text after the number";
}
