/*
 * Runs the whole desktop program under SDL's dummy drivers, with a small scene and a scratch
 * folder, and judges it by its exit code and the screenshot it leaves. The fixture fills in
 * options that work; each test then changes what it is about and calls runDesktop with them.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "hosts/sdl/desktop.h"
#include "sdl_fixture.h"
#include "tiny_scene.h"

namespace silabeo {
namespace {

using testing::ScratchFolder;

class DesktopRunTest : public ::testing::Test {
 protected:
  DesktopRunTest() {
    testing::useDummyDrivers();
    testing::writeFile(folder / "assets/pictures/rojo.svg", testing::squareSvg("#ff0000"));
    options.scene = "t";
    options.assetsDir = (folder / "assets").string();
    options.dataDir = (folder / "data").string();
    options.width = 640;
    options.height = 480;
    options.screenshotAfter = 0.5f;
  }
  // The fish glides right at one unit a second, so the picture depends on the time drawn.
  static void content(App& a) {
    // The tiny scene is built first because Glide is added to the fish that it creates.
    a.registerScene("t", [](App& app) {
      testing::tinyScene(app);
      app.find("pez")->addComponent<Glide>();
    });
  }
  // Moves its object by the frame's delta time, so where the fish stands is the sum of the time
  // steps before the shot.
  class Glide : public ComponentOf<Glide> {
    void update() override {
      Vec3 p = gameObject().localPosition();
      gameObject().setLocalPosition({p.x + app().deltaTime(), p.y, p.z});
    }
  };
  ScratchFolder folder;
  DesktopOptions options;
};

TEST_F(DesktopRunTest, AScreenshotIsTheSameFrameOnEveryRun) {
  options.screenshotFile = (folder / "a.png").string();
  ASSERT_EQ(runDesktop(options, content), 0);
  options.screenshotFile = (folder / "b.png").string();
  ASSERT_EQ(runDesktop(options, content), 0);
  // The files are compared byte for byte, so any drift in the frame times between two runs would
  // show as a moved fish.
  EXPECT_EQ(testing::readFile(folder / "a.png"), testing::readFile(folder / "b.png"));

  // One second later the fish has gone one unit further, so the picture must differ; without this,
  // two equal but frozen pictures would pass above.
  options.screenshotAfter = 1.5f;
  options.screenshotFile = (folder / "c.png").string();
  ASSERT_EQ(runDesktop(options, content), 0);
  EXPECT_NE(testing::readFile(folder / "a.png"), testing::readFile(folder / "c.png"));

  SDL_Surface* s = IMG_Load((folder / "a.png").c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 640);
  EXPECT_EQ(s->h, 480);
  SDL_FreeSurface(s);
}

TEST_F(DesktopRunTest, BadOptionsAndUnknownScenesStopWithACode) {
  struct Case {
    const char* what;
    std::function<void(DesktopOptions&)> change;
    int code;
  };
  // Code 2 stands for bad options or an unknown scene, 3 for a failed check of assets or font, and
  // 1 for a screenshot that could not be written. The order of rows matters, since they share one
  // folder: the row that writes pez.ogg must come after the one that expects that clip to be
  // missing.
  const Case cases[] = {
      {"no window", [](DesktopOptions& o) { o.width = 0; }, 2},
      {"a huge window", [](DesktopOptions& o) { o.height = 1 << 20; }, 2},
      {"a time that is no number", [](DesktopOptions& o) { o.screenshotAfter = NAN; }, 2},
      {"a time before the start", [](DesktopOptions& o) { o.screenshotAfter = -1; }, 2},
      {"no scene", [](DesktopOptions& o) { o.scene.clear(); }, 2},
      {"a scene that does not exist", [](DesktopOptions& o) { o.scene = "juego9"; }, 2},
      {"a missing picture in the check",
       [](DesktopOptions& o) {
         o.checkPictures = {"rojo", "gato"};
       },
       3},
      {"a missing shipped clip in the check", [](DesktopOptions& o) { o.checkClips = {"pez"}; }, 3},
      {"a parent's take that cannot be played, over a shipped clip",
       [this](DesktopOptions& o) {
         testing::writeFile(folder / "assets/voices/pez.ogg",
                            testing::readFile(std::string(SILABEO_SHIPPED_ASSETS) + "/voices/pez.ogg"));
         // An empty file stands for the broken take. The good clip written above it lets the check
         // pass, hence code 0.
         testing::writeFile(folder / "data/voces/pez.wav", "");
         o.checkClips = {"pez"};
       },
       0},
      {"a screenshot where none can be written",
       [this](DesktopOptions& o) { o.screenshotFile = (folder / "no_existe/x.png").string(); }, 1},
      {"a screenshot onto a full device", [](DesktopOptions& o) { o.screenshotFile = "/dev/full"; }, 1},
      {"no usable font anywhere",
       [this](DesktopOptions& o) {
         testing::writeFile(folder / "assets/fonts/Andika-Regular.ttf", "not a font");
         // With an empty list no system folder is searched, so the broken file in the assets is
         // the only font left to try.
         o.fontFolders = std::vector<std::filesystem::path>{};
       },
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case changes its own copy, so one bad option cannot spill into the next row.
    DesktopOptions o = options;
    o.screenshotFile = (folder / "ok.png").string();
    c.change(o);
    EXPECT_EQ(runDesktop(o, content), c.code);
  }
}

}  // namespace
}  // namespace silabeo
