#include <gtest/gtest.h>
#include "tio/tio.h"
TEST(x, y) { EXPECT_EQ(cf("lf"), 9); }
