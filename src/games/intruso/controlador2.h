// Game 2's turn controller: sorts the picture templates by syllable count, lays out each
// turn's odd one out and four others on the slots, runs the turn clock, ends a game after ten turns.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/class_field.h"
#include "games/kit/Mresultado.h"
#include "parents/SegunLoQueSabe.h"

namespace silabeo {

class controlador2 : public ComponentOf<controlador2> {
 public:
  std::vector<std::string> tipoPalabra;
  std::vector<Ref<GameObject>> monosilaba;
  std::vector<Ref<GameObject>> bisilaba;
  std::vector<Ref<GameObject>> trisilaba;
  std::vector<Ref<GameObject>> polisilaba;
  std::vector<Ref<GameObject>> resto;
  std::vector<int> tipoPalabraNum;
  std::vector<int> objetosNum;
  std::vector<int> monosilabaNum;
  std::vector<int> bisilabaNum;
  std::vector<int> trisilabaNum;
  std::vector<int> polisilabaNum;
  std::vector<AudioClip> sonidos;
  std::vector<Ref<GameObject>> objetos;
  Ref<GameObject> propInstances;
  Ref<GameObject> comenzar;
  int cant = 0;
  Ref<GameObject> resultado;
  Ref<Mresultado> resul;

  // The turn's clock and its running switch, read and stopped by the pictures' taps.
  static inline ClassField<float> timer{0};
  static inline ClassField<bool> comen{false};

  void awake() override;
  void update() override;
  // The turn's clock counts unseen: only an answer reads it.
  double nextChange() const override { return kNever; }
  void skipped(int frames, float dt) override;

  void cargaElementos();
  // The odd one out of group `tipo`: template `elegida`, or one drawn at random when -1.
  void obtenerActivo(int tipo, int elegida = -1);
  void obtenerResto(int tipo);
  void iniciar();
  void pausa();
  void eliminaCloneResto();
  int numAleatorio(std::vector<int>& list);
  // A tap on a picture ends the naming of the turn's pictures at once.
  void callaNombres();

 private:
  void cargoArreglos(const std::vector<Ref<GameObject>>& list, std::vector<int>& listNum);
  void tiempo();
  void eliminaClone();
  void habilitaDesCollider(GameObject& bot, bool valor);

  std::vector<Ref<GameObject>>& grupo(int tipo);
  std::vector<int>& grupoNum(int tipo);
  // Where slot s puts a picture, or nothing when the draw gave no usable slot.
  GameObject* hueco(int s);
  void suena(std::size_t indice);
  // Once the question has been asked, says each picture's word in slot order, each picture
  // pulsing while it is named, so the child hears every word they judge.
  void nombraDibujos();

  // "Según lo que sabe": the turn's odd one out, chosen from every group, as {group, index};
  // {-1, -1} when the child draws at random (or nothing fits).
  std::pair<int, int> eligeIntruso();
  // The four others of group `r`, the pictures the child reads first.
  std::vector<int> eligeOtras(int r);

  std::vector<Ref<GameObject>> enHueco_;  // this turn's picture on each slot
  std::optional<SegunLoQueSabe::Estado> segun_;  // what the child knows, while they draw by it
  std::vector<std::size_t> intrusos_;            // this game's odd ones out, as indexes of eligeIntruso's list
  static constexpr float kEntreNombres = 0.35f;  // seconds of quiet between two words
};

}  // namespace silabeo
