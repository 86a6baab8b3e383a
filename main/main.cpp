#include <cstdio>

#include "dialogue/dialogue.h"
#include "main/main.h"
#include "plan/plan.h"

// No arguments: the dialogue. Arguments: the planner. Either way a write
// that failed anywhere makes the status 1.
int main(int argc, char** argv)
{
    // The planner's output in a buffer that holds the whole help, given
    // before anything is written: a write that fails then fails at the flush
    // in closeout, which reports the system's reason. Fully buffered: the
    // planner asks nothing, so nothing need show before it ends.
    static char out[planbuf];
    if (argc > 1)
        std::setvbuf(stdout, out, _IOFBF, sizeof out);
    return closeout(argc > 1 ? plan(argc, argv) : knurl());
}
