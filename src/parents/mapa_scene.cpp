#include "parents/mapa_scene.h"

#include "games/kit/escena.h"
#include "shell/paneles.h"
#include "parents/MapaSilabas.h"
#include "parents/Progresion.h"
#include "parents/touchPadres.h"

namespace silabeo {

namespace {

using namespace paneles;

enum Orden { kTarjeta = 10, kFicha = 20, kTexto = 40 };

// The map's grid: as many columns as fit the card, rows as the syllables need.
constexpr int kColumnas = 15;
constexpr Vec2 kTamFicha{70, 38};
constexpr float kPaso = 76;      // from one column to the next
constexpr float kPasoFila = 42;  // from one row to the next
constexpr float kCabecera = 80;  // the card's title and key above the rows

GameObject& texto(App& app, const std::string& nombre, GameObject* padre, Vec2 donde, const std::string& t, float letra,
                  Color color = escena::kTinta, int orden = kTexto, float ancho = 0) {
  GameObject& o = panel(app, nombre, "", kCentro, donde, {ancho > 0 ? ancho : letra * 14, letra * 1.3f}, orden, padre);
  Label& l = o.addLabel(t);
  l.fontSize = letra;
  l.color = color;
  return o;
}

void leyenda(App& app, GameObject& tarjeta, Vec2 donde, Color color, const std::string& t) {
  GameObject& m = panel(app, "leyenda_" + t, "cuadro", kCentro, donde, {24, 24}, kTexto, &tarjeta);
  m.sprite()->color = color;
  float ancho = 13.0f * static_cast<float>(t.size());
  texto(app, "leyenda " + t, &tarjeta, {donde.x + 22 + ancho / 2, donde.y}, t, 24, escena::kSuave, kTexto, ancho);
}

}  // namespace

void buildMapaScene(App& app) {
  escena::camara(app, "fondo_padres");
  MapaSilabas& mapa = app.create("MapaSilabas").addComponent<MapaSilabas>();

  boton(app, "volverPadres", "boton_volver", kArribaIzquierda, {90, -70}, {110, 110}, kTarjeta)
      .addComponent<touchPadres>();
  texto(app, "titulo", nullptr, {0, 300}, "Lo que sabe", 46);
  mapa.dibujo = &panel(app, "dibujoNino", "perro", kCentro, {-230, 300}, {90, 90}, kTarjeta);
  // How this child's games draw their words: a grown-up's choice, one tap each way.
  GameObject& palabras = boton(app, "palabras", "boton_texto", kCentro, {410, 300}, {400, 66}, kTarjeta);
  Label& lp = palabras.addLabel("");
  lp.fontSize = 22;
  lp.color = escena::kTinta;
  palabras.addComponent<touchPadres>();
  mapa.palabras = &palabras;

  // The syllables, in the order they are learnt, row after row.
  const EligePalabras eleccion(Progresion::palabras());
  const auto& orden = eleccion.progresion();
  int filas = (static_cast<int>(orden.size()) + kColumnas - 1) / kColumnas;
  float alto = kCabecera + kPasoFila * static_cast<float>(filas);
  GameObject& tarjeta = panel(app, "tarjetaMapa", "tarjeta_grafica", kCentro, {0, 235 - alto / 2}, {1180, alto}, kTarjeta);
  texto(app, "tituloMapa", &tarjeta, {-330, alto / 2 - 30}, "Sílabas, en el orden en que se aprenden", 26);
  leyenda(app, tarjeta, {60, alto / 2 - 30}, MapaSilabas::kSabida, "sabe");
  leyenda(app, tarjeta, {170, alto / 2 - 30}, MapaSilabas::kAprendiendo, "aprendiendo");
  leyenda(app, tarjeta, {360, alto / 2 - 30}, MapaSilabas::kNoVista, "todavía no");
  for (std::size_t i = 0; i < orden.size(); ++i) {
    int col = static_cast<int>(i) % kColumnas, fila = static_cast<int>(i) / kColumnas;
    Vec2 donde{-kPaso * (kColumnas - 1) / 2.0f + kPaso * static_cast<float>(col),
               alto / 2 - kCabecera + 5 - kPasoFila * static_cast<float>(fila)};
    GameObject& f = panel(app, "silaba_" + std::to_string(i), "boton_texto", kCentro, donde, kTamFicha, kFicha, &tarjeta);
    f.sprite()->color = MapaSilabas::kNoVista;
    Label& l = f.addLabel(orden[i]);
    l.fontSize = 22;
    l.color = escena::kTinta;
    mapa.fichas.emplace_back(&f);
  }

  // The words due for review, and the weeks.
  GameObject& repaso = panel(app, "tarjetaRepasar", "tarjeta_lista", kCentro, {-300, -250}, {580, 190}, kTarjeta);
  texto(app, "tituloRepasar", &repaso, {0, 60}, "Para repasar hoy", 26);
  for (int i = 0; i < 2; ++i)
    mapa.repasar.emplace_back(&texto(app, "repasar_" + std::to_string(i), &repaso, {0, 5 - 50 * static_cast<float>(i)}, "",
                                     26, escena::kTinta, kTexto, 540));
  GameObject& semanas = panel(app, "tarjetaSemanas", "tarjeta_lista", kCentro, {300, -250}, {580, 190}, kTarjeta);
  texto(app, "tituloSemanas", &semanas, {0, 70}, "Sílabas que sabe, semana a semana", 24);
  for (int i = 0; i < Avance::kSemanas; ++i) {
    float x = -245 + 70 * static_cast<float>(i);
    GameObject& b = panel(app, "semana_" + std::to_string(i), "cuadro", kCentro, {x, MapaSilabas::kPieBarras}, {40, 4},
                          kFicha, &semanas);
    b.sprite()->color = MapaSilabas::kSabida;
    texto(app, "cuantas_" + std::to_string(i), &b, {0, 16}, "", 20, escena::kSuave, kTexto, 60);
    mapa.semanas.emplace_back(&b);
  }
}

}  // namespace silabeo
