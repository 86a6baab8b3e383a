// The fuzz targets' stand-ins for the terminal: a stream into a fixed buffer.
#ifndef FUZZ_SCREEN_H
#define FUZZ_SCREEN_H

#include <cstdio>

// A stream writing into buf (n bytes), unbuffered so that ftell tells at once
// how much was written.
inline FILE* screenof(char* buf, std::size_t n)
{
    FILE* f = fmemopen(buf, n, "w");
    setvbuf(f, nullptr, _IONBF, 0);
    return f;
}

#endif
