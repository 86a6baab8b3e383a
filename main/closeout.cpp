#include <cerrno>
#include <cstdio>
#include <cstring>

#include "main/main.h"

int closeout(int status)
{
    // A flush that fails now, or a write that failed before it, lost output:
    // the run cannot end as a success. The reason is the system's, when it
    // still knows it; a buffer dropped by an earlier failure leaves none.
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return status;
    int e = errno;
    if (e) {
        std::fputs("knurl: write error: ", stderr);
        std::fputs(std::strerror(e), stderr);
        std::putc('\n', stderr);
    } else
        std::fputs("knurl: write error\n", stderr);
    return 1;
}
