#include "parents/ninos_scene.h"

#include <map>

#include "engine/text.h"
#include "games/kit/escena.h"
#include "shell/paneles.h"
#include "parents/Ninos.h"
#include "parents/PanelNinos.h"
#include "parents/Teclado.h"
#include "parents/touchPadres.h"

namespace silabeo {

namespace {

using namespace paneles;

enum Orden { kTarjeta = 10, kDibujo = 12, kTexto = 40, kVelo = 500, kPregunta = 501, kTeclado = 600 };

// The keyboard's keys: letters as large as a fingertip, the wide ones for words.
constexpr Vec2 kTecla{80, 66};
constexpr Vec2 kTeclaAncha{210, 66};
constexpr float kEntreTeclas = 12;
constexpr float kFilaTeclas = 80;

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
  GameObject& velo = cubre(app, nombre, "velo", kVelo);
  velo.addCollider();
  GameObject& tarjeta = panel(app, "tarjeta_" + nombre, "tarjeta_lista", kCentro, {0, 0}, {660, 360}, kPregunta, &velo);
  texto(app, "que_" + nombre, &tarjeta, {0, 95}, que, 30, kPregunta + 1);
  texto(app, "aviso_" + nombre, &tarjeta, {0, 45}, aviso, 24, kPregunta + 1);
  botonTexto(app, "quitarSi", "Sí, quitar", {-140, -70}, {240, 80}, kPregunta + 1, &tarjeta);
  botonTexto(app, "quitarNo", "No", {140, -70}, {240, 80}, kPregunta + 1, &tarjeta);
  return velo;
}

// The name keyboard over a veil: the name as typed on top, then the rows of keys.
Teclado& teclado(App& app) {
  GameObject& velo = cubre(app, "Teclado", "velo", kTeclado);
  velo.addCollider();  // taps beside the keys change nothing below
  Teclado& t = velo.addComponent<Teclado>();
  GameObject& tarjeta = panel(app, "tarjetaTeclado", "tarjeta_lista", kCentro, {0, -20}, {1180, 600}, kTeclado + 1, &velo);
  t.texto = &texto(app, "nombreTecleado", &tarjeta, {0, 235}, "", 40, kTeclado + 2);
  texto(app, "ayudaTeclado", &tarjeta, {0, 185}, "El nombre del niño (si quiere)", 22, kTeclado + 2);
  float y = 110;
  for (const auto& fila : Teclado::filas()) {
    auto ancho = [](const std::string& k) { return text::length(k) > 1 ? kTeclaAncha.x : kTecla.x; };
    float total = -kEntreTeclas;
    for (const std::string& k : fila) total += ancho(k) + kEntreTeclas;
    float x = -total / 2;
    for (const std::string& k : fila) {
      float w = ancho(k);
      GameObject& b = boton(app, "tecla_" + k, "boton_texto", kCentro, {x + w / 2, y}, {w, kTecla.y}, kTeclado + 2, &tarjeta);
      static const std::map<std::string, std::string> kRotulos = {{Teclado::kBorra, "Borrar"},
                                                                  {Teclado::kEspacio, "Espacio"},
                                                                  {Teclado::kListo, "Listo"},
                                                                  {Teclado::kCancela, "Cancelar"}};
      auto r = kRotulos.find(k);
      Label& l = b.addLabel(r == kRotulos.end() ? k : r->second);
      l.fontSize = 30;
      l.color = escena::kTinta;
      b.addComponent<TeclaToque>();
      x += w + kEntreTeclas;
    }
    y -= kFilaTeclas + (&fila == &Teclado::filas()[Teclado::filas().size() - 2] ? 20 : 0);
  }
  velo.setActive(false);
  return t;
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
  p.anadir = &botonTexto(app, "anadirNino", "Añadir un niño", {-435, -300}, {270, 70}, kTarjeta);
  botonTexto(app, "otroDibujo", "Otro animal", {-145, -300}, {270, 70}, kTarjeta);
  botonTexto(app, "nombreNino", "Nombre", {145, -300}, {270, 70}, kTarjeta);
  p.quitar = &botonTexto(app, "quitarNino", "Quitar", {435, -300}, {270, 70}, kTarjeta);
  p.mensaje = &texto(app, "mensaje", nullptr, {0, 235}, "", 24);
  p.pregunta1 = &pregunta(app, "pregunta1", "¿Quitar a este niño?", "Se borra todo lo que jugó.");
  p.pregunta2 = &pregunta(app, "pregunta2", "¿Seguro?", "No se puede deshacer.");
  p.teclado = &teclado(app);
}

}  // namespace silabeo
