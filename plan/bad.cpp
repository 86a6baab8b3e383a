#include <cstdio>
#include <cstring>

#include "plan/planx.h"

namespace planner {

// Copies text for a message: at most 40 characters, a byte that would not
// print as itself (a control, an escape, a byte of UTF-8) as "?".
void quote(char* q, std::size_t cap, const char* text)
{
    std::size_t n = 0;
    for (; n < 40 && n + 4 < cap && text[n]; ++n) {
        auto ch = static_cast<unsigned char>(text[n]);
        q[n] = ch >= 0x20 && ch < 0x7F ? static_cast<char>(ch) : '?';
    }
    if (text[n] && n + 4 <= cap)
        std::memcpy(q + n, "...", 3), n += 3;
    q[n] = '\0';
}

// One line on standard error, "knurl: what 'text': why", then the hint.
int bad(const char* what, const char* text, const char* why)
{
    std::fputs("knurl: ", stderr);
    std::fputs(what, stderr);
    if (text) {
        char q[48]; // 48: 40 characters, "..." and the zero
        quote(q, sizeof q, text);
        std::fprintf(stderr, " '%s'", q);
    }
    if (why)
        std::fprintf(stderr, ": %s", why);
    std::fputs("\nTry 'knurl --help' for more information.\n", stderr);
    return 2;
}

// The same, for a step that answers whether it went well.
bool refuse(const char* what, const char* text, const char* why)
{
    bad(what, text, why);
    return false;
}

} // namespace planner
