/* The least C program that does the dialogue's job: it asks the three
   questions, takes each answer or its default, computes in double with the
   same whole-number rule, and prints the four lines as knurl does. Nothing
   more: no typed display, no checks, no extended arithmetic. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

static double ask(const char* question, double def)
{
    char line[64]; /* 64: the answers are short; a longer line is read in parts */
    char* end;
    fputs(question, stdout);
    fflush(stdout);
    if (!fgets(line, sizeof line, stdin))
        return def;
    double v = strtod(line, &end);
    return end == line ? def : v;
}

int main(void)
{
    const double pi = 3.1415926535898;
    puts("WORKPIECE DIAMETER FOR PERFECT KNURLING\n");
    double dknurl = ask("Diameter of knurl wheel [0.625 in] ? ", 0.625);
    int nteeth = (int)ask("Number of teeth on knurl wheel [40] ? ", 40);
    double dnom = ask("Nominal diameter of workpiece [0.87 in] ? ", 0.87);
    double pitch = dknurl * pi / nteeth;
    printf("Spacing between knurl teeth = %.3f in\n", pitch);
    double q = dnom * pi / pitch, r = round(q);
    long ncrest = (long)(fabs(q - r) <= 1e-9 * fabs(r) ? r : floor(q));
    printf("Integer number of crests to make on workpiece = %ld\n", ncrest);
    printf("Required workpiece circumference = %.3f in\n", ncrest * pitch);
    printf("\nWORKPIECE DIAMETER FOR PERFECT KNURLING = %.3f in", ncrest * pitch / pi);
    return 0;
}
