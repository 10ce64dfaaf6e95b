// One layout rule for every screen at 16:9 and at 4:3, checked while the "right" bot plays
// each game: no two things a child can tap overlap, every tappable and every word lies
// inside the 4:3 middle of the screen, and no word sits on a decoration of the background.
// Rectangles are computed from the objects as the draw list draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/kit/bot_factory.h"
#include "hosts/headless/driver.h"
#include "engine/text.h"
#include "shell/scenes.h"

namespace silabeo {
namespace {

// Screen rectangles with a top-left origin.
struct Caja {
  float x0, y0, x1, y1;
  bool corta(const Caja& o, float margen = 0.5f) const {
    return x0 + margen < o.x1 && o.x0 + margen < x1 && y0 + margen < o.y1 && o.y0 + margen < y1;
  }
  bool dentro(const Caja& o, float margen = 0.5f) const {
    return x0 >= o.x0 - margen && y0 >= o.y0 - margen && x1 <= o.x1 + margen && y1 <= o.y1 + margen;
  }
};

// The decorations of each background, in the picture's own 1600 x 900 units (the sun with
// its rays, clouds, window, shelf, bunting, moon): words must leave them in view.
const std::map<std::string, std::vector<Caja>>& decoraciones() {
  static const std::map<std::string, std::vector<Caja>> m = {
      {"fondo_menu", {{770, 40, 990, 260}, {420, 70, 570, 140}, {1140, 60, 1230, 120}}},
      {"fondo_juego1", {{18, 200, 184, 398}, {1418, 300, 1590, 436}, {330, 14, 1620, 80}}},
      {"fondo_juego3", {{18, 200, 184, 398}, {1418, 300, 1590, 436}, {330, 14, 1620, 80}}},
      {"fondo_juego2", {{470, 30, 620, 90}, {960, 25, 1100, 80}, {20, 170, 160, 230}}},
      {"fondo_juego4", {{1380, 20, 1580, 220}, {0, 210, 140, 270}, {1390, 400, 1480, 450}}},
      {"fondo_salida", {{1286, 26, 1374, 114}}},
  };
  return m;
}

class Pantalla {
 public:
  explicit Pantalla(Driver& d) : app_(d.app()) {}

  // Where a world object is seen through a camera that is on, if it is on the screen.
  std::optional<Caja> mundo(GameObject& o, Vec2 tam) const {
    for (Camera* cam : app_.cameras()) {
      if (!cam->on) continue;
      Rect vista = cam->pixelRect();
      Vec3 p = cam->worldToScreen(o.position());
      Vec3 s = o.worldScale();
      float ppu = cam->pixelsPerUnit(), w = tam.x * s.x * ppu, h = tam.y * s.y * ppu;
      float H = static_cast<float>(app_.screen().height);
      Caja c{p.x - w / 2, H - (p.y + h / 2), p.x + w / 2, H - (p.y - h / 2)};
      Caja v{vista.x, H - (vista.y + vista.h), vista.x + vista.w, H - vista.y};
      if (c.corta(v, 0)) return c;
    }
    return std::nullopt;
  }
  Caja panel(GameObject& o) const {
    Rect r = app_.layoutRect(o);
    float H = static_cast<float>(app_.screen().height);
    return {r.x, H - (r.y + r.h), r.x + r.w, H - r.y};
  }
  std::optional<Caja> caja(GameObject& o, Vec2 tam) const {
    if (o.layout() != nullptr) return panel(o);
    return mundo(o, tam);
  }
  // The label's box as the draw list lays it out.
  std::optional<Caja> texto(GameObject& o) const {
    const Label& l = *o.label();
    if (o.layout() != nullptr) return panel(o);
    for (Camera* cam : app_.cameras()) {
      if (!cam->on) continue;
      float px = l.fontSize * o.worldScale().y * cam->pixelsPerUnit();
      float w = std::max(px, 1.0f) * 0.6f * static_cast<float>(text::length(l.text)) + px;
      if (auto c = mundo(o, {w / cam->pixelsPerUnit() / o.worldScale().x, l.fontSize})) return c;
    }
    return std::nullopt;
  }
  Caja cuatroTercios() const {
    ScreenSize s = app_.screen();
    float w = std::min(static_cast<float>(s.width), static_cast<float>(s.height) * 4 / 3);
    float x = (static_cast<float>(s.width) - w) / 2;
    return {x, 0, x + w, static_cast<float>(s.height)};
  }

  Caja entera() const {
    ScreenSize s = app_.screen();
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
  }
  // A panel is anchored to the screen it is on, so the whole screen is its room; the world
  // is cropped to 4:3 on a squarer screen, so its things must keep to the 4:3 middle.
  Caja sitio(GameObject& o) const { return o.layout() != nullptr ? entera() : cuatroTercios(); }

  struct Cosa {
    std::string nombre;
    Caja caja;
    Caja sitio;
  };
  std::vector<Cosa> tocables() const {
    std::vector<Cosa> out;
    for (GameObject* o : app_.objects()) {
      if (o->isTemplate() || !o->activeInHierarchy() || !o->visible() || !o->colliderOn()) continue;
      if (o->gestures(GestureKind::Tap).empty() && o->gestures(GestureKind::Press).empty()) continue;
      if (app_.isHeld(*o)) continue;  // a card under a finger goes where the finger goes
      auto c = caja(*o, o->collider()->size);
      if (!c) continue;
      // Only what a finger can reach: a view on top (game 4) hides the ones beneath it.
      if (app_.hitTest((c->x0 + c->x1) / 2, (c->y0 + c->y1) / 2) != o) continue;
      out.push_back({o->name(), *c, sitio(*o)});
    }
    return out;
  }
  std::vector<Cosa> palabras() const {
    std::vector<Cosa> out;
    for (GameObject* o : app_.objects()) {
      if (o->isTemplate() || !o->activeInHierarchy() || !o->visible() || !o->label() || o->label()->text.empty())
        continue;
      if (o->label()->color.a <= 0.01f) continue;  // faded out: nothing to read
      // The publisher's promotions and the grown-ups' hints are not for the child.
      if (text::startsWith(o->name(), "anuncio") || o->name().find("aviso") != std::string::npos) continue;
      if (auto c = texto(*o)) out.push_back({o->name() + " \"" + o->label()->text + "\"", *c, sitio(*o)});
    }
    return out;
  }
  // The decorations of the backgrounds on the screen, where they are drawn.
  std::vector<Caja> adornos() const {
    std::vector<Caja> out;
    for (const DrawItem& it : app_.drawList().items) {
      auto f = decoraciones().find(it.picture);
      if (f == decoraciones().end()) continue;
      float sx = it.rect.w / 1600, sy = it.rect.h / 900;
      for (const Caja& c : f->second)
        out.push_back({it.rect.x + c.x0 * sx, it.rect.y + c.y0 * sy, it.rect.x + c.x1 * sx, it.rect.y + c.y1 * sy});
    }
    return out;
  }

 private:
  App& app_;
};

void compruebaRegla(Driver& d, const std::string& momento) {
  Pantalla p(d);
  auto tocables = p.tocables();
  for (std::size_t i = 0; i < tocables.size(); ++i) {
    EXPECT_TRUE(tocables[i].caja.dentro(tocables[i].sitio)) << momento << ": " << tocables[i].nombre << " leaves its room";
    for (std::size_t j = i + 1; j < tocables.size(); ++j)
      EXPECT_FALSE(tocables[i].caja.corta(tocables[j].caja))
          << momento << ": " << tocables[i].nombre << " and " << tocables[j].nombre << " overlap";
  }
  auto adornos = p.adornos();
  for (const auto& w : p.palabras()) {
    EXPECT_TRUE(w.caja.dentro(w.sitio)) << momento << ": " << w.nombre << " leaves its room";
    for (const Caja& a : adornos) EXPECT_FALSE(w.caja.corta(a)) << momento << ": " << w.nombre << " is on a decoration";
  }
}

struct Escena {
  const char* nombre;
  float segundos;  // how long the bot plays (or the screen is watched)
};

TEST(Disposicion, NoTwoTappablesOverlapEverythingIsInsideFourThirdsAndNoWordIsOnADecoration) {
  const Escena escenas[] = {{"menu", 3},   {"juego1", 100}, {"juego2", 65}, {"juego3", 35},
                            {"juego4", 60}, {"salida", 3.5f}, {"sinInternet", 3}};
  for (ScreenSize screen : {ScreenSize{1280, 720}, ScreenSize{1024, 768}}) {
    for (const Escena& e : escenas) {
      std::string donde = std::string(e.nombre) + " at " + std::to_string(screen.width) + "x" +
                          std::to_string(screen.height);
      SCOPED_TRACE(donde);
      Driver::Options o;
      o.fps = 30;
      o.screen = screen;
      Driver d([](App& app) { registerScenes(app); }, o);
      d.start(e.nombre);
      auto bot = BotFactory::standard().make(e.nombre, "right", 1);
      float siguiente = 0.6f;  // the menu's tiles have risen by then
      while (d.time() < e.segundos && d.app().sceneName() == e.nombre) {
        if (bot)
          bot->step(d);
        else
          d.frame();
        if (d.time() >= siguiente) {
          compruebaRegla(d, donde + " t=" + std::to_string(d.time()));
          siguiente += 0.25f;
        }
        if (::testing::Test::HasFailure()) return;  // one clear report, not thousands
      }
    }
  }
}

}  // namespace
}  // namespace silabeo
