// The loading overlay: one for the whole run, hidden whenever nothing loads, stepping through
// its three pictures one per loading frame and carrying the cycle on from load to load.
#include "shell_fixture.h"

namespace silabeo::shelltest {
namespace {

class Overlay : public Shell {
 protected:
  std::string picture() { return overlay().sprite()->picture; }
  // The pictures shown on each frame of a load started by tapping the home button, the tap's
  // own frame included; the overlay must be visible on every one of them.
  std::vector<std::string> loadFrames() {
    std::vector<std::string> seen;
    EXPECT_EQ(d->tap("Menu"), "Menu");
    while (d->app().isLoading() && seen.size() < 50) {
      EXPECT_TRUE(overlay().visible());
      seen.push_back(picture());
      d->frame();
    }
    EXPECT_FALSE(overlay().visible());
    d->advance(kSettle);
    return seen;
  }
};

TEST_F(Overlay, StartsHiddenOnItsFirstPictureAndCoversTheWholeScreenAboveEverything) {
  for (ScreenSize screen : {ScreenSize{1280, 720}, ScreenSize{1024, 768}, ScreenSize{2000, 1200}}) {
    open({}, 60, screen);
    GameObject& o = overlay();
    EXPECT_FALSE(o.visible());
    EXPECT_EQ(picture(), "cargando1");
    EXPECT_EQ(d->app().layoutRect(o), (Rect{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)}));
    for (GameObject* other : d->app().objects()) {
      if (other != &o) {
        EXPECT_LT(other->order(), o.order()) << other->name();
      }
    }
    EXPECT_FALSE(o.colliderOn()) << "it never swallows a tap";
  }
}

TEST_F(Overlay, HiddenOnTheFirstFrameWithoutALoad) {
  open();
  LoadingScreen::show();
  EXPECT_TRUE(overlay().visible());
  d->frame();
  EXPECT_FALSE(overlay().visible());
}

TEST_F(Overlay, AFiveFrameLoadShowsOneTwoTwoZeroOneAndTheNextLoadCarriesOn) {
  open();
  d->host.extraLoadFrames = 4;  // with the tap's own frame, five frames of loading
  EXPECT_EQ(loadFrames(), (std::vector<std::string>{"cargando2", "cargando3", "cargando3", "cargando1", "cargando2"}));
  EXPECT_EQ(loadFrames(), (std::vector<std::string>{"cargando3", "cargando3", "cargando1", "cargando2", "cargando3"}));
  d->host.extraLoadFrames = 0;
  EXPECT_EQ(loadFrames(), (std::vector<std::string>{"cargando3"})) << "a one-frame load";
  EXPECT_EQ(picture(), "cargando3") << "it keeps its last picture while hidden";
}

TEST_F(Overlay, ReloadingTheMenuLeavesExactlyOneOverlayHidden) {
  open();
  std::uint32_t first = overlay().id();
  for (int i = 0; i < 4; ++i) reloadMenu();
  ASSERT_EQ(overlays().size(), 1u);
  EXPECT_EQ(overlay().id(), first) << "the first overlay of the run lives on";
  EXPECT_FALSE(overlay().visible());
}

TEST_F(Overlay, ItWaitsHiddenThroughTheGamesAndComesBackWithTheMenu) {
  open();
  std::uint32_t first = overlay().id();
  d->tap("intruso");
  d->advance(1);
  ASSERT_EQ(d->app().sceneName(), "juego2");
  EXPECT_EQ(overlay().id(), first);
  EXPECT_FALSE(overlay().visible());
  LoadingScreen::show();  // a game may cover its own way home
  d->app().loadScene("menu");
  d->advance(kSettle);
  EXPECT_EQ(overlays().size(), 1u);
  EXPECT_FALSE(overlay().visible());
}

}  // namespace
}  // namespace silabeo::shelltest
