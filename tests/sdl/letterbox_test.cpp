#include "hosts/common/letterbox.h"

#include <gtest/gtest.h>

namespace silabeo {
namespace {

TEST(Letterbox, KeepsThePictureBetweenFourThirdsAndSixteenNinths) {
  struct Case {
    int outW, outH;
    int x, y, w, h;
  };
  const Case cases[] = {
      {1280, 720, 0, 0, 1280, 720},      // 16:9 fills
      {1024, 768, 0, 0, 1024, 768},      // 4:3 fills
      {1440, 900, 0, 0, 1440, 900},      // 16:10 lies between: fills
      {2560, 1080, 320, 0, 1920, 1080},  // ultra-wide: bars left and right
      {1280, 1024, 0, 32, 1280, 960},    // 5:4: bars above and below
      {720, 1280, 0, 370, 720, 540},     // a window stood on end
      {0, -5, 0, 0, 1, 1},               // nothing to draw on, still no division by zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.outW) + "x" + std::to_string(c.outH));
    Letterbox b(c.outW, c.outH);
    EXPECT_EQ(b.x(), c.x);
    EXPECT_EQ(b.y(), c.y);
    EXPECT_EQ(b.width(), c.w);
    EXPECT_EQ(b.height(), c.h);
    EXPECT_EQ(b.logical().width, c.w);
    EXPECT_EQ(b.logical().height, c.h);
  }
}

TEST(Letterbox, PointsInTheBarsAreOutsideOrPulledToTheEdge) {
  Letterbox b(2560, 1080);  // picture at x 320..2239
  ASSERT_TRUE(b.inside({320, 0}).has_value());
  EXPECT_EQ(*b.inside({1280, 540}), (Vec2{960, 540}));
  EXPECT_FALSE(b.inside({100, 540}).has_value());
  EXPECT_FALSE(b.inside({2240, 540}).has_value());
  EXPECT_EQ(b.clamped({100, 540}), (Vec2{0, 540}));
  EXPECT_EQ(b.clamped({5000, -30}), (Vec2{1919, 0}));
  EXPECT_EQ(b.clamped({NAN, 540}), (Vec2{0, 540}));
}

}  // namespace
}  // namespace silabeo
