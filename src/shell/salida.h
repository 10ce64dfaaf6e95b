// Closes the app on the first frame after more than four seconds on the exit screen.
// The count is kept for the whole run.
#pragma once

#include "engine/app.h"
#include "engine/class_field.h"

namespace silabeo {

class salida : public ComponentOf<salida> {
 public:
  static inline ClassField<float> timer{4.0f};

  void update() override;
};

}  // namespace silabeo
