// The gallery drawn by the real renderer from the shipped content: every cell shows a picture.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <set>

#include "hosts/sdl/desktop.h"
#include "shell/scenes.h"
#include "sdl_fixture.h"

namespace silabeo {
namespace {

TEST(GalleryShot, EveryCellOfTheGalleryShowsSomething) {
  testing::useDummyDrivers();
  testing::ScratchFolder folder;
  DesktopOptions o;
  o.scene = "galeria";
  o.assetsDir = SILABEO_SHIPPED_ASSETS;
  o.dataDir = (folder / "data").string();
  o.width = 1280;
  o.height = 720;
  o.mute = true;
  o.screenshotAfter = 0.5f;
  o.screenshotFile = (folder / "galeria.png").string();
  ASSERT_EQ(runDesktop(o, registerScenes), 0);

  SDL_Surface* loaded = IMG_Load(o.screenshotFile.c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(s, nullptr);
  auto pixel = [s](int x, int y) {
    return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
  };
  const Uint32 background = pixel(2, 2);
  std::set<Uint32> colours;
  // The grid has 14 columns; each cell's upper part holds its picture.
  const int columns = 14, rows = 8;
  int empty = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      int drawn = 0;
      for (int y = r * 720 / rows + 10; y < r * 720 / rows + 60; y += 3)
        for (int x = c * 1280 / columns + 20; x < (c + 1) * 1280 / columns - 20; x += 3) {
          Uint32 p = pixel(x, y);
          colours.insert(p);
          if (p != background) ++drawn;
        }
      // Cells past the last picture stay empty.
      if (drawn == 0 && r * columns + c < 100) ++empty;
    }
  SDL_FreeSurface(s);
  EXPECT_EQ(empty, 0) << "cells with no picture";
  EXPECT_GT(colours.size(), 500u) << "a blank or flat frame";
}

}  // namespace
}  // namespace silabeo
