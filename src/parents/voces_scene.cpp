#include "parents/voces_scene.h"

#include "engine/layers.h"
#include "games/kit/Accion.h"
#include "games/kit/escena.h"
#include "shell/paneles.h"
#include "parents/BotonGrabar.h"
#include "parents/PanelVoces.h"

namespace silabeo {

namespace {

using namespace paneles;

using layer::kCard;
using layer::kText;

using escena::kSuave;
using escena::kTinta;

// Where everything sits: positions from the middle of the 1280x720 reference canvas (inside a
// card, from the card's middle), sizes, in canvas units.
struct Lugar {
  Vec2 en, tam;
};
constexpr Lugar kVolver{{90, -70}, {110, 110}};  // from the top left corner
constexpr Vec2 kTitulo{0, 300};
constexpr Lugar kTarjetaVoces{{0, -40}, {1180, 520}};
// On the left, the list: the group's name, five rows, the page and its arrows. Rows are 78
// high: 44 CSS px on a phone held sideways (412 px of height for 720).
constexpr Vec2 kGrupo{-290, 196};
constexpr Vec2 kPrimeraFila{-290, 141};
constexpr float kPasoFilas = 80;
constexpr Vec2 kTamFila{540, 78};
constexpr Vec2 kPagina{-290, -262};
constexpr Vec2 kAnterior{-480, -262}, kSiguiente{-100, -262};
constexpr float kFlecha = 78;
// On the right, the chosen line: its text, where it is heard, the microphone and its meter,
// and the four answers in a row.
constexpr Vec2 kPrimerTexto{290, 180};
constexpr float kPasoTexto = 40;
constexpr Vec2 kDonde{290, 58};
constexpr Lugar kGrabar{{290, -35}, {140, 140}};
constexpr Vec2 kNivel{220, -112};  // the meter's left end
constexpr Vec2 kGrabarRotulo{290, -138};
constexpr Vec2 kEscuchar{110, -205}, kGuardar{230, -205}, kDescartar{350, -205}, kRestaurar{470, -205};
constexpr float kRespuesta = 90;
constexpr Vec2 kEstado{0, -330};
// The question before a recording is removed.
constexpr Lugar kTarjetaRestaurar{{0, 0}, {640, 360}};
constexpr Vec2 kPregunta{0, 95}, kAviso{0, 45};
constexpr Lugar kSi{{-140, -70}, {250, 80}}, kNo{{140, -70}, {250, 80}};

GameObject& texto(App& app, const std::string& nombre, Vec2 donde, const std::string& t, float letra,
                  Color color = kTinta) {
  GameObject& o = panel(app, nombre, "", kCentro, donde, {letra * 16, letra * 1.3f}, kText);
  Label& l = o.addLabel(t);
  l.fontSize = letra;
  l.color = color;
  return o;
}

// A round button with the word for it underneath, for the grown-up; the caller binds it.
GameObject& accion(App& app, const std::string& nombre, const std::string& dibujo, Vec2 donde, float lado,
                   const std::string& rotulo) {
  GameObject& b = boton(app, nombre, dibujo, kCentro, donde, {lado, lado}, kText);
  GameObject& r = panel(app, nombre + "_rotulo", "", kCentro, {0, -lado / 2 - 18}, {lado * 2, 30}, kText, &b);
  Label& l = r.addLabel(rotulo);
  l.fontSize = 22;
  l.color = kSuave;
  return b;
}

// A pill button with its words, for the grown-up's answer to a question.
GameObject& botonTexto(App& app, const std::string& nombre, const std::string& t, Lugar lugar, int orden,
                       GameObject* padre) {
  GameObject& b = boton(app, nombre, "boton_texto", kCentro, lugar.en, lugar.tam, orden, padre);
  Label& l = b.addLabel(t);
  l.fontSize = 28;
  l.color = kTinta;
  return b;
}

// The second question before a recording is removed, over a veil that keeps other taps off,
// as clearing the history asks.
GameObject& confirmacion(App& app, PanelVoces& p) {
  GameObject& velo = paneles::velo(app, "confirmacion", layer::kVeil);
  velo.addCollider();
  GameObject& tarjeta = panel(app, "tarjetaRestaurar", "tarjeta_lista", kCentro, kTarjetaRestaurar.en,
                              kTarjetaRestaurar.tam, layer::kQuestion, &velo);
  auto linea = [&](const std::string& nombre, Vec2 donde, const std::string& t, float letra, Color color) {
    GameObject& o = panel(app, nombre, "", kCentro, donde, {600, letra * 1.3f}, layer::kQuestion + 1, &tarjeta);
    Label& l = o.addLabel(t);
    l.fontSize = letra;
    l.color = color;
  };
  linea("preguntaRestaurar", kPregunta, "¿Volver a la voz del juego?", 32, kTinta);
  linea("avisoRestaurar", kAviso, "Tu grabación de esta frase se borrará.", 24, kSuave);
  alTocar(botonTexto(app, "restaurarSi", "Sí, borrarla", kSi, layer::kQuestion + 1, &tarjeta), p, &PanelVoces::restaura);
  alTocar(botonTexto(app, "restaurarNo", "No", kNo, layer::kQuestion + 1, &tarjeta), p, &PanelVoces::noRestaura);
  return velo;
}

}  // namespace

void buildVocesScene(App& app) {
  escena::camara(app, "fondo_padres");
  alTocarAbre(boton(app, "volverPadres", "boton_volver", kArribaIzquierda, kVolver.en, kVolver.tam, kCard), "padres");
  texto(app, "titulo", kTitulo, "Grabar tu voz", 46);
  panel(app, "tarjetaVoces", "tarjeta_voces", kCentro, kTarjetaVoces.en, kTarjetaVoces.tam, kCard);

  PanelVoces& p = app.create("PanelVoces").addComponent<PanelVoces>();
  for (int i = 0; i < 5; ++i) {
    GameObject& f = boton(app, "fila_" + std::to_string(i), "barra", kCentro,
                          {kPrimeraFila.x, kPrimeraFila.y - kPasoFilas * static_cast<float>(i)}, kTamFila, layer::kChart);
    f.sprite()->color = p.colorFila;
    Label& l = f.addLabel("");
    l.fontSize = 27;
    l.color = kTinta;
    alTocar(f, p, &PanelVoces::elige, i);
    p.filas.emplace_back(&f);
  }
  p.grupo = &texto(app, "grupo", kGrupo, "", 28);
  alTocar(accion(app, "anterior", "boton_pagina_anterior", kAnterior, kFlecha, ""), p, &PanelVoces::pasaPagina, -1);
  alTocar(accion(app, "siguiente", "boton_pagina_siguiente", kSiguiente, kFlecha, ""), p, &PanelVoces::pasaPagina, 1);
  p.pagina = &texto(app, "pagina", kPagina, "", 24, kSuave);

  for (int i = 0; i < 3; ++i)
    p.texto.emplace_back(
        &texto(app, "texto_" + std::to_string(i), {kPrimerTexto.x, kPrimerTexto.y - kPasoTexto * static_cast<float>(i)}, "", 32));
  p.donde = &texto(app, "donde", kDonde, "", 24, kSuave);

  GameObject& grabar = boton(app, "grabar", "boton_grabar", kCentro, kGrabar.en, kGrabar.tam, kText);
  grabar.addGesture(GestureKind::Press);
  grabar.addGesture(GestureKind::Release);
  grabar.addComponent<BotonGrabar>();
  p.grabar = &grabar;
  // The level meter, under the button: a bar growing from its left end while it listens.
  GameObject& nivel = relleno(app, "nivel", kCentro, kNivel, {p.anchoNivel, 12}, {0.3f, 0.8f, 0.35f, 1}, kText);
  nivel.layout()->pivot = {0, 0.5f};
  p.nivel = &nivel;
  texto(app, "grabar_rotulo", kGrabarRotulo, "Mantén pulsado para grabar", 24, kSuave);

  alTocar(accion(app, "escuchar", "boton_sonido", kEscuchar, kRespuesta, "Escuchar"), p, &PanelVoces::escucha);
  p.guardar = &accion(app, "guardar", "boton_si", kGuardar, kRespuesta, "Guardar");
  alTocar(*p.guardar, p, &PanelVoces::guarda);
  p.descartar = &accion(app, "descartar", "boton_no", kDescartar, kRespuesta, "Descartar");
  alTocar(*p.descartar, p, &PanelVoces::descarta);
  p.restaurar = &accion(app, "restaurar", "boton_voz_juego", kRestaurar, kRespuesta, "Voz del juego");
  alTocar(*p.restaurar, p, &PanelVoces::pideRestaurar);
  p.estado = &texto(app, "estado", kEstado, "Elige una frase de la lista.", 24, kSuave);
  p.confirmacion = &confirmacion(app, p);
}

}  // namespace silabeo
