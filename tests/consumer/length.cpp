#include <tio/tio.h>

// Shows a length in engineering notation; tio lives inside this shared library.
void showlength(double length) { tio::vpr("Length", &length, "le mm\n"); }
