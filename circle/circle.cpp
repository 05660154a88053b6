#include "circle/circle.hpp"

#include <cfloat>

// A circumference is rounded once, to double, so that it is the same on
// every machine; evaluated in a wider format, it would be rounded twice.
// circle/CMakeLists.txt adds the flags that avoid it where it can.
#if !(FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1)
#error \
    "double arithmetic is evaluated in extended precision (FLT_EVAL_METHOD is not 0 or 1), which rounds a circumference twice; build with flags that stop it, such as -msse2 -mfpmath=sse on x86"
#endif

namespace circle {

// Constant-initialised, so no start-up code runs before it holds 1.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
constinit double Circle::radius = 1.0;

Circle::Circle(double atX, double atY) noexcept : x{atX}, y{atY} {}

double Circle::circumference() const noexcept {
  // Six decimals of pi, not std::numbers::pi: the type's contract fixes it.
  return (2 * radius) * 3.141593;  // NOLINT(modernize-use-std-numbers)
}

double Circle::getRadius() noexcept { return radius; }

void Circle::setRadius(double r) noexcept { radius = r; }

}  // namespace circle
