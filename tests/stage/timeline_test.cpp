#include <gtest/gtest.h>

#include "stage/library.h"
#include "stage/stage.h"

TEST(Build, Links) { SUCCEED(); }
