#include <cstdlib>

#include "calc/calc.h"

// One pass of the dialogue; exit writes out what is still pending.
int main() { std::exit(knurl()); }
