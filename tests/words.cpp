// The planner's own words, one a line, as its tables hold them, for
// weblabels.sh: "labels" gives each kind of line's label; "reasons" each
// refusal's words up to their first mark or named limit.
#include <cstdio>
#include <cstring>

#include "plan/kinds.h"
#include "plan/plan.h"
#include "plan/refusal.h"
#include "plan/show.h"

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
        // err::manyfields is the last code: errors.cpp checks its table ends there.
        for (int e = 1; e <= static_cast<int>(err::manyfields); ++e) {
            const err c = static_cast<err>(e);
            const char* w = why(c);
            std::size_t n = 0;
            while (w[n] && w[n] != '{' && !markname(c, w[n]))
                ++n;
            // Fewer than 12 characters before a mark ("needs #", "would pass
            // {most}") are anyone's words, not the planner's own.
            while (n && w[n - 1] == ' ')
                --n;
            if (n >= 12)
                std::printf("%.*s\n", static_cast<int>(n), w);
        }
        return 0;
    }
    std::fputs("usage: plan_words labels|reasons\n", stderr);
    return 2;
}
