#include "shell/salida_scene.h"

#include <map>

#include "engine/layers.h"
#include "games/kit/escena.h"
#include "shell/paneles.h"
#include "games/kit/Voz.h"
#include "shell/cuentaAtras.h"
#include "shell/salida.h"
#include "shell/touchSalida.h"

namespace silabeo {

namespace {

using namespace paneles;

using layer::kCard;
using layer::kOnCard;

// Where everything sits: positions from the middle of the 1280x720 reference canvas, sizes,
// in canvas units.
struct Lugar {
  Vec2 en, tam;
};
constexpr Vec2 kAviso{0, 300};  // the grown-ups' hint, above the cards
// Six columns of three rows: 150-unit cards 190 apart fit a 4:3 screen too.
constexpr std::size_t kColumnas = 6;
constexpr Vec2 kPrimeraTarjeta{-475, 170};
constexpr float kPasoTarjetas = 190;
constexpr Vec2 kTamTarjeta{160, 150};
constexpr Lugar kIconoEnTarjeta{{0, 0}, {110, 110}};
// Under the cards: the door, and the countdown's bar (held at its left end, by the door).
constexpr Lugar kPuerta{{-520, -315}, {70, 70}};
constexpr Lugar kFondoCuenta{{20, -315}, {920, 34}};
constexpr Lugar kBarra{{-430, -315}, {900, 22}};

// The picture on each link's card: the publisher's own sign for each app or page.
const std::map<std::string, std::string>& iconos() {
  static const std::map<std::string, std::string> m = {
      {"Abecedario", "promo_abecedario"}, {"Numeros", "promo_numeros"},     {"Animales", "promo_animales"},
      {"Vocales", "promo_vocales"},       {"Memoria", "promo_memoria"},     {"Colorear", "promo_colorear"},
      {"Xilofono", "promo_xilofono"},     {"Musica", "promo_musica"},       {"Cuentos", "promo_cuentos"},
      {"Sumas", "promo_sumas"},           {"Frutas", "promo_frutas"},       {"Dinosaurios", "promo_dinosaurios"},
      {"Trenes", "promo_trenes"},         {"Noche", "promo_noche"},         {"MasJuegos", "promo_masjuegos"},
      {"Web", "boton_web"},               {"Facebook", "boton_social"},     {"Youtube", "boton_video"},
  };
  return m;
}

}  // namespace

void buildSalidaScene(App& app) {
  Voz::instala(app);
  escena::camara(app, "fondo_salida");

  GameObject& adios = app.create("adios");
  adios.addAudio().clip = app.audio().clip("adios");
  adios.audio()->playDelayed(0.2f);  // the screen says goodbye as it opens

  GameObject& hint = aviso(app, kCentro, kAviso);

  const auto& enlaces = touchSalida::enlaces();
  for (std::size_t i = 0; i < enlaces.size(); ++i) {
    float x = kPrimeraTarjeta.x + kPasoTarjetas * static_cast<float>(i % kColumnas);
    float y = kPrimeraTarjeta.y - kPasoTarjetas * static_cast<float>(i / kColumnas);
    const std::string nombre = enlaces[i].boton;
    GameObject& tarjeta = boton(app, nombre, "tarjeta", kCentro, {x, y}, kTamTarjeta, kCard);
    tarjeta.addComponent<touchSalida>();
    conPuerta(tarjeta, &hint);
    panel(app, nombre + "_icono", iconos().at(nombre), kCentro, kIconoEnTarjeta.en, kIconoEnTarjeta.tam, kOnCard,
          &tarjeta);
  }

  app.create("salida").addComponent<salida>();

  // Under the cards: the door of the exit button, then a bar that empties as the app
  // closes, so a grown-up sees that it goes by itself in a moment.
  panel(app, "puerta", "boton_salir", kCentro, kPuerta.en, kPuerta.tam, kCard);
  panel(app, "fondoCuenta", "barra_fondo", kCentro, kFondoCuenta.en, kFondoCuenta.tam, kCard);
  // Held at its left end, it empties towards the door.
  GameObject& barra = panel(app, "cuentaAtras", "barra", kCentro, kBarra.en, kBarra.tam, kOnCard);
  barra.layout()->pivot = {0, 0.5f};
  barra.addComponent<cuentaAtras>().ancho = kBarra.tam.x;
}

}  // namespace silabeo
