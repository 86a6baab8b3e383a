#include "tio/tiox.h"

void engnot(char*, int, const void*, const char*) {}
