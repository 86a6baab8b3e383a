#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "tio/tio.h"
#include "tio/tiox.h"

namespace tio {

// One value of any type code but the text.
union val {
    char c;
    std::int16_t h;
    std::uint16_t hu;
    std::int32_t l;
    std::uint32_t lu;
    float f;
    double d;
};

// Per type code: bytes the target holds, and the range of an integer code.
static const struct {
    std::size_t size;
    std::int64_t lo, hi;
} types[10] = {
    {1, -128, 255},                 // 0 char: a code of either signedness
    {40, 0, 0},                     // 1 text: its room is the caller's
    {2, -32768, 32767},             // 2 short
    {2, 0, 65535},                  // 3 unsigned short
    {2, -32768, 32767},             // 4 int
    {2, 0, 65535},                  // 5 unsigned int
    {4, -2147483648LL, 2147483647}, // 6 long
    {4, 0, 4294967295LL},           // 7 unsigned long
    {4, 0, 0},                      // 8 float
    {8, 0, 0},                      // 9 double
};

// Stores x, already within code t's range, as code t's integer.
static void setint(val* v, int t, std::int64_t x)
{
    switch (t) {
    case 0: v->c = static_cast<char>(static_cast<unsigned char>(x)); break;
    case 2:
    case 4: v->h = static_cast<std::int16_t>(x); break;
    case 3:
    case 5: v->hu = static_cast<std::uint16_t>(x); break;
    case 6: v->l = static_cast<std::int32_t>(x); break;
    default: v->lu = static_cast<std::uint32_t>(x); break;
    }
}

// The default as code t's type: integers truncated toward zero and held to
// their range (NaN gives 0), a float rounded to nearest.
static val dflt(int t, double def)
{
    val v{};
    if (t == 8)
        v.f = static_cast<float>(def);
    else if (t == 9)
        v.d = def;
    else if (std::isnan(def))
        setint(&v, t, 0);
    else {
        // Every end of these ranges is a whole double.
        auto lo = static_cast<double>(types[t].lo), hi = static_cast<double>(types[t].hi);
        setint(&v, t, def <= lo ? types[t].lo : def >= hi ? types[t].hi : static_cast<std::int64_t>(def));
    }
    return v;
}

// The answer scanned as code t's type into *v; false when it yields nothing.
static bool scan(int t, const char* line, val* v)
{
    if (t == 0) {
        v->c = line[0];
        return line[0] != '\0';
    }
    if (t >= 8)
        return rdflt(line, t, v);
    std::int64_t x;
    if (!rdint(line, types[t].lo, types[t].hi, &x))
        return false;
    setint(v, t, x);
    return true;
}

// What a question did, from rdline's count n and whether its line yielded a value.
static status after(long n, bool scanned)
{
    return n == -2 ? status::error : n == -1 ? status::eof : scanned ? status::answered : status::defaulted;
}

status ask(const char* prompt, void* target, const char* spec, double def, const char* units, std::size_t room)
{
    // 1. The prompt and the opening bracket.
    std::printf("%s [", prompt);

    // 2. What follows the default: " in] ? ", or "] ? " without units.
    char close[10]; // 10: a blank, four characters of units, "] ? " and the zero
    int k = std::snprintf(close, sizeof close, "%s%s] ? ", *units ? " " : "", units);
    if (k >= static_cast<int>(sizeof close)) {
        std::puts("VIN ERROR");
        return status::refused;
    }

    // 3. The type code; nothing is read for a spec without one.
    int t = cf(spec);
    if (t < 0) {
        std::puts("VIN ERROR");
        return status::refused;
    }

    char line[40]; // 40: an answer of 39 characters and the zero
    // 4. A text shows itself whole, never past its room, and is replaced by an
    //    answer that holds a character; a room that cannot hold one is misuse.
    if (t == 1) {
        if (room < sizeof line) {
            std::puts("VIN ERROR");
            return status::refused;
        }
        int most = room - 1 < static_cast<std::size_t>(INT_MAX) ? static_cast<int>(room - 1) : INT_MAX;
        std::printf("%.*s] ? ", most, static_cast<const char*>(target));
        long n = rdline(line, sizeof line);
        bool ok = n > 0 && n < static_cast<long>(sizeof line) && line[0];
        if (ok)
            std::memcpy(target, line, std::strlen(line) + 1);
        return after(n, ok);
    }

    // 5. A value: the default shown as the target's type, then one answer line;
    //    a line too long to hold whole yields nothing rather than a cut number.
    val copy = dflt(t, def);
    show("", &copy, spec);
    std::printf("%s", close);
    long n = rdline(line, sizeof line);
    val got{};
    bool ok = n > 0 && n < static_cast<long>(sizeof line) && scan(t, line, &got);
    std::memcpy(target, ok ? &got : &copy, types[t].size);
    return after(n, ok);
}

} // namespace tio

tio::status tio::raw::vin(const char* prompt, void* target, const char* spec, double def, const char* units,
                          std::size_t room)
{
    cloc l = enterc();
    status s = ask(prompt, target, spec, def, units, room);
    leavec(l);
    return s;
}
