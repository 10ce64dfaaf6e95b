// Rasterised pictures kept on disk: a second start draws without rasterising, with the very
// same pixels, and a kept file that is damaged or of another picture is never used.
#include "hosts/sdl/raster_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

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
  // The pixels of a see-through picture, and how it and an opaque one ("rojo") are blended.
  std::string blends;
  auto draw = [&](int& rasterised) {
    SdlHost host(o);
    SDL_Texture* t = host.pictures().get("sol", 203, 101);
    SDL_Texture* square = host.pictures().get("rojo", 64, 64);
    EXPECT_NE(t, nullptr);
    EXPECT_NE(square, nullptr);
    SDL_BlendMode sol = SDL_BLENDMODE_INVALID, rojo = SDL_BLENDMODE_INVALID;
    if (t != nullptr) SDL_GetTextureBlendMode(t, &sol);
    if (square != nullptr) SDL_GetTextureBlendMode(square, &rojo);
    blends = std::to_string(sol) + " " + std::to_string(rojo);
    rasterised = host.pictures().rasterisations();
    return t != nullptr ? pixelsOf(host.pictures().renderer(), t) : std::string();
  };
  int first = 0, second = 0, third = 0;
  std::string a = draw(first);
  EXPECT_EQ(blends, std::to_string(SDL_BLENDMODE_BLEND) + " " + std::to_string(SDL_BLENDMODE_NONE));
  std::string firstBlends = blends;
  std::string b = draw(second);
  EXPECT_GT(first, 0);
  EXPECT_EQ(second, 0) << "nothing rasterised on the second start";
  EXPECT_EQ(a, b);
  EXPECT_EQ(blends, firstBlends) << "a kept picture is blended as it was when it was made";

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

// Whatever lies in a kept file's place, the picture is drawn as it should be and the file made
// again: a flipped byte anywhere, a header of another format or size, a pipe, a link.
TEST(RasterCache, AKeptFileIsUsedOnlyWhenEveryByteIsRight) {
  testing::useDummyDrivers();
  ScratchFolder folder;
  RasterCache cache(folder / "cache");
  const RasterCache::Key key{"sol", 0x1234, 3, 2, 7};
  SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(pixels);
  for (int i = 0; i < 3 * 2 * 4; ++i) static_cast<unsigned char*>(pixels->pixels)[i / 12 * pixels->pitch + i % 12] = i;
  std::string good = RasterCache::encode(key, *pixels, 1.5f);
  ASSERT_FALSE(good.empty());
  auto fileOfKey = [&] {
    cache.store(key, *pixels, 1.5f);
    std::filesystem::path only;
    for (const auto& e : std::filesystem::directory_iterator(folder / "cache")) only = e.path();
    return only;
  };
  std::filesystem::path file = fileOfKey();
  float aspect = 0;
  ASSERT_TRUE(cache.load(key, aspect));
  EXPECT_EQ(aspect, 1.5f);

  struct Case {
    const char* what;
    std::function<void()> make;
  };
  std::vector<Case> cases;
  for (std::size_t at : {std::size_t{0}, std::size_t{9}, std::size_t{13}, std::size_t{26}, std::size_t{40},
                         good.size() - 1})
    cases.push_back({"a flipped byte", [&, at] {
                       std::string bad = good;
                       bad[at] = static_cast<char>(bad[at] ^ 0x10);
                       testing::writeFile(file, bad);
                     }});
  cases.push_back({"a 24-bit format whose rows are shorter", [&] {
                     // The header an outside fuzzer found: format 0x16362000, 3 x 2 pixels.
                     std::string bad = good;
                     bad.replace(8, 4, std::string("\x00\x20\x36\x16", 4));
                     testing::writeFile(file, bad);
                   }});
  cases.push_back({"another key's file under this name", [&] {
                     testing::writeFile(file, RasterCache::encode({"sol", 0x1234, 3, 2, 8}, *pixels, 1.5f));
                   }});
  cases.push_back({"a cut file", [&] { testing::writeFile(file, good.substr(0, good.size() / 2)); }});
  cases.push_back({"a pipe nobody writes to", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }});
  cases.push_back({"a link to a good file elsewhere", [&] {
                     testing::writeFile(folder / "elsewhere.px", good);
                     std::filesystem::create_symlink(folder / "elsewhere.px", file);
                   }});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(file);
    c.make();
    EXPECT_FALSE(cache.load(key, aspect));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file))) << "removed, to be made again";
    EXPECT_EQ(fileOfKey(), file);
    EXPECT_TRUE(cache.load(key, aspect));
  }
}

// A link planted where a temporary file could go is never written through.
TEST(RasterCache, StoringNeverWritesThroughALinkInTheFolder) {
  testing::useDummyDrivers();
  ScratchFolder folder;
  RasterCache cache(folder / "cache");
  const RasterCache::Key key{"sol", 1, 2, 2, 0};
  SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888));
  testing::writeFile(folder / "outside", "untouched");
  cache.store(key, *pixels, 1.0f);
  std::filesystem::path file;
  for (const auto& e : std::filesystem::directory_iterator(folder / "cache")) file = e.path();
  std::filesystem::remove(file);
  std::filesystem::create_symlink(folder / "outside", file.string() + ".tmp");
  cache.store(key, *pixels, 1.0f);
  EXPECT_EQ(testing::readFile(folder / "outside"), "untouched");
  float aspect = 0;
  EXPECT_TRUE(cache.load(key, aspect));
}

}  // namespace
}  // namespace silabeo
