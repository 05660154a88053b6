#include "circle/circle.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ios>
#include <ostream>

namespace circle {
namespace {

// The radius is one global value; every test that may change it puts it
// back, so that no test depends on the order in which tests run.
class SharedRadiusTest : public testing::Test {
 protected:
  void SetUp() override { saved_ = Circle::getRadius(); }
  void TearDown() override { Circle::setRadius(saved_); }

 private:
  double saved_ = 0;
};

TEST_F(SharedRadiusTest, IsOneBeforeAnyChange) {
  EXPECT_EQ(Circle::radius, 1.0);
  EXPECT_EQ(Circle::getRadius(), 1.0);
}

TEST_F(SharedRadiusTest, ConstructionLeavesItAlone) {
  Circle::setRadius(7.5);
  const Circle a(0, 0);
  const Circle b(-3, 1e300);
  EXPECT_EQ(Circle::radius, 7.5);
}

TEST_F(SharedRadiusTest, ChangeReachesCirclesMadeBeforeAndAfter) {
  const Circle before(2, 4);
  Circle::setRadius(12);
  const Circle after(-1, 8);

  EXPECT_EQ(Circle::radius, 12.0);
  EXPECT_EQ(Circle::getRadius(), 12.0);
  EXPECT_EQ(before.circumference(), (2 * 12.0) * 3.141593);
  EXPECT_EQ(after.circumference(), before.circumference());
}

TEST(CoordinatesTest, BelongToEachCircle) {
  const Circle a(2, 4);
  const Circle b(-1.5, 0.25);
  Circle copy = a;
  copy.x = 9;

  EXPECT_EQ(a.x, 2.0);
  EXPECT_EQ(a.y, 4.0);
  EXPECT_EQ(b.x, -1.5);
  EXPECT_EQ(b.y, 0.25);
  EXPECT_EQ(copy.y, 4.0);
}

class CircumferenceTest : public SharedRadiusTest,
                          public testing::WithParamInterface<double> {};

// Compared exactly with the same expression, so any other value of pi
// (std::numbers::pi, say) fails for every radius but 0.
TEST_P(CircumferenceTest, UsesSharedRadiusAndSixDecimalPi) {
  const double r = GetParam();
  Circle::setRadius(r);
  const Circle origin(0, 0);
  const Circle elsewhere(-5, 7.5);

  EXPECT_EQ(origin.circumference(), (2 * r) * 3.141593);
  EXPECT_EQ(elsewhere.circumference(), origin.circumference());
}

INSTANTIATE_TEST_SUITE_P(Radii, CircumferenceTest,
                         testing::Values(1.0, 12.0, -3.0, 0.0));

// A radius and its circumference: the product (2 * radius) * 3.141593,
// rounded once to the nearest double.  Each was worked out exactly, in
// Python, as float(2 * Fraction(radius) * Fraction(3.141593)).
struct Case {
  double radius;
  double circumference;
};

// Prints a case as its radius, which also names its test in CTest.
void PrintTo(const Case& c, std::ostream* os) {
  *os << std::hexfloat << c.radius;
}

// On 68k, as qemu runs it, fdmul rounds to double's 53 bits within the FPU's
// wider exponent range, and storing a subnormal result rounds it again.
#if defined(__m68k__)
constexpr bool kSubnormalProductRoundsTwice = true;
#else
constexpr bool kSubnormalProductRoundsTwice = false;
#endif

class CircumferenceRoundingTest : public SharedRadiusTest,
                                  public testing::WithParamInterface<Case> {};

TEST_P(CircumferenceRoundingTest, RoundsOnceToDouble) {
  const Case expected = GetParam();
  if (kSubnormalProductRoundsTwice &&
      std::fpclassify(expected.circumference) == FP_SUBNORMAL) {
    GTEST_SKIP() << "this machine rounds a subnormal product twice";
  }
  Circle::setRadius(expected.radius);
  const double c = Circle(0, 0).circumference();
  EXPECT_EQ(c, expected.circumference)
      << "radius " << std::hexfloat << expected.radius << " gave " << c
      << ", not " << expected.circumference
      << ": unless (2 * radius) * 3.141593 has changed, the product was "
         "not rounded once to double but twice, most likely in extended "
         "precision first";
}

// Each product lies so near a halfway point between two doubles that
// rounding it twice gives the double next to the right one: first to 64
// bits, as the x87 unit and the 68881 FPU do, for the first four; first to
// 53 bits with a wider exponent, as fdmul does under qemu, for the last two,
// whose circumference is subnormal.
INSTANTIATE_TEST_SUITE_P(
    NearHalfway, CircumferenceRoundingTest,
    testing::Values(Case{0x1.211b1d92b7fep+0, 0x1.c62066b6591f1p+2},
                    Case{0x1.22d3e739cf83cp+6, 0x1.c8d4c9fc44493p+8},
                    Case{0x1.840211a260a59p-3, 0x1.30bda98ac6f49p+0},
                    Case{-0x1.f99657d1f7103p+12, -0x1.8d165d6bd1f89p+15},
                    Case{0x0.0c53ea3c31984p-1022, 0x0.4d753369503c7p-1022},
                    Case{0x0.0f681c6f1c1bcp-1022, 0x0.60cd955da240dp-1022}));

}  // namespace
}  // namespace circle
