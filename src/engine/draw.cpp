// Builds the frame's draw list: world objects through each camera, then screen-space panels.
#include <algorithm>

#include "engine/app.h"
#include "engine/text.h"

namespace silabeo {

namespace {

struct Entry {
  GameObject* object;
  // Place in objects_, which settles the order between objects of equal order().
  std::size_t index;
};

bool shows(const Sprite* sp) { return sp != nullptr && (sp->flat || !sp->picture.empty()); }

DrawItem spriteItem(const Sprite& sp, Rect r) {
  if (sp.flat) return {DrawKind::Fill, "", "", r, 0, sp.color.clamped()};
  return {DrawKind::Sprite, sp.picture, "", r, 0, sp.color.clamped()};
}

bool drawable(GameObject& o) {
  return shows(o.sprite()) || (o.label() && !o.label()->text.empty()) ||
         (o.particles() && o.particles()->isPlaying());
}

// Screen rectangles are built bottom-up; the host counts rows from the top.
Rect flip(Rect r, float height) { return {r.x, height - (r.y + r.h), r.w, r.h}; }

// Strict comparisons: rectangles that only share an edge do not overlap.
bool overlaps(Rect a, Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

}  // namespace

void App::buildDrawList() {
  // Leaves firstPresent_ as it is, so the first list that does get built is still presented as
  // changed.
  if (!screen_.showsFrames()) return;
  ScreenSize s = screen();
  auto H = static_cast<float>(s.height);
  DrawList list;
  list.width = s.width;
  list.height = s.height;

  std::vector<Entry> world, panels;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject& o = *objects_[i];
    if (!o.visible_ || !usable(o) || !drawable(o)) continue;
    (o.layout() ? panels : world).push_back({&o, i});
  }
  auto byOrder = [](const Entry& a, const Entry& b) {
    return a.object->order() != b.object->order() ? a.object->order() < b.object->order() : a.index < b.index;
  };
  std::stable_sort(world.begin(), world.end(), byOrder);
  std::stable_sort(panels.begin(), panels.end(), byOrder);

  auto cams = cameras();
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  // After the sort the front camera has the lowest depth, and its background clears the whole
  // frame.
  if (!cams.empty()) list.clear = cams.front()->background.clamped();

  for (Camera* cam : cams) {
    Rect view = cam->pixelRect();
    float ppu = cam->pixelsPerUnit();
    // The whole world is walked once per camera, so an object in two views is listed twice, and a
    // later camera's items follow all those of the earlier ones.
    for (const Entry& e : world) {
      GameObject& o = *e.object;
      Vec3 p = cam->worldToScreen(o.position());
      Vec3 sc = o.worldScale();
      if (const Sprite* sp = o.sprite(); shows(sp)) {
        float w = sp->size.x * sc.x * ppu, h = sp->size.y * sc.y * ppu;
        Rect r{p.x - w / 2, p.y - h / 2, w, h};
        // The test runs before the flip because view is bottom-up too. A size of zero or less, as
        // a negative scale gives, lists nothing.
        if (w > 0 && h > 0 && overlaps(r, view)) list.items.push_back(spriteItem(*sp, flip(r, H)));
      }
      if (const Label* lb = o.label(); lb && !lb->text.empty()) {
        float px = lb->fontSize * sc.y * ppu;
        // The width is estimated from the text length, not measured: 5 characters at 20 pixels
        // give 20 * 0.6 * 5 + 20 = 80.
        float w = std::max(px, 1.0f) * 0.6f * static_cast<float>(text::length(lb->text)) + px;
        Rect r{p.x - w / 2, p.y - px / 2, w, px};
        if (px > 0 && overlaps(r, view))
          list.items.push_back({DrawKind::Text, "", lb->text, flip(r, H), px, lb->color.clamped()});
      }
      if (const ParticleEffect* pe = o.particles(); pe && pe->isPlaying() && !pe->pictures.empty()) {
        for (const auto& part : pe->particles()) {
          Vec3 q = cam->worldToScreen(o.position() + part.offset);
          float size = pe->size * ppu;
          // One look picks both colour and picture, each wrapped to its own list: look 4 takes
          // entry 1 of three pictures and entry 0 of two colours.
          Color c = pe->colors.empty() ? Color{} : pe->colors[part.look % pe->colors.size()];
          // Fades in a straight line with age: halfway through its lifetime a particle has half
          // its alpha.
          c.a *= 1 - part.age / pe->lifetime;
          Rect r{q.x - size / 2, q.y - size / 2, size, size};
          if (overlaps(r, view))
            list.items.push_back(
                {DrawKind::Sprite, pe->pictures[part.look % pe->pictures.size()], "", flip(r, H), 0, c.clamped()});
        }
      }
    }
  }

  float k = canvasScale();
  // Panels come after every camera's items and are not tested against a view; their font size
  // follows the canvas scale instead of a camera's.
  for (const Entry& e : panels) {
    GameObject& o = *e.object;
    Rect r = layoutRect(o);
    if (const Sprite* sp = o.sprite(); shows(sp)) list.items.push_back(spriteItem(*sp, flip(r, H)));
    if (const Label* lb = o.label(); lb && !lb->text.empty())
      list.items.push_back({DrawKind::Text, "", lb->text, flip(r, H), lb->fontSize * k, lb->color.clamped()});
  }

  // Compared before the move below replaces the previous list. The screen is handed the list even
  // when nothing changed, with the flag telling it so.
  bool changed = firstPresent_ || !(list == drawList_);
  firstPresent_ = false;
  drawList_ = std::move(list);
  screen_.present(drawList_, changed);
}

}  // namespace silabeo
