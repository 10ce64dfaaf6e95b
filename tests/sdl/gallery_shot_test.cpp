// The gallery drawn by the real renderer from the shipped word bank: every cell of its first
// page shows a picture or a group's heading.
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
  // The first page: 8 columns by 4 rows under a band of 70 pixels, each cell 157.5 x 160;
  // its picture (or a group's heading) sits a little above the cell's middle.
  const int columns = 8, rows = 4;
  int empty = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      int drawn = 0;
      const int cx = static_cast<int>(10 + 157.5f * (static_cast<float>(c) + 0.5f));
      const int cy = 70 + 160 * r + 80 - 14;
      for (int y = cy - 40; y < cy + 40; y += 3)
        for (int x = cx - 40; x < cx + 40; x += 3) {
          Uint32 p = pixel(x, y);
          colours.insert(p);
          if (p != background) ++drawn;
        }
      // Only the page's last place may stay empty, before a heading that opens the next.
      if (drawn == 0 && r * columns + c < rows * columns - 1) ++empty;
    }
  SDL_FreeSurface(s);
  EXPECT_EQ(empty, 0) << "cells with no picture";
  EXPECT_GT(colours.size(), 500u) << "a blank or flat frame";
}

}  // namespace
}  // namespace silabeo
