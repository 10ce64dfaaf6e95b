#include "parents/padres_scene.h"

#include "games/kit/escena.h"
#include "shell/paneles.h"
#include "parents/GraficaBarras.h"
#include "parents/GraficaLinea.h"
#include "parents/PanelPadres.h"
#include "parents/touchPadres.h"
#include "shell/touchMenu.h"

namespace silabeo {

namespace {

using namespace paneles;

enum Orden { kTarjeta = 10, kGrafica = 20, kTexto = 40, kVelo = 500, kPregunta = 501 };

using escena::kSuave;
using escena::kTinta;
constexpr Color kPalabras{0.24f, 0.70f, 0.36f, 1};
constexpr Color kIntentos{0.96f, 0.55f, 0.16f, 1};

GameObject& texto(App& app, const std::string& nombre, GameObject* padre, Vec2 anchor, Vec2 donde,
                  const std::string& t, float letra, Color color = kTinta, int orden = kTexto) {
  GameObject& o = panel(app, nombre, "", anchor, donde, {letra * 14, letra * 1.3f}, orden, padre);
  Label& l = o.addLabel(t);
  l.fontSize = letra;
  l.color = color;
  return o;
}

GameObject& botonTexto(App& app, const std::string& nombre, const std::string& t, Vec2 donde, Vec2 tam, int orden,
                       GameObject* padre = nullptr) {
  GameObject& b = boton(app, nombre, "boton_texto", kCentro, donde, tam, orden, padre);
  Label& l = b.addLabel(t);
  l.fontSize = 28;
  l.color = kTinta;
  b.addComponent<touchPadres>();
  return b;
}

// A small square of colour and its meaning, for the bar chart's legend.
void leyenda(App& app, GameObject& tarjeta, Vec2 donde, Color color, const std::string& t) {
  GameObject& m = panel(app, "leyenda_" + t, "cuadro", kCentro, donde, {22, 22}, kTexto, &tarjeta);
  m.sprite()->color = color;
  GameObject& l = texto(app, "leyenda " + t, &tarjeta, kCentro, {donde.x + 20 + 7.5f * static_cast<float>(t.size()), donde.y}, t, 22, kSuave);
  l.layout()->sizeDelta = {15.0f * static_cast<float>(t.size()), 28};
}

PanelPadres& graficas(App& app) {
  PanelPadres& p = app.create("PanelPadres").addComponent<PanelPadres>();

  // Right words and attempts per day.
  GameObject& t1 = panel(app, "tarjetaBarras", "tarjeta_grafica", kCentro, {-190, 55}, {820, 260}, kTarjeta);
  texto(app, "tituloBarras", &t1, kCentro, {-190, 100}, "Palabras bien e intentos, por día", 26);
  leyenda(app, t1, {140, 100}, kPalabras, "bien");
  leyenda(app, t1, {250, 100}, kIntentos, "intentos");
  GameObject& barras = panel(app, "graficaBarras", "", kCentro, {0, -22}, {780, 205}, kGrafica, &t1);
  GraficaBarras& gb = barras.addComponent<GraficaBarras>();
  gb.ancho = 780;
  gb.alto = 145;
  gb.base = 58;
  gb.margen = 10;
  gb.colorPalabras = kPalabras;
  gb.colorIntentos = kIntentos;
  gb.orden = kGrafica;
  p.barras = &barras;

  // Seconds per word by syllable count.
  GameObject& t2 = panel(app, "tarjetaLinea", "tarjeta_linea", kCentro, {-190, -200}, {820, 230}, kTarjeta);
  texto(app, "tituloLinea", &t2, kCentro, {-120, 85}, "Segundos por palabra, según sus sílabas", 26);
  GameObject& linea = panel(app, "graficaLinea", "", kCentro, {0, -22}, {780, 170}, kGrafica, &t2);
  GraficaLinea& gl = linea.addComponent<GraficaLinea>();
  gl.ancho = 560;
  gl.alto = 120;
  gl.base = 40;
  gl.izquierda = 110;
  gl.orden = kGrafica;
  p.linea = &linea;

  p.vacio = &texto(app, "vacio", nullptr, kCentro, {-190, 60}, "Todavía no hay partidas de este juego", 30, kSuave,
                   kTexto + 5);
  return p;
}

void listas(App& app, PanelPadres& p) {
  GameObject& t1 = panel(app, "tarjetaRepetir", "tarjeta_lista", kCentro, {425, 70}, {380, 230}, kTarjeta);
  texto(app, "tituloRepetir", &t1, kCentro, {0, 80}, "Para escuchar otra vez", 26);
  GameObject& t2 = panel(app, "tarjetaDias", "tarjeta_lista", kCentro, {425, -165}, {380, 230}, kTarjeta);
  texto(app, "tituloDias", &t2, kCentro, {0, 80}, "Días jugados", 26);
  for (int i = 0; i < 4; ++i) {
    float y = 38 - 38 * static_cast<float>(i);
    p.filasRepetir.emplace_back(&texto(app, "repetir_" + std::to_string(i), &t1, kCentro, {0, y}, "", 26));
    p.filasDias.emplace_back(&texto(app, "dia_jugado_" + std::to_string(i), &t2, kCentro, {0, y}, "", 24));
  }
}

// The second question before the history is cleared, over a veil that keeps other taps off.
GameObject& confirmacion(App& app) {
  GameObject& velo = cubre(app, "confirmacion", "velo", kVelo);
  velo.addCollider();
  GameObject& tarjeta = panel(app, "tarjetaBorrar", "tarjeta_lista", kCentro, {0, 0}, {620, 360}, kPregunta, &velo);
  texto(app, "preguntaBorrar", &tarjeta, kCentro, {0, 95}, "¿Borrar todo el historial?", 32, kTinta, kPregunta + 1);
  texto(app, "avisoBorrar", &tarjeta, kCentro, {0, 45}, "No se puede deshacer.", 26, kSuave, kPregunta + 1);
  botonTexto(app, "borrarSi", "Sí, borrar", {-140, -70}, {240, 80}, kPregunta + 1, &tarjeta);
  botonTexto(app, "borrarNo", "No", {140, -70}, {240, 80}, kPregunta + 1, &tarjeta);
  return velo;
}

}  // namespace

void buildPadresScene(App& app) {
  escena::camara(app, "fondo_padres");

  boton(app, "Menu", "boton_menu", kArribaIzquierda, {90, -70}, {110, 110}, kTarjeta).addComponent<touchMenu>();
  texto(app, "titulo", nullptr, kCentro, {0, 300}, "Para las familias", 46);
  GameObject& voces = boton(app, "voces", "boton_grabar", kArribaDerecha, {-90, -70}, {110, 110}, kTarjeta);
  voces.addComponent<touchPadres>();

  PanelPadres& p = graficas(app);
  const char* const juegos[][2] = {{"cuenta", "Cuenta"}, {"intruso", "Intruso"}, {"locas", "Locas"}};
  // The row starts right of the home button: at 16:9 the button's corner reaches down into it.
  // Buttons 78 high: 44 CSS px on a phone held sideways (412 px of height for 720).
  float x = -365;
  for (const auto& j : juegos) {
    p.pestanas.emplace_back(&botonTexto(app, std::string("pestana_") + j[0], j[1], {x, 225}, {230, 78}, kTarjeta));
    x += 245;
  }
  p.total = &texto(app, "total", nullptr, kCentro, {425, 225}, "", 26, kSuave);
  listas(app, p);

  botonTexto(app, "exportar", "Exportar CSV", {320, -318}, {205, 78}, kTarjeta).label()->fontSize = 23;
  botonTexto(app, "borrar", "Borrar historial", {532, -318}, {205, 78}, kTarjeta).label()->fontSize = 23;
  p.mensaje = &texto(app, "mensaje", nullptr, kCentro, {-190, -338}, "", 22, kSuave);
  p.confirmacion = &confirmacion(app);
  p.voces = &voces;

  // What the child playing knows, where the host keeps children's records.
  if (app.host().childRecords() != nullptr) {
    botonTexto(app, "mapa", "Lo que sabe", {370, 300}, {190, 66}, kTarjeta).label()->fontSize = 23;
    botonTexto(app, "ninos", "Niños", {-370, 300}, {150, 66}, kTarjeta).label()->fontSize = 23;
  }
}

}  // namespace silabeo
