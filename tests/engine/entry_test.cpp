#include <gtest/gtest.h>

#include <cstdint>

extern "C" int32_t IBORVIK(int32_t mode);

TEST(Entry, ModesOtherThanThreeReturnOne)
{
    for (int32_t mode : {0, 1, 2, 4, -3})
        EXPECT_EQ(IBORVIK(mode), 1) << "mode " << mode;
}
