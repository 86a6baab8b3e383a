#include <tio/tio.h>

void showlength(double length);

int main()
{
    double length;
    tio::vin("Length", &length, "lf", 1234.5, "mm");
    showlength(length);
}
