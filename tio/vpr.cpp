#include <cstdio>
#include <cstring>
#include <type_traits>

#include "tio/tio.h"
#include "tio/tiox.h"

namespace tio {

using raw::fault;

// Formats the caller's variable into vt as the argument its conversion
// takes, widened from the variable's own width: an integer with its sign
// where its code's range has one (a char as a signed char on every
// platform), a float as a double. Returns the formatter's count.
static int put(char* vt, std::size_t cap, const char* fmt, int t, const void* v)
{
    const raw::typerow& row = raw::types[t];
    if (row.hands == raw::arg::text)
        return std::snprintf(vt, cap, fmt, static_cast<const char*>(v));
    std::int64_t x = 0;
    double d = 0;
    raw::bytype(static_cast<std::size_t>(t), [&](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        if constexpr (std::is_arithmetic_v<T>) {
            T y;
            std::memcpy(&y, v, sizeof y);
            if constexpr (std::is_floating_point_v<T>)
                d = y;
            else
                x = row.size == 1 && row.lo < 0 ? static_cast<signed char>(y) : static_cast<std::int64_t>(y);
        }
    });
    switch (row.hands) {
    case raw::arg::sint: return std::snprintf(vt, cap, fmt, static_cast<int>(x));
    case raw::arg::uint: return std::snprintf(vt, cap, fmt, static_cast<unsigned>(x));
    case raw::arg::slong: return std::snprintf(vt, cap, fmt, static_cast<long>(x));
    case raw::arg::ulong: return std::snprintf(vt, cap, fmt, static_cast<unsigned long>(x));
    default: return std::snprintf(vt, cap, fmt, d);
    }
}

static void refuse() { std::puts("vpr ERROR"); }

void show(const char* label, const void* value, const char* spec, std::size_t room, unsigned codes)
{
    // 1. No spec or value to read is refused as one of another type is; no
    //    label is the empty one. Then the type code (cf's own line for none),
    //    one the caller's variable is, and the one check a literal spec has
    //    passed already at compile time, which leaves the format in fmt; a
    //    text must end within its room and 40 bytes, or it is not read at
    //    all, and a number whose type is wider than its room is not read.
    if (!spec || !value) {
        refuse();
        return;
    }
    if (!label)
        label = "";
    char fmt[20] = {}; // 20: 19 characters of format and the zero
    raw::onecv cv{};
    int t = cf(spec);
    if (t < 0 || !(codes >> t & 1U) || raw::fmtchk(spec, t, fmt, &cv) != fault::none ||
        (t == 1 ? !ended(value, room < 40 ? room : 40) : room < raw::types[t].size)) {
        refuse();
        return;
    }

    // 2. A bare floating spec gets the automatic decimals ("%.3lf" and its
    //    trailing text) in place of the widest the check made room for.
    const bool floating = raw::types[t].hands == raw::arg::dbl;
    if (floating && !std::strchr(spec, '%') &&
        (!raw::fmtof(fmt, spec, t, decs(value, spec)) || raw::fmtone(fmt, &cv) != fault::none)) {
        refuse();
        return;
    }

    // 3. Only a text that fits whole is shown. " = " goes just before it,
    //    and the spec's line end after it, so that the line is one write.
    char out[44];       // 44: " = ", the value text and a line end
    char* vt = out + 3; // the value text: 40 bytes, 39 characters and the zero
    const std::size_t cap = sizeof out - 4;
    int shown = put(vt, cap, fmt, t, value);
    if (shown < 0 || shown >= static_cast<int>(cap)) {
        refuse();
        return;
    }

    // 4. The rewriting stages; the format's literal texts keep their places
    //    around the number, which starts cv.lead characters in and ends
    //    cv.trail characters before the end.
    //    An engineering mantissa takes no comma, even where it rounds up to 1000.
    const bool eng = floating && hase(vt) && engnot(vt, t, value, fmt, cv);
    if (raw::types[t].grouped && !eng)
        grpdig(vt + cv.lead, std::strlen(vt) - cv.lead - cv.trail, cap - cv.lead);

    // 5. The spec's line end when the text lost it, then label and text in
    //    one call, which holds the stream's lock for the whole line.
    if (std::strchr(spec, '\n') && !std::strchr(vt, '\n')) {
        std::size_t n = std::strlen(vt);
        vt[n] = '\n', vt[n + 1] = '\0';
    }
    if (*label) {
        out[0] = ' ', out[1] = '=', out[2] = ' ';
        std::printf("%s%s", label, out);
    } else
        std::fputs(vt, stdout);
}

} // namespace tio

void tio::raw::vpr(const char* label, const void* value, const char* spec, std::size_t room, unsigned codes)
{
    cloc l = enterc();
    show(label, value, spec, room, codes);
    leavec(l);
}
