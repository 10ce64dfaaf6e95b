// The own-voice screen: every clip the game speaks, grouped by where it is heard (a page or
// more per group), with whether the parent has recorded it; for the chosen one, hold to
// record (the button and a level meter show it listening), listen, keep or discard the
// take, or, after a second yes, go back to the shipped voice. Without a microphone it says
// so and changes nothing.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/app.h"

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
  Ref<GameObject> grupo;                // the heading of the page: where these clips are heard
  Ref<GameObject> estado;               // what just happened, or what to do
  Ref<GameObject> guardar, descartar;   // shown while there is a take
  Ref<GameObject> restaurar;            // shown while the chosen clip has a recording
  Ref<GameObject> confirmacion;         // the second question before a recording is removed
  Ref<GameObject> grabar;               // the hold-to-record button, which looks on while it listens
  Ref<GameObject> nivel;                // the level meter under it, as wide as the voice is loud
  std::string dibujoGrabar = "boton_grabar";
  std::string dibujoGrabando = "boton_grabando";
  float anchoNivel = 140;               // the meter's width at full level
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
  // Asks first; only restaura (the yes) removes the recording.
  void pideRestaurar();
  void restaura();
  void noRestaura();

  const std::string& clipElegido() const;
  bool grabando() const { return grabando_; }
  bool hayToma() const { return !toma_.empty(); }
  // The seconds of the last take after trimming, for the screen and the tests.
  float segundosToma() const { return segundosToma_; }

 private:
  void muestra();
  void atiende(const VoiceNews& n);
  void dice(const std::string& t);
  void leeGrabadas();  // which clips have a recording, and which of those cannot be heard
  int paginas() const;
  void agrupa();
  // Whether the recorder looks as it is: listening or not, and how loud.
  void muestraGrabando(float nivel);
  struct Pagina {
    std::string grupo;
    std::vector<int> lineas;  // indices into lineas_, at most a row each
    int numero = 0, de = 1;   // its place among its group's pages
  };
  std::vector<Pagina> paginas_;

  std::vector<VoiceLine> lineas_;
  std::set<std::string> grabadas_;
  std::set<std::string> sinOir_;  // recorded, but the take cannot be played
  int pagina_ = 0;
  int elegida_ = -1;  // index into lineas_; none until the grown-up chooses
  bool grabando_ = false;
  std::vector<float> muestras_;
  std::string toma_;  // WAV bytes of the take waiting to be kept or discarded
  float segundosToma_ = 0;
};

}  // namespace silabeo
