// Runs one action whenever its object is tapped.
// The engine's own panels (the house ads) use it where a game would write a component.
#pragma once

#include <functional>

#include "engine/component.h"

namespace silabeo {

class TapAction : public ComponentOf<TapAction> {
 public:
  TapAction() = default;
  explicit TapAction(std::function<void()> a) : action(std::move(a)) {}

  // Whatever it captures must be safe to call after its owner has gone (a weak handle).
  std::function<void()> action;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace silabeo
