// Asks, from the twelfth opening of the menu on, whether the user will rate the app.
// Yes opens this app's store page and silences the prompt for good; no silences it for
// the next eleven openings. The count and the answer are stored settings.
#pragma once

#include "engine/app.h"

namespace silabeo {

class califica : public ComponentOf<califica> {
 public:
  Ref<GameObject> calificar;  // the prompt panel, "Calificar"

  static constexpr int kVeces = 11;  // silent openings before the prompt asks

  void awake() override;
  void calSi();
  void calNo();
};

}  // namespace silabeo
