// Pictures a frame is about to draw are made together on threads: the textures are the very
// pixels get() makes one by one, each is made once, and a bad picture is still reported once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "hosts/sdl/sdl_host.h"
#include "sdl_fixture.h"
#include "texture_pixels.h"

namespace silabeo {
namespace {

using testing::pixelsOf;
using testing::ScratchFolder;

std::string shape(const std::string& viewBox, const std::string& fill) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + viewBox +
         "\"><ellipse cx=\"50%\" cy=\"50%\" rx=\"45%\" ry=\"30%\" fill=\"" + fill + "\"/></svg>\n";
}

TEST(PicturePrepare, MadeTogetherTheyAreThePixelsMadeOneByOne) {
  ScratchFolder folder;
  testing::writeFile(folder / "assets/pictures/ancho.svg", shape("0 0 40 10", "#3366cc"));
  testing::writeFile(folder / "assets/pictures/alto.svg", shape("0 0 10 30", "#cc3366"));
  testing::writeFile(folder / "assets/pictures/cuadro.svg", testing::squareSvg("#22aa44"));
  testing::writeFile(folder / "assets/pictures/roto.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"");
  // As a frame asks: one picture at two sizes (the second learns its shape from the first),
  // one asked twice at the same size, a broken one and a missing one among them.
  struct Ask {
    std::string name;
    float width, height;
  };
  const std::vector<Ask> asks = {{"ancho", 300, 90}, {"alto", 40, 140},  {"roto", 50, 50},   {"cuadro", 64, 64},
                                 {"ancho", 90, 90},  {"nada", 30, 30},   {"cuadro", 64, 64}, {"alto", 200, 30},
                                 {"rojo", 1280, 720}};

  auto draw = [&](bool together, int& rasterised) {
    SdlHostOptions o = testing::hostIn(folder, 640, 360);
    o.offscreen = true;  // no disk cache: every picture is made in this run
    auto host = std::make_unique<SdlHost>(o);
    std::vector<PictureCache::Wanted> wanted;
    for (const auto& a : asks) wanted.push_back({&a.name, a.width, a.height});
    if (together) host->pictures().prepare(wanted);
    int beforeGets = host->pictures().rasterisations();
    std::vector<std::string> out;
    for (const auto& a : asks) {
      SDL_Texture* t = host->pictures().get(a.name, a.width, a.height);
      out.push_back(t != nullptr ? pixelsOf(host->pictures().renderer(), t) : "none");
    }
    rasterised = host->pictures().rasterisations();
    if (together) {
      EXPECT_EQ(rasterised, beforeGets) << "get() made nothing prepare() had made";
    }
    EXPECT_EQ(testing::logged(host->log(), "\"roto\""), 1);
    EXPECT_EQ(testing::logged(host->log(), "\"nada\""), 1);
    return out;
  };
  int alone = 0, together = 0;
  std::vector<std::string> one = draw(false, alone);
  std::vector<std::string> both = draw(true, together);
  ASSERT_EQ(one.size(), both.size());
  for (std::size_t i = 0; i < one.size(); ++i) EXPECT_TRUE(one[i] == both[i]) << asks[i].name << " at ask " << i;
  EXPECT_EQ(one[2], "none");
  EXPECT_EQ(one[5], "none");
  EXPECT_EQ(alone, together) << "each texture made once";
}

}  // namespace
}  // namespace silabeo
