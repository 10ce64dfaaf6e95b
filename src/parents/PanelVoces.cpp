/*
 * Lets the grown-up choose a clip, record it, hear it and keep it. Pages and elegida_ hold indices
 * into lineas_, so that list must keep its order once agrupa has run. A recording goes from
 * empiezaGrabar through update to terminaGrabar: samples gather in muestras_ and become the WAV
 * take in toma_, which guarda stores or descarta drops. While grabando_ is set, choosing and
 * paging are ignored. Later answers from the host arrive in update and can take back what the
 * screen said.
 */
#include "parents/PanelVoces.h"

#include <algorithm>
#include <cmath>

#include "engine/recording.h"
#include "engine/text.h"
#include "parents/UsosDeVoz.h"

namespace silabeo {

namespace {

void escribe(const Ref<GameObject>& o, const std::string& t) {
  if (o && o->label()) o->label()->text = t;
}

void activa(const Ref<GameObject>& o, bool on) {
  if (o) o->setActive(on);
}

// The words of a clip in lines short enough for the panel, at most `lineas` of them.
std::vector<std::string> parte(const std::string& t, std::size_t ancho, std::size_t lineas) {
  // Starts with one empty line, so even a text without words gives a line and muestra can call
  // front().
  std::vector<std::string> out(1);
  for (const std::string& w : text::split(t, ' ')) {
    if (w.empty()) continue;
    // With a width of 10, "hola amigo mio" gives "hola amigo" (4 + 1 + 5) and then "mio". A word
    // longer than the width gets a line of its own and is not cut.
    if (!out.back().empty() && text::length(out.back()) + 1 + text::length(w) > ancho) out.emplace_back();
    if (!out.back().empty()) out.back() += ' ';
    out.back() += w;
  }
  if (out.size() > lineas) {
    out.resize(lineas);
    out.back() += " …";
  }
  return out;
}

// clipElegido returns a reference, so having no choice needs a string that outlives the call.
const std::string kNada;
// Said when a recording could not be kept or removed, at once or when the host tells later.
constexpr const char* kNoGuardada = "No se pudo guardar la grabación; el juego sigue con la voz que tenía.";
constexpr const char* kNoQuitada = "No se pudo quitar la grabación.";
// Said when the chosen clip's recording is there but cannot be played (cut, empty, not a sound).
constexpr const char* kNoSeOye = "Esta grabación no se puede oír; suena la voz del juego. Graba otra.";

}  // namespace

void PanelVoces::start() {
  lineas_ = app().recorder().voiceLines();
  leeGrabadas();
  activa(guardar, false);
  activa(descartar, false);
  activa(confirmacion, false);
  muestraGrabando(-1);
  if (lineas_.empty()) dice("No se encontró la lista de voces del juego.");
  agrupa();
  // The first clip shown starts as the chosen one; without pages elegida_ stays -1.
  if (!paginas_.empty() && !paginas_.front().lineas.empty()) elegida_ = paginas_.front().lineas.front();
  if (sinOir_.count(clipElegido()) != 0) dice(kNoSeOye);
  muestra();
}

void PanelVoces::leeGrabadas() {
  grabadas_.clear();
  sinOir_.clear();
  for (const std::string& c : app().recorder().ownVoices()) grabadas_.insert(c);
  for (const std::string& c : app().recorder().unheardOwnVoices()) sinOir_.insert(c);
}

void PanelVoces::agrupa() {
  paginas_.clear();
  // At least one row is assumed, as n divides below.
  auto n = std::max<std::size_t>(1, filas.size());
  // Pages follow the order of grupos(), and clips keep the recorder's order within a group. A clip
  // whose group is not in that list gets no page.
  for (const std::string& g : UsosDeVoz::grupos()) {
    std::vector<int> suyas;
    for (std::size_t i = 0; i < lineas_.size(); ++i)
      if (UsosDeVoz::grupo(lineas_[i].clip, lineas_[i].text) == g) suyas.push_back(static_cast<int>(i));
    // Rounds up: 13 clips on 6 rows make (13 + 5) / 6 = 3 pages of 6, 6 and 1. A group without
    // clips makes none.
    int de = static_cast<int>((suyas.size() + n - 1) / n);
    for (int k = 0; k < de; ++k) {
      Pagina p{g, {}, k + 1, de};
      for (std::size_t j = static_cast<std::size_t>(k) * n; j < suyas.size() && j < (static_cast<std::size_t>(k) + 1) * n; ++j)
        p.lineas.push_back(suyas[j]);
      paginas_.push_back(std::move(p));
    }
  }
}

// Never below 1, so the clamp in pasaPagina has 0 as its smallest upper bound.
int PanelVoces::paginas() const { return std::max(1, static_cast<int>(paginas_.size())); }

const std::string& PanelVoces::clipElegido() const {
  return elegida_ >= 0 && elegida_ < static_cast<int>(lineas_.size()) ? lineas_[static_cast<std::size_t>(elegida_)].clip
                                                                       : kNada;
}

void PanelVoces::muestra() {
  auto n = static_cast<int>(filas.size());
  const Pagina* p = pagina_ < static_cast<int>(paginas_.size()) ? &paginas_[static_cast<std::size_t>(pagina_)] : nullptr;
  for (int i = 0; i < n; ++i) {
    const Ref<GameObject>& f = filas[static_cast<std::size_t>(i)];
    if (!f) continue;
    bool hay = p != nullptr && i < static_cast<int>(p->lineas.size());
    int k = hay ? p->lineas[static_cast<std::size_t>(i)] : -1;
    f->setActive(hay);
    if (!hay) continue;
    const VoiceLine& l = lineas_[static_cast<std::size_t>(k)];
    // A mark takes the place of some words, so that the row's text still fits at 4:3.
    std::string marca = sinOir_.count(l.clip) != 0 ? "  · no se oye" : grabadas_.count(l.clip) != 0 ? "  · grabada" : "";
    std::string t = parte(l.text, 30 - text::length(marca), 1).front() + marca;
    escribe(f, t);
    // k is the clip's index, not the row, so the highlight stays with the chosen clip when the
    // page changes.
    if (f->sprite()) f->sprite()->color = k == elegida_ ? colorElegida : colorFila;
  }
  escribe(grupo, p == nullptr ? "" : p->grupo);
  escribe(pagina, p == nullptr || p->de == 1 ? "" : "Página " + std::to_string(p->numero) + " de " + std::to_string(p->de));
  std::vector<std::string> lineas = clipElegido().empty()
                                        ? std::vector<std::string>{}
                                        : parte(lineas_[static_cast<std::size_t>(elegida_)].text, 26, texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) escribe(texto[i], i < lineas.size() ? lineas[i] : "");
  std::string usos = UsosDeVoz::de(clipElegido());
  escribe(donde, clipElegido().empty() ? "" : usos.empty() ? "Ninguna pantalla la dice ahora." : "Se oye en: " + usos);
  // Hidden while a take waits, so that the take is kept or discarded first.
  activa(restaurar, grabadas_.count(clipElegido()) != 0 && toma_.empty());
}

void PanelVoces::elige(int fila) {
  if (grabando_ || pagina_ >= static_cast<int>(paginas_.size())) return;
  const std::vector<int>& suyas = paginas_[static_cast<std::size_t>(pagina_)].lineas;
  if (fila < 0 || fila >= static_cast<int>(suyas.size())) return;
  int k = suyas[static_cast<std::size_t>(fila)];
  // guarda stores the take under the chosen clip, so a take must not outlive a change of clip.
  // Tapping the same clip again keeps it.
  if (k != elegida_) descarta();
  elegida_ = k;
  dice(sinOir_.count(clipElegido()) != 0 ? kNoSeOye : "");
  muestra();
}

void PanelVoces::pasaPagina(int cuanto) {
  if (grabando_) return;
  pagina_ = std::clamp(pagina_ + cuanto, 0, paginas() - 1);
  muestra();
}

void PanelVoces::empiezaGrabar() {
  if (grabando_ || clipElegido().empty()) return;
  std::string porque;
  if (!app().recorder().startCapture(kFrecuencia, porque)) {
    // Nothing else changes: no take, no file, the clip keeps the voice it had.
    dice("No se puede grabar: " + porque + ".");
    return;
  }
  // Dropped only once the capture has started, so a refused microphone leaves an earlier take
  // waiting.
  descarta();
  grabando_ = true;
  muestras_.clear();
  muestraGrabando(0);
  dice("Grabando… suelta el botón al terminar.");
}

// A negative level means not listening; 0 means listening to silence, with the meter shown at no
// width.
void PanelVoces::muestraGrabando(float nivelVoz) {
  bool oye = nivelVoz >= 0;
  if (grabar && grabar->sprite()) grabar->sprite()->picture = oye ? dibujoGrabando : dibujoGrabar;
  if (!nivel) return;
  nivel->setVisible(oye);
  // The meter is a plain bar growing from its left end: its width is the voice's loudness.
  float ancho = anchoNivel * std::clamp(nivelVoz, 0.0f, 1.0f);
  if (Layout* l = nivel->layout())
    l->sizeDelta.x = ancho;
  else if (Sprite* barra = nivel->sprite())
    barra->size.x = ancho;
}

void PanelVoces::update() {
  // Read before the recording check, because news also comes when nothing is being recorded, and a
  // lost microphone must end the recording before more samples are taken.
  for (const VoiceNews& n : app().recorder().voiceNews()) atiende(n);
  if (!grabando_) return;
  auto nuevas = app().recorder().takeCapture();
  muestras_.insert(muestras_.end(), nuevas.begin(), nuevas.end());
  if (!nuevas.empty()) {
    // The meter follows the loudness of what was just heard: a voice at the shipped level
    // fills about half of it, shouting fills it.
    double suma = 0;
    for (float v : nuevas) suma += static_cast<double>(v) * v;
    float rms = static_cast<float>(std::sqrt(suma / static_cast<double>(nuevas.size())));
    // An RMS of 0.125 fills half the meter, and 0.25 or more fills it.
    muestraGrabando(std::min(1.0f, rms * 4));
  }
  // 12 seconds at 22050 samples each is 264600 samples. Letting go of the button afterwards does
  // nothing, as terminaGrabar returns when not recording.
  if (static_cast<float>(muestras_.size()) >= kMaximo * kFrecuencia) terminaGrabar();
}

void PanelVoces::onDisable() {
  // Leaving the screen ends the capture without making a take; the samples so far are cleared when
  // the next recording starts.
  if (grabando_) app().recorder().stopCapture();
  grabando_ = false;
  muestraGrabando(-1);
}

void PanelVoces::terminaGrabar() {
  if (!grabando_) return;
  // Fetched before the capture stops, so the sound since the last update joins the take.
  auto nuevas = app().recorder().takeCapture();
  muestras_.insert(muestras_.end(), nuevas.begin(), nuevas.end());
  app().recorder().stopCapture();
  grabando_ = false;
  muestraGrabando(-1);
  // Trimmed before levelling, so the level is worked out on the voice without the silence around
  // it. An empty result leaves no take.
  std::vector<float> voz = Recording::trim(muestras_, kFrecuencia);
  muestras_.clear();
  if (voz.empty()) {
    dice("No se oyó nada. Mantén pulsado el micrófono mientras hablas.");
    return;
  }
  voz = Recording::level(voz, kFrecuencia);
  segundosToma_ = static_cast<float>(voz.size()) / kFrecuencia;
  toma_ = Recording::wav(voz, kFrecuencia);
  activa(guardar, true);
  activa(descartar, true);
  // Set by hand because muestra, which keeps the same rule, is not called here.
  activa(restaurar, false);
  dice("Escúchala y guárdala o descártala.");
  escucha();
}

void PanelVoces::escucha() {
  // A waiting take is played before the clip's current voice, so the grown-up judges what guarda
  // would store.
  if (!toma_.empty()) {
    app().recorder().playTake(toma_);
    return;
  }
  if (!clipElegido().empty()) {
    app().audio().stopAll();
    app().audio().playClipAtPoint(app().audio().clip(clipElegido()));
  }
}

void PanelVoces::guarda() {
  if (toma_.empty()) return;
  const std::string& clip = clipElegido();
  // On failure toma_ and its buttons stay, so saving can be tried again.
  if (!app().recorder().saveOwnVoice(clip, toma_)) {
    dice(kNoGuardada);
    return;
  }
  // The audio must load the clip again, or the game could go on with the voice it already held.
  app().audio().reload(clip);
  grabadas_.insert(clip);
  sinOir_.erase(clip);
  toma_.clear();
  activa(guardar, false);
  activa(descartar, false);
  dice("Guardada: el juego dirá esto con tu voz.");
  muestra();
}

void PanelVoces::descarta() {
  // elige and empiezaGrabar also call this with no take waiting; nothing is said then.
  bool habia = !toma_.empty();
  toma_.clear();
  activa(guardar, false);
  activa(descartar, false);
  if (habia) {
    dice("Grabación descartada.");
    muestra();
  }
}

void PanelVoces::pideRestaurar() {
  if (grabando_ || grabadas_.count(clipElegido()) == 0) return;
  activa(confirmacion, true);
}

void PanelVoces::noRestaura() { activa(confirmacion, false); }

void PanelVoces::restaura() {
  activa(confirmacion, false);
  const std::string& clip = clipElegido();
  // Checked again because news from the host may have changed grabadas_ while the question was
  // open.
  if (grabadas_.count(clip) == 0) return;
  if (!app().recorder().removeOwnVoice(clip)) {
    dice(kNoQuitada);
    return;
  }
  app().audio().reload(clip);
  grabadas_.erase(clip);
  sinOir_.erase(clip);
  dice("Vuelve la voz del juego.");
  muestra();
}

// A browser answers some questions later: the microphone refused after it asked the grown-up,
// a take its storage could not keep after all. The screen then says what it would have said.
void PanelVoces::atiende(const VoiceNews& n) {
  if (n.kind == VoiceNews::Kind::MicrophoneLost) {
    if (grabando_) app().recorder().stopCapture();
    grabando_ = false;
    muestraGrabando(-1);
    // The samples heard so far are dropped, not made into a take.
    muestras_.clear();
    dice("No se puede grabar: " + n.why + ".");
    return;
  }
  // The host went back to the voice the clip had; the list and the lengths follow it.
  leeGrabadas();
  // The news may be about a clip other than the chosen one, so its own name is used.
  app().audio().reload(n.clip);
  dice(n.kind == VoiceNews::Kind::NotKept ? kNoGuardada : kNoQuitada);
  muestra();
}

void PanelVoces::dice(const std::string& t) { escribe(estado, t); }

}  // namespace silabeo
