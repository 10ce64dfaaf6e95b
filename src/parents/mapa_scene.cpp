#include "parents/mapa_scene.h"

#include "engine/layers.h"
#include "games/kit/Accion.h"
#include "games/kit/escena.h"
#include "shell/paneles.h"
#include "parents/MapaSilabas.h"
#include "parents/Progresion.h"

namespace silabeo {

namespace {

using namespace paneles;

using layer::kCard;
using layer::kText;

// Where everything sits: positions from the middle of the 1280x720 reference canvas (inside a
// card, from the card's middle), sizes, in canvas units.
struct Lugar {
  Vec2 en, tam;
};
constexpr Lugar kVolver{{90, -70}, {110, 110}};  // from the top left corner
constexpr Vec2 kTitulo{0, 300};
constexpr Lugar kDibujoNino{{-230, 300}, {90, 90}};
constexpr Lugar kPalabras{{410, 300}, {400, 66}};
// The map's card hangs from kArribaMapa and grows with its rows; its heading and legend sit
// kTituloBajoBorde below its top edge.
constexpr float kArribaMapa = 235;
constexpr float kTituloBajoBorde = 30;
constexpr float kTituloMapaX = -330;
constexpr float kLeyendaSabe = 60, kLeyendaAprendiendo = 170, kLeyendaTodavia = 360;
// The map's grid: as many columns as fit the card, rows as the syllables need.
constexpr int kColumnas = 15;
constexpr Vec2 kTamFicha{70, 38};
constexpr float kPaso = 76;      // from one column to the next
constexpr float kPasoFila = 42;  // from one row to the next
constexpr float kCabecera = 80;  // the card's title and key above the rows
// Under the map: the words due today, and the weeks.
constexpr Lugar kTarjetaRepasar{{-300, -250}, {580, 190}};
constexpr Lugar kTarjetaSemanas{{300, -250}, {580, 190}};
constexpr Vec2 kTituloRepasar{0, 60}, kTituloSemanas{0, 70};
constexpr float kPrimerRepaso = 5, kPasoRepaso = 50;
constexpr float kPrimeraSemana = -245, kPasoSemanas = 70;

GameObject& texto(App& app, const std::string& nombre, GameObject* padre, Vec2 donde, const std::string& t, float letra,
                  Color color = escena::kTinta, int orden = kText, float ancho = 0) {
  GameObject& o = panel(app, nombre, "", kCentro, donde, {ancho > 0 ? ancho : letra * 14, letra * 1.3f}, orden, padre);
  Label& l = o.addLabel(t);
  l.fontSize = letra;
  l.color = color;
  return o;
}

void leyenda(App& app, GameObject& tarjeta, Vec2 donde, Color color, const std::string& t) {
  relleno(app, "leyenda_" + t, kCentro, donde, {24, 24}, color, kText, &tarjeta);
  float ancho = 13.0f * static_cast<float>(t.size());
  texto(app, "leyenda " + t, &tarjeta, {donde.x + 22 + ancho / 2, donde.y}, t, 24, escena::kSuave, kText, ancho);
}

}  // namespace

void buildMapaScene(App& app) {
  escena::camara(app, "fondo_padres");
  MapaSilabas& mapa = app.create("MapaSilabas").addComponent<MapaSilabas>();

  alTocarAbre(boton(app, "volverPadres", "boton_volver", kArribaIzquierda, kVolver.en, kVolver.tam, kCard), "padres");
  texto(app, "titulo", nullptr, kTitulo, "Lo que sabe", 46);
  mapa.dibujo = &panel(app, "dibujoNino", "perro", kCentro, kDibujoNino.en, kDibujoNino.tam, kCard);
  // How this child's games draw their words: a grown-up's choice, one tap each way.
  GameObject& palabras = boton(app, "palabras", "boton_texto", kCentro, kPalabras.en, kPalabras.tam, kCard);
  Label& lp = palabras.addLabel("");
  lp.fontSize = 22;
  lp.color = escena::kTinta;
  alTocar(palabras, mapa, &MapaSilabas::cambiaPalabras);
  mapa.palabras = &palabras;

  // The syllables, in the order they are learnt, row after row.
  const EligePalabras eleccion(Progresion::palabras());
  const auto& orden = eleccion.progresion();
  int filas = (static_cast<int>(orden.size()) + kColumnas - 1) / kColumnas;
  float alto = kCabecera + kPasoFila * static_cast<float>(filas);
  GameObject& tarjeta =
      panel(app, "tarjetaMapa", "tarjeta_grafica", kCentro, {0, kArribaMapa - alto / 2}, {1180, alto}, kCard);
  const float titulo = alto / 2 - kTituloBajoBorde;
  texto(app, "tituloMapa", &tarjeta, {kTituloMapaX, titulo}, "Sílabas, en el orden en que se aprenden", 26);
  leyenda(app, tarjeta, {kLeyendaSabe, titulo}, MapaSilabas::kSabida, "sabe");
  leyenda(app, tarjeta, {kLeyendaAprendiendo, titulo}, MapaSilabas::kAprendiendo, "aprendiendo");
  leyenda(app, tarjeta, {kLeyendaTodavia, titulo}, MapaSilabas::kNoVista, "todavía no");
  for (std::size_t i = 0; i < orden.size(); ++i) {
    int col = static_cast<int>(i) % kColumnas, fila = static_cast<int>(i) / kColumnas;
    Vec2 donde{-kPaso * (kColumnas - 1) / 2.0f + kPaso * static_cast<float>(col),
               alto / 2 - kCabecera + 5 - kPasoFila * static_cast<float>(fila)};
    GameObject& f = panel(app, "silaba_" + std::to_string(i), "boton_texto", kCentro, donde, kTamFicha, layer::kChart, &tarjeta);
    f.sprite()->color = MapaSilabas::kNoVista;
    Label& l = f.addLabel(orden[i]);
    l.fontSize = 22;
    l.color = escena::kTinta;
    mapa.fichas.emplace_back(&f);
  }

  // The words due for review, and the weeks.
  GameObject& repaso =
      panel(app, "tarjetaRepasar", "tarjeta_lista", kCentro, kTarjetaRepasar.en, kTarjetaRepasar.tam, kCard);
  texto(app, "tituloRepasar", &repaso, kTituloRepasar, "Para repasar hoy", 26);
  for (int i = 0; i < 2; ++i)
    mapa.repasar.emplace_back(&texto(app, "repasar_" + std::to_string(i), &repaso,
                                     {0, kPrimerRepaso - kPasoRepaso * static_cast<float>(i)}, "", 26, escena::kTinta,
                                     kText, 540));
  GameObject& semanas =
      panel(app, "tarjetaSemanas", "tarjeta_lista", kCentro, kTarjetaSemanas.en, kTarjetaSemanas.tam, kCard);
  texto(app, "tituloSemanas", &semanas, kTituloSemanas, "Sílabas que sabe, semana a semana", 24);
  for (int i = 0; i < Avance::kSemanas; ++i) {
    float x = kPrimeraSemana + kPasoSemanas * static_cast<float>(i);
    GameObject& b = relleno(app, "semana_" + std::to_string(i), kCentro, {x, MapaSilabas::kPieBarras}, {40, 4},
                            MapaSilabas::kSabida, layer::kChart, &semanas);
    texto(app, "cuantas_" + std::to_string(i), &b, {0, 16}, "", 20, escena::kSuave, kText, 60);
    mapa.semanas.emplace_back(&b);
  }
}

}  // namespace silabeo
