// Draws a frame's draw list offscreen with the desktop renderer and saves it as PNG:
// how a scripted headless session shows what the child saw at a given moment.
#pragma once

#include <memory>
#include <string>

#include "engine/draw_list.h"

namespace silabeo {

class SdlHost;

class FrameShot {
 public:
  FrameShot(int width, int height, const std::string& assetsDir);
  ~FrameShot();
  FrameShot(const FrameShot&) = delete;
  FrameShot& operator=(const FrameShot&) = delete;

  // False (with the reason on stderr) when the picture cannot be drawn or written.
  bool save(const DrawList& list, const std::string& file);

 private:
  int width_, height_;
  std::string assetsDir_;
  std::unique_ptr<SdlHost> host_;  // made on the first shot
};

}  // namespace silabeo
