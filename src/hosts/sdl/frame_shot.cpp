/*
 * Renders a draw list through an offscreen, muted SdlHost and writes the picture to a file,
 * turning exceptions into a false return.
 */
#include "hosts/sdl/frame_shot.h"

#include <cstdio>
#include <stdexcept>

#include "hosts/sdl/sdl_host.h"

namespace silabeo {

FrameShot::FrameShot(int width, int height, const std::string& assetsDir)
    : width_(width), height_(height), assetsDir_(assetsDir) {}

// Defined here because unique_ptr needs the complete SdlHost to delete it.
FrameShot::~FrameShot() = default;

bool FrameShot::save(const DrawList& list, const std::string& file) {
  try {
    // If construction throws, host_ stays null and the next save tries again.
    if (!host_) {
      SdlHostOptions o;
      o.assetsDir = assetsDir_;
      o.mute = true;
      o.offscreen = true;
      o.width = width_;
      o.height = height_;
      host_ = std::make_unique<SdlHost>(std::move(o));
    }
    host_->present(list, true);
    return host_->saveScreenshot(file);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "silabeo: no screenshot: %s\n", e.what());
    return false;
  }
}

}  // namespace silabeo
