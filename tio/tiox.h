// The library's own routines behind vpr and vin; not part of its interface.
#ifndef TIO_TIOX_H
#define TIO_TIOX_H

#include <cerrno>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <locale.h>

#include "tio/tio.h"

namespace tio {

// The C locale for the life of one call, so that every number is read and
// written with "." whatever locale the caller set: enterc enters it, leavec
// gives the caller its locale back, and its errno, which the call may have
// changed on its way (the C library's conversions set ERANGE on a
// subnormal) or, when keep, errno as the call left it (a read error's).
// Asked of the C library on each call, so nothing outlives it: glibc hands
// back its built-in C locale without allocating (about 90 instructions for
// the pair). Should that fail, the call goes on in the caller's locale.
// Plain calls rather than a destructor, so that no unwinding code needs the
// C++ runtime.
struct cloc {
    locale_t c, old;
    int err;
};

inline cloc enterc()
{
    int e = errno;
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return {c, c ? uselocale(c) : static_cast<locale_t>(nullptr), e};
}

inline void leavec(cloc l, bool keep = false)
{
    int e = keep ? errno : l.err;
    if (l.c) {
        uselocale(l.old);
        freelocale(l.c);
    }
    errno = e;
}

// strpbrk and memchr as loops of our own: each libc function the program
// calls costs its start a symbol binding (about 640 instructions), more than
// these searches of a spec or of at most 40 bytes ever do.
// The first character of s that is one of set, or null.
inline const char* first(const char* s, const char* set)
{
    for (; *s; ++s)
        if (raw::oneof(set, *s))
            return s;
    return nullptr;
}

// True when s holds an "e" or an "E": they differ in the bit 0x20 alone, and
// no other byte becomes an "e" with it set.
inline bool hase(const char* s)
{
    for (; *s; ++s)
        if ((*s | 0x20) == 'e')
            return true;
    return false;
}

// True when a zero lies within the n bytes at s.
inline bool ended(const void* s, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (static_cast<const char*>(s)[i] == '\0')
            return true;
    return false;
}

// vpr, ndec and vin in whatever locale the call runs in (their callers enter
// the C one). decs takes the shortcut below unless told not to (quick false),
// so that a test can hold the two to the same answers.
void show(const char* label, const void* value, const char* spec, std::size_t room, unsigned codes);
int decs(const void* value, const char* spec, bool quick = true);
status ask(const char* prompt, void* target, const char* spec, double def, const char* units, std::size_t room,
           unsigned codes);

// 1 where long double is the x87's 64-bit-significand format, and decs spares
// the formatter the fixed-point precisions a double cannot pass (a test
// compares it with the formatter's answers there); 0 elsewhere.
#if LDBL_MANT_DIG == 64
#define TIO_QUICK_NDEC 1
#else
#define TIO_QUICK_NDEC 0
#endif

// Rewrites the value text vt (40 bytes) of the float (t 8) or double (t 9) at
// value, formatted by fmt with its conversion cv, as "-ddd.ddd E-6" between
// fmt's literal texts; zero shows as "0 E0"; infinities, NaN and a text that
// would not fit stay as they are. True when it rewrote vt.
bool engnot(char* vt, int t, const void* value, const char* fmt, const raw::onecv& cv);

// Puts commas between the groups of three integer digits of the number that
// the n characters at s hold, after its blanks and sign; s lies in a buffer of
// cap bytes and takes either every comma or none.
void grpdig(char* s, std::size_t n, std::size_t cap);

// Reads one line of standard input into line (cap bytes: cap - 1 characters
// and the zero, the rest of a longer line consumed and dropped). Returns the
// line's full length without its line end ("\n" or "\r\n"), -1 at end of
// input before any character, or -2 when a read error ended the line (errno
// as the read left it).
long rdline(char* line, std::size_t cap);

// Scans a decimal integer "[ws][+-]ddd" at the start of s into *v, held to
// lo..hi (*held true when it had to be). Returns the end of the number, or
// null when s does not begin with one.
const char* rdint(const char* s, std::int64_t lo, std::int64_t hi, std::int64_t* v, bool* held);

// Scans "[ws][+-]ddd[.ddd][e[+-]ddd]" (at least one digit before the exponent)
// at the start of s into the float (t 8) or double (t 9) at v, rounded once;
// beyond the range it reads as an infinity, below it as zero (*out true for
// both). Returns the end of the number, or null when s does not begin with one.
const char* rdflt(const char* s, int t, void* v, bool* out);

} // namespace tio

#endif
