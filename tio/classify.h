// The type code of a spec, from which letters occur anywhere in it; constant
// so that a literal spec is classified while its caller compiles.
#ifndef TIO_CLASSIFY_H
#define TIO_CLASSIFY_H

namespace tio::raw {

// Letters that count, each with the mark it sets; every other byte sets none.
enum : unsigned { mc = 1, ms = 2, md = 4, mu = 8, mf = 16, mh = 32, ml = 64 };

constexpr unsigned mark(char ch)
{
    switch (ch) {
    case 'c': return mc;
    case 's': return ms;
    case 'd': case 'i': return md;
    case 'u': return mu;
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': return mf;
    case 'h': return mh;
    case 'l': case 'L': return ml;
    default: return 0;
    }
}

// The code the marks give: a char or a text wins; then the base type, later
// letters of the list overriding earlier ones, then its length.
constexpr int codeof(unsigned m)
{
    if (m & mc)
        return 0;
    if (m & ms)
        return 1;
    int t = m & mf ? 8 : m & mu ? 5 : m & md ? 4 : -1;
    if (m & mh)
        t -= 2;
    if ((m & ml) && t >= 0)
        t += t == 8 ? 1 : 2;
    return t;
}

// The type code of spec, as cf gives it, without a word written.
constexpr int classify(const char* spec)
{
    unsigned m = 0;
    for (; *spec; ++spec)
        m |= mark(*spec);
    return codeof(m);
}

} // namespace tio::raw

#endif
