#include <gtest/gtest.h>

#include "hosts/sdl/desktop_loop.h"
#include "hosts/sdl/sdl_host.h"
#include "sdl_fixture.h"
#include "tiny_scene.h"

namespace silabeo {
namespace {

using testing::ScratchFolder;

struct Rgb {
  int r, g, b;
};

Rgb pixel(const SDL_Surface& s, int x, int y) {
  Uint32 p = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4);
  return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
}

void expectNear(Rgb got, Rgb want) {
  EXPECT_NEAR(got.r, want.r, 3);
  EXPECT_NEAR(got.g, want.g, 3);
  EXPECT_NEAR(got.b, want.b, 3);
}

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kSky{237, 245, 255};  // the camera's background
constexpr Rgb kBar{171, 176, 184};  // the sky, darker

class RenderTest : public ::testing::Test {
 protected:
  void open(int width, int height) {
    loop.reset();
    app.reset();
    host.reset();
    host = std::make_unique<SdlHost>(testing::hostIn(folder, width, height));
    app = std::make_unique<App>(host->services());
    app->registerScene("t", [this](App& a) {
      testing::tinyScene(a);
      if (extra) extra(a);
    });
    app->loadScene("t");
    loop = std::make_unique<DesktopLoop>(*host, *app);
    loop->step(0);
  }
  SurfacePtr frame() {
    loop->step(1.0f / 60);
    SurfacePtr s = host->capture();
    EXPECT_TRUE(s);
    return s;
  }
  ScratchFolder folder;
  std::function<void(App&)> extra;
  std::unique_ptr<SdlHost> host;
  std::unique_ptr<App> app;
  std::unique_ptr<DesktopLoop> loop;
};

TEST_F(RenderTest, ThePictureSitsAtTheCentreWithBarsOnlyBeyondTheAspectRange) {
  struct Case {
    int w, h;
    bool barLeft, barTop;
  };
  const Case cases[] = {
      {1280, 720, false, false}, {960, 720, false, false}, {1600, 720, true, false}, {1280, 1024, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    open(c.w, c.h);
    SurfacePtr s = frame();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->w, c.w);
    expectNear(pixel(*s, c.w / 2, c.h / 2), kRed);
    expectNear(pixel(*s, 2, c.h / 2), c.barLeft ? kBar : kSky);
    expectNear(pixel(*s, c.w / 2, 2), c.barTop ? kBar : kSky);
    // The fish is 2 of the 10 units the picture is tall, whatever the window.
    int side = host->screenSize().height / 5;
    expectNear(pixel(*s, c.w / 2 + side / 2 + 3, c.h / 2), kSky);
    expectNear(pixel(*s, c.w / 2 + side / 2 - 3, c.h / 2), kRed);
  }
}

// The loop waits between frames unless presenting does; SDL's software renderer says it
// waits for the display and does not.
TEST_F(RenderTest, ASoftwareRendererIsNotTakenToPaceTheFrames) {
  open(320, 240);
  EXPECT_FALSE(host->vsync());
}

TEST_F(RenderTest, AResizedWindowIsLaidOutAfresh) {
  open(1280, 720);
  frame();
  SDL_SetWindowSize(host->window(), 1600, 720);
  SurfacePtr s = frame();
  ASSERT_TRUE(s);
  ASSERT_EQ(s->w, 1600);
  EXPECT_EQ(host->screenSize().width, 1280);
  EXPECT_EQ(host->screenSize().height, 720);
  expectNear(pixel(*s, 800, 360), kRed);
  expectNear(pixel(*s, 2, 360), kBar);
}

TEST_F(RenderTest, TheSpriteColourTintsAndFadesThePicture) {
  struct Case {
    Color tint;
    Rgb seen;
  };
  const Case cases[] = {
      {{1, 1, 1, 1}, kRed},           {{0, 1, 1, 1}, {0, 0, 0}},
      {{0.5f, 1, 1, 1}, {128, 0, 0}}, {{1, 1, 1, 0.5f}, {246, 122, 128}},
      {{1, 1, 1, 0}, kSky},
  };
  open(1280, 720);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tint.r << "," << c.tint.g << "," << c.tint.b << "," << c.tint.a);
    app->find("pez")->sprite()->color = c.tint;
    SurfacePtr s = frame();
    ASSERT_TRUE(s);
    expectNear(pixel(*s, 640, 360), c.seen);
  }
}

// A veil over the whole screen is blended as its colour alone: no screen-sized picture is
// made or kept for it, at any window size.
TEST_F(RenderTest, AFlatFillIsItsColourOverWhatLiesUnderAndMakesNoPicture) {
  extra = [](App& a) {
    GameObject& velo = a.create("velo");
    Layout& l = velo.addLayout();
    l.anchorMin = {0, 0};
    l.anchorMax = {1, 1};
    l.sizeDelta = {0, 0};
    velo.setOrder(10);
    velo.addFill({0, 0, 1, 0.5f});
  };
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{2560, 1600}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    open(w, h);
    SurfacePtr s = frame();
    ASSERT_TRUE(s);
    expectNear(pixel(*s, w / 2, h / 2), {128, 0, 128});  // over the fish
    expectNear(pixel(*s, w / 2, h / 2 + h / 5 + 10), {118, 122, 255});  // over the sky, below the fish
    EXPECT_EQ(host->pictures().textureCount(), 1u);  // the fish's
    EXPECT_EQ(host->pictures().rasterisations(), 1);
  }
}

TEST_F(RenderTest, APictureIsRasterisedAgainOnlyWhenItsSizeChangesALot) {
  open(1280, 720);
  int before = host->pictures().rasterisations();
  for (int i = 0; i < 10; ++i) {  // a card that swells by 2% a frame
    float k = 1.0f + 0.02f * static_cast<float>(i);
    app->find("pez")->setLocalScale({k, k, 1});
    frame();
  }
  int gliding = host->pictures().rasterisations() - before;
  EXPECT_LE(gliding, 2);
  app->find("pez")->setLocalScale({3, 3, 1});
  SurfacePtr s = frame();
  EXPECT_EQ(host->pictures().rasterisations() - before, gliding + 1);
  ASSERT_TRUE(s);
  expectNear(pixel(*s, 640 + 200, 360), kRed);  // 432 px wide now
}

// A texture of exactly the drawn size is copied pixel for pixel, never scaled per frame.
TEST_F(RenderTest, APictureBecomesATextureOfTheSizeItIsDrawnAt) {
  struct Case {
    float w, h;
    int texW, texH;
  };
  const Case cases[] = {{50, 50, 50, 50}, {37.4f, 21.6f, 37, 22}, {20, 90, 20, 90}, {300.5f, 12.2f, 301, 12}};
  open(1280, 720);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    SDL_Texture* t = host->pictures().get("rojo", c.w, c.h);
    ASSERT_NE(t, nullptr);
    int w = 0, h = 0;
    ASSERT_EQ(SDL_QueryTexture(t, nullptr, nullptr, &w, &h), 0);
    EXPECT_EQ(w, c.texW);
    EXPECT_EQ(h, c.texH);
  }
}

TEST_F(RenderTest, AMissingPictureIsAPlaceholderLoggedOnce) {
  extra = [](App& a) {
    auto& gato = a.create("gato");
    gato.addSprite("gato", {2, 2});
    gato.setLocalPosition({-4, 0, 0});
  };
  open(1280, 720);
  for (int i = 0; i < 5; ++i) {
    app->find("gato")->setLocalPosition({-4, 0.01f * static_cast<float>(i), 0});  // a new list each frame
    SurfacePtr s = frame();
    ASSERT_TRUE(s);
    Rgb at = pixel(*s, 640 - 4 * 72 + 20, 360 - 40);
    EXPECT_GT(at.r, 200);
    EXPECT_LT(at.g, 150);
  }
  EXPECT_EQ(testing::logged(host->log(), "picture \"gato\""), 1);
}

TEST_F(RenderTest, ALabelIsWrittenWhereItStands) {
  extra = [](App& a) {
    auto& silaba = a.create("silaba");
    silaba.addLabel("MA").color = {0, 0, 0, 1};
    silaba.label()->fontSize = 1.0f;
    silaba.setLocalPosition({4, 0, 0});
  };
  open(1280, 720);
  ASSERT_TRUE(host->texts().hasFont()) << "install fonts-sil-andika";
  SurfacePtr s = frame();
  ASSERT_TRUE(s);
  auto darkest = [&](int cx, int cy) {
    int least = 3 * 255;
    for (int y = cy - 40; y < cy + 40; ++y)
      for (int x = cx - 60; x < cx + 60; ++x) {
        Rgb p = pixel(*s, x, y);
        least = std::min(least, p.r + p.g + p.b);
      }
    return least;
  };
  EXPECT_LT(darkest(640 + 4 * 72, 360), 100);
  EXPECT_GT(darkest(640 - 4 * 72, 360), 600);
}

TEST_F(RenderTest, AStillScreenIsNotPresentedAgainUntilTheWindowNeedsIt) {
  open(1280, 720);
  frame();
  frame();
  EXPECT_FALSE(host->presentedLastFrame());
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&e);
  frame();
  EXPECT_TRUE(host->presentedLastFrame());
  frame();
  EXPECT_FALSE(host->presentedLastFrame());
}

// A background laid once with the sky under it (the software path keeps the two as one
// picture) still shows a new sky or a new background the frame they change.
TEST(RenderBase, ABackgroundOverTheSkyFollowsBothTheSkyAndThePicture) {
  ScratchFolder folder;
  SdlHostOptions o = testing::hostIn(folder, 320, 180);
  // Left half red, right half see-through.
  testing::writeFile(folder / "assets/pictures/mitad.svg",
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 9\"><rect width=\"8\" height=\"9\" "
                     "fill=\"#ff0000\"/></svg>\n");
  testing::writeFile(folder / "assets/pictures/azul.svg", testing::squareSvg("#0000ff"));
  SdlHost host(o);
  auto frame = [&](const char* picture, Color sky) {
    DrawList list;
    list.width = 320;
    list.height = 180;
    list.clear = sky;
    list.items.push_back({DrawKind::Sprite, picture, "", Rect{-10, -10, 340, 200}, 0, Color{1, 1, 1, 1}});
    host.present(list, true);
    return host.capture();
  };
  struct Case {
    const char* picture;
    Color sky;
    Rgb left, right;
  };
  const Case cases[] = {
      {"mitad", {0, 1, 0, 1}, kRed, {0, 255, 0}},
      {"mitad", {1, 1, 1, 1}, kRed, {255, 255, 255}},
      {"azul", {1, 1, 1, 1}, {0, 0, 255}, {0, 0, 255}},
      {"mitad", {0, 1, 0, 1}, kRed, {0, 255, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " over " + std::to_string(c.sky.g));
    SurfacePtr s = frame(c.picture, c.sky);
    ASSERT_TRUE(s);
    expectNear(pixel(*s, 40, 90), c.left);
    expectNear(pixel(*s, 280, 90), c.right);
  }
}

// An opaque background across the whole view hides the sky and all under it: the software
// path copies it as it is, keeping no second screen-sized picture, and shows the same pixels.
TEST(RenderBase, AnOpaqueBackgroundIsCopiedWithoutASecondPictureOfTheScreen) {
  ScratchFolder folder;
  testing::writeFile(folder / "assets/pictures/mitad.svg",
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 9\"><rect width=\"8\" height=\"9\" "
                     "fill=\"#ff0000\"/></svg>\n");
  testing::writeFile(folder / "assets/pictures/azul.svg", testing::squareSvg("#0000ff"));
  struct Case {
    const char* picture;
    float alpha;
    bool based;  // a picture of the sky with the background laid on it is kept
    Rgb left, right;
  };
  const Case cases[] = {
      {"azul", 1, false, {0, 0, 255}, {0, 0, 255}},
      {"mitad", 1, true, kRed, {0, 255, 0}},
      {"azul", 0.5f, true, {0, 128, 128}, {0, 128, 128}},
      {"azul", 1, false, {0, 0, 255}, {0, 0, 255}},
  };
  // The same host throughout: a base made for one frame goes when the next needs none.
  SdlHost host(testing::hostIn(folder, 320, 180));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " at " + std::to_string(c.alpha));
    DrawList list;
    list.width = 320;
    list.height = 180;
    list.clear = {0, 1, 0, 1};
    list.items.push_back({DrawKind::Sprite, c.picture, "", Rect{0, 0, 320, 180}, 0, Color{1, 1, 1, c.alpha}});
    list.items.push_back({DrawKind::Fill, "", "", Rect{10, 10, 20, 20}, 0, Color{1, 1, 1, 1}});
    host.present(list, true);
    SurfacePtr s = host.capture();
    ASSERT_TRUE(s);
    expectNear(pixel(*s, 40, 90), c.left);
    expectNear(pixel(*s, 280, 90), c.right);
    expectNear(pixel(*s, 20, 20), {255, 255, 255});
    EXPECT_EQ(host.rendererBytes() > 0, c.based);
  }
}

// A background fitted to a size its shape does not divide evenly (a 16:9 picture across
// 2560x1600) is still opaque, and so copied with no base picture of the screen beside it.
TEST(RenderBase, AFilledRectangleStaysOpaqueAtSizesItsShapeDoesNotDivide) {
  ScratchFolder folder;
  testing::writeFile(folder / "assets/pictures/lleno.svg",
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1600 900\"><rect width=\"1600\" "
                     "height=\"900\" fill=\"#0000ff\"/></svg>\n");
  testing::writeFile(folder / "assets/pictures/margen.svg",
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1600 900\"><rect x=\"100\" width=\"1400\" "
                     "height=\"900\" fill=\"#0000ff\"/></svg>\n");
  struct Case {
    const char* picture;
    float width, height;
    bool opaque;
  };
  const Case cases[] = {
      {"lleno", 2845, 1600, true},
      {"lleno", 341, 192, true},
      {"lleno", 160, 90, true},
      {"margen", 341, 192, false},
  };
  SdlHost host(testing::hostIn(folder, 320, 180));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
    SDL_Texture* t = host.pictures().get(c.picture, c.width, c.height);
    ASSERT_NE(t, nullptr);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    ASSERT_EQ(SDL_GetTextureBlendMode(t, &mode), 0);
    EXPECT_EQ(mode == SDL_BLENDMODE_NONE, c.opaque);
  }
}

std::string bytesOf(const SDL_Surface& s) {
  std::string out;
  for (int y = 0; y < s.h; ++y)
    out.append(static_cast<const char*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch,
               static_cast<std::size_t>(s.w) * 4);
  return out;
}

// Under a veil across the whole screen (the software path lays the background into a
// picture of its own): the frames show the very pixels drawn item by item, and a change
// under the veil shows the frame it happens.
TEST(RenderBase, AStillScreenUnderAVeilIsThePixelsDrawnItemByItem) {
  ScratchFolder folder;
  testing::writeFile(folder / "assets/pictures/fondo.svg", testing::squareSvg("#3366cc"));
  testing::writeFile(folder / "assets/pictures/bola.svg",
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><circle cx=\"5\" cy=\"5\" r=\"4\" "
                     "fill=\"#ffcc00\" fill-opacity=\"0.7\"/></svg>\n");
  auto list = [](Color under, bool veiled) {
    DrawList l;
    l.width = 320;
    l.height = 180;
    l.items.push_back({DrawKind::Sprite, "fondo", "", Rect{0, 0, 320, 180}, 0, Color{1, 1, 1, 1}});
    l.items.push_back({DrawKind::Sprite, "bola", "", Rect{20.5f, 30.25f, 61, 61}, 0, under});
    l.items.push_back({DrawKind::Text, "", "ma", Rect{100, 20, 80, 40}, 24, Color{1, 1, 1, 1}});
    if (veiled) l.items.push_back({DrawKind::Fill, "", "", Rect{-5, -5, 330, 190}, 0, Color{0.1f, 0.16f, 0.29f, 0.45f}});
    l.items.push_back({DrawKind::Sprite, "bola", "", Rect{150, 60, 80, 80}, 0, Color{1, 1, 1, 0.8f}});
    return l;
  };
  // Each window size with and without bars beside the picture.
  for (auto size : {std::pair{320, 180}, std::pair{400, 180}, std::pair{320, 240}}) {
    // Named copies, not a structured binding: clang 14 cannot capture those in a lambda.
    const int w = size.first, h = size.second;
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    auto firstFrameOf = [&](const DrawList& l) {
      SdlHost fresh(testing::hostIn(folder, w, h));
      fresh.present(l, true);
      SurfacePtr s = fresh.capture();
      return s ? bytesOf(*s) : std::string();
    };
    SdlHost host(testing::hostIn(folder, w, h));
    auto shown = [&](const DrawList& l) {
      host.present(l, true);
      SurfacePtr s = host.capture();
      return s ? bytesOf(*s) : std::string();
    };
    const Color white{1, 1, 1, 1}, pink{1, 0.5f, 0.8f, 1};
    std::string itemByItem = firstFrameOf(list(white, true));
    ASSERT_FALSE(itemByItem.empty());
    EXPECT_TRUE(shown(list(white, true)) == itemByItem);
    EXPECT_TRUE(shown(list(white, true)) == itemByItem) << "the same frame again";
    EXPECT_TRUE(shown(list(white, true)) == itemByItem);
    std::string pinkByItem = firstFrameOf(list(pink, true));
    EXPECT_FALSE(pinkByItem == itemByItem);
    EXPECT_TRUE(shown(list(pink, true)) == pinkByItem) << "a change under the veil shows at once";
    EXPECT_TRUE(shown(list(pink, true)) == pinkByItem);
    EXPECT_TRUE(shown(list(pink, false)) == firstFrameOf(list(pink, false))) << "the veil lifted";
    EXPECT_TRUE(shown(list(white, true)) == itemByItem);
  }
}

}  // namespace
}  // namespace silabeo
