#include <cstdio>

#include "tio/tiox.h"

namespace tio {

long rdline(char* line, std::size_t cap)
{
    // Everything asked so far must be on the screen before the user answers.
    std::fflush(stdout);
    long n = 0;
    int ch, prev = 0;
    while ((ch = std::getchar()) != EOF && ch != '\n') {
        if (static_cast<std::size_t>(n) < cap - 1)
            line[n] = static_cast<char>(ch);
        ++n;
        prev = ch;
    }
    // A line cut by a read error is no answer: said before anything can touch errno.
    if (ch == EOF && std::ferror(stdin))
        return -2;
    // A CR just before the line end is part of the line end (CR LF files).
    if (ch == '\n' && prev == '\r')
        --n;
    line[static_cast<std::size_t>(n) < cap - 1 ? n : cap - 1] = '\0';
    return n == 0 && ch == EOF ? -1 : n;
}

} // namespace tio
