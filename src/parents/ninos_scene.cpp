#include "parents/ninos_scene.h"

#include "games/kit/escena.h"
#include "shell/paneles.h"
#include "parents/Ninos.h"
#include "parents/PanelNinos.h"
#include "parents/touchPadres.h"

namespace silabeo {

namespace {

using namespace paneles;

enum Orden { kTarjeta = 10, kDibujo = 12, kTexto = 40, kVelo = 500, kPregunta = 501 };

GameObject& texto(App& app, const std::string& nombre, GameObject* padre, Vec2 donde, const std::string& t, float letra,
                  int orden = kTexto) {
  GameObject& o = panel(app, nombre, "", kCentro, donde, {letra * 16, letra * 1.3f}, orden, padre);
  Label& l = o.addLabel(t);
  l.fontSize = letra;
  l.color = escena::kTinta;
  return o;
}

GameObject& botonTexto(App& app, const std::string& nombre, const std::string& t, Vec2 donde, Vec2 tam, int orden,
                       GameObject* padre = nullptr) {
  GameObject& b = boton(app, nombre, "boton_texto", kCentro, donde, tam, orden, padre);
  Label& l = b.addLabel(t);
  l.fontSize = 26;
  l.color = escena::kTinta;
  b.addComponent<touchPadres>();
  return b;
}

// One of the two questions before a child is removed, over a veil that keeps other taps off.
GameObject& pregunta(App& app, const std::string& nombre, const std::string& que, const std::string& aviso) {
  GameObject& velo = paneles::velo(app, nombre, kVelo);
  velo.addCollider();
  GameObject& tarjeta = panel(app, "tarjeta_" + nombre, "tarjeta_lista", kCentro, {0, 0}, {660, 360}, kPregunta, &velo);
  texto(app, "que_" + nombre, &tarjeta, {0, 95}, que, 30, kPregunta + 1);
  texto(app, "aviso_" + nombre, &tarjeta, {0, 45}, aviso, 24, kPregunta + 1);
  botonTexto(app, "quitarSi", "Sí, quitar", {-140, -70}, {240, 80}, kPregunta + 1, &tarjeta);
  botonTexto(app, "quitarNo", "No", {140, -70}, {240, 80}, kPregunta + 1, &tarjeta);
  return velo;
}

}  // namespace

void buildNinosScene(App& app) {
  escena::camara(app, "fondo_padres");
  PanelNinos& p = app.create("PanelNinos").addComponent<PanelNinos>();
  boton(app, "volverPadres", "boton_volver", kArribaIzquierda, {90, -70}, {110, 110}, kTarjeta)
      .addComponent<touchPadres>();
  texto(app, "titulo", nullptr, {0, 300}, "Los niños", 46);

  // Two rows of three cards; a tap chooses the child the buttons below act on.
  for (std::size_t i = 0; i < ChildRecords::kMostChildren; ++i) {
    float x = -340.0f + 340.0f * static_cast<float>(i % 3);
    float y = i < 3 ? 120.0f : -130.0f;
    GameObject& t = boton(app, "tarjetaNino_" + std::to_string(i), "tarjeta", kCentro, {x, y}, {240, 220}, kTarjeta);
    panel(app, "animal_" + std::to_string(i), Ninos::dibujos()[i % Ninos::dibujos().size()], kCentro, {0, 22}, {140, 140},
          kDibujo, &t);
    texto(app, "nombre_" + std::to_string(i), &t, {0, -70}, "", 24, kDibujo + 1);
    t.addComponent<touchPadres>();
    p.tarjetas.emplace_back(&t);
  }
  p.anadir = &botonTexto(app, "anadirNino", "Añadir un niño", {-340, -300}, {280, 70}, kTarjeta);
  botonTexto(app, "otroDibujo", "Otro animal", {0, -300}, {280, 70}, kTarjeta);
  p.quitar = &botonTexto(app, "quitarNino", "Quitar", {340, -300}, {280, 70}, kTarjeta);
  p.mensaje = &texto(app, "mensaje", nullptr, {0, 235}, "", 24);
  p.pregunta1 = &pregunta(app, "pregunta1", "¿Quitar a este niño?", "Se borra todo lo que jugó.");
  p.pregunta2 = &pregunta(app, "pregunta2", "¿Seguro?", "No se puede deshacer.");
}

}  // namespace silabeo
