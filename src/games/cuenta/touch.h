// Game 1's buttons: answers 1 to 4, the start button and the back button.
// Each button has its own instance, answer timer and delayed calls.
#pragma once

#include <string>
#include <vector>

#include "engine/app.h"
#include "games/kit/ToqueBoton.h"
#include "engine/class_field.h"

namespace silabeo {

class controlador;
class Mresultado;

class touch : public ToqueBoton<touch> {
 public:
  Ref<controlador> contr;
  // The answer phase: from when the number buttons become tappable until the right answer.
  static inline ClassField<bool> comenzar{false};
  std::vector<AudioClip> sonidos;  // 0: try again, 1: praise
  float timer = 0;
  std::vector<AudioClip> sonidoSiliba;
  Ref<Mresultado> resul;
  std::vector<Ref<GameObject>> efecto;
  // The chime of a right answer and the soft sound of a wrong one, as in every game.
  AudioClip acierto;
  AudioClip fallo;

  void awake() override;
  void update() override;
  // The turn's clock counts unseen: only an answer reads it.
  double nextChange() const override { return kNever; }
  void skipped(int frames, float dt) override;

  void tappedHandler(const Gesture& sender, const GestureEvent& eventArgs);
  void buscaSonido();
  void cargaNombre();
  void nuevaImagen();
  void sonidoBien();
  void aplaudir();
  void ActivaDesacBot(GameObject& bot);
  void estadoBotones(bool estado);
  void menu();

 private:
  void responde(int numero);
  void suena(const AudioClip& clip);
  float largo(std::size_t indice) const;
};

}  // namespace silabeo
