#include "shell/appear.h"

#include "engine/smooth_damp.h"

namespace silabeo {

void appear::awake() {
  if (Layout* r = rect())
    startPos = r->anchoredPosition;
  else
    app().log().error("appear: \"" + gameObject().name() + "\" is not a screen-space panel; it stays where it is");
}

void appear::onEnable() {
  Layout* r = rect();
  if (r == nullptr) return;
  r->anchoredPosition = startPos + distance;
  startSequence("iMove", iMove(delay));
}

std::vector<Step> appear::iMove(float waitTime) {
  return {
      [waitTime] { return seconds(waitTime); },
      [this] {
        move = true;
        return done();
      },
  };
}

void appear::fixedUpdate() {
  Layout* r = rect();
  if (!move || r == nullptr) return;
  Vec3 current{r->anchoredPosition.x, r->anchoredPosition.y, 0};
  Vec3 target{startPos.x, startPos.y, 0};
  Vec3 next = smoothDamp(current, target, velocity, smoothTime, app().fixedDeltaTime());
  // The spring only ever nears its place; a hundredth of a pixel away and all but still, the
  // panel is there, and a still screen can rest.
  if ((next - target).length() < kAlLlegar && velocity.length() < kAlLlegar) {
    next = target;
    velocity = {};
  }
  r->anchoredPosition = {next.x, next.y};
}

double appear::nextChange() const {
  Layout* r = rect();
  if (!move || r == nullptr) return kNever;
  bool resting = r->anchoredPosition.x == startPos.x && r->anchoredPosition.y == startPos.y && velocity.x == 0 &&
                 velocity.y == 0 && velocity.z == 0;
  return resting ? kNever : kEveryFrame;
}

}  // namespace silabeo
