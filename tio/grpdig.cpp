#include "tio/tiox.h"

void grpdig(char*, std::size_t) {}
