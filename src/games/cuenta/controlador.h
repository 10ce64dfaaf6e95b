// Game 1's controller: draws the turn's word, plays prompt, word and clapping, spells it.
// Reads game 1's catalogue, runs ten turns per game, the number display and the board at the end.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/class_field.h"

namespace silabeo {

class Mresultado;

class controlador : public ComponentOf<controlador> {
 public:
  // ---- authored by the scene ----
  Ref<GameObject> anim;  // the hand whose animator takes the triggers "aplau" and "parar"
  Ref<GameObject> numero;
  Ref<GameObject> silaba;
  std::vector<Ref<GameObject>> elementoMono;

  // ---- the controller's own state (written only by its operations) ----
  bool aplaudir = false;
  static inline ClassField<float> timer{10.0f};
  static inline ClassField<int> valor{0};
  static inline ClassField<Ref<GameObject>> gameObjectActivo{Ref<GameObject>()};
  std::vector<std::string> silabas;
  std::vector<int> silabasNum;
  Ref<GameObject> bur;
  Ref<GameObject> text;  // carries the spelling label (held through its object, so it never dangles)
  std::string el;
  static inline ClassField<int> inicio{0};
  Ref<GameObject> propInstances;

  // ---- authored by the scene ----
  Ref<GameObject> mano;
  Ref<GameObject> comenzar;
  std::vector<AudioClip> sonidos;

  int cant = 0;

  Ref<GameObject> resultado;
  Ref<Mresultado> resul;

  std::map<std::string, int> hashtable;

  // Where the picture of a turn stands.
  static constexpr Vec3 kPosicionImagen{-0.244319f, 2.0f, 0.0f};
  static constexpr int kTurnos = 10;

  void awake() override;
  void start() override;
  void update() override;
  // Busy while the hand claps; the clap's clock runs down unseen otherwise.
  double nextChange() const override;
  void skipped(int frames, float dt) override;

  void cargaElemnetos();
  void cargaEle();
  void iniciar();
  void nombre();

  // Clapping time for a word of n syllables: 0.58 s per syllable and a short rest.
  static float tiempoAplauso(int silabasPalabra);

 private:
  std::vector<std::size_t> hechas_;  // the words of this game so far, for the draw by what the child knows
  void sonidoIntro();
  void cuantasSil();
  void suena(std::size_t indice);
};

}  // namespace silabeo
