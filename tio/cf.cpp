#include <cstdio>
#include <cstring>

#include "tio/tio.h"

// Letters that count, each with the mark it sets; every other character counts for nothing.
enum : unsigned { C = 1, S = 2, D = 4, U = 8, F = 16, H = 32, L = 64 };

static unsigned mark(unsigned char ch)
{
    switch (ch) {
    case 'c': return C;
    case 's': return S;
    case 'd': case 'i': return D;
    case 'u': return U;
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': return F;
    case 'h': return H;
    case 'l': case 'L': return L;
    default: return 0;
    }
}

std::int8_t cf(const char* spec)
{
    // 1. Which letters occur anywhere, in any order and number.
    unsigned m = 0;
    for (const char* p = spec; *p; ++p)
        m |= mark(static_cast<unsigned char>(*p));

    // 2. A char or a text wins over everything else.
    if (m & C)
        return 0;
    if (m & S)
        return 1;

    // 3. The base type, later letters overriding earlier ones, then its length.
    int t = -1;
    if (m & D)
        t = 4;
    if (m & U)
        t = 5;
    if (m & F)
        t = 8;
    if (m & H)
        t -= 2;
    if ((m & L) && t >= 0)
        t += t == 8 ? 1 : 2;

    if (t < 0)
        std::puts("cf ERROR");
    return static_cast<std::int8_t>(t);
}
