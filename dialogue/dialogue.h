// The dialogue: knurl with no arguments. Three questions on standard input
// and output, the calculation, four result lines.
#ifndef DIALOGUE_DIALOGUE_H
#define DIALOGUE_DIALOGUE_H

// Bright yellow on green, screen cleared, cursor top left; only on a
// terminal, and not when NO_COLOR is set and not empty or TERM is "dumb".
void scrinit();

// The whole dialogue on standard input and output: three questions, four
// result lines. Returns the exit status: 0, or 1, 129, 131 or 132 after a
// message on standard error; 1 when standard input reports a read error.
int knurl();

#endif
