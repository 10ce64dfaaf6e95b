#include "games/cuenta/juego1_scene.h"

#include <string>
#include <vector>

#include "engine/layers.h"
#include "engine/text.h"
#include "games/kit/escena.h"
#include "games/kit/Altavoz.h"
#include "games/kit/BotonDespierta.h"
#include "games/kit/Catalogo.h"
#include "games/kit/TituloJuego.h"
#include "games/kit/Voz.h"
#include "games/kit/Mresultado.h"
#include "games/cuenta/controlador.h"
#include "games/cuenta/touch.h"

namespace silabeo {

namespace {

// Layout, in world units of a camera 10 units tall. Everything stays within x in
// [-6.6, 6.6], so a 4:3 screen (13.3 units wide) shows it all.
constexpr float kImagen = 3.8f;       // the word's picture
constexpr float kLetra = 1.1f;        // the spelled word, in capitals, when it fits its card
constexpr float kTarjetaAncho = 5.0f;  // the soft card behind the picture
constexpr float kBotonNumero = 1.8f;  // number buttons, 3 units apart
constexpr float kFilaBotones = -3.3f;
constexpr float kBotonesX[] = {-4.5f, -1.5f, 1.5f, 4.5f};
constexpr Vec3 kMano{-4.6f, 1.9f, 0};
constexpr Vec3 kNumero{4.3f, 2.75f, 0};
constexpr Vec3 kCaption{4.3f, 1.72f, 0};

GameObject& boton(App& app, const std::string& nombre, const std::string& dibujo, Vec3 donde, float lado) {
  return escena::boton(app, nombre, dibujo, donde, lado, layer::kButtons);
}

using escena::etiqueta;

// The word pictures in catalogue order. A template's name shares its first three letters
// with the word's syllable clip ("<stem>_silabas"), which is how a right answer finds it.
std::vector<Ref<GameObject>> imagenes(App& app) {
  std::vector<Ref<GameObject>> out;
  for (const Palabra& p : Catalogo::cuenta()) {
    GameObject& t = app.createTemplate(Catalogo::plantillaCuenta(p));
    t.setOrder(layer::kPicture);
    t.addSprite(p.stem, {kImagen, kImagen});
    t.addAudio().clip = app.audio().clip(p.stem);
    // A tap on the picture says its word again.
    t.addCollider({kImagen, kImagen});
    t.addGesture(GestureKind::Tap);
    t.addComponent<Altavoz>();
    // The spelling label, centred on the picture; it starts empty.
    GameObject& palabra = etiqueta(app, "palabra", &t, {0, 0, 0}, "", kLetra);
    palabra.setOrder(layer::kWord);
    escena::conPlaca(app, palabra, kTarjetaAncho - 0.2f, text::length(p.escrita), layer::kPlate);
    out.emplace_back(&t);
  }
  return out;
}

std::vector<Ref<GameObject>> efectos(App& app) {
  static const char* const kNombres[3] = {"estrellas", "confeti", "burbujas"};
  return escena::premios(app, kNombres, layer::kEffectsOverBoard);  // over the board, as its celebration
}

}  // namespace

void buildJuego1Scene(App& app) {
  Voz::instala(app);
  escena::camara(app, "fondo_juego1").camera()->background = {0.99f, 0.95f, 0.88f, 1};

  std::vector<Ref<GameObject>> palabras = imagenes(app);
  std::vector<Ref<GameObject>> premios = efectos(app);

  // Shown only while a game runs ("resto"): they start hidden.
  GameObject& tarjeta = app.create("tarjeta");
  tarjeta.setTag("resto");
  tarjeta.setVisible(false);
  tarjeta.setLocalPosition(controlador::kPosicionImagen);
  tarjeta.setOrder(layer::kPictureCard);
  tarjeta.addSprite("tarjeta", {kTarjetaAncho, 4.23f});

  GameObject& mano = app.create("mano");
  mano.setTag("resto");
  mano.setVisible(false);
  mano.setLocalPosition(kMano);
  mano.setOrder(layer::kHand);
  mano.addSprite("mano", {2.4f, 2.4f});
  Animator& animador = mano.addAnimator();
  // Hands apart first, together 0.29 s later: a word of n syllables, clapped for
  // 0.58 n + 0.2 s, shows exactly n claps.
  animador.states["aplau"] = AnimationState{{"mano", "mano_aplaude"}, 0.29f, true};
  animador.states["parar"] = AnimationState{{"mano"}, 0.29f, true};
  animador.initial = "parar";

  GameObject& numero = etiqueta(app, "numero", nullptr, kNumero, "?", 1.8f, {0.85f, 0.3f, 0.2f, 1});
  numero.setTag("resto");
  numero.setVisible(false);
  numero.setOrder(layer::kButtons);
  GameObject& silaba = etiqueta(app, "silaba", nullptr, kCaption, "sílabas", 0.55f);
  silaba.setTag("resto");
  silaba.setVisible(false);
  silaba.setOrder(layer::kButtons);

  std::vector<AudioClip> silabasVoz;
  for (const Palabra& p : Catalogo::cuenta()) silabasVoz.push_back(app.audio().clip(std::string(p.stem) + "_silabas"));
  // Each button answers in its own words, so the praise varies from turn to turn.
  const char* otraVez[] = {"otra_vez", "otra_vez2", "otra_vez", "otra_vez2"};
  const char* bien[] = {"bien1", "bien2", "bien3", "bien4"};
  auto conTouch = [&](GameObject& b, int i) {
    touch& t = b.addComponent<touch>();
    t.sonidos = {app.audio().clip(otraVez[i]), app.audio().clip(bien[i])};
    t.sonidoSiliba = silabasVoz;
    t.efecto = premios;
    t.acierto = app.audio().clip("bien");
    t.fallo = app.audio().clip("mal");
  };

  for (int i = 0; i < 4; ++i) {
    GameObject& op = boton(app, "op" + std::to_string(i + 1), "num" + std::to_string(i + 1),
                           {kBotonesX[i], kFilaBotones, 0}, kBotonNumero);
    op.setTag("Numeros");
    op.setVisible(false);
    op.setColliderOn(false);
    conTouch(op, i);
    op.addComponent<BotonDespierta>();  // dimmed while the word is asked and clapped
    escena::conCruz(app, op, 1.3f, layer::kOnButton, true);
  }

  // Tappable once the introduction has been heard.
  GameObject& comenzar = escena::botonComenzar(app, layer::kButtons);
  comenzar.setColliderOn(false);
  conTouch(comenzar, 0);

  GameObject& menu = escena::botonMenu(app, layer::kButtons);
  conTouch(menu, 1);

  GameObject& resultado = escena::tablero(
      app, {{"titulo palabras", "titulo intentos", "titulo tiempo"}, "fila ", "silabas", false}, layer::kBoard);
  escena::festejo(app, resultado, {0, 2.8f, 0}, layer::kEffectsOverBoard);

  GameObject& portador = app.create("controlador");
  portador.addComponent<Mresultado>();
  controlador& c = portador.addComponent<controlador>();
  c.anim = &mano;
  c.numero = &numero;
  c.silaba = &silaba;
  c.elementoMono = palabras;
  c.mano = &mano;
  c.comenzar = &comenzar;
  c.sonidos = {app.audio().clip("intro_cuenta"), app.audio().clip("pregunta_cuenta")};
  c.resultado = &resultado;

  TituloJuego& t = escena::titulo(app, "titulo", "CUENTA SÍLABAS").addComponent<TituloJuego>();
  t.comenzar = &comenzar;
  t.tablero = &resultado;
}

}  // namespace silabeo
