// The glide that panels use: reaches home, never passes it, slower with a longer smoothing time.
#include <gtest/gtest.h>

#include "engine/smooth_damp.h"

using namespace silabeo;

namespace {

// Steps of 0.02 s until within 1e-3 of the target; checks no step passes it.
int stepsToArrive(Vec3 from, Vec3 to, float smoothTime) {
  Vec3 v{}, p = from;
  for (int i = 1; i < 10000; ++i) {
    p = smoothDamp(p, to, v, smoothTime, 0.02f);
    EXPECT_GE((p.x - to.x) * (from.x - to.x), -1e-6f) << "passed the target at step " << i;
    if (distance(p, to) < 1e-3f) return i;
  }
  return -1;
}

TEST(SmoothDamp, ArrivesWithoutPassingAndSlowerWhenSmoother) {
  int quick = stepsToArrive({300, 0, 0}, {0, 0, 0}, 0.25f);
  int slow = stepsToArrive({300, 0, 0}, {0, 0, 0}, 1.0f);
  ASSERT_GT(quick, 0);
  ASSERT_GT(slow, 0);
  EXPECT_LT(quick, slow);
  EXPECT_GT(stepsToArrive({-50, 20, 0}, {10, 5, 0}, 0.5f), 0);
}

TEST(SmoothDamp, AtTheTargetNothingMoves) {
  Vec3 v{};
  Vec3 p = smoothDamp({3, 4, 0}, {3, 4, 0}, v, 0.5f, 0.02f);
  EXPECT_EQ(p, (Vec3{3, 4, 0}));
  EXPECT_EQ(v, (Vec3{}));
}

TEST(SmoothDamp, ALeftoverVelocityStillEndsAtTheTarget) {
  Vec3 v{-2000, 0, 0};  // flung away from home
  Vec3 p{10, 0, 0};
  for (int i = 0; i < 2000; ++i) p = smoothDamp(p, {0, 0, 0}, v, 0.5f, 0.02f);
  EXPECT_NEAR(p.x, 0, 1e-3);
}

}  // namespace
