/*
 * Turns a wish given as text into a renderer mode and spots machines where OpenGL would run on the
 * CPU. Renderer's window constructor asks noGpuDevice before it creates a renderer and
 * softwareRasteriser once a GL context can name itself, both in Automatic mode alone, so a forced
 * mode skips these tests.
 */
#include "hosts/sdl/renderer_choice.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/text.h"

namespace silabeo {

namespace {

std::optional<RendererChoice::Mode> parse(const std::string& given) {
  std::string v = text::toLower(given);
  if (v == "software" || v == "cpu") return RendererChoice::Mode::Software;
  if (v == "gpu" || v == "opengl" || v == "hardware") return RendererChoice::Mode::Gpu;
  if (v == "auto" || v == "automatic") return RendererChoice::Mode::Automatic;
  return std::nullopt;
}

}  // namespace

RendererChoice::Mode RendererChoice::from(const std::string& setting, const char* environment) {
  // A word parse does not know counts as not given: "fast" in the variable with "cpu" in the
  // setting still yields Software.
  if (environment != nullptr)
    if (auto m = parse(environment)) return *m;
  if (auto m = parse(setting)) return *m;
  return Mode::Automatic;
}

bool RendererChoice::softwareRasteriser(const std::string& glRenderer) {
  std::string r = text::toLower(glRenderer);
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "software renderer",
                          "gdi generic", "lavapipe", "swiftshader"})
    if (r.find(cpu) != std::string::npos) return true;
  return false;
}

bool RendererChoice::noGpuDevice(const std::string& driFolder) {
#ifndef __linux__
  (void)driFolder;
  return false;  // other systems keep their GPUs elsewhere
#else
  std::error_code ec;
  // With ec passed, a folder that cannot be opened gives an empty walk instead of throwing, so a
  // missing folder answers true.
  for (const auto& entry : std::filesystem::directory_iterator(driFolder, ec)) {
    std::string n = entry.path().filename().string();
    if (n.rfind("card", 0) == 0 || n.rfind("renderD", 0) == 0) return false;
  }
  return true;
#endif
}

const char* RendererChoice::name(Mode mode) {
  switch (mode) {
    case Mode::Software:
      return "software";
    case Mode::Gpu:
      return "gpu";
    default:
      return "automatic";
  }
}

}  // namespace silabeo
