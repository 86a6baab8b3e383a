#include "dialogue/dialogue.h"
#include "main/main.h"
#include "plan/plan.h"

// No arguments: the dialogue. Arguments: the planner. Either way a write
// that failed anywhere makes the status 1.
int main(int argc, char** argv) { return closeout(argc > 1 ? plan(argc, argv) : knurl()); }
