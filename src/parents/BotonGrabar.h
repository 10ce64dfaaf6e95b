// The hold-to-record button: recording lasts while the finger is down on it.
#pragma once

#include "engine/app.h"

namespace silabeo {

class BotonGrabar : public ComponentOf<BotonGrabar> {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace silabeo
