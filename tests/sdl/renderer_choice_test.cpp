// Which renderer draws the window: OpenGL on a GPU, SDL's software renderer where OpenGL runs
// on the CPU anyway; a setting and a variable force either.
#include "hosts/sdl/renderer_choice.h"

#include <gtest/gtest.h>

#include "hosts/sdl/desktop_loop.h"
#include "sdl_fixture.h"
#include "tiny_scene.h"

namespace silabeo {
namespace {

using Mode = RendererChoice::Mode;

// The variable is looked at first, so "gpu" there beats a "software" setting. An empty or unknown
// variable does not reset the choice to automatic; it leaves the setting to decide, as in
// {"software", "nonsense"}, which stays Software. Letter case does not matter for either.
TEST(RendererChoice, TheVariableThenTheSettingForceEitherAndAnythingElseIsAutomatic) {
  struct Case {
    const char* setting;
    const char* environment;
    Mode mode;
  };
  const Case cases[] = {
      {"", nullptr, Mode::Automatic},        {"software", nullptr, Mode::Software},
      {"GPU", nullptr, Mode::Gpu},           {"software", "gpu", Mode::Gpu},
      {"gpu", "Software", Mode::Software},   {"gpu", "", Mode::Gpu},
      {"nonsense", nullptr, Mode::Automatic}, {"", "auto", Mode::Automatic},
      {"software", "nonsense", Mode::Software},
  };
  for (const Case& c : cases) {
    // A null variable stands for one that is not set. It needs its own text here, because a null
    // pointer cannot be appended to a string.
    SCOPED_TRACE(std::string(c.setting) + " / " + (c.environment ? c.environment : "(unset)"));
    EXPECT_EQ(RendererChoice::from(c.setting, c.environment), c.mode);
  }
}

// A match on "LLVM" alone would be too wide: the Radeon's name carries it too, yet that is a GPU.
// An empty name counts as no software rasteriser.
TEST(RendererChoice, SoftwareRasterisersAreKnownByTheirNames) {
  for (const char* cpu : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Mesa X11 swrast",
                          "GDI Generic", "SwiftShader Device"})
    EXPECT_TRUE(RendererChoice::softwareRasteriser(cpu)) << cpu;
  for (const char* gpu : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 580 (polaris10, LLVM 15.0.6)",
                          "NVIDIA GeForce GTX 1060/PCIe/SSE2", "virgl", ""})
    EXPECT_FALSE(RendererChoice::softwareRasteriser(gpu)) << gpu;
}

TEST(RendererChoice, AMachineWithoutGpuDeviceNodesHasNoGpu) {
  testing::ScratchFolder folder;
  EXPECT_TRUE(RendererChoice::noGpuDevice((folder / "no_existe").string()));
  // The folder exists now but holds only a subfolder, which must not pass for a device. The next
  // step adds renderD128 to the same folder, so the order of these steps matters.
  testing::writeFile(folder / "dri/by-path/x", "");
  EXPECT_TRUE(RendererChoice::noGpuDevice((folder / "dri").string()));
  testing::writeFile(folder / "dri/renderD128", "");
  EXPECT_FALSE(RendererChoice::noGpuDevice((folder / "dri").string()));
}

// --measure-frames reports the first frame apart and the steady ones without any wait.
TEST(MeasureFrames, TheFirstFrameIsToldApartFromTheMedianP99AndWorst) {
  testing::ScratchFolder folder;
  SdlHost host(testing::hostIn(folder, 320, 240));
  App app(host.services());
  app.registerScene("t", testing::tinyScene);
  app.loadScene("t");
  DesktopLoop loop(host, app);
  ::testing::internal::CaptureStdout();
  loop.measure(20);
  std::string out = ::testing::internal::GetCapturedStdout();
  for (const char* part : {"frames 20 ", "first ", "median ", "p99 ", "worst ", "no wait for the display"})
    EXPECT_NE(out.find(part), std::string::npos) << part << " in: " << out;
  // Measuring has to leave vsync off, or the times would include waiting for the display.
  EXPECT_FALSE(host.vsync());
}

}  // namespace
}  // namespace silabeo
