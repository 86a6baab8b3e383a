#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "tio/tio.h"
#include "tio/tiox.h"

namespace tio {

using raw::reads;
using raw::types;

// One value of any type code but the text, as its bytes: 8, a double's.
struct val {
    alignas(8) unsigned char b[8];
};

// Stores x, already within code t's range, as code t's integer; a float or
// double is stored as x rounded to nearest.
template <class X>
static void store(val* v, int t, X x)
{
    raw::bytype(static_cast<std::size_t>(t), [&](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        if constexpr (std::is_arithmetic_v<T>) {
            auto y = static_cast<T>(x); // a char above 127 wraps to its code, as C++20 defines
            std::memcpy(v->b, &y, sizeof y);
        }
    });
}

// The default as code t's type: integers truncated toward zero and held to
// their range (NaN gives 0), a float rounded to nearest.
static val dflt(int t, double def)
{
    val v{};
    if (types[t].how == reads::floating)
        store(&v, t, def);
    else if (std::isnan(def))
        store(&v, t, std::int64_t{0});
    else {
        // Every end of these ranges is a whole double.
        auto lo = static_cast<double>(types[t].lo), hi = static_cast<double>(types[t].hi);
        store(&v, t, def <= lo ? types[t].lo : def >= hi ? types[t].hi : static_cast<std::int64_t>(def));
    }
    return v;
}

// True when s holds nothing but white space.
static bool blank(const char* s)
{
    for (; *s; ++s)
        if (!(*s == ' ' || (*s >= '\t' && *s <= '\r')))
            return false;
    return true;
}

// The answer of n characters in line scanned as code t's type into *v, and
// what it yielded: answered, clamped, outofrange, partial, or defaulted for
// nothing. Past the number only white space may follow, and no NUL byte.
static status scan(int t, const char* line, long n, val* v)
{
    const char* end = line + 1; // a char is the first character
    bool changed = false;
    if (types[t].how == reads::first) {
        v->b[0] = static_cast<unsigned char>(line[0]);
        if (!line[0])
            return status::defaulted;
    } else if (types[t].how == reads::floating) {
        end = rdflt(line, t, v->b, &changed);
    } else {
        std::int64_t x;
        end = rdint(line, types[t].lo, types[t].hi, &x, &changed);
        if (end)
            store(v, t, x);
    }
    if (!end)
        return status::defaulted;
    if (changed)
        return types[t].how == reads::floating ? status::outofrange : status::clamped;
    bool whole = types[t].how == reads::first ? n == 1 : blank(end) && static_cast<long>(std::strlen(line)) == n;
    return whole ? status::answered : status::partial;
}

// What a question did, from rdline's count n for a line of cap bytes, when no value was scanned.
static status unread(long n, std::size_t cap)
{
    return n == -2                         ? status::error
           : n == -1                       ? status::eof
           : n >= static_cast<long>(cap)   ? status::toolong
                                           : status::defaulted;
}

status ask(const char* prompt, void* target, const char* spec, double def, const char* units, std::size_t room,
           unsigned codes)
{
    // 1. The prompt and the opening bracket; no prompt is the empty one.
    std::printf("%s [", prompt ? prompt : "");

    // 2. What follows the default: " in] ? ", or "] ? " without units. No
    //    target, spec or units is refused as a spec of another type is.
    if (!target || !spec || !units) {
        std::puts("VIN ERROR");
        return status::refused;
    }
    char close[10]; // 10: a blank, four characters of units, "] ? " and the zero
    int k = std::snprintf(close, sizeof close, "%s%s] ? ", *units ? " " : "", units);
    if (k >= static_cast<int>(sizeof close)) {
        std::puts("VIN ERROR");
        return status::refused;
    }

    // 3. The type code, one the caller's variable is; nothing is read for a
    //    spec without one, or of another type than the target's.
    int t = cf(spec);
    if (t < 0 || !(codes >> t & 1U)) {
        std::puts("VIN ERROR");
        return status::refused;
    }

    char line[40]; // 40: an answer of 39 characters and the zero
    // 4. A text shows itself whole, never past its room, and is replaced by an
    //    answer that holds a character; a room that cannot hold one is misuse.
    if (types[t].how == reads::line) {
        if (room < sizeof line) {
            std::puts("VIN ERROR");
            return status::refused;
        }
        int most = room - 1 < static_cast<std::size_t>(INT_MAX) ? static_cast<int>(room - 1) : INT_MAX;
        std::printf("%.*s] ? ", most, static_cast<const char*>(target));
        long n = rdline(line, sizeof line);
        if (n <= 0 || n >= static_cast<long>(sizeof line) || !line[0])
            return unread(n, sizeof line);
        std::memcpy(target, line, std::strlen(line) + 1);
        return static_cast<long>(std::strlen(line)) == n ? status::answered : status::partial;
    }

    // 5. A value: the default shown as the target's type, then one answer line;
    //    a line too long to hold whole yields nothing rather than a cut number.
    val copy = dflt(t, def);
    show("", copy.b, spec, sizeof copy.b, raw::every);
    std::printf("%s", close);
    long n = rdline(line, sizeof line);
    val got{};
    status s = n > 0 && n < static_cast<long>(sizeof line) ? scan(t, line, n, &got) : unread(n, sizeof line);
    bool ok = s == status::answered || s == status::clamped || s == status::outofrange || s == status::partial;
    std::memcpy(target, ok ? got.b : copy.b, types[t].size);
    return s;
}

} // namespace tio

tio::status tio::raw::vin(const char* prompt, void* target, const char* spec, double def, const char* units,
                          std::size_t room, unsigned codes)
{
    cloc l = enterc();
    status s = ask(prompt, target, spec, def, units, room, codes);
    leavec(l, s == status::error);
    return s;
}
