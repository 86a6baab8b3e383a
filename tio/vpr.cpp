#include <cstdio>
#include <cstring>

#include "tio/tio.h"
#include "tio/tiox.h"

namespace tio {

using raw::fault;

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

void show(const char* label, const void* value, const char* spec)
{
    // 1. The type code (cf's own line for none), then the one check a literal
    //    spec has passed already at compile time, which leaves the format in
    //    fmt; a text must end within its 40 bytes, or it is not read at all.
    char fmt[20] = {}; // 20: 19 characters of format and the zero
    raw::onecv cv{};
    int t = cf(spec);
    if (t < 0 || raw::fmtchk(spec, t, fmt, &cv) != fault::none || (t == 1 && !ended(value, 40))) {
        refuse();
        return;
    }

    // 2. A bare floating spec gets the automatic decimals ("%.3lf" and its
    //    trailing text) in place of the widest the check made room for.
    if (t >= 8 && !std::strchr(spec, '%') &&
        (!raw::fmtof(fmt, spec, t, decs(value, spec)) || raw::fmtone(fmt, &cv) != fault::none)) {
        refuse();
        return;
    }

    // 3. Only a text that fits whole is shown. " = " goes just before it, so
    //    that a label's line takes one write less.
    char out[43];       // 43: " = " and the value text
    char* vt = out + 3; // the value text: 40 bytes, 39 characters and the zero
    const std::size_t cap = sizeof out - 3;
    int shown = put(vt, cap, fmt, t, value);
    if (shown < 0 || shown >= static_cast<int>(cap)) {
        refuse();
        return;
    }

    // 4. The rewriting stages; the format's literal texts keep their places
    //    around the number, which starts cv.lead characters in and ends
    //    cv.trail characters before the end.
    if (t >= 8 && hase(vt))
        engnot(vt, t, value, fmt, cv);
    if (t > 3)
        grpdig(vt + cv.lead, std::strlen(vt) - cv.lead - cv.trail, cap - cv.lead);

    // 5. Label, text, and the spec's line end when the text lost it.
    if (*label) {
        std::fputs(label, stdout);
        out[0] = ' ', out[1] = '=', out[2] = ' ';
    }
    std::fputs(*label ? out : vt, stdout);
    if (std::strchr(spec, '\n') && !std::strchr(vt, '\n'))
        std::putchar('\n');
}

} // namespace tio

void tio::raw::vpr(const char* label, const void* value, const char* spec)
{
    cloc l = enterc();
    show(label, value, spec);
    leavec(l);
}
