// KORVEL_ASSERT(condition): checks a documented precondition, typically that
// an index stays inside one of the fixed-size arrays. Active in debug builds
// and wherever KORVEL_ENABLE_ASSERTS is defined (the sanitizer and fuzzing
// builds); elsewhere it compiles to nothing, so it may sit in hot loops.
#pragma once

#if !defined(NDEBUG) || defined(KORVEL_ENABLE_ASSERTS)

#include <cstdio>
#include <cstdlib>

namespace korvel_assert {

[[noreturn]] inline void Fail(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, condition);
    std::abort();
}

} // namespace korvel_assert

#define KORVEL_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::korvel_assert::Fail(#condition, __FILE__, __LINE__))

#else

#define KORVEL_ASSERT(condition) static_cast<void>(0)

#endif
