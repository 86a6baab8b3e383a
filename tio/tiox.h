// The library's own routines behind vpr and vin; not part of its interface.
#ifndef TIO_TIOX_H
#define TIO_TIOX_H

#include <cstddef>
#include <cstdint>

#include "tio/fmtone.h"

namespace tio {

// Rewrites the value text vt (40 bytes) of the float (t 8) or double (t 9) at
// value, formatted by fmt with its conversion cv, as "-ddd.ddd E-6" between
// fmt's literal texts; zero shows as "0 E0"; infinities, NaN and a text that
// would not fit stay as they are.
void engnot(char* vt, int t, const void* value, const char* fmt, const raw::onecv& cv);

// Puts commas between the groups of three integer digits of the number that
// the n characters at s hold, after its blanks and sign; s lies in a buffer of
// cap bytes and takes either every comma or none.
void grpdig(char* s, std::size_t n, std::size_t cap);

// Reads one line of standard input into line (cap bytes: cap - 1 characters
// and the zero, the rest of a longer line consumed and dropped). Returns the
// line's full length without its line end ("\n" or "\r\n"), or -1 at end of
// input before any character.
long rdline(char* line, std::size_t cap);

// Scans a decimal integer "[ws][+-]ddd" at the start of s into *v, held to lo..hi.
// False when s does not begin with one.
bool rdint(const char* s, std::int64_t lo, std::int64_t hi, std::int64_t* v);

// Scans "[ws][+-]ddd[.ddd][e[+-]ddd]" (at least one digit before the exponent)
// at the start of s into the float (t 8) or double (t 9) at v, rounded once;
// beyond the range it reads as an infinity. False when s does not begin with one.
bool rdflt(const char* s, int t, void* v);

} // namespace tio

#endif
