// Rasterised pictures kept on disk: a second start draws without rasterising, with the very
// same pixels, and a kept file that is damaged or of another picture is never used.
#include "hosts/sdl/raster_cache.h"

#include <gtest/gtest.h>

#include "hosts/sdl/sdl_host.h"
#include "sdl_fixture.h"
#include "texture_pixels.h"

namespace silabeo {
namespace {

namespace fs = std::filesystem;
using testing::pixelsOf;
using testing::ScratchFolder;

TEST(RasterCache, ASecondStartTakesThePixelsFromDiskAndOnlyIntactOnes) {
  ScratchFolder folder;
  testing::writeFile(folder / "assets/pictures/sol.svg",
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 20 10\"><circle cx=\"10\" cy=\"5\" "
                     "r=\"4\" fill=\"#ffcc00\"/></svg>\n");
  SdlHostOptions o = testing::hostIn(folder, 640, 360);
  o.offscreen = true;
  o.pictureCacheDir = folder / "cache";
  auto draw = [&](int& rasterised) {
    SdlHost host(o);
    SDL_Texture* t = host.pictures().get("sol", 203, 101);
    EXPECT_NE(t, nullptr);
    rasterised = host.pictures().rasterisations();
    return t != nullptr ? pixelsOf(host.pictures().renderer(), t) : std::string();
  };
  int first = 0, second = 0, third = 0;
  std::string a = draw(first);
  std::string b = draw(second);
  EXPECT_GT(first, 0);
  EXPECT_EQ(second, 0) << "nothing rasterised on the second start";
  EXPECT_EQ(a, b);

  // Damage every kept file: each is noticed and the picture rasterised again.
  for (const auto& e : fs::directory_iterator(folder / "cache")) fs::resize_file(e.path(), fs::file_size(e.path()) / 2);
  std::string c = draw(third);
  EXPECT_GT(third, 0);
  EXPECT_EQ(a, c);

  // Another drawing under the same name is another picture.
  testing::writeFile(folder / "assets/pictures/sol.svg", testing::squareSvg("#0000ff"));
  int fourth = 0;
  EXPECT_NE(draw(fourth), a);
  EXPECT_GT(fourth, 0);
}

}  // namespace
}  // namespace silabeo
