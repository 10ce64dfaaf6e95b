// A picture is checked and its shape learnt from its file, without drawing it; its first
// picture is then made once, at the size it is shown.
#include "hosts/sdl/svg_picture.h"

#include <gtest/gtest.h>

#include "hosts/sdl/image_library.h"
#include "hosts/sdl/sdl_host.h"
#include "sdl_fixture.h"

namespace silabeo {
namespace {

using testing::ScratchFolder;

// Each call overwrites the same p.svg, so a reader that remembered a path's earlier contents would
// give the wrong answer from the second case on.
SvgPicture pictureOf(const ScratchFolder& folder, const std::string& text) {
  testing::writeFile(folder / "p.svg", text);
  return SvgPicture::read(folder / "p.svg");
}

// The root attributes go in exactly as given, quotes included, which lets one case write its
// viewBox in single quotes.
std::string svg(const std::string& root, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + root + ">" + body + "</svg>\n";
}

TEST(SvgPicture, ShowsSomethingAndItsShapeAreReadFromTheFile) {
  struct Case {
    const char* what;
    std::string text;
    bool shows;
    // Width over height: a viewBox of 40 by 10 gives 4, one of 10 by 30 gives 1/3. It is 0 when
    // the file gives no shape that can be used, as with centimetres, a broken viewBox or no size
    // at all.
    float aspect;
  };
  const std::string square = "<rect width=\"10\" height=\"10\" fill=\"#f00\"/>";
  const Case cases[] = {
      {"a shape", svg("viewBox=\"0 0 40 10\"", square), true, 4.0f},
      {"viewBox with commas", svg("viewBox='0,0,10,30'", "<circle cx=\"5\" cy=\"5\" r=\"4\"/>"), true, 1 / 3.0f},
      {"width and height win over the viewBox", svg("width=\"30px\" height=\"10\" viewBox=\"0 0 10 10\"", square),
       true, 3.0f},
      {"a stroke's width is not the picture's", svg("viewBox=\"0 0 20 10\"", "<path stroke-width=\"3\" d=\"M0 0L5 5\"/>"),
       true, 2.0f},
      {"lengths in other units are left to the rasteriser", svg("width=\"3cm\" height=\"1cm\"", square), true, 0},
      {"nothing in it", svg("viewBox=\"0 0 10 10\"", ""), false, 1.0f},
      {"shapes only defined", svg("viewBox=\"0 0 10 10\"", "<defs><linearGradient id=\"g\"/><rect width=\"1\"/></defs>"),
       false, 1.0f},
      {"a shape only in a comment", svg("viewBox=\"0 0 10 10\"", "<!-- <rect width=\"1\"/> -->"), false, 1.0f},
      {"after an empty defs", svg("viewBox=\"0 0 10 10\"", "<defs/><ellipse rx=\"2\" ry=\"1\"/>"), true, 1.0f},
      {"no size at all", svg("", square), true, 0},
      {"a broken viewBox", svg("viewBox=\"0 0 ten 10\"", square), true, 0},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SvgPicture p = pictureOf(folder, c.text);
    // A picture that draws nothing is still Ready and still has its aspect; only showsSomething()
    // and problem() tell it apart.
    ASSERT_EQ(p.state(), SvgPicture::State::Ready);
    EXPECT_NEAR(p.aspect(), c.aspect, 1e-5f);
    EXPECT_EQ(p.showsSomething(), c.shows);
    if (!c.shows) {
      EXPECT_EQ(p.problem(), "draws nothing");
    }
  }
}

// A picture first shown at another shape than its own is made once, covering its rectangle.
TEST(SvgPicture, AFirstPictureIsMadeOnceAtTheSizeShown) {
  ScratchFolder folder;
  testing::writeFile(folder / "assets/pictures/ancho.svg",
                     svg("viewBox=\"0 0 40 10\"", "<rect width=\"40\" height=\"10\" fill=\"#3366cc\"/>"));
  SdlHostOptions o = testing::hostIn(folder, 640, 360);
  o.offscreen = true;
  SdlHost host(o);
  // The picture is 4 to 1 and neither size is, so a texture that kept the shape would be 300 by 75
  // in the first round. The second round asks for the same name at another size, which has to cost
  // one new rasterisation and not return the first texture.
  for (auto [w, h] : {std::pair{300, 90}, std::pair{90, 90}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    // The count runs on for the life of the host, so each round compares it with its own starting
    // value.
    int before = host.pictures().rasterisations();
    SDL_Texture* t = host.pictures().get("ancho", static_cast<float>(w), static_cast<float>(h));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(host.pictures().rasterisations() - before, 1);
    int tw = 0, th = 0;
    ASSERT_EQ(SDL_QueryTexture(t, nullptr, nullptr, &tw, &th), 0);
    EXPECT_EQ(tw, w);
    EXPECT_EQ(th, h);
  }
}

// Without SDL_image a picture cannot be drawn, and the reason names the library.
TEST(ImageLibrary, AMissingLibraryIsNamed) {
  // A failed load returns null and fills this text, which must hold both the general reason and
  // the file name that was tried.
  std::string why;
  EXPECT_EQ(ImageLibrary::load("libSDL2_image-not-installed.so.0", why), nullptr);
  EXPECT_NE(why.find("SDL_image cannot be loaded"), std::string::npos) << why;
  EXPECT_NE(why.find("libSDL2_image-not-installed.so.0"), std::string::npos) << why;
}

}  // namespace
}  // namespace silabeo
