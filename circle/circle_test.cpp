#include "circle/circle.hpp"

#include <gtest/gtest.h>

#include <ios>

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

using CircumferenceRoundingTest = SharedRadiusTest;

// The product is rounded once, to double, on every machine.  This one lies
// so near a halfway point that rounding it first to the 64 bits of x87's
// extended precision, then to double, gives the next double up.
TEST_F(CircumferenceRoundingTest, RoundsOnceToDouble) {
  Circle::setRadius(0x1.211b1d92b7fep+0);
  const double c = Circle(0, 0).circumference();
  EXPECT_EQ(c, 0x1.c62066b6591f1p+2) << "got " << std::hexfloat << c;
}

}  // namespace
}  // namespace circle
