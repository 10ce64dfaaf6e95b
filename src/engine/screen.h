// The host's screen service: the logical screen's size, presenting each frame's draw list,
// and telling when a scene's pictures and clips can be had.
#pragma once

#include <string>

#include "engine/draw_list.h"

namespace silabeo {

struct ScreenSize {
  int width = 1280;
  int height = 720;
};

class Screen {
 public:
  virtual ~Screen() = default;

  virtual ScreenSize screenSize() const = 0;
  // changed is false when the list equals the previous one: the host may skip presenting.
  virtual void present(const DrawList& list, bool changed) = 0;
  // A host that shows nothing (a fast headless run) spares the engine building the list.
  virtual bool showsFrames() const { return true; }

  // Asked on every frame while a scene load is in progress; false keeps the load going.
  virtual bool sceneAssetsReady(const std::string& scene) {
    (void)scene;
    return true;
  }
  virtual void sceneLoaded(const std::string& scene) { (void)scene; }
};

// No screen: nobody looks, so no list is built; layout happens on the default size.
class NoScreen final : public Screen {
 public:
  ScreenSize screenSize() const override { return {}; }
  void present(const DrawList& list, bool changed) override {
    (void)list;
    (void)changed;
  }
  bool showsFrames() const override { return false; }
};

}  // namespace silabeo
