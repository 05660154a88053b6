// Stops any compile that would round a circumference twice.
//
// A circumference is the same on every machine only if a double product is
// rounded once, to double.  Evaluated in a wider format (FLT_EVAL_METHOD 2:
// the x87 unit of 32-bit x86, the 68881 of 68k), it is rounded twice.
// circle.cpp includes this header, and round-once.cmake compiles it to find
// the flags that avoid that.
#ifndef CIRCLE_ROUND_ONCE_HPP_
#define CIRCLE_ROUND_ONCE_HPP_

#include <cfloat>

#if !(FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1)
#error \
    "double arithmetic is evaluated in extended precision (FLT_EVAL_METHOD is not 0 or 1), which rounds a circumference twice; build with flags that stop it, such as -msse2 -mfpmath=sse on x86"
#endif

#endif  // CIRCLE_ROUND_ONCE_HPP_
