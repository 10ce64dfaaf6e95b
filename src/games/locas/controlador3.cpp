#include "games/locas/controlador3.h"

#include "games/locas/arrastrar.h"
#include "engine/text.h"
#include "games/kit/Catalogo.h"
#include "games/kit/Altavoz.h"
#include "games/kit/Kit.h"
#include "parents/EligeTurno.h"
#include "parents/Progresion.h"

namespace silabeo {

void controlador3::awake() {
  resul = app().findComponent<Mresultado>("controlador");
  // The scene opens waiting for a start: a clock left running by a game abandoned
  // through the menu must not count the waiting into the next first turn.
  comen = false;
  cargaElemnetos();
}

void controlador3::cargaElemnetos() {
  startSequence("cargaAsimcorna", {[] { return seconds(0.5f); },
                                   [this] {
                                     armaCatalogo();
                                     return done();
                                   }});
}

void controlador3::armaCatalogo() {
  // The words in the order of the picture templates; syllables keep their accents.
  silabasCortas = Catalogo::silabasCortas();
  silabas.clear();
  for (const Palabra* p : Catalogo::locas()) silabas.emplace_back(p->guardada);
  hashtable.clear();
  for (const Palabra* p : Catalogo::locas()) hashtable[p->guardada] = p->silabas;
  silabasNum.clear();
  for (int i = 0; i < static_cast<int>(silabas.size()); ++i) silabasNum.push_back(i);
}

void controlador3::update() { Kit::reloj(timer.get(), comen, app().deltaTime()); }

void controlador3::cargaEle() {
  if (resultado) resultado->setActive(false);
  // Every game draws its ten words from all of them.
  armaCatalogo();
  ocultaNumeros(true);
  muestraBoton(false);
}

void controlador3::iniciar() {
  sil.clear();
  ocultaNumeros(true);
  recogeTarjetas();
  comen = false;
  stopSequence("cargaAsimcorna");
  cancelInvoke("diPalabra");

  if (cant > 9) {
    ocultaNumeros(false);
    habilitaColliderNumeros(false);
    muestraBoton(true);
    if (resultado) resultado->setActive(true);
    if (resul) resul->muestraResultado();
    cant = 0;
    cancelInvoke();
    stopAllSequences();
    return;
  }

  if (sonidos.size() > 1) app().audio().playClipAtPoint(sonidos[1]);
  ++cant;
  muestraBoton(false);
  comen = true;

  if (numero) numero->setVisible(false);
  eliminaClone();
  el.clear();

  if (cant == 1) hechas_.clear();
  segun_ = SegunLoQueSabe::estado(app(), resul ? resul->respuestas() : std::vector<AnswerRecord>{});
  int w = -1;
  if (segun_) {
    std::vector<std::string> nombres;
    for (const Palabra* p : Catalogo::locas()) nombres.push_back(p->escrita);
    w = SegunLoQueSabe::indice(app(), *segun_, nombres, cant - 1, hechas_);
  }
  if (w < 0) w = numAleatorio(silabasNum);
  if (w >= 0) hechas_.push_back(static_cast<std::size_t>(w));
  if (w < 0 || w >= static_cast<int>(silabas.size()) || w >= static_cast<int>(elementoMono.size()) ||
      !elementoMono[static_cast<std::size_t>(w)] || !Interrogacion) {
    app().log().error("controlador3: no word left to draw");
    return;
  }
  auto wi = static_cast<std::size_t>(w);
  el = silabas[wi];
  if (resul) resul->palabraActual(el);
  valor = hashtable[el];
  gameObjectActivo = elementoMono[wi];

  GameObject& imagen = app().clone(*elementoMono[wi], {-0.244319f, 1, 0});
  imagen.setTag("Clone");
  imagen.setVisible(true);
  imagen.setLocalScale(imagen.localScale() * 0.9f);
  propInstances = &imagen;

  Vec3 donde = imagen.localPosition();
  GameObject& marca = app().clone(*Interrogacion, {donde.x, donde.y, 0});
  marca.setTag("Clone");
  marca.setVisible(true);
  marca.setLocalScale(marca.localScale() * 0.9f);

  GameObject* destino = marca.child(0);
  if (destino == nullptr || destino->label() == nullptr) {
    app().log().error("controlador3: the gap marker has no labelled first child");
    return;
  }
  bur = destino;
  text = destino;
  destino->setName("ok");

  std::vector<std::string> partes = text::split(el, ' ');
  // Only the first or the last syllable is ever missing, each half of the time (or the one the
  // child is learning).
  bool ultima = segun_ ? EligeTurno::huecoAlFinal(segun_->dominio, partes, app().random()) : app().random().range(0, 2) == 1;
  std::size_t hueco = ultima ? partes.size() - 1 : 0;
  if (resul) resul->silabaActual(partes[hueco]);
  for (std::size_t i = 0; i < partes.size(); ++i)
    destino->label()->text += i == hueco ? std::string("__") : text::toUpper(partes[i]);

  Collider& caja = destino->addCollider();
  if (valor == 4)
    caja.size = {7, 2};
  else if (valor == 3)
    caja.size = {5, 2};
  else if (valor == 2)
    caja.size = {3, 2};
  caja.trigger = true;
  // The dashed frame shows the child exactly where a drop counts.
  if (Sprite* marco = destino->sprite()) marco->size = caja.size;

  rellenoOpciones(partes[hueco]);
  invoke("diPalabra", sonidos.size() > 1 ? sonidos[1].length : 0.0f, [this] { diPalabra(); });
}

void controlador3::diPalabra() {
  if (propInstances) Altavoz::dice(*propInstances);
}

void controlador3::rellenoOpciones(const std::string& texto) {
  // The fourth card always carries a distractor.
  int a = app().random().range(0, 3);
  GameObject* correcta = opciones[static_cast<std::size_t>(a)].get();
  if (correcta && correcta->label()) correcta->label()->text = text::toUpper(texto);
  sil.push_back(text::toLower(texto));
  if (correcta) correcta->setName("ok");
  // A child who draws by what they know tells the answer from syllables they know or learn now.
  std::vector<std::string> preferidas;
  if (segun_) {
    std::vector<std::string> nombres;
    for (const Palabra* p : Catalogo::locas()) nombres.push_back(p->escrita);
    Progresion::DeJuego juego = Progresion::de(nombres);
    preferidas = EligeTurno::distractores(segun_->dominio, silabasCortas,
                                          EligePalabras(juego.candidatas).frontera(segun_->dominio));
  }
  for (int i = 0; i < 4; ++i) {
    if (i == a) continue;
    std::string elegida = preferidas.empty() ? "" : obtengoSilaba(sil, preferidas);
    std::string distractor = text::toUpper(elegida.empty() ? obtengoSilaba(sil, silabasCortas) : elegida);
    GameObject* carta = opciones[static_cast<std::size_t>(i)].get();
    if (carta == nullptr) continue;
    if (carta->label()) carta->label()->text = distractor;
    carta->setName("no");
  }
}

std::string controlador3::obtengoSilaba(std::vector<std::string>& sil, const std::vector<std::string>& strArr) {
  // A child tells the cards apart by ear: ON beside ÓN, or FIN beside FÍN, would sound the
  // same as the answer, so syllables that differ only by an accent count as the same one.
  auto suena = [](const std::string& s) { return text::toLower(text::stripAccents(s)); };
  auto usada = [&](const std::string& s) {
    std::string baja = suena(s);
    for (const std::string& ya : sil)
      if (suena(ya) == baja) return true;
    return false;
  };
  bool quedaAlguna = false;
  for (const std::string& s : strArr) quedaAlguna = quedaAlguna || !usada(s);
  if (!quedaAlguna) return "";
  for (;;) {
    const std::string& s = strArr[static_cast<std::size_t>(app().random().range(0, static_cast<int>(strArr.size())))];
    if (usada(s)) continue;
    sil.push_back(s);
    return text::toLower(s);
  }
}

int controlador3::numAleatorio(std::vector<int>& list) { return Kit::numAleatorio(app().random(), list); }

void controlador3::ocultaNumeros(bool valor) {
  Kit::ocultaNumerosYColliders(app(), valor);
  // A card under a finger keeps its collider off until it is let go, so a card carried
  // across a change of turn is judged when it is dropped, not when it passes over the word.
  for (GameObject* o : app().findAllWithTag("Numeros"))
    if (app().isHeld(*o)) o->setColliderOn(false);
}

void controlador3::habilitaColliderNumeros(bool valor) { Kit::habilitaColliderNumeros(app(), valor); }

void controlador3::eliminaClone() { Kit::eliminaClone(app()); }

void controlador3::recogeTarjetas() {
  // A card dropped in the last moments of a turn would still lie on the spot where the new
  // word appears and be judged at once; every card not under a finger starts a turn at home.
  for (const Ref<GameObject>& o : opciones) {
    if (!o || app().isHeld(*o)) continue;
    if (const arrastrar* carta = o->getComponent<arrastrar>()) o->setLocalPosition(carta->posI);
  }
}

void controlador3::muestraBoton(bool visible) {
  if (!comenzar) return;
  comenzar->setVisible(visible);
  comenzar->setColliderOn(visible);
}

void controlador3::skipped(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Kit::reloj(timer.get(), comen, dt);
}

}  // namespace silabeo
