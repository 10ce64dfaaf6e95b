/*
 * Turns the page's pointer events into the app's pointer calls, with fingers_ as the shared table
 * from browser pointer to engine id. A Down inside the picture adds an entry, Move looks it up,
 * and Up or Cancel takes it out. Events for a pointer with no entry end without a call, so a touch
 * that began on a bar stays unseen until it is lifted.
 */
#include "hosts/web/web_pointers.h"

#include <algorithm>
#include <string>

#include "engine/app.h"

namespace silabeo {

WebPointers::Finger* WebPointers::find(int pointer) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.pointer == pointer; });
  return it != fingers_.end() ? &*it : nullptr;
}

// Ids are reused: with 1 and 3 held the next finger gets 2. 0 means that all ten are taken.
int WebPointers::freeId() const {
  for (int id = 1; id <= kMostFingers; ++id)
    if (std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) return id;
  return 0;
}

void WebPointers::drop(int id) {
  std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
}

void WebPointers::handle(Kind kind, int pointer, Vec2 at, const Letterbox& box, App& app) {
  Finger* f = find(pointer);
  if (kind == Kind::Down) {
    auto p = box.inside(at);
    if (f != nullptr) {
      // Down twice: the first "up" never came. Going down again ends that touch quietly
      // in the engine; going down on a bar just ends it.
      if (p) {
        app.pointerDown(f->id, p->x, p->y);
      } else {
        // Copied first, because drop() erases the element f points at.
        int stale = f->id;
        app.pointerCancel(stale);
        drop(stale);
      }
      return;
    }
    if (!p) return;
    int id = freeId();
    if (id == 0) {
      if (!toldTooMany_)
        app.log().info("WebPointers: more than " + std::to_string(kMostFingers) + " fingers; the others are ignored");
      toldTooMany_ = true;
      return;
    }
    fingers_.push_back({pointer, id});
    app.pointerDown(id, p->x, p->y);
    return;
  }
  if (f == nullptr) return;
  int id = f->id;
  Vec2 p = box.clamped(at);
  switch (kind) {
    case Kind::Move:
      app.pointerMove(id, p.x, p.y);
      return;
    case Kind::Up:
      // The finger leaves the table before the app is told, so held() no longer counts it during
      // the call.
      drop(id);
      app.pointerUp(id, p.x, p.y);
      return;
    default:
      drop(id);
      app.pointerCancel(id);
      return;
  }
}

void WebPointers::cancelAll(App& app) {
  for (const Finger& f : fingers_) app.pointerCancel(f.id);
  fingers_.clear();
}

}  // namespace silabeo
