#include <cstdio>
#include <cstring>

#include "tio/tio.h"
#include "tio/tiox.h"

namespace tio::raw {

// The argument the formatter is handed, and the one a conversion takes.
enum arg : unsigned char { none, anint, auint, along, aulong, adouble, atext };

// What each type code hands over: 0 and 2 widened with their sign, 3 without.
static const arg hands[10] = {anint, atext, anint, anint, anint, auint, along, aulong, adouble, adouble};

// What each conversion takes, by its length modifier and letter; nothing else is shown.
static const struct {
    const char* letters;
    char len;
    arg takes;
} convs[] = {
    {"cdi", 0, anint}, {"diu", 'h', anint}, {"u", 0, auint}, {"di", 'l', along},
    {"u", 'l', aulong}, {"eEfFgG", 0, adouble}, {"eEfFgG", 'l', adouble}, {"s", 0, atext},
};

static arg takes(const onecv& cv)
{
    for (const auto& c : convs)
        if (c.len == cv.len && std::strchr(c.letters, cv.letter))
            return c.takes;
    return none;
}

// Formats the caller's variable into vt as the argument its conversion takes,
// widened from the variable's own width. Returns the formatter's count.
static int put(char* vt, std::size_t cap, const char* fmt, int t, const void* v)
{
    switch (t) {
    case 0: return std::snprintf(vt, cap, fmt, static_cast<int>(*static_cast<const signed char*>(v)));
    case 1: return std::snprintf(vt, cap, fmt, static_cast<const char*>(v));
    case 2:
    case 4: return std::snprintf(vt, cap, fmt, static_cast<int>(*static_cast<const std::int16_t*>(v)));
    case 3: return std::snprintf(vt, cap, fmt, static_cast<int>(*static_cast<const std::uint16_t*>(v)));
    case 5: return std::snprintf(vt, cap, fmt, static_cast<unsigned>(*static_cast<const std::uint16_t*>(v)));
    case 6: return std::snprintf(vt, cap, fmt, static_cast<long>(*static_cast<const std::int32_t*>(v)));
    case 7: return std::snprintf(vt, cap, fmt, static_cast<unsigned long>(*static_cast<const std::uint32_t*>(v)));
    case 8: return std::snprintf(vt, cap, fmt, static_cast<double>(*static_cast<const float*>(v)));
    default: return std::snprintf(vt, cap, fmt, *static_cast<const double*>(v));
    }
}

static void refuse() { std::puts("vpr ERROR"); }

void vpr(const char* label, const void* value, const char* spec)
{
    // 1. The type code; a text must end within its 40 bytes, or it is not read at all.
    int t = cf(spec);
    if (t < 0 || (t == 1 && !std::memchr(value, '\0', 40))) {
        refuse();
        return;
    }

    // 2. The format: a full format as written, a bare spec behind a "%".
    //    Built by hand: these are the formatter's inputs, not its work.
    char fmt[20]; // 20: 19 characters of format and the zero
    bool full = std::strchr(spec, '%') != nullptr;
    std::size_t n = std::strlen(spec);
    if (n + !full >= sizeof fmt) {
        refuse();
        return;
    }
    fmt[0] = '%';
    std::memcpy(fmt + !full, spec, n + 1);

    // 3. A bare floating spec gets the automatic decimals: "%.3lf" and the trailing text.
    if (t >= 8 && !full) {
        const char* lp = std::strpbrk(spec, "eEfFgG");
        std::size_t tail = std::strlen(lp + 1);
        int d = ndec(value, spec); // 0 to 10
        std::size_t at = 0;
        fmt[at++] = '%', fmt[at++] = '.';
        if (d == 10)
            fmt[at++] = '1';
        fmt[at++] = static_cast<char>('0' + d % 10);
        if (t == 9)
            fmt[at++] = 'l';
        fmt[at++] = *lp;
        if (at + tail >= sizeof fmt) {
            refuse();
            return;
        }
        std::memcpy(fmt + at, lp + 1, tail + 1);
    }

    // 4. Only one conversion, taking the argument the code hands over, ever
    //    reaches the formatter, and only a text that fits whole is shown.
    onecv cv;
    if (!fmtone(fmt, &cv) || takes(cv) != hands[t]) {
        refuse();
        return;
    }
    char vt[40]; // 40: 39 characters of value text and the zero
    int shown = put(vt, sizeof vt, fmt, t, value);
    if (shown < 0 || shown >= static_cast<int>(sizeof vt)) {
        refuse();
        return;
    }

    // 5. The rewriting stages; the format's literal texts keep their places
    //    around the number, which starts cv.lead characters in and ends
    //    cv.trail characters before the end.
    if (t >= 8 && std::strpbrk(vt, "eE"))
        engnot(vt, t, value, fmt, cv);
    if (t > 3)
        grpdig(vt + cv.lead, std::strlen(vt) - cv.lead - cv.trail, sizeof vt - cv.lead);

    // 6. Label, text, and the spec's line end when the text lost it.
    if (*label) {
        std::fputs(label, stdout);
        std::fputs(" = ", stdout);
    }
    std::fputs(vt, stdout);
    if (std::strchr(spec, '\n') && !std::strchr(vt, '\n'))
        std::putchar('\n');
}

} // namespace tio::raw
