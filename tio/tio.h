// tio: typed console I/O. Ask for and show one value whose type a
// printf-style conversion spec names, on standard input and output.
//
// A spec is a bare conversion without its "%" ("lf", "d", "hu", "lf mm")
// or a full format holding a "%" ("%8.2lf in"). Its type code comes from
// which letters occur anywhere in it:
//
//   code  caller's variable   letters        code  caller's variable   letters
//    0    char                c               5    std::uint16_t       u
//    1    char[40] text       s (no c)        6    std::int32_t        d or i, l or L
//    2    std::int16_t        d or i, h       7    std::uint32_t       u, l or L
//    3    std::uint16_t       u, h            8    float               e E f F g G
//    4    std::int16_t        d or i          9    double              e E f F g G, l or L
//
// Misuse is reported by one line on standard output naming the routine
// ("cf ERROR", "vpr ERROR", "VIN ERROR"); the routine then does nothing else.
// No routine keeps state between calls or takes memory from the heap.
#ifndef TIO_TIO_H
#define TIO_TIO_H

#include <cstdint>

// Type code of spec, 0 to 9; negative (-1, or -3 with an "h") after writing "cf ERROR".
std::int8_t cf(const char* spec);

// Fewest decimals, 0 to 9, at which *value printed under spec's first letter
// of "eEfFgG" reads back within 1e-9; 10 when none does. value is a float when
// spec is code 8, else a double. Writes nothing.
int ndec(const void* value, const char* spec);

// Writes label and " = " (when label is not empty), then *value shown under
// spec: a bare float spec gets ndec's decimals, exponent forms become
// engineering notation ("12.345678 E3"), codes 4 to 9 get commas
// ("1,234,567.891"). A spec whose format (19 characters at most) is not
// exactly one conversion taking the argument its code hands over (int for
// codes 0 and 2 to 4, unsigned 5, long 6, unsigned long 7, double 8 and 9,
// the text 1), or a text over 39 characters, gives "vpr ERROR".
void vpr(const char* label, const void* value, const char* spec);

// Asks "prompt [default units] ? ", reads one line, stores what it yields in
// *target, else the default (for code 1 the target's own text, 40 bytes).
// Lines over 39 characters yield nothing; units hold at most 4 characters.
void vin(const char* prompt, void* target, const char* spec, double def, const char* units);

#endif
