// The checked builds (debug, sanitizer, fuzzing) turn KORVEL_ASSERT on; this
// file does so itself, whatever the build.
#define KORVEL_ENABLE_ASSERTS
#include "board/korvel_assert.h"

#include <gtest/gtest.h>

namespace {

TEST(KorvelAssertDeathTest, ABrokenPreconditionStopsTheProgramNamingIt)
{
    const int index = 100;
    KORVEL_ASSERT(index == 100);
    EXPECT_DEATH(KORVEL_ASSERT(index < 100), "assertion failed: index < 100");
}

} // namespace
