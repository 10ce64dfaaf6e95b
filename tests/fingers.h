// A child's fingers for every test fixture: the point where an object is seen, down, glide,
// up and drag. They go through the headless driver's own finger primitives, as the bots do.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hosts/headless/driver.h"

namespace silabeo {

// A fixture whose run is `d`. Points are screen pixels with the top-left origin; finger 1
// unless told otherwise.
class FingerTest : public ::testing::Test {
 protected:
  // Where a finger goes down to touch the object; fails the test when it is not on the screen.
  Vec2 pointOf(GameObject& o) {
    auto p = d->fingerPoint(o);
    EXPECT_TRUE(p.has_value()) << o.name() << " is not on the screen";
    return p.value_or(Vec2{});
  }
  // The same for the active object of that name; fails the test when there is none.
  Vec2 pointOf(const std::string& name) {
    auto p = d->pointOf(name);
    EXPECT_TRUE(p.has_value()) << d->lastError();
    return p.value_or(Vec2{});
  }
  // Goes down and runs the frame; returns what the finger got (null when nothing).
  GameObject* down(Vec2 at, int finger = 1) { return d->down(at, finger); }
  // A held finger glides there over a few frames.
  void glide(Vec2 from, Vec2 to, int finger = 1) { d->glide(finger, from, to); }
  // Lifts and runs the frame.
  void up(Vec2 at, int finger = 1) { d->up(at, finger); }
  // Picks the object up where it is seen, carries it and lets go, then waits for the fixed
  // step that judges the drop. Returns what the finger held.
  GameObject* drag(GameObject& what, Vec2 to, int finger = 1) {
    pointOf(what);  // fails the test when the object is not on the screen
    return d->carry(what, to, finger);
  }
  GameObject* drag(GameObject& what, GameObject& onto, int finger = 1) { return drag(what, pointOf(onto), finger); }

  std::unique_ptr<Driver> d;
};

}  // namespace silabeo
