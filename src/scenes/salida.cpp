#include "scenes/salida.h"

#include <map>

#include "scenes/escena.h"
#include "scenes/paneles.h"
#include "script/Voz.h"
#include "script/salida/salida.h"
#include "script/salida/touchSalida.h"

namespace silabeo {

namespace {

using namespace paneles;

enum Orden { kTarjeta = 10, kIcono = 11 };

// The picture on each link's card: the app's own subject, or what the page is.
const std::map<std::string, std::string>& iconos() {
  static const std::map<std::string, std::string> m = {
      {"Abecedario", "loro"},  {"Numeros", "dado"},        {"Animales", "leon"},    {"Vocales", "pato"},
      {"Memoria", "mariposa"}, {"Colorear", "lapiz"},      {"Xilofono", "xilofono"}, {"Musica", "microfono"},
      {"Cuentos", "libro"},    {"Sumas", "suma"},          {"Frutas", "pina"},      {"Dinosaurios", "dinosaurio"},
      {"Trenes", "tren"},      {"Noche", "luna"},          {"MasJuegos", "regalo"}, {"Web", "boton_web"},
      {"Facebook", "boton_social"}, {"Youtube", "boton_video"},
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

  GameObject& hint = aviso(app, kCentro, {0, 300});

  // Six columns of three rows: 150-unit cards 190 apart fit a 4:3 screen too.
  const auto& enlaces = touchSalida::enlaces();
  for (std::size_t i = 0; i < enlaces.size(); ++i) {
    float x = -475 + 190 * static_cast<float>(i % 6);
    float y = 170 - 190 * static_cast<float>(i / 6);
    const std::string nombre = enlaces[i].boton;
    GameObject& tarjeta = boton(app, nombre, "tarjeta", kCentro, {x, y}, {160, 150}, kTarjeta);
    tarjeta.addComponent<touchSalida>();
    conPuerta(tarjeta, &hint);
    panel(app, nombre + "_icono", iconos().at(nombre), kCentro, {0, 0}, {110, 110}, kIcono, &tarjeta);
  }

  app.create("salida").addComponent<salida>();
}

}  // namespace silabeo
