// A tap says a word again: on a picture that is not an answer, the picture itself; on a
// speaker button beside a picture that is one, the button. The word's picture pulses while
// it speaks.
#pragma once

#include "engine/app.h"
#include "games/kit/ToqueBoton.h"

namespace silabeo {

class Altavoz : public ToqueBoton<Altavoz> {
 public:
  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);

  // Says the word of a picture (its own audio source) and makes it pulse meanwhile.
  static void dice(GameObject& dibujo);

 private:
  // The picture whose word this says: its own object when that speaks, else its parent.
  GameObject* dibujo();
};

}  // namespace silabeo
