#include "parents/ninos_scene.h"

#include <map>

#include "engine/layers.h"
#include "engine/text.h"
#include "games/kit/Accion.h"
#include "games/kit/escena.h"
#include "shell/paneles.h"
#include "shell/Ninos.h"
#include "parents/PanelNinos.h"
#include "parents/Teclado.h"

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
constexpr Vec2 kMensaje{0, 235};
// Two rows of three cards, each with its animal and, under it, its name.
constexpr float kPrimeraColumna = -340, kPasoColumnas = 340;
constexpr float kFilaArriba = 120, kFilaAbajo = -130;
constexpr Vec2 kTamTarjeta{240, 220};
constexpr Lugar kAnimal{{0, 22}, {140, 140}};
constexpr Vec2 kNombre{0, -70};
// Along the bottom, what the buttons do to the chosen child.
constexpr Lugar kAnadir{{-435, -300}, {270, 70}};
constexpr Lugar kOtroDibujo{{-145, -300}, {270, 70}};
constexpr Lugar kNombreBoton{{145, -300}, {270, 70}};
constexpr Lugar kQuitar{{435, -300}, {270, 70}};
// Each question before a child is removed.
constexpr Lugar kTarjetaPregunta{{0, 0}, {660, 360}};
constexpr Vec2 kQue{0, 95}, kAviso{0, 45};
constexpr Lugar kSi{{-140, -70}, {240, 80}}, kNo{{140, -70}, {240, 80}};
// The name keyboard: the name as typed on top, then rows of keys as large as a fingertip (the
// wide ones for words), a little more room before the last row's cancel and done.
constexpr Lugar kTarjetaTeclado{{0, -20}, {1180, 600}};
constexpr Vec2 kTecleado{0, 235}, kAyudaTeclado{0, 185};
constexpr Vec2 kTecla{80, 66}, kTeclaAncha{210, 66};
constexpr float kPrimeraFilaTeclas = 110, kFilaTeclas = 80, kAntesDeLaUltima = 20, kEntreTeclas = 12;

GameObject& texto(App& app, const std::string& nombre, GameObject* padre, Vec2 donde, const std::string& t, float letra,
                  int orden = kText) {
  GameObject& o = panel(app, nombre, "", kCentro, donde, {letra * 16, letra * 1.3f}, orden, padre);
  Label& l = o.addLabel(t);
  l.fontSize = letra;
  l.color = escena::kTinta;
  return o;
}

// A pill button with its words; the caller binds what it does.
GameObject& botonTexto(App& app, const std::string& nombre, const std::string& t, Lugar lugar, int orden,
                       GameObject* padre = nullptr) {
  GameObject& b = boton(app, nombre, "boton_texto", kCentro, lugar.en, lugar.tam, orden, padre);
  Label& l = b.addLabel(t);
  l.fontSize = 26;
  l.color = escena::kTinta;
  return b;
}

// One of the two questions before a child is removed, over a veil that keeps other taps off.
GameObject& pregunta(App& app, PanelNinos& p, const std::string& nombre, const std::string& que,
                     const std::string& aviso) {
  GameObject& velo = paneles::velo(app, nombre, layer::kVeil);
  velo.addCollider();
  GameObject& tarjeta = panel(app, "tarjeta_" + nombre, "tarjeta_lista", kCentro, kTarjetaPregunta.en,
                              kTarjetaPregunta.tam, layer::kQuestion, &velo);
  texto(app, "que_" + nombre, &tarjeta, kQue, que, 30, layer::kQuestion + 1);
  texto(app, "aviso_" + nombre, &tarjeta, kAviso, aviso, 24, layer::kQuestion + 1);
  alTocar(botonTexto(app, "quitarSi", "Sí, quitar", kSi, layer::kQuestion + 1, &tarjeta), p, &PanelNinos::confirma);
  alTocar(botonTexto(app, "quitarNo", "No", kNo, layer::kQuestion + 1, &tarjeta), p, &PanelNinos::noQuita);
  return velo;
}

// The name keyboard over a veil that keeps other taps off.
Teclado& teclado(App& app) {
  GameObject& velo = paneles::velo(app, "Teclado", layer::kVeil);
  velo.addCollider();
  Teclado& t = velo.addComponent<Teclado>();
  GameObject& tarjeta = panel(app, "tarjetaTeclado", "tarjeta_lista", kCentro, kTarjetaTeclado.en, kTarjetaTeclado.tam,
                              layer::kQuestion, &velo);
  t.texto = &texto(app, "nombreTecleado", &tarjeta, kTecleado, "", 40, layer::kQuestion + 1);
  texto(app, "ayudaTeclado", &tarjeta, kAyudaTeclado, "El nombre del niño (si quiere)", 22, layer::kQuestion + 1);
  static const std::map<std::string, std::string> kRotulos = {
      {Teclado::kBorra, "Borrar"}, {Teclado::kEspacio, "Espacio"}, {Teclado::kListo, "Listo"}, {Teclado::kCancela, "Cancelar"}};
  const auto& filas = Teclado::filas();
  float y = kPrimeraFilaTeclas;
  for (std::size_t f = 0; f < filas.size(); ++f) {
    auto ancho = [](const std::string& k) { return text::length(k) > 1 ? kTeclaAncha.x : kTecla.x; };
    float total = -kEntreTeclas;
    for (const std::string& k : filas[f]) total += ancho(k) + kEntreTeclas;
    float x = -total / 2;
    if (f + 1 == filas.size()) y -= kAntesDeLaUltima;
    for (const std::string& k : filas[f]) {
      float w = ancho(k);
      auto r = kRotulos.find(k);
      GameObject& b = botonTexto(app, "tecla_" + k, r == kRotulos.end() ? k : r->second, {{x + w / 2, y}, {w, kTecla.y}},
                                 layer::kQuestion + 1, &tarjeta);
      b.label()->fontSize = 30;
      alTocar(b, t, &Teclado::pulsa, k);
      x += w + kEntreTeclas;
    }
    y -= kFilaTeclas;
  }
  velo.setActive(false);
  return t;
}

}  // namespace

void buildNinosScene(App& app) {
  escena::camara(app, "fondo_padres");
  PanelNinos& p = app.create("PanelNinos").addComponent<PanelNinos>();
  alTocarAbre(boton(app, "volverPadres", "boton_volver", kArribaIzquierda, kVolver.en, kVolver.tam, kCard), "padres");
  texto(app, "titulo", nullptr, kTitulo, "Los niños", 46);

  // A tap on a card chooses the child the buttons below act on.
  for (std::size_t i = 0; i < ChildRecords::kMostChildren; ++i) {
    float x = kPrimeraColumna + kPasoColumnas * static_cast<float>(i % 3);
    float y = i < 3 ? kFilaArriba : kFilaAbajo;
    GameObject& t = boton(app, "tarjetaNino_" + std::to_string(i), "tarjeta", kCentro, {x, y}, kTamTarjeta, kCard);
    panel(app, "animal_" + std::to_string(i), Ninos::dibujos()[i % Ninos::dibujos().size()], kCentro, kAnimal.en,
          kAnimal.tam, layer::kOnCard, &t);
    texto(app, "nombre_" + std::to_string(i), &t, kNombre, "", 24, layer::kOnCardText);
    alTocar(t, p, &PanelNinos::elige, i);
    p.tarjetas.emplace_back(&t);
  }
  p.anadir = &botonTexto(app, "anadirNino", "Añadir un niño", kAnadir, kCard);
  alTocar(*p.anadir, p, &PanelNinos::anade);
  alTocar(botonTexto(app, "otroDibujo", "Otro animal", kOtroDibujo, kCard), p, &PanelNinos::cambiaDibujo);
  alTocar(botonTexto(app, "nombreNino", "Nombre", kNombreBoton, kCard), p, &PanelNinos::pideNombre);
  p.quitar = &botonTexto(app, "quitarNino", "Quitar", kQuitar, kCard);
  alTocar(*p.quitar, p, &PanelNinos::pideQuitar);
  p.mensaje = &texto(app, "mensaje", nullptr, kMensaje, "", 24);
  p.pregunta1 = &pregunta(app, p, "pregunta1", "¿Quitar a este niño?", "Se borra todo lo que jugó.");
  p.pregunta2 = &pregunta(app, p, "pregunta2", "¿Seguro?", "No se puede deshacer.");
  p.teclado = &teclado(app);
}

}  // namespace silabeo
