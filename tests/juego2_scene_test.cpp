// Game 2's scene: what it names ships with the game, and every screen of a game fits and
// can be tapped on a wide and on a 4:3 tablet.
#include <filesystem>
#include <fstream>
#include <set>

#include "hosts/common/clip_lengths.h"
#include "juego2_fixture.h"
#include "games/intruso/touch2.h"

using namespace silabeo;
using namespace silabeo::juego2_test;

namespace fs = std::filesystem;

namespace {

// The shipped content, beside the tests in the source tree.
fs::path assets() { return fs::path(__FILE__).parent_path().parent_path() / "assets"; }

// Gathers the names from the built scene before any turn has run, so the picture templates are
// covered through their own sprites. The names are then looked up in the two lists shipped under
// assets, and pictures also need an svg file on disk.
TEST_F(Intruso, EveryPictureAndClipItNamesShipsWithTheGame) {
  open();
  std::set<std::string> pictures;
  {
    std::ifstream in(assets() / "pictures.tsv");
    for (std::string line; std::getline(in, line);) pictures.insert(text::split(line, '\t').front());
  }
  std::map<std::string, float> clips = ClipLengths::read(assets());
  // An unreadable list would come out empty and fail once for each name below; stopping here gives
  // one clear failure instead.
  ASSERT_FALSE(pictures.empty());
  ASSERT_FALSE(clips.empty());

  std::set<std::string> seen, heard;
  auto hear = [&](const std::vector<AudioClip>& list) {
    for (const auto& c : list) heard.insert(c.name);
  };
  for (GameObject* o : d->app().objects()) {
    if (o->sprite() != nullptr) seen.insert(o->sprite()->picture);
    if (o->particles() != nullptr) seen.insert(o->particles()->pictures.begin(), o->particles()->pictures.end());
    if (o->audio() != nullptr) heard.insert(o->audio()->clip.name);
    if (auto* t = o->getComponent<touch2>()) {
      hear(t->sonidos);
      ASSERT_EQ(t->efecto.size(), 3u) << o->name();
      for (const auto& e : t->efecto) EXPECT_NE(e->particles(), nullptr);
    }
  }
  hear(contr().sonidos);
  for (const auto& p : seen) {
    EXPECT_TRUE(pictures.count(p)) << "picture " << p;
    EXPECT_TRUE(fs::exists(assets() / "pictures" / (p + ".svg"))) << p;
  }
  for (const auto& c : heard) EXPECT_TRUE(clips.count(c)) << "clip " << c << " has no readable recording";
  // The map is keyed by picture, so two templates sharing one picture collapse into a single entry
  // and the count falls below 28.
  EXPECT_EQ(groupOfPicture.size(), 28u) << "game 1's words, each once";
}

struct Box {
  float left, right, bottom, top;
  float width() const { return right - left; }
  float height() const { return top - bottom; }
};
// The collider's size is unscaled, so it is multiplied by the world scale and halved around the
// position: size 2 at scale 0.5 gives edges 0.5 either side.
Box colliderBox(GameObject& o) {
  Vec3 p = o.position(), s = o.worldScale();
  float hw = o.collider()->size.x * s.x / 2, hh = o.collider()->size.y * s.y / 2;
  return {p.x - hw, p.x + hw, p.y - hh, p.y + hh};
}
float gap(const Box& a, const Box& b) {
  return std::max(std::max(a.left - b.right, b.left - a.right), std::max(a.bottom - b.top, b.bottom - a.top));
}

TEST_F(Intruso, EveryScreenFitsAndCanBeTappedAtBothShapes) {
  for (ScreenSize screen : {ScreenSize{1280, 720}, ScreenSize{1024, 768}}) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    // A new driver is built for each shape, so the second one also starts from the intro.
    open(Driver::Options{4, 60, screen});
    auto expectAllOnScreen = [&](const char* moment) {
      for (const DrawItem& it : d->app().drawList().items) {
        // These three pictures may cross an edge without failing; the other items, text included,
        // must lie wholly inside, touching the border at most.
        if (it.picture == "fondo_juego2" || it.picture == "premio" || it.picture == "confeti") continue;
        const Rect& r = it.rect;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= screen.width && r.y + r.h <= screen.height)
            << moment << ": " << (it.picture.empty() ? it.text : it.picture) << " leaves the screen";
      }
    };
    // Tappable things are at least 1.1 world units and stand apart.
    auto expectTappable = [&](std::vector<GameObject*> things) {
      for (std::size_t i = 0; i < things.size(); ++i) {
        Box a = colliderBox(*things[i]);
        EXPECT_GE(std::min(a.width(), a.height()), 1.1f) << things[i]->name();
        for (std::size_t j = i + 1; j < things.size(); ++j)
          EXPECT_GE(gap(a, colliderBox(*things[j])), 0.3f) << things[i]->name() << " and " << things[j]->name();
      }
    };

    d->advance(6.6f);
    expectAllOnScreen("intro");
    expectTappable({&d->get("comenzar"), &d->get("menu")});
    ASSERT_EQ(d->tap("comenzar"), "comenzar");
    for (int turn = 1; turn <= 10; ++turn) {
      expectAllOnScreen("turn");
      std::vector<GameObject*> things = others();
      // odd() must not be null here, since expectTappable dereferences its list; the pauses below
      // therefore add up to the full 2.5 seconds before the next turn.
      things.push_back(odd());
      things.push_back(&d->get("menu"));
      expectTappable(things);
      tapOdd();
      d->advance(0.5f);
      expectAllOnScreen("enlarged word");
      d->advance(2.0f);
    }
    ASSERT_NE(d->app().find("resultado"), nullptr);
    expectAllOnScreen("board");
    expectTappable({&d->get("comenzar"), &d->get("menu")});
  }
}

}  // namespace
