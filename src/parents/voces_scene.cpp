#include "parents/voces_scene.h"

#include "games/kit/escena.h"
#include "shell/paneles.h"
#include "parents/BotonGrabar.h"
#include "parents/PanelVoces.h"
#include "parents/touchPadres.h"

namespace silabeo {

namespace {

using namespace paneles;

enum Orden { kTarjeta = 10, kFila = 20, kTexto = 40, kVelo = 60, kPregunta = 61 };

using escena::kSuave;
using escena::kTinta;

GameObject& texto(App& app, const std::string& nombre, Vec2 donde, const std::string& t, float letra,
                  Color color = kTinta) {
  GameObject& o = panel(app, nombre, "", kCentro, donde, {letra * 16, letra * 1.3f}, kTexto);
  Label& l = o.addLabel(t);
  l.fontSize = letra;
  l.color = color;
  return o;
}

// A round button with the word for it underneath, for the grown-up.
GameObject& accion(App& app, const std::string& nombre, const std::string& dibujo, Vec2 donde, float lado,
                   const std::string& rotulo) {
  GameObject& b = boton(app, nombre, dibujo, kCentro, donde, {lado, lado}, kTexto);
  b.addComponent<touchPadres>();
  GameObject& r = panel(app, nombre + "_rotulo", "", kCentro, {0, -lado / 2 - 18}, {lado * 2, 30}, kTexto, &b);
  Label& l = r.addLabel(rotulo);
  l.fontSize = 22;
  l.color = kSuave;
  return b;
}

// A pill button with its words, for the grown-up's answer to a question.
GameObject& botonTexto(App& app, const std::string& nombre, const std::string& t, Vec2 donde, Vec2 tam, int orden,
                       GameObject* padre) {
  GameObject& b = boton(app, nombre, "boton_texto", kCentro, donde, tam, orden, padre);
  Label& l = b.addLabel(t);
  l.fontSize = 28;
  l.color = kTinta;
  b.addComponent<touchPadres>();
  return b;
}

// The second question before a recording is removed, over a veil that keeps other taps off,
// as clearing the history asks.
GameObject& confirmacion(App& app) {
  GameObject& velo = cubre(app, "confirmacion", "velo", kVelo);
  velo.addCollider();
  GameObject& tarjeta = panel(app, "tarjetaRestaurar", "tarjeta_lista", kCentro, {0, 0}, {640, 360}, kPregunta, &velo);
  auto linea = [&](const std::string& nombre, Vec2 donde, const std::string& t, float letra, Color color) {
    GameObject& o = panel(app, nombre, "", kCentro, donde, {600, letra * 1.3f}, kPregunta + 1, &tarjeta);
    Label& l = o.addLabel(t);
    l.fontSize = letra;
    l.color = color;
  };
  linea("preguntaRestaurar", {0, 95}, "¿Volver a la voz del juego?", 32, kTinta);
  linea("avisoRestaurar", {0, 45}, "Tu grabación de esta frase se borrará.", 24, kSuave);
  botonTexto(app, "restaurarSi", "Sí, borrarla", {-140, -70}, {250, 80}, kPregunta + 1, &tarjeta);
  botonTexto(app, "restaurarNo", "No", {140, -70}, {250, 80}, kPregunta + 1, &tarjeta);
  return velo;
}

}  // namespace

void buildVocesScene(App& app) {
  escena::camara(app, "fondo_padres");
  boton(app, "volverPadres", "boton_volver", kArribaIzquierda, {90, -70}, {110, 110}, kTarjeta)
      .addComponent<touchPadres>();
  texto(app, "titulo", {0, 300}, "Grabar tu voz", 46);
  panel(app, "tarjetaVoces", "tarjeta_voces", kCentro, {0, -40}, {1180, 520}, kTarjeta);

  PanelVoces& p = app.create("PanelVoces").addComponent<PanelVoces>();
  // Rows 78 high: 44 CSS px on a phone held sideways (412 px of height for 720).
  for (int i = 0; i < 5; ++i) {
    GameObject& f = boton(app, "fila_" + std::to_string(i), "barra", kCentro, {-290, 141 - 80.0f * static_cast<float>(i)},
                          {540, 78}, kFila);
    f.sprite()->color = p.colorFila;
    Label& l = f.addLabel("");
    l.fontSize = 27;
    l.color = kTinta;
    f.addComponent<touchPadres>();
    p.filas.emplace_back(&f);
  }
  p.grupo = &texto(app, "grupo", {-290, 196}, "", 28);
  accion(app, "anterior", "boton_pagina_anterior", {-480, -262}, 78, "");
  accion(app, "siguiente", "boton_pagina_siguiente", {-100, -262}, 78, "");
  p.pagina = &texto(app, "pagina", {-290, -262}, "", 24, kSuave);

  for (int i = 0; i < 3; ++i)
    p.texto.emplace_back(&texto(app, "texto_" + std::to_string(i), {290, 180 - 40.0f * static_cast<float>(i)}, "", 32));
  p.donde = &texto(app, "donde", {290, 58}, "", 24, kSuave);

  GameObject& grabar = boton(app, "grabar", "boton_grabar", kCentro, {290, -35}, {140, 140}, kTexto);
  grabar.addGesture(GestureKind::Press);
  grabar.addGesture(GestureKind::Release);
  grabar.addComponent<BotonGrabar>();
  p.grabar = &grabar;
  // The level meter, under the button: a bar growing from its left end while it listens.
  GameObject& nivel = panel(app, "nivel", "cuadro", kCentro, {220, -112}, {p.anchoNivel, 12}, kTexto);
  nivel.layout()->pivot = {0, 0.5f};
  nivel.sprite()->color = {0.3f, 0.8f, 0.35f, 1};
  p.nivel = &nivel;
  texto(app, "grabar_rotulo", {290, -138}, "Mantén pulsado para grabar", 24, kSuave);

  accion(app, "escuchar", "boton_sonido", {110, -205}, 90, "Escuchar");
  p.guardar = &accion(app, "guardar", "boton_si", {230, -205}, 90, "Guardar");
  p.descartar = &accion(app, "descartar", "boton_no", {350, -205}, 90, "Descartar");
  p.restaurar = &accion(app, "restaurar", "boton_voz_juego", {470, -205}, 90, "Voz del juego");
  p.estado = &texto(app, "estado", {0, -330}, "Elige una frase de la lista.", 24, kSuave);
  p.confirmacion = &confirmacion(app);
}

}  // namespace silabeo
