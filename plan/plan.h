// The planner: knurl with arguments. It reads no standard input and writes
// no terminal sequences; it shares the calculation with the dialogue.
#ifndef PLAN_PLAN_H
#define PLAN_PLAN_H

// The unit a length was given in; none for a bare number.
enum unit { none, inch, mm, pct };

// A number read from an argument: its value, its unit, and whether it was
// written as a fraction.
struct length {
    double v;
    unit u;
    bool frac;
};

// Reads "0.8mm", "0.625in", "16 MM", "0.75 inches", "3/4\"", "5%", "5/8",
// "1-1/4in" or a bare number: a decimal number, or a fraction of whole
// numbers, then blanks and a unit in any case (in, inch, inches, ", mm, %)
// or nothing. Returns null after filling *l, or why s is not such a length.
const char* rdlen(const char* s, length* l);

// Plans for the blank that argv names and writes the answer. Returns the
// exit status: 0, or 2 after one line and a hint on standard error.
int plan(int argc, char** argv);

#endif
