#include "parents/padres_scene.h"

#include "engine/layers.h"
#include "games/kit/Accion.h"
#include "games/kit/escena.h"
#include "shell/paneles.h"
#include "parents/GraficaBarras.h"
#include "parents/GraficaLinea.h"
#include "parents/PanelPadres.h"
#include "shell/touchMenu.h"

namespace silabeo {

namespace {

using namespace paneles;

using layer::kCard;
using layer::kChart;
using layer::kQuestion;
using layer::kText;
using layer::kVeil;

using escena::kSuave;
using escena::kTinta;
constexpr Color kPalabras{0.24f, 0.70f, 0.36f, 1};
constexpr Color kIntentos{0.96f, 0.55f, 0.16f, 1};

// Where everything sits: positions from the middle of the 1280x720 reference canvas (inside a
// card, from the card's middle), sizes, in canvas units.
struct Lugar {
  Vec2 en, tam;
};
constexpr Lugar kEsquina{{90, -70}, {110, 110}};  // home (top left) and own voices (top right)
constexpr Vec2 kTitulo{0, 300};
// The games' tabs, left to right, and the games' total beside them. The row starts right of
// the home button (at 16:9 its corner reaches down to the row). Buttons are 78 high: 44 CSS px
// on a phone held sideways (412 px of height for 720).
constexpr Vec2 kPrimeraPestana{-385, 225};
constexpr float kPasoPestanas = 212;
constexpr Vec2 kTamPestana{200, 78};
constexpr Vec2 kTotal{500, 225};
constexpr float kLetraTotal = 22;
// The charts, on the left: words and attempts per day, then seconds per word.
constexpr Lugar kTarjetaBarras{{-190, 55}, {820, 260}};
constexpr Vec2 kTituloBarras{-190, 100};
constexpr Vec2 kLeyendaBien{140, 100}, kLeyendaIntentos{250, 100};
constexpr Lugar kChartBarras{{0, -22}, {780, 205}};
constexpr Lugar kTarjetaLinea{{-190, -200}, {820, 230}};
constexpr Vec2 kTituloLinea{-120, 85};
constexpr Lugar kChartLinea{{0, -22}, {780, 170}};
constexpr Vec2 kVacio{-190, 60};  // over the charts while a game has no games played
// The lists, on the right, four rows each.
constexpr Lugar kTarjetaRepetir{{425, 70}, {380, 230}};
constexpr Lugar kTarjetaDias{{425, -165}, {380, 230}};
constexpr Vec2 kTituloLista{0, 80};
constexpr float kPrimeraFila = 38, kPasoFilas = 38;
// Along the bottom: the message, export and clear; along the top, the child's screens.
constexpr Vec2 kMensaje{-190, -338};
constexpr Lugar kExportar{{320, -318}, {205, 78}};
constexpr Lugar kBorrar{{532, -318}, {205, 78}};
constexpr Lugar kLoQueSabe{{370, 305}, {190, 78}};
constexpr Lugar kNinos{{-370, 305}, {150, 78}};
// The question before the history is cleared.
constexpr Lugar kTarjetaBorrar{{0, 0}, {620, 360}};
constexpr Vec2 kPregunta{0, 95}, kAviso{0, 45};
constexpr Lugar kSi{{-140, -70}, {240, 80}}, kNo{{140, -70}, {240, 80}};

GameObject& texto(App& app, const std::string& nombre, GameObject* padre, Vec2 anchor, Vec2 donde,
                  const std::string& t, float letra, Color color = kTinta, int orden = kText) {
  GameObject& o = panel(app, nombre, "", anchor, donde, {letra * 14, letra * 1.3f}, orden, padre);
  Label& l = o.addLabel(t);
  l.fontSize = letra;
  l.color = color;
  return o;
}

// A pill button with its words; the caller binds what it does.
GameObject& botonTexto(App& app, const std::string& nombre, const std::string& t, Lugar l, int orden,
                       GameObject* padre = nullptr) {
  GameObject& b = boton(app, nombre, "boton_texto", kCentro, l.en, l.tam, orden, padre);
  Label& rotulo = b.addLabel(t);
  rotulo.fontSize = 28;
  rotulo.color = kTinta;
  return b;
}

// A small square of colour and its meaning, for the bar chart's legend.
void leyenda(App& app, GameObject& tarjeta, Vec2 donde, Color color, const std::string& t) {
  relleno(app, "leyenda_" + t, kCentro, donde, {22, 22}, color, kText, &tarjeta);
  GameObject& l = texto(app, "leyenda " + t, &tarjeta, kCentro, {donde.x + 20 + 7.5f * static_cast<float>(t.size()), donde.y}, t, 22, kSuave);
  l.layout()->sizeDelta = {15.0f * static_cast<float>(t.size()), 28};
}

PanelPadres& graficas(App& app) {
  PanelPadres& p = app.create("PanelPadres").addComponent<PanelPadres>();

  // Right words and attempts per day.
  GameObject& t1 = panel(app, "tarjetaBarras", "tarjeta_grafica", kCentro, kTarjetaBarras.en, kTarjetaBarras.tam, kCard);
  texto(app, "tituloBarras", &t1, kCentro, kTituloBarras, "Palabras bien e intentos, por día", 26);
  leyenda(app, t1, kLeyendaBien, kPalabras, "bien");
  leyenda(app, t1, kLeyendaIntentos, kIntentos, "intentos");
  GameObject& barras = panel(app, "graficaBarras", "", kCentro, kChartBarras.en, kChartBarras.tam, kChart, &t1);
  GraficaBarras& gb = barras.addComponent<GraficaBarras>();
  gb.ancho = 780;
  gb.alto = 145;
  gb.base = 58;
  gb.margen = 10;
  gb.colorPalabras = kPalabras;
  gb.colorIntentos = kIntentos;
  gb.orden = kChart;
  p.barras = &barras;

  // Seconds per word by syllable count.
  GameObject& t2 = panel(app, "tarjetaLinea", "tarjeta_linea", kCentro, kTarjetaLinea.en, kTarjetaLinea.tam, kCard);
  texto(app, "tituloLinea", &t2, kCentro, kTituloLinea, "Segundos por palabra, según sus sílabas", 26);
  GameObject& linea = panel(app, "graficaLinea", "", kCentro, kChartLinea.en, kChartLinea.tam, kChart, &t2);
  GraficaLinea& gl = linea.addComponent<GraficaLinea>();
  gl.ancho = 560;
  gl.alto = 120;
  gl.base = 40;
  gl.izquierda = 110;
  gl.orden = kChart;
  p.linea = &linea;

  p.vacio = &texto(app, "vacio", nullptr, kCentro, kVacio, "Todavía no hay partidas de este juego", 30, kSuave,
                   layer::kTextOver);
  return p;
}

void listas(App& app, PanelPadres& p) {
  GameObject& t1 = panel(app, "tarjetaRepetir", "tarjeta_lista", kCentro, kTarjetaRepetir.en, kTarjetaRepetir.tam, kCard);
  texto(app, "tituloRepetir", &t1, kCentro, kTituloLista, "Para escuchar otra vez", 26);
  GameObject& t2 = panel(app, "tarjetaDias", "tarjeta_lista", kCentro, kTarjetaDias.en, kTarjetaDias.tam, kCard);
  texto(app, "tituloDias", &t2, kCentro, kTituloLista, "Días jugados", 26);
  for (int i = 0; i < 4; ++i) {
    float y = kPrimeraFila - kPasoFilas * static_cast<float>(i);
    p.filasRepetir.emplace_back(&texto(app, "repetir_" + std::to_string(i), &t1, kCentro, {0, y}, "", 26));
    p.filasDias.emplace_back(&texto(app, "dia_jugado_" + std::to_string(i), &t2, kCentro, {0, y}, "", 24));
  }
}

// The second question before the history is cleared, over a veil that keeps other taps off.
GameObject& confirmacion(App& app, PanelPadres& p) {
  GameObject& velo = paneles::velo(app, "confirmacion", kVeil);
  velo.addCollider();
  GameObject& tarjeta = panel(app, "tarjetaBorrar", "tarjeta_lista", kCentro, kTarjetaBorrar.en, kTarjetaBorrar.tam,
                              kQuestion, &velo);
  texto(app, "preguntaBorrar", &tarjeta, kCentro, kPregunta, "¿Borrar todo el historial?", 32, kTinta, kQuestion + 1);
  texto(app, "avisoBorrar", &tarjeta, kCentro, kAviso, "No se puede deshacer.", 26, kSuave, kQuestion + 1);
  alTocar(botonTexto(app, "borrarSi", "Sí, borrar", kSi, kQuestion + 1, &tarjeta), p, &PanelPadres::borra);
  alTocar(botonTexto(app, "borrarNo", "No", kNo, kQuestion + 1, &tarjeta), p, &PanelPadres::noBorra);
  return velo;
}

}  // namespace

void buildPadresScene(App& app) {
  escena::camara(app, "fondo_padres");

  boton(app, "Menu", "boton_menu", kArribaIzquierda, kEsquina.en, kEsquina.tam, kCard).addComponent<touchMenu>();
  texto(app, "titulo", nullptr, kCentro, kTitulo, "Para las familias", 46);
  GameObject& voces = boton(app, "voces", "boton_grabar", kArribaDerecha, {-kEsquina.en.x, kEsquina.en.y}, kEsquina.tam,
                            kCard);
  alTocarAbre(voces, "voces");

  PanelPadres& p = graficas(app);
  // Game 4 keeps each round of five words as one game.
  const char* const juegos[][2] = {{"cuenta", "Cuenta"}, {"intruso", "Intruso"}, {"locas", "Locas"}, {"pasoapaso", "Paso a paso"}};
  Vec2 donde = kPrimeraPestana;
  for (const auto& j : juegos) {
    GameObject& pestana = botonTexto(app, std::string("pestana_") + j[0], j[1], {donde, kTamPestana}, kCard);
    alTocar(pestana, p, &PanelPadres::elige, std::string(j[0]));
    p.pestanas.emplace_back(&pestana);
    donde.x += kPasoPestanas;
  }
  p.total = &texto(app, "total", nullptr, kCentro, kTotal, "", kLetraTotal, kSuave);
  listas(app, p);

  GameObject& exportar = botonTexto(app, "exportar", "Exportar CSV", kExportar, kCard);
  exportar.label()->fontSize = 23;
  alTocar(exportar, p, &PanelPadres::exporta);
  GameObject& borrar = botonTexto(app, "borrar", "Borrar historial", kBorrar, kCard);
  borrar.label()->fontSize = 23;
  alTocar(borrar, p, &PanelPadres::pideBorrar);
  p.mensaje = &texto(app, "mensaje", nullptr, kCentro, kMensaje, "", 22, kSuave);
  p.confirmacion = &confirmacion(app, p);
  p.voces = &voces;

  // What the child playing knows, where the host keeps children's records.
  if (app.documents().childRecords() != nullptr) {
    GameObject& mapa = botonTexto(app, "mapa", "Lo que sabe", kLoQueSabe, kCard);
    mapa.label()->fontSize = 23;
    alTocarAbre(mapa, "mapa");
    GameObject& ninos = botonTexto(app, "ninos", "Niños", kNinos, kCard);
    ninos.label()->fontSize = 23;
    alTocarAbre(ninos, "ninos");
  }
}

}  // namespace silabeo
