#include <cstdio>

#include <unistd.h>

#include "dialogue/dialogue.h"

void scrinit()
{
    // A redirected run gets the dialogue as plain text.
    if (!isatty(STDOUT_FILENO))
        return;
    // SGR bright yellow (93) on green (42); erase the screen in those colours; cursor home.
    std::fputs("\033[0;93;42m\033[2J\033[H", stdout);
}
