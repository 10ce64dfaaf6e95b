#include "parents/voces_scene.h"

#include "games/kit/escena.h"
#include "shell/paneles.h"
#include "parents/BotonGrabar.h"
#include "parents/PanelVoces.h"
#include "parents/touchPadres.h"

namespace silabeo {

namespace {

using namespace paneles;

enum Orden { kTarjeta = 10, kFila = 20, kTexto = 40 };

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

}  // namespace

void buildVocesScene(App& app) {
  escena::camara(app, "fondo_padres");
  boton(app, "volverPadres", "boton_volver", kArribaIzquierda, {90, -70}, {110, 110}, kTarjeta)
      .addComponent<touchPadres>();
  texto(app, "titulo", {0, 300}, "Grabar tu voz", 46);
  panel(app, "tarjetaVoces", "tarjeta_voces", kCentro, {0, -40}, {1180, 520}, kTarjeta);

  PanelVoces& p = app.create("PanelVoces").addComponent<PanelVoces>();
  for (int i = 0; i < 5; ++i) {
    GameObject& f = boton(app, "fila_" + std::to_string(i), "barra", kCentro, {-290, 150 - 78.0f * static_cast<float>(i)},
                          {540, 66}, kFila);
    f.sprite()->color = p.colorFila;
    Label& l = f.addLabel("");
    l.fontSize = 27;
    l.color = kTinta;
    f.addComponent<touchPadres>();
    p.filas.emplace_back(&f);
  }
  accion(app, "anterior", "boton_volver", {-480, -250}, 80, "");
  accion(app, "siguiente", "boton_comenzar", {-100, -250}, 80, "");
  p.pagina = &texto(app, "pagina", {-290, -250}, "", 24, kSuave);

  for (int i = 0; i < 3; ++i)
    p.texto.emplace_back(&texto(app, "texto_" + std::to_string(i), {290, 180 - 40.0f * static_cast<float>(i)}, "", 32));
  p.donde = &texto(app, "donde", {290, 58}, "", 24, kSuave);

  GameObject& grabar = boton(app, "grabar", "boton_grabar", kCentro, {290, -35}, {140, 140}, kTexto);
  grabar.addGesture(GestureKind::Press);
  grabar.addGesture(GestureKind::Release);
  grabar.addComponent<BotonGrabar>();
  texto(app, "grabar_rotulo", {290, -122}, "Mantén pulsado para grabar", 24, kSuave);

  accion(app, "escuchar", "boton_sonido", {110, -205}, 90, "Escuchar");
  p.guardar = &accion(app, "guardar", "boton_si", {230, -205}, 90, "Guardar");
  p.descartar = &accion(app, "descartar", "boton_no", {350, -205}, 90, "Descartar");
  p.restaurar = &accion(app, "restaurar", "boton_volver", {470, -205}, 90, "Voz del juego");
  p.estado = &texto(app, "estado", {0, -330}, "Elige una frase de la lista.", 24, kSuave);
}

}  // namespace silabeo
