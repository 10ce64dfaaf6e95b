// Decides which of SDL's renderers draws the window.
// OpenGL where there is a real GPU; SDL's software renderer where OpenGL itself is a software
// rasteriser (llvmpipe, softpipe, swrast: virtual machines, old laptops, many school
// computers), which costs several times the memory, threads and CPU for the same picture.
// The setting screen.renderer and the environment variable SILABEO_RENDERER ("software" or
// "gpu") force either; the variable wins.
#pragma once

#include <string>

namespace silabeo {

class RendererChoice {
 public:
  enum class Mode { Automatic, Software, Gpu };

  static constexpr const char* kEnvironment = "SILABEO_RENDERER";

  // From the setting and the variable (either may be empty or unknown: automatic).
  static Mode from(const std::string& setting, const char* environment);
  // An OpenGL renderer string (GL_RENDERER) that names a rasteriser running on the CPU.
  static bool softwareRasteriser(const std::string& glRenderer);
  // Whether this machine has no GPU device node at all, so OpenGL can only be software.
  static bool noGpuDevice(const std::string& driFolder = "/dev/dri");
  static const char* name(Mode mode);
};

}  // namespace silabeo
