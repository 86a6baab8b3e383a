/* The least C program that does the long answer's job, for
   "--tpi N --range MIN:MAX" in inches: the spacing, then every tracking
   diameter from MIN to MAX with its crests, printed as knurl prints them.
   The arithmetic in long double, the counts grouped by hand; no option
   parsing beyond that, no checks, no other cases. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

/* "9,896": a count with commas between its groups of three digits. */
static void count(long k)
{
    if (k >= 1000)
        printf("%ld,%03ld crests\n", k / 1000, k % 1000);
    else
        printf("%ld crest%s\n", k, k == 1 ? "" : "s");
}

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    const long double pi = 3.1415926535898;
    char* colon;
    double lo = strtod(argv[4], &colon), hi = strtod(colon + 1, NULL);
    double p = (double)(1.0L / strtod(argv[2], NULL));
    printf("Tooth spacing = %.4f in\n", p);
    long from = (long)ceil((double)(lo * pi / p)), to = (long)floor((double)(hi * pi / p));
    for (long k = from; k <= to; ++k) {
        printf("%.4f in, ", (double)(k * (long double)p / pi));
        count(k);
    }
    return 0;
}
