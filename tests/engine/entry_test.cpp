/*
 * Calls IBORVIK with modes other than the run mode, including a negative one; each must return
 * kStatusNotRun.
 */
#include "borvik_engine.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Entry, ModesOtherThanThreeReturnOne)
{
    for (int32_t mode : {0, 1, 2, 4, -3})
        EXPECT_EQ(IBORVIK(mode), engine::kStatusNotRun) << "mode " << mode;
}
