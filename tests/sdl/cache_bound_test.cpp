// Pictures and texts rasterised per size are kept within a bound in bytes, whatever sizes a
// storm of window resizes or zooms asks for, and never far beyond the screen.
#include <gtest/gtest.h>

#include "hosts/sdl/desktop_loop.h"
#include "hosts/sdl/sdl_host.h"
#include "sdl_fixture.h"
#include "tiny_scene.h"

namespace silabeo {
namespace {

using testing::ScratchFolder;

std::pair<int, int> sizeOf(SDL_Texture* t) {
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  return {w, h};
}

TEST(CacheBound, AStormOfDrawnSizesStaysWithinTheBoundAndTheScreen) {
  ScratchFolder folder;
  // A small screen, so that the storm's sizes are far beyond it and quick to draw.
  SdlHost host(testing::hostIn(folder, 320, 240));
  ASSERT_TRUE(host.texts().hasFont()) << "install fonts-sil-andika";
  PictureCache& pictures = host.pictures();
  TextCache& texts = host.texts();
  const std::size_t screenBytes = 320u * 240u * 4u;
  // A few screens' worth, no more.
  EXPECT_LE(pictures.mostBytes(), 16 * screenBytes + (32u << 20));
  EXPECT_LE(texts.mostBytes(), 4 * screenBytes + (8u << 20));
  std::uint32_t seed = 7;
  auto next = [&seed](int most) {
    seed = seed * 1664525u + 1013904223u;
    return 1 + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(most));
  };
  for (int i = 0; i < 300; ++i) {
    float w = i % 3 == 0 ? 16000.0f : static_cast<float>(next(5000));
    float h = i % 3 == 0 ? 100.0f : static_cast<float>(next(5000));
    SDL_Texture* t = pictures.get("rojo", w, h);
    ASSERT_NE(t, nullptr);
    auto [tw, th] = sizeOf(t);
    EXPECT_LE(tw, 2 * 320);
    EXPECT_LE(th, 2 * 240);
    auto text = texts.get("MARIPOSA MARIPOSA MARIPOSA", static_cast<float>(next(400)));
    ASSERT_TRUE(text.has_value());
    auto [xw, xh] = sizeOf(text->texture);
    EXPECT_LE(xw, 2 * 320);
    EXPECT_LE(xh, 2 * 240);
    pictures.endFrame();
    texts.endFrame();
    ASSERT_LE(pictures.bytes(), pictures.mostBytes()) << "after " << i << " sizes";
    ASSERT_LE(texts.bytes(), texts.mostBytes()) << "after " << i << " sizes";
  }
}

// The audit's storm: the window from tiny to very wide to very large and back.
TEST(CacheBound, AResizeStormLeavesTheCachesWithinTheBoundOfTheLastSize) {
  ScratchFolder folder;
  auto host = std::make_unique<SdlHost>(testing::hostIn(folder, 1024, 768));
  App app(host->services());
  app.registerScene("t", [](App& a) {
    testing::tinyScene(a);
    a.create("silaba").addLabel("MA").fontSize = 1.0f;
  });
  app.loadScene("t");
  DesktopLoop loop(*host, app);
  loop.step(0);
  const std::pair<int, int> storm[] = {{320, 240},  {16000, 100}, {5000, 5000}, {331, 4000}, {4000, 331},
                                       {2560, 1600}, {1920, 1080}, {777, 555},  {3000, 2999}, {1024, 768}};
  for (int round = 0; round < 3; ++round)
    for (auto [w, h] : storm) {
      SDL_SetWindowSize(host->window(), w, h);
      loop.step(1.0f / 60);
    }
  loop.step(1.0f / 60);
  EXPECT_EQ(host->screenSize().width, 1024);
  EXPECT_LE(host->pictures().bytes(), host->pictures().mostBytes());
  EXPECT_LE(host->texts().bytes(), host->texts().mostBytes());
  // What a 1024x768 screen of this scene needs, not what the storm asked for.
  EXPECT_LE(host->pictures().bytes() + host->texts().bytes(), std::size_t{48} << 20);
}

}  // namespace
}  // namespace silabeo
