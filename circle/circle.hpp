// A circle whose position is its own and whose radius belongs to the type.
//
// Every circle keeps its own x and y, but there is only one radius for all
// of them: setRadius() changes it for every circle at once, those that exist
// already and those made later.  The radius is a plain unsynchronised global,
// so change it from one thread only.
#ifndef CIRCLE_CIRCLE_HPP_
#define CIRCLE_CIRCLE_HPP_

namespace circle {

struct Circle {
  Circle(double atX, double atY) noexcept;

  // Circumference from the shared radius, with pi taken as 3.141593; the
  // same for every circle at any moment.
  [[nodiscard]] double circumference() const noexcept;

  [[nodiscard]] static double getRadius() noexcept;
  // Stores r as the radius of every circle, without checking or rounding it.
  static void setRadius(double r) noexcept;

  double x;
  double y;

  // The one radius of every circle; 1 from before main() starts until the
  // first setRadius().  Shared mutable state is what this type shows.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static constinit double radius;
};

}  // namespace circle

#endif  // CIRCLE_CIRCLE_HPP_
