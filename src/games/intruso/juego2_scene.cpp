#include "games/intruso/juego2_scene.h"

#include <string>
#include <vector>

#include "engine/layers.h"
#include "engine/text.h"
#include "games/kit/escena.h"
#include "games/kit/Altavoz.h"
#include "games/kit/Catalogo.h"
#include "games/kit/TituloJuego.h"
#include "games/kit/Voz.h"
#include "games/kit/Mresultado.h"
#include "games/intruso/controlador2.h"
#include "games/intruso/touch2.h"

namespace silabeo {

namespace {

// Game 1's words by syllable count, in catalogue order: the tags of the four groups.
constexpr const char* kGrupos[] = {"Monosilaba", "Bisilaba", "Trisilaba", "Polisilaba"};

// Layout, in world units of a camera of size 5; everything lies within x of +-6.6 so a
// 4:3 screen shows it all.
constexpr float kEscalaPlantilla = 2.9f;  // the others come out at 2.4, the odd one at 2.3, the enlarged word at 3.3
constexpr float kDibujo = 0.85f;
constexpr float kTarjeta = 1.15f;
constexpr float kToque = 0.96f;    // the picture's touch area
constexpr float kAltavoz = 0.46f;  // 1.1 units on a picture, as large as a fingertip
constexpr float kEsquinaAltavoz = kToque / 2 + kAltavoz / 2 + 0.01f;
constexpr float kLejos = 100;  // the templates wait far outside every view
const Vec3 kHuecos[] = {{-4.3f, 1.75f, 0}, {0, 1.75f, 0}, {4.3f, 1.75f, 0}, {-2.15f, -1.85f, 0}, {2.15f, -1.85f, 0}};
const Color kTinta{0.11f, 0.16f, 0.29f, 1};

std::vector<Ref<GameObject>> efectos(App& a) {
  static const char* const kNombres[3] = {"estrellas", "brillos", "confeti"};
  return escena::premios(a, kNombres, layer::kEffects);
}

// Each picture praises and encourages in its own words, so a game does not repeat one line.
void conToque(App& a, GameObject& o, const std::vector<Ref<GameObject>>& fx, std::size_t variante) {
  static const char* const kBien[] = {"bien1", "bien2", "bien3", "bien4", "bien5"};
  static const char* const kOtraVez[] = {"otra_vez", "otra_vez2"};
  auto& t = o.addComponent<touch2>();
  t.sonidos = {a.audio().clip("bien"), a.audio().clip("mal")};
  t.elogio = a.audio().clip(kBien[variante % 5]);
  t.animo = a.audio().clip(kOtraVez[variante % 2]);
  t.efecto = fx;
}

GameObject& plantilla(App& a, const char* tag, const Palabra& p, std::size_t n,
                      const std::vector<Ref<GameObject>>& fx) {
  // Shown in capitals after a right tap, so named as the child reads it.
  GameObject& o = a.create(p.escrita);
  o.setTag(tag);
  o.setLocalPosition({kLejos, 2.0f * static_cast<float>(n), 0});
  o.setLocalScale({kEscalaPlantilla, kEscalaPlantilla, 1});
  o.setOrder(layer::kPicture);
  o.addSprite(p.stem, {kDibujo, kDibujo});
  o.addCollider({kToque, kToque});  // nearly the whole card answers, not just the drawing
  o.addAudio().clip = a.audio().clip(p.stem);
  o.addGesture(GestureKind::Tap);
  conToque(a, o, fx, n);

  // First child: where the word is written once it has been found.
  GameObject& rotulo = a.create("palabra", &o);
  rotulo.setLocalPosition({0, -0.74f, 0});
  rotulo.setOrder(layer::kWord);
  Label& l = rotulo.addLabel("");
  l.fontSize = 0.2f;
  l.color = kTinta;
  escena::conPlaca(a, rotulo, kTarjeta - 0.05f, text::length(p.escrita), layer::kPlate);

  // The picture is the answer, so its word is heard again from a speaker at its corner.
  GameObject& altavoz = a.create("altavoz", &o);
  // Beside the card's top right corner, clear of the picture's own touch area.
  altavoz.setLocalPosition({kEsquinaAltavoz, kEsquinaAltavoz, 0});
  altavoz.setOrder(layer::kBadge);
  altavoz.addSprite("boton_sonido", {kAltavoz, kAltavoz});
  altavoz.addCollider({kAltavoz, kAltavoz});
  altavoz.addGesture(GestureKind::Tap);
  altavoz.addComponent<Altavoz>();

  GameObject& tarjeta = a.create("tarjeta", &o);
  tarjeta.setOrder(layer::kPictureCard);
  tarjeta.addSprite("tarjeta", {kTarjeta, kTarjeta});
  escena::conCruz(a, o, kTarjeta * 0.6f, layer::kButtons, false);  // it stays on its slot
  return o;
}

}  // namespace

void buildJuego2Scene(App& app) {
  Voz::instala(app);
  escena::camara(app, "fondo_juego2", {17.8f, 10});

  std::vector<Ref<GameObject>> fx = efectos(app);

  GameObject& controlador = app.create("controlador");
  auto& contr = controlador.addComponent<controlador2>();
  controlador.addComponent<Mresultado>();
  contr.sonidos = {app.audio().clip("intro_intruso"), app.audio().clip("pregunta_intruso")};

  std::size_t n = 0;
  for (int g = 0; g < 4; ++g)
    for (const Palabra& p : Catalogo::cuenta())
      if (p.silabas == g + 1) plantilla(app, kGrupos[g], p, n++, fx);

  int h = 0;
  for (Vec3 pos : kHuecos) {
    GameObject& hueco = app.create("hueco" + std::to_string(++h));
    hueco.setLocalPosition(pos);
    hueco.setOrder(layer::kSlot);
    float lado = kTarjeta * (kEscalaPlantilla - 0.5f);
    hueco.addSprite("tarjeta", {lado, lado}).color = {1, 1, 1, 0.6f};
    hueco.setVisible(false);  // empty cards before the first turn would look like something to tap
    contr.objetos.emplace_back(&hueco);
  }

  GameObject& comenzar = escena::botonComenzar(app, layer::kButtons);
  conToque(app, comenzar, fx, 0);
  comenzar.setColliderOn(false);  // the instructions are heard first
  contr.comenzar = &comenzar;
  conToque(app, escena::botonMenu(app, layer::kButtons), fx, 0);

  GameObject& board =
      escena::tablero(app, {{"palabras", "intentos", "tiempo"}, "fila", "rotulo", false}, layer::kBoard);
  escena::festejo(app, board, {0, 2.8f, 0}, layer::kEffectsOverBoard);
  contr.resultado = &board;

  TituloJuego& t = escena::titulo(app, "titulo", "EL INTRUSO").addComponent<TituloJuego>();
  t.comenzar = &comenzar;
  t.tablero = contr.resultado;
}

}  // namespace silabeo
