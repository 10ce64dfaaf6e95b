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
  r->anchoredPosition = {next.x, next.y};
}

}  // namespace silabeo
