/*
 * Runs the odd-one-out game turn by turn. cargaElementos collects the templates by tag and fills
 * lists of indexes, which the random draws use up, so it has to run before iniciar opens a turn.
 * iniciar picks the odd one's group, then obtenerActivo and obtenerResto clone pictures onto slots
 * drawn from one shared list, and nombraDibujos says their words. When segun_ holds a value, the
 * pictures are chosen by what the child knows instead of by chance. The clock and its switch are
 * static, so other classes can read and stop them.
 */
#include "games/intruso/controlador2.h"

#include "games/kit/Kit.h"
#include "games/kit/Pulso.h"
#include "parents/EligeTurno.h"
#include "parents/SilabasDePalabra.h"

namespace silabeo {

void controlador2::awake() {
  resul = app().findComponent<Mresultado>("controlador");
  Step espera = [] { return seconds(1); };
  Step instrucciones = [this] {
    suena(0);
    return seconds(5.5f);
  };
  // Only once the instructions are over can the child start.
  Step habilita = [this] {
    if (comenzar) comenzar->setColliderOn(true);
    return done();
  };
  // The start button wakes 1 + 5.5 = 6.5 s after awake; the wait is fixed and does not follow the
  // clip's length.
  startSequence("sonidoIntro", {espera, instrucciones, habilita});
}

void controlador2::update() { Kit::reloj(timer.get(), comen, app().deltaTime()); }

void controlador2::cargaElementos() {
  tipoPalabraNum.clear();
  auto conTag = [this](const char* tag) {
    std::vector<Ref<GameObject>> out;
    for (GameObject* o : app().findAllWithTag(tag)) out.emplace_back(o);
    return out;
  };
  monosilaba = conTag("Monosilaba");
  bisilaba = conTag("Bisilaba");
  trisilaba = conTag("Trisilaba");
  polisilaba = conTag("Polisilaba");
  tipoPalabra = {"Mono", "Bisi", "Tris", "Poli"};
  cargoArreglos(monosilaba, monosilabaNum);
  cargoArreglos(bisilaba, bisilabaNum);
  cargoArreglos(trisilaba, trisilabaNum);
  cargoArreglos(polisilaba, polisilabaNum);
  cargoArreglos(objetos, objetosNum);
  for (int i = 0; i < static_cast<int>(tipoPalabra.size()); ++i) tipoPalabraNum.push_back(i);
}

// Fills listNum with the positions of list, so five slots give 0 to 4. Clearing first makes a
// refill start whole, whatever the last turn drew.
void controlador2::cargoArreglos(const std::vector<Ref<GameObject>>& list, std::vector<int>& listNum) {
  listNum.clear();
  for (int i = 0; i < static_cast<int>(list.size()); ++i) listNum.push_back(i);
}

// Opens the next turn, or ends the game. cant counts the turns opened, so the call after the tenth
// finds 10, shows the results and sets it back to 0 for a new game.
void controlador2::iniciar() {
  for (auto& slot : objetos)
    if (slot) slot->setVisible(false);
  if (resultado) resultado->setActive(false);
  comen = false;

  if (cant > 9) {
    if (resultado) resultado->setActive(true);
    if (resul) resul->muestraResultado();
    cant = 0;
    comen = false;
    eliminaClone();
    if (comenzar) habilitaDesCollider(*comenzar, true);
    return;
  }

  ++cant;
  // Has to come before enHueco_ is emptied below, since it finds the pulsing pictures through that
  // list.
  callaNombres();
  eliminaClone();
  // One empty entry per slot, so a position here is also a slot number; a slot that gets no
  // picture stays null.
  enHueco_.assign(objetos.size(), Ref<GameObject>());
  if (comenzar) habilitaDesCollider(*comenzar, false);
  if (cant == 1) intrusos_.clear();
  // Worked out again each turn, so the answers given so far in the game can count.
  segun_ = SegunLoQueSabe::estado(app(), resul ? resul->respuestas() : std::vector<AnswerRecord>{});
  auto [elegido, indice] = eligeIntruso();
  // eligeIntruso gives -1 when there is no choice to follow, and then the group is drawn at
  // random.
  int tipo = elegido >= 0 ? elegido : numAleatorio(tipoPalabraNum);
  if (tipo < 0 || tipo > 3) {
    // The pools are refilled before every turn; an empty one means a turn was opened twice.
    app().log().error("controlador2: no group left to draw for the odd one out");
    return;
  }
  obtenerActivo(tipo, indice);
  obtenerResto(tipo);
  suena(1);
  nombraDibujos();
  // The clock starts 2 s after the pictures appear, whether or not their naming has finished.
  invoke("tiempo", 2.0f, [this] { tiempo(); });
}

// Lists the templates of all four groups in one row and turns the chosen position back into group
// and index. With three pictures in the first group, position 4 is {1, 1}.
std::pair<int, int> controlador2::eligeIntruso() {
  if (!segun_) return {-1, -1};
  std::vector<std::string> nombres;
  std::vector<std::pair<int, int>> donde;
  for (int t = 0; t < 4; ++t) {
    const auto& plantillas = grupo(t);
    for (std::size_t i = 0; i < plantillas.size(); ++i) {
      if (!plantillas[i]) continue;
      nombres.push_back(plantillas[i]->name());
      donde.emplace_back(t, static_cast<int>(i));
    }
  }
  int k = SegunLoQueSabe::indice(app(), *segun_, nombres, cant - 1, intrusos_);
  if (k < 0 || k >= static_cast<int>(donde.size())) return {-1, -1};
  // Stored as a position in the joined list, so it stays meaningful only while the groups keep
  // their order and contents during a game.
  intrusos_.push_back(static_cast<std::size_t>(k));
  return donde[static_cast<std::size_t>(k)];
}

// Reads segun_ without a check, so the caller must make sure it holds a value.
std::vector<int> controlador2::eligeOtras(int r) {
  std::vector<EligePalabras::Candidata> candidatas;
  std::vector<int> indices;
  const auto& plantillas = grupo(r);
  for (std::size_t i = 0; i < plantillas.size(); ++i) {
    if (!plantillas[i]) continue;
    candidatas.push_back({plantillas[i]->name(), SilabasDePalabra::de(plantillas[i]->name())});
    // Empty templates are skipped, so candidate and template numbers can differ: if template 1 is
    // empty, candidate 1 is template 2. This list leads back.
    indices.push_back(static_cast<int>(i));
  }
  std::vector<int> out;
  for (std::size_t k : EligeTurno::otras(segun_->dominio, candidatas, 4, app().random())) out.push_back(indices[k]);
  return out;
}

void controlador2::obtenerActivo(int tipo, int elegida) {
  // obtenerResto draws from the same list afterwards, which keeps the others off this slot.
  int s0 = numAleatorio(objetosNum);
  GameObject* slot = hueco(s0);
  if (slot == nullptr) return;
  Vec3 punto{slot->localPosition().x, slot->localPosition().y, 0};
  auto& plantillas = grupo(tipo);
  int i = elegida >= 0 ? elegida : numAleatorio(grupoNum(tipo));
  if (i < 0 || i >= static_cast<int>(plantillas.size()) || !plantillas[static_cast<std::size_t>(i)]) {
    app().log().error("controlador2: group " + std::to_string(tipo) + " has no picture left for the odd one out");
    return;
  }
  GameObject& plantilla = *plantillas[static_cast<std::size_t>(i)];
  GameObject& clon = app().clone(plantilla, punto);
  if (resul) resul->palabraActual(plantilla.name());
  propInstances = &clon;
  // The new tag keeps the copy out of the groups when cargaElementos next searches by tag.
  clon.setTag("Clone");
  clon.setVisible(true);
  Vec3 s = clon.localScale();
  clon.setLocalScale({s.x - 0.6f, s.y - 0.6f, s.z});
  // The "ok_" prefix marks the right answer, followed by the group counted from 1: group 1 gives
  // "ok_2_" and the word.
  clon.setName("ok_" + std::to_string(tipo + 1) + "_" + clon.name());
  if (static_cast<std::size_t>(s0) < enHueco_.size()) enHueco_[static_cast<std::size_t>(s0)] = &clon;
}

// Fills up to four more slots, all from a single group. Four-syllable words are never used as the
// others, so when the odd one is from that group the first draw of r stands.
void controlador2::obtenerResto(int tipo) {
  // The others have one, two or three syllables, never the odd one's count.
  int r = app().random().range(0, 3);
  while (r == tipo) r = app().random().range(0, 3);
  resto = grupo(r);
  std::vector<int> elegidas = segun_ ? eligeOtras(r) : std::vector<int>{};
  for (int n = 0; n < 4; ++n) {
    int s = numAleatorio(objetosNum);
    // -1 means no slot is left to draw.
    if (s == -1) continue;
    GameObject* slot = hueco(s);
    if (slot == nullptr) continue;
    Vec3 punto{slot->localPosition().x, slot->localPosition().y, 0};
    int i = !segun_ ? numAleatorio(polisilabaNum) : n < static_cast<int>(elegidas.size()) ? elegidas[static_cast<std::size_t>(n)] : -1;
    if (i < 0 || i >= static_cast<int>(resto.size()) || !resto[static_cast<std::size_t>(i)]) {
      app().log().error("controlador2: group " + std::to_string(r) + " has too few pictures for the others");
      continue;
    }
    GameObject& clon = app().clone(*resto[static_cast<std::size_t>(i)], punto);
    propInstances = &clon;
    clon.setTag("Clone");
    Vec3 sc = clon.localScale();
    clon.setLocalScale({sc.x - 0.5f, sc.y - 0.5f, sc.z});
    // The number is the odd one's group, not the picture's own, so all the others of a turn share
    // one name.
    clon.setName("no_" + std::to_string(tipo + 1));
    if (static_cast<std::size_t>(s) < enHueco_.size()) enHueco_[static_cast<std::size_t>(s)] = &clon;
  }
}

void controlador2::nombraDibujos() {
  std::vector<Step> pasos;
  // iniciar has just started the question, so the first word waits for its full length.
  pasos.push_back([this] { return seconds(sonidos.size() > 1 ? sonidos[1].length : 0.0f); });
  for (std::size_t i = 0; i < enHueco_.size(); ++i) {
    // Keeps the slot number and looks the picture up when its step runs. A slot without a picture
    // or a clip takes no time; a 0.8 s word holds the next one back for 1.15 s.
    pasos.push_back([this, i] {
      GameObject* dibujo = enHueco_[i].get();
      AudioSource* voz = dibujo != nullptr ? dibujo->audio() : nullptr;
      if (voz == nullptr || !voz->clip.valid()) return seconds(0);
      voz->play();
      Pulso::en(*dibujo, voz->clip.length);
      return seconds(voz->clip.length + kEntreNombres);
    });
  }
  startSequence("nombraDibujos", std::move(pasos));
}

void controlador2::callaNombres() {
  // The sequence stops first, or its next step could start another word and pulse.
  stopSequence("nombraDibujos");
  for (const Ref<GameObject>& d : enHueco_)
    if (d) Pulso::paraEn(*d);
}

void controlador2::pausa() {
  invoke("iniciar", 2.5f, [this] { iniciar(); });
}

void controlador2::tiempo() { comen = true; }

void controlador2::eliminaClone() { Kit::eliminaCloneSinNombre(app()); }

void controlador2::eliminaCloneResto() { Kit::eliminaCloneResto(app()); }

void controlador2::habilitaDesCollider(GameObject& bot, bool valor) { Kit::habilitaDesCollider(bot, valor); }

int controlador2::numAleatorio(std::vector<int>& list) { return Kit::numAleatorio(app().random(), list); }

// Returns the list itself, not a copy. grupoNum must keep the same order, because an index drawn
// there is used here; any number outside 0 to 2 means the last group.
std::vector<Ref<GameObject>>& controlador2::grupo(int tipo) {
  switch (tipo) {
    case 0:
      return monosilaba;
    case 1:
      return bisilaba;
    case 2:
      return trisilaba;
    default:
      return polisilaba;
  }
}

std::vector<int>& controlador2::grupoNum(int tipo) {
  switch (tipo) {
    case 0:
      return monosilabaNum;
    case 1:
      return bisilabaNum;
    case 2:
      return trisilabaNum;
    default:
      return polisilabaNum;
  }
}

// Also catches the -1 of an empty slot list, so callers only need to test for null.
GameObject* controlador2::hueco(int s) {
  if (s < 0 || s >= static_cast<int>(objetos.size()) || !objetos[static_cast<std::size_t>(s)]) {
    app().log().error("controlador2: no slot to place a picture on");
    return nullptr;
  }
  return objetos[static_cast<std::size_t>(s)].get();
}

void controlador2::suena(std::size_t indice) {
  if (indice < sonidos.size()) app().audio().playClipAtPoint(sonidos[indice]);
}

// Steps the clock once per skipped frame, as update would, and only advances it under the same
// switch.
void controlador2::skipped(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Kit::reloj(timer.get(), comen, dt);
}

}  // namespace silabeo
