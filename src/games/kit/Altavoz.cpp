/*
 * A tap picks the object that carries the voice, plays its clip and pulses that object for the
 * clip's length; without a valid clip neither happens.
 */
#include "games/kit/Altavoz.h"

#include "games/kit/Pulso.h"

namespace silabeo {

void Altavoz::tappedHandler(const Gesture&, const GestureEvent&) {
  if (GameObject* d = dibujo()) dice(*d);
}

void Altavoz::dice(GameObject& dibujo) {
  AudioSource* voz = dibujo.audio();
  if (voz == nullptr || !voz->clip.valid()) return;
  voz->play();
  Pulso::en(dibujo, voz->clip.length);
}

GameObject* Altavoz::dibujo() {
  GameObject& self = gameObject();
  if (self.audio() != nullptr) return &self;
  return self.parent();
}

}  // namespace silabeo
