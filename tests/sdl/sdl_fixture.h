// Shares what the desktop host's tests need: dummy drivers, a scratch folder, small files.
// The files are made on the spot: a WAV of known length, a one-colour SVG.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "hosts/sdl/sdl_host.h"
#include "scratch_folder.h"

namespace silabeo::testing {

inline void useDummyDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Lines of a log that contain a piece of text.
inline int logged(const Log& log, const std::string& piece) {
  int n = 0;
  for (const auto& line : log.lines()) n += line.text.find(piece) != std::string::npos ? 1 : 0;
  return n;
}

// Silence in 16-bit PCM: `frames` samples per channel.
inline std::string wav(int frequency, int channels, int frames) {
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::uint32_t data = static_cast<std::uint32_t>(frames * channels * 2);
  return "RIFF" + u32(36 + data) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(static_cast<std::uint16_t>(channels)) +
         u32(static_cast<std::uint32_t>(frequency)) + u32(static_cast<std::uint32_t>(frequency * channels * 2)) +
         u16(static_cast<std::uint16_t>(channels * 2)) + u16(16) + "data" + u32(data) + std::string(data, '\0');
}

inline std::string squareSvg(const std::string& fill) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\" fill=\"" +
         fill + "\"/></svg>\n";
}

// A host on the dummy drivers with its assets (a red square, "rojo") and data in a scratch folder.
inline SdlHostOptions hostIn(const ScratchFolder& folder, int width = 1280, int height = 720) {
  useDummyDrivers();
  SdlHostOptions o;
  o.assetsDir = (folder / "assets").string();
  o.dataDir = (folder / "data").string();
  o.width = width;
  o.height = height;
  o.openInBrowser = [](const std::string&) { return true; };
  writeFile(folder / "assets" / "pictures" / "rojo.svg", squareSvg("#ff0000"));
  return o;
}

}  // namespace silabeo::testing
