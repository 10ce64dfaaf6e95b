#include "games/pasoapaso/exercise/controlador5.h"

#include <algorithm>

#include "engine/layers.h"
#include "engine/text.h"
#include "games/kit/Altavoz.h"
#include "games/kit/Kit.h"
#include "games/pasoapaso/PalabrasFamilia.h"
#include "games/pasoapaso/arrastrar1.h"
#include "games/kit/Mresultado.h"
#include "parents/EligeTurno.h"

namespace silabeo {

namespace {

constexpr Vec3 kDondePalabra{19.91687f, 1.8f, 1};
constexpr Color kMagenta{1, 0, 1, 1};
// Marks a syllable already on a card; no family syllable is written in lower case.
const std::string kYaPuesta = "la";

}  // namespace

void controlador5::update() { Kit::reloj(timer.get(), comen, app().deltaTime()); }

void controlador5::cargaEle() {
  if (intruccion.valid()) {
    app().audio().playClipAtPoint(intruccion);
    instruccionHasta_ = app().time() + intruccion.length;
  }
  cargaElemnetos();
}

std::vector<GameObject*> controlador5::palabras() const { return app().findAllWithTag("resto"); }

void controlador5::cargaElemnetos() {
  silabasCortas = controlador4::silaba;
  silabasNum.clear();
  elementos.clear();
  for (GameObject* o : palabras()) elementos.emplace_back(o);
  contro = app().findComponent<controlador4>("controlador");
  for (int i = 0; i + 1 < static_cast<int>(silabasCortas.size()); ++i) silabasNum.push_back(i);
}

void controlador5::cargaSilabas() {
  silabasNumDinamico.clear();
  for (int i = 0; i + 1 < static_cast<int>(silabasCortas.size()); ++i) silabasNumDinamico.push_back(i);
}

void controlador5::obtengoElementos() {
  cargaSilabas();
  elementosNum.clear();
  const std::string& s = silabasCortas[static_cast<std::size_t>(silabaActiva)];
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    GameObject* palabra = elementos[i].get();
    if (palabra == nullptr || text::toUpper(palabra->name()).find(s) == std::string::npos) continue;
    // A word whose syllable is written like the card but sounds otherwise (the tap r of
    // LO-RO for the strong RO the card says) is no word for that card.
    const PalabraFamilia* registro = PalabrasFamilia::busca(palabra->name());
    std::size_t k = 0;
    for (GameObject* hijo : palabra->children()) {
      if (hijo->label() == nullptr) continue;
      bool suena = registro == nullptr || registro->suenaComo(k, s.empty() ? ' ' : s[0]);
      if (text::toUpper(Kit::sacarAcentos(hijo->label()->text)) == s && suena)
        elementosNum.push_back(static_cast<int>(i));
      ++k;
    }
  }
}

// Draws the turn's syllable. A syllable that no word of the scene holds is passed over
// (logged), so the child always gets a word; false when no syllable of the family has one.
bool controlador5::eligeSilaba() {
  std::size_t intentos = 2 * silabasCortas.size() + 2;
  const Mresultado* resul = app().findComponent<Mresultado>("controlador");
  segun_ = SegunLoQueSabe::estado(app(), resul ? resul->respuestas() : std::vector<AnswerRecord>{});
  for (std::size_t i = 0; i < intentos; ++i) {
    if (segun_ && !silabasNum.empty()) {
      std::size_t k = eligeSilabaSegun();
      silabaActiva = silabasNum[k];
      silabasNum.erase(silabasNum.begin() + static_cast<std::ptrdiff_t>(k));
    } else {
      silabaActiva = numAleatorio(silabasNum);
    }
    if (silabaActiva < 0) {
      cargaElemnetos();
      silabaActiva = numAleatorio(silabasNum);
      if (silabaActiva < 0) return false;
    }
    obtengoElementos();
    if (!elementosNum.empty()) return true;
    app().log().error("controlador5: no word holds " + silabasCortas[static_cast<std::size_t>(silabaActiva)]);
  }
  return false;
}

void controlador5::iniciar() {
  if (silabasCortas.size() < 2) {
    app().log().error("controlador5: no family chosen");
    return;
  }
  if (!eligeSilaba()) {
    app().log().error("controlador5: no word for any syllable of the family");
    return;
  }
  sil.clear();
  ocultaNumeros(true);
  recogeTarjetas();
  comen = true;
  eliminaClone();
  int n = segun_ ? eligePalabraSegun() : numAleatorio(elementosNum);
  const std::string silaba = silabasCortas[static_cast<std::size_t>(silabaActiva)];
  SilabaActiva = silaba;
  app().log().info(silaba + "-" + std::to_string(n));
  muestraPalabra(n);
  rellenoOpciones(silaba);
  cancelInvoke("diPalabra");
  invoke("diPalabra", std::max(0.0f, instruccionHasta_ - app().time()), [this] { diPalabra(); });
}

std::size_t controlador5::eligeSilabaSegun() const {
  std::vector<std::string> quedan;
  for (int k : silabasNum) quedan.push_back(silabasCortas[static_cast<std::size_t>(k)]);
  return std::min(EligeTurno::silaba(segun_->dominio, quedan, app().random()), silabasNum.size() - 1);
}

int controlador5::eligePalabraSegun() {
  std::vector<EligePalabras::Candidata> candidatas;
  for (int i : elementosNum) {
    GameObject* o = elementos[static_cast<std::size_t>(i)].get();
    const PalabraFamilia* p = o != nullptr ? PalabrasFamilia::busca(o->name()) : nullptr;
    candidatas.push_back(p != nullptr ? EligePalabras::Candidata{p->escrita, p->silabas}
                                      : EligePalabras::Candidata{o != nullptr ? o->name() : "", {}});
  }
  if (candidatas.empty()) return -1;
  std::size_t k = EligeTurno::palabra(segun_->dominio, candidatas, ultima_, app().random());
  ultima_ = candidatas[k].palabra;
  return elementosNum[k];
}

void controlador5::diPalabra() {
  if (propInstances) Altavoz::dice(*propInstances);
}

void controlador5::muestraPalabra(int n) {
  GameObject* palabra = elementos[static_cast<std::size_t>(n)].get();
  gameObjectActivo = Ref<GameObject>(palabra);
  GameObject& copia = app().clone(*palabra, kDondePalabra);
  propInstances = &copia;
  copia.setTag("Clone");
  copia.setVisible(true);
  copia.setOrder(layer::kUnderPieces);
  const std::string& silaba = SilabaActiva;
  Mresultado* resul = app().findComponent<Mresultado>("controlador");
  const PalabraFamilia* registro = PalabrasFamilia::busca(palabra->name());
  if (resul) resul->palabraActual(registro != nullptr ? registro->escrita : palabra->name());
  bool anotada = false;
  for (GameObject* hijo : copia.children()) {
    if (hijo->label() == nullptr) continue;
    Label& l = *hijo->label();
    l.text = text::toUpper(l.text);
    if (text::toUpper(Kit::sacarAcentos(l.text)) != silaba) continue;
    // The answer is the syllable as the word writes it (MÁ of MAMÁ), as its records keep it.
    if (resul && !anotada) resul->silabaActual(l.text);
    anotada = true;
    l.text = "__";
    hijo->setColliderOn(true);
    l.color = kMagenta;
    hijo->setName("ok");
    for (GameObject* marco : hijo->children())
      if (marco->name() == "hueco") marco->setVisible(true);
  }
}

void controlador5::rellenoOpciones(const std::string& texto) {
  auto a = static_cast<std::size_t>(app().random().range(0, 5));
  if (GameObject* correcta = opciones[a].get()) {
    if (correcta->label()) correcta->label()->text = mayusMinus(texto);
    correcta->setName("ok");
  }
  sil.push_back(text::toLower(texto));
  sacaArreglo(texto, silabasNumDinamico);
  for (std::size_t b = 0; b < opciones.size(); ++b) {
    if (b == a) continue;
    std::string s = obtengoSilaba(sil, silabasCortas);
    if (s == kYaPuesta) s = obtengoSilaba(sil, silabasCortas);
    app().log().info(std::to_string(b) + "-" + s);
    GameObject* carta = opciones[b].get();
    if (carta == nullptr) continue;
    if (carta->label()) carta->label()->text = mayusMinus(s);
    carta->setName("no");
  }
}

std::string controlador5::obtengoSilaba(std::vector<std::string>& sil, const std::vector<std::string>& strArr) {
  int k = numAleatorio(silabasNumDinamico);
  // Never reached with a family of five: four wrong cards, at least four syllables left.
  if (k < 0 || k >= static_cast<int>(strArr.size())) return "";
  const std::string& s = strArr[static_cast<std::size_t>(k)];
  for (const std::string& ya : sil)
    if (text::toUpper(ya) == text::toUpper(s)) return kYaPuesta;
  sil.push_back(s);
  return s;
}

void controlador5::sacaArreglo(const std::string& pos, std::vector<int>& strArr) {
  // Index 0 is never looked at: the family's first syllable stays in the pool and is
  // turned away as already placed when it is drawn.
  if (silabasCortas.size() < 2) return;
  for (std::size_t i = silabasCortas.size() - 1; i >= 1; --i)
    if (silabasCortas[i] == pos && i < strArr.size()) strArr.erase(strArr.begin() + static_cast<std::ptrdiff_t>(i));
}

std::string controlador5::mayusMinus(const std::string& texto) const {
  return estadoSilaba.get() == "Ma" ? text::toUpper(texto) : text::toLower(texto);
}

int controlador5::numAleatorio(std::vector<int>& list) { return Kit::numAleatorio(app().random(), list); }

void controlador5::eliminaClone() { Kit::eliminaClone(app()); }

void controlador5::ocultaNumeros(bool valor) {
  Kit::ocultaNumerosYColliders(app(), valor);
  // A card under a finger keeps its collider off until it is let go, so a card carried
  // across a change of turn is judged where it is dropped, not where it passes.
  for (GameObject* o : app().findAllWithTag("Numeros"))
    if (app().isHeld(*o)) o->setColliderOn(false);
}

void controlador5::recogeTarjetas() {
  // A card let go in the last moments of a turn would lie on the new word and be judged
  // at once; every card not under a finger starts a turn at home.
  for (const Ref<GameObject>& o : opciones) {
    if (!o || app().isHeld(*o)) continue;
    if (const arrastrar1* carta = o->getComponent<arrastrar1>()) o->setLocalPosition(carta->posI);
  }
}

void controlador5::skipped(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Kit::reloj(timer.get(), comen, dt);
}

}  // namespace silabeo
