// The own-voice screen: every clip the game speaks, page by page, with whether the parent
// has recorded it; for the chosen one, hold to record, listen, keep or discard the take,
// or go back to the shipped voice. Without a microphone it says so and changes nothing.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/app.h"

namespace silabeo {

class PanelVoces : public ComponentOf<PanelVoces> {
 public:
  static constexpr int kFrecuencia = 22050;  // the shipped voices' rate
  static constexpr float kMaximo = 12.0f;    // seconds: the longest instruction with room to spare

  // ---- authored by the scene ----
  std::vector<Ref<GameObject>> filas;   // "fila_<n>": one clip each, tapped to choose it
  std::vector<Ref<GameObject>> texto;   // the chosen clip's words, a line each
  Ref<GameObject> donde;                // where the game says it
  Ref<GameObject> pagina;
  Ref<GameObject> estado;               // what just happened, or what to do
  Ref<GameObject> guardar, descartar;   // shown while there is a take
  Ref<GameObject> restaurar;            // shown while the chosen clip has a recording
  Color colorFila{0.94f, 0.96f, 1.0f, 1};
  Color colorElegida{0.80f, 0.89f, 1.0f, 1};

  void start() override;
  void update() override;
  // Listens every frame while recording; news of the host otherwise wake the screen themselves.
  double nextChange() const override { return grabando_ ? kEveryFrame : kNever; }
  void onDisable() override;

  void elige(int fila);
  void pasaPagina(int cuanto);
  void empiezaGrabar();
  void terminaGrabar();
  void escucha();
  void guarda();
  void descarta();
  void restaura();

  const std::string& clipElegido() const;
  bool grabando() const { return grabando_; }
  bool hayToma() const { return !toma_.empty(); }
  // The seconds of the last take after trimming, for the screen and the tests.
  float segundosToma() const { return segundosToma_; }

 private:
  void muestra();
  void atiende(const VoiceNews& n);
  void dice(const std::string& t);
  int paginas() const;

  std::vector<VoiceLine> lineas_;
  std::set<std::string> grabadas_;
  int pagina_ = 0;
  int elegida_ = 0;  // index into lineas_
  bool grabando_ = false;
  std::vector<float> muestras_;
  std::string toma_;  // WAV bytes of the take waiting to be kept or discarded
  float segundosToma_ = 0;
};

}  // namespace silabeo
