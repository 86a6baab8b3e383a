// The page's one entry into the planner: the question as an argument vector,
// answered by the same plan() that knurl runs with arguments.
#include <cstdio>

#include "plan/plan.h"

// Plans for argv as "knurl ARGS" does and returns its status. Both streams
// are flushed before it returns, so the page has every byte of the answer
// and of a refusal by then, and the next question starts on empty buffers.
extern "C" int answer(int argc, char** argv)
{
    int status = plan(argc, argv);
    std::fflush(stdout);
    std::fflush(stderr);
    return status;
}
