#include <cstdio>

#include <tio/tio.h>

int main()
{
    double length;
    vin("Length", &length, "lf", 1234.5, "mm");
    vpr("Length", &length, "le mm\n");
}
