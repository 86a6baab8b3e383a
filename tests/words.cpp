// The planner's own words, one a line, as its tables hold them, for
// weblabels.sh: "labels" gives each kind of line's label; "reasons" each
// refusal's words up to their first mark.
#include <cstdio>
#include <cstring>

#include "plan/plan.h"
#include "plan/planx.h"

using namespace planner;

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "labels") == 0) {
        for (std::size_t k = 0; k < nkeys; ++k)
            if (const char* label = nameof(static_cast<key>(k)).label; *label)
                std::printf("%s\n", label);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "reasons") == 0) {
        // err::nofile is the last code: errors.cpp checks its table ends there.
        for (int e = 1; e <= static_cast<int>(err::nofile); ++e) {
            const err c = static_cast<err>(e);
            const char* w = why(c);
            std::size_t n = 0;
            while (w[n] && !markname(c, w[n]))
                ++n;
            // One word alone before a mark ("needs #") is no one's own words.
            const char* space = static_cast<const char*>(std::memchr(w, ' ', n));
            if (space && space + 1 < w + n)
                std::printf("%.*s\n", static_cast<int>(n), w);
        }
        return 0;
    }
    std::fputs("usage: plan_words labels|reasons\n", stderr);
    return 2;
}
