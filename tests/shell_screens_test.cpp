// The shell's screens at 16:9 and 4:3: every button is on the screen, big enough for a small
// finger, clear of the others and of the banner's strip, and every picture and clip the
// screens name ships with the game.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "shell/LoadingScreen.h"
#include "shell_fixture.h"

namespace silabeo::shelltest {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";

class Screens : public Shell {
 protected:
  // Opens a screen: the menu, the prompt over it, the exit screen, the no-connection screen.
  void show(const std::string& which, ScreenSize screen) {
    open(which == "prompt" ? SettingsData{{"cantidad", 11}} : SettingsData{}, 60, screen);
    if (which == "salida") {
      d->tap("salir");
      d->frame();
    } else if (which == "sinInternet") {
      d->app().loadScene("sinInternet");
      d->advance(1);
    }
  }
  std::vector<GameObject*> buttons() {
    std::vector<GameObject*> out;
    for (GameObject* o : d->app().objects())
      if (o->activeInHierarchy() && o->layout() && o->colliderOn() && o->hasGesture(GestureKind::Tap)) out.push_back(o);
    return out;
  }
};

const char* const kScreens[] = {"menu", "prompt", "salida", "sinInternet"};

TEST_F(Screens, ButtonsAreOnScreenBigEnoughAndApartAtSixteenNinthsAndFourThirds) {
  for (ScreenSize screen : {ScreenSize{1280, 720}, ScreenSize{1024, 768}, ScreenSize{2048, 1536}}) {
    for (const char* which : kScreens) {
      SCOPED_TRACE(std::string(which) + " " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
      show(which, screen);
      auto W = static_cast<float>(screen.width), H = static_cast<float>(screen.height);
      // 1.1 world units of a ten-unit-tall view: about 15 mm on a 10" tablet.
      float least = 1.1f / 10 * H * std::min(1.0f, (W / H) / (16.0f / 9));
      float bannerBottom = H - 90 * d->app().canvasScale();
      auto found = buttons();
      ASSERT_FALSE(found.empty());
      // Under a veil nothing can be reached: only what lies above the topmost veil counts.
      int floor = -1000000;
      for (GameObject* o : d->app().objects()) {
        if (!o->activeInHierarchy() || !o->layout() || !o->colliderOn()) continue;
        Rect r = d->app().layoutRect(*o);
        if (r.w >= W && r.h >= H) floor = std::max(floor, o->order());
      }
      found.erase(std::remove_if(found.begin(), found.end(), [&](GameObject* b) { return b->order() < floor; }),
                  found.end());
      for (GameObject* b : found) {
        Rect r = d->app().layoutRect(*b);
        bool covers = r.w >= W && r.h >= H;  // a veil that keeps taps off what is behind
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= W && r.y + r.h <= H) << b->name();
        if (covers) continue;
        EXPECT_GE(std::min(r.w, r.h), least) << b->name();
        EXPECT_LE(r.y + r.h, bannerBottom) << b->name() << " lies under the banner";
        for (GameObject* other : found) {
          if (other == b || other->parent() == b || b->parent() == other) continue;
          Rect q = d->app().layoutRect(*other);
          if (q.w >= W && q.h >= H) continue;
          bool apart = r.x + r.w <= q.x || q.x + q.w <= r.x || r.y + r.h <= q.y || q.y + q.h <= r.y;
          EXPECT_TRUE(apart) << b->name() << " overlaps " << other->name();
        }
      }
    }
  }
}

TEST_F(Screens, EveryPictureAndClipTheScreensNameShipsWithTheGame) {
  std::set<std::string> clips;
  std::ifstream manifest(kAssets / "voices.tsv");
  for (std::string line; std::getline(manifest, line);) clips.insert(line.substr(0, line.find('\t')));
  ASSERT_FALSE(clips.empty());
  for (const char* which : kScreens) {
    SCOPED_TRACE(which);
    show(which, {1280, 720});
    for (GameObject* o : d->app().objects()) {
      std::vector<std::string> pictures;
      if (o->sprite() && !o->sprite()->picture.empty()) pictures.push_back(o->sprite()->picture);
      if (auto* overlay = o->getComponent<LoadingScreen>())
        pictures.insert(pictures.end(), overlay->texture.begin(), overlay->texture.end());
      for (const std::string& p : pictures)
        EXPECT_TRUE(std::filesystem::exists(kAssets / "pictures" / (p + ".svg"))) << o->name() << ": " << p;
      if (o->audio()) {
        EXPECT_EQ(clips.count(o->audio()->clip.name), 1u) << o->name() << ": " << o->audio()->clip.name;
      }
    }
  }
}

}  // namespace
}  // namespace silabeo::shelltest
