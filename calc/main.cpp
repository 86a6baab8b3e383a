#include "calc/calc.h"

// One pass of the dialogue; a write that failed anywhere makes the status 1.
int main() { return closeout(knurl()); }
