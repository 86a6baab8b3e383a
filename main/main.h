// The program's entry: the mode its arguments choose, and the check that
// every byte of the answer was written.
#ifndef MAIN_MAIN_H
#define MAIN_MAIN_H

// Flushes standard output and returns status, or 1 after "knurl: write error:
// <reason>" on standard error when any of the output could not be written.
int closeout(int status);

#endif
