// Slide-in panels: on activation a panel jumps to its offset, waits its delay the first
// time only, and glides home on the fixed steps without ever passing it.
#include <gtest/gtest.h>

#include <cmath>

#include "hosts/headless/driver.h"
#include "shell/appear.h"

namespace silabeo {
namespace {

// What the test gives one panel: its resting place, the offset it jumps to on activation, and the
// two timings that are copied into its component.
struct Slide {
  Vec2 home;
  Vec2 distance;
  float delay;
  float smoothTime;
};

class Appear : public ::testing::Test {
 protected:
  // The slides are copied into both lambdas, so the scene builder does not depend on the caller's
  // vector, which is a temporary in calls such as open({s}).
  void open(const std::vector<Slide>& slides) {
    d = std::make_unique<Driver>([slides](App& app) {
      app.registerScene("paneles", [slides](App& a) {
        for (std::size_t i = 0; i < slides.size(); ++i) {
          GameObject& o = a.create("panel" + std::to_string(i));
          o.addLayout().anchoredPosition = slides[i].home;
          appear& c = o.addComponent<appear>();
          c.distance = slides[i].distance;
          c.delay = slides[i].delay;
          c.smoothTime = slides[i].smoothTime;
        }
      });
    });
    d->start("paneles");
  }
  GameObject& panel(std::size_t i) { return d->get("panel" + std::to_string(i)); }
  Vec2 at(std::size_t i) { return panel(i).layout()->anchoredPosition; }
  // Straight-line distance still to go, over both axes at once: the panel with offset (-400, 250)
  // starts at about 471.7.
  float left(std::size_t i, const Slide& s) {
    Vec2 p = at(i);
    return std::hypot(p.x - s.home.x, p.y - s.home.y);
  }
  // Whether the panel is on the offset's side of home (or on it), on both axes.
  static bool notPast(Vec2 p, const Slide& s) {
    // The sign of the offset picks the side to check, with 1e-4 allowed for rounding. An offset of
    // zero takes the first branch: for (0, -700) around (0, 0), x must stay at or above -0.0001
    // and y at or below 0.0001.
    auto side = [](float pos, float home, float offset) { return offset >= 0 ? pos >= home - 1e-4f : pos <= home + 1e-4f; };
    return side(p.x, s.home.x, s.distance.x) && side(p.y, s.home.y, s.distance.y);
  }
  bool home(std::size_t i, const Slide& s) { return left(i, s) < 0.01f; }
  std::unique_ptr<Driver> d;
};

TEST_F(Appear, TheFirstActivationWaitsItsDelayThenGlidesHomeWithoutPassingIt) {
  const std::vector<Slide> slides = {
      {{0, 0}, {0, -700}, 1.0f, 0.5f},
      {{300, -100}, {-400, 250}, 0.3f, 0.25f},
      {{-50, 40}, {2000, 0}, 0.0f, 0.1f},
  };
  open(slides);
  for (std::size_t i = 0; i < slides.size(); ++i) {
    SCOPED_TRACE(i);
    const Slide& s = slides[i];
    EXPECT_EQ(at(i), s.home + s.distance) << "it shows up at the offset";
  }
  // A huge start value lets the first frame pass the "never moving away" check, as there is no
  // earlier distance to compare with.
  std::vector<float> last(slides.size(), 1e9f);
  for (int frame = 0; frame < 5 * 60; ++frame) {
    d->frame();
    for (std::size_t i = 0; i < slides.size(); ++i) {
      SCOPED_TRACE(i);
      const Slide& s = slides[i];
      float now = left(i, s);
      // The margin of 0.02 s is a little more than one frame at 60 per second, so the check stops
      // before the frame in which the wait may end. With a delay of 1.0 it covers times below
      // 0.98; with a delay of 0 it does not apply.
      if (d->time() < s.delay - 0.02f) {
        EXPECT_EQ(at(i), s.home + s.distance) << "still waiting at " << d->time();
      }
      EXPECT_TRUE(notPast(at(i), s)) << "at " << d->time();
      EXPECT_LE(now, last[i] + 1e-3f) << "never moving away from home";
      last[i] = now;
    }
  }
  for (std::size_t i = 0; i < slides.size(); ++i) EXPECT_TRUE(home(i, slides[i])) << "settled at home";
}

TEST_F(Appear, ADistanceOfZeroNeverMovesThePanel) {
  open({{{120, -80}, {0, 0}, 0.2f, 0.5f}});
  for (int frame = 0; frame < 120; ++frame) {
    EXPECT_EQ(at(0), (Vec2{120, -80}));
    d->frame();
  }
  GameObject& p = panel(0);
  // Switching off and on is a new activation, which jumps to home plus offset; with a zero offset
  // that sum is home itself.
  p.setActive(false);
  p.setActive(true);
  EXPECT_EQ(at(0), (Vec2{120, -80}));
}

TEST_F(Appear, LaterActivationsGlideAtOnceWithoutTheDelay) {
  Slide s{{0, 0}, {0, -500}, 1.5f, 0.3f};
  open({s});
  // Must outlast the first delay: 1.5 s of waiting leaves 3.5 s to glide home.
  d->advance(5);
  ASSERT_TRUE(home(0, s));
  GameObject& p = panel(0);
  p.setActive(false);
  d->advance(1);
  p.setActive(true);
  EXPECT_EQ(at(0), s.home + s.distance);
  // A panel that waited again would still be 500 away here; being under 450 means it has covered
  // more than 50 in a tenth of a second.
  d->advance(0.1f);
  EXPECT_LT(left(0, s), 450.0f) << "moving already, long before the delay";
  d->advance(3);
  EXPECT_TRUE(home(0, s));
}

TEST_F(Appear, ALargerSmoothTimeGlidesMoreSlowly) {
  Slide quick{{0, 0}, {0, -600}, 0.0f, 0.2f};
  Slide slow{{0, 0}, {0, -600}, 0.0f, 0.8f};
  open({quick, slow});
  for (float t : {0.15f, 0.3f, 0.6f}) {
    // The values of t are points on the run's clock, so only the difference is advanced. Both
    // panels share offset and delay, which leaves smoothTime as the one cause of a difference.
    d->advance(t - d->time());
    EXPECT_LT(left(0, quick), left(1, slow)) << "at " << t;
  }
  d->advance(8);
  EXPECT_TRUE(home(0, quick));
  EXPECT_TRUE(home(1, slow));
}

TEST_F(Appear, PushedAwayWhileGlidingItIsPulledBackHome) {
  Slide s{{10, 10}, {0, 300}, 0.0f, 0.2f};
  open({s});
  d->advance(2);
  // Off on both axes: x moves although the offset had no x part, and y lands on the side of home
  // opposite the offset. The pull home must not depend on the path of the first glide.
  panel(0).layout()->anchoredPosition = {400, -300};
  d->advance(3);
  EXPECT_TRUE(home(0, s));
}

TEST_F(Appear, AnObjectThatIsNoPanelIsLoggedAndLeftAlone) {
  d = std::make_unique<Driver>([](App& app) {
    app.registerScene("mundo", [](App& a) {
      // No addLayout here, unlike the panels in open: that is what makes this object no panel.
      GameObject& o = a.create("suelto");
      o.setLocalPosition({1, 2, 0});
      o.addComponent<appear>().distance = {5, 5};
    });
  });
  d->start("mundo");
  d->advance(2);
  EXPECT_EQ(d->get("suelto").localPosition(), (Vec3{1, 2, 0}));
  int said = 0;
  for (const LogLine& l : d->log().lines())
    said += l.level == LogLevel::Error && l.text.find("not a screen-space panel") != std::string::npos;
  // Exactly one line after two seconds of frames: the error is said once, not on each frame.
  EXPECT_EQ(said, 1);
}

}  // namespace
}  // namespace silabeo
