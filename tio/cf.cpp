#include <cstdio>

#include "tio/tio.h"

std::int8_t tio::cf(const char* spec)
{
    int t = spec ? raw::classify(spec) : -1; // no spec names no type
    if (t < 0)
        std::puts("cf ERROR");
    return static_cast<std::int8_t>(t);
}
