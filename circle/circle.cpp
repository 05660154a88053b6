#include "circle/circle.hpp"

#include "circle/round_once.hpp"  // IWYU pragma: keep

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
