#include "games/locas/juego3_scene.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "games/locas/arrastrar.h"
#include "engine/layers.h"
#include "engine/text.h"
#include "games/kit/escena.h"
#include "games/kit/Altavoz.h"
#include "games/kit/Catalogo.h"
#include "games/kit/Voz.h"
#include "games/kit/Mresultado.h"
#include "games/locas/contac.h"
#include "games/locas/controlador3.h"
#include "games/locas/limitarPantalla.h"
#include "games/locas/touch3.h"

namespace silabeo {

namespace {

// Layout, in world units of a camera 10 units tall. Everything a child needs stays within
// x in [-6.6, 6.6], so a 4:3 screen (13.3 units wide) shows it all. The controller puts the
// picture at (-0.24, 1) and shrinks the turn's clones to 0.9.
constexpr float kImagen = 3.6f;                  // the picture (3.24 once cloned)
constexpr float kMarco = 4.1f;                   // the soft card behind the picture
constexpr Vec3 kPalabraBajoImagen{0, -3.1f, 0};  // the word, under the picture (world y -1.79)
constexpr float kLetraPalabra = 1.0f;
constexpr Vec2 kCarta{2.0f, 1.6f};  // a card, larger than a small fingertip
constexpr float kLetraCarta = 0.8f;
constexpr float kFilaCartas = -3.8f;  // right under the word: a short drag up
constexpr float kCartasX[] = {-4.2f, -1.4f, 1.4f, 4.2f};
using escena::kTinta;

using escena::etiqueta;

constexpr const char* kElogios[] = {"bien1", "bien2", "bien3", "bien4"};
constexpr const char* kAnimos[] = {"otra_vez", "otra_vez2"};

// Every syllable a card can show: the distractors and the first and last syllables of the
// words, in lower case as the clips are named.
std::vector<std::string> silabasDeCartas() {
  std::vector<std::string> out;
  auto suma = [&](const std::string& s) {
    std::string baja = text::toLower(s);
    if (std::find(out.begin(), out.end(), baja) == out.end()) out.push_back(baja);
  };
  for (const std::string& s : Catalogo::silabasCortas()) suma(s);
  for (const Palabra* p : Catalogo::locas()) {
    std::vector<std::string> partes = Catalogo::partes(*p);
    suma(partes.front());
    suma(partes.back());
  }
  return out;
}

// The word pictures in catalogue order; each name upper-cases to the completed word.
std::vector<Ref<GameObject>> imagenes(App& app) {
  std::vector<Ref<GameObject>> out;
  for (const Palabra* p : Catalogo::locas()) {
    GameObject& t = app.createTemplate(p->escrita);
    t.setOrder(layer::kPicture);
    t.addSprite(p->stem, {kImagen, kImagen});
    t.addAudio().clip = app.audio().clip(p->stem);
    // A tap on the picture says its word again; the cards are dropped on the word, not here.
    t.addCollider({kImagen, kImagen});
    t.addGesture(GestureKind::Tap);
    t.addComponent<Altavoz>();
    out.emplace_back(&t);
  }
  return out;
}

// The gap marker: a soft card behind the picture, and as its first child the word with
// its gap, which is also where the cards are dropped.
GameObject& marcaHueco(App& app) {
  GameObject& m = app.createTemplate("Interrogacion");
  m.setOrder(layer::kPictureCard);
  m.addSprite("tarjeta", {kMarco, kMarco});
  GameObject& palabra = app.create("palabra", &m);
  palabra.setLocalPosition(kPalabraBajoImagen);
  palabra.setOrder(layer::kWord);
  palabra.addSprite("hueco", {3, 2});
  Label& l = palabra.addLabel("");
  l.fontSize = kLetraPalabra;
  l.color = kTinta;
  palabra.addCollider({3, 2}, true);  // its light dashed frame is the word's plate
  return m;
}

std::vector<Ref<GameObject>> efectos(App& app) {
  static const char* const kNombres[3] = {"Estrellas", "Confeti", "Burbujas"};
  return escena::premios(app, kNombres, layer::kEffects);
}

}  // namespace

void buildJuego3Scene(App& app) {
  Voz::instala(app);
  GameObject& cam = escena::camara(app, "fondo_juego3");
  escena::vozAlAbrir(app, "intro_locas");

  GameObject& numero = escena::titulo(app, "numero", "SÍLABAS LOCAS");

  std::vector<Ref<GameObject>> efecto = efectos(app);

  std::vector<AudioClip> sonSila;
  for (const std::string& s : silabasDeCartas()) sonSila.push_back(app.audio().clip(s));

  std::array<Ref<GameObject>, 4> opciones;
  for (int i = 0; i < 4; ++i) {
    GameObject& carta = escena::carta(app, "opcion" + std::to_string(i + 1), {kCartasX[i], kFilaCartas, 0}, kCarta,
                                      kLetraCarta, layer::kCards);
    carta.addComponent<arrastrar>().sonSila = sonSila;
    contac& juez = carta.addComponent<contac>();
    juez.efecto = efecto;
    // Each card praises and encourages in its own words, so a game does not repeat one line.
    juez.acierto = app.audio().clip("bien");
    juez.elogio = app.audio().clip(kElogios[i % 4]);
    juez.fallo = app.audio().clip("mal");
    juez.animo = app.audio().clip(kAnimos[i % 2]);
    carta.addComponent<limitarPantalla>().Camara = &cam;
    escena::conCruz(app, carta, 1.2f, layer::kButtons, false);
    opciones[static_cast<std::size_t>(i)] = &carta;
  }

  GameObject& comenzar = escena::botonComenzar(app, layer::kButtons);
  comenzar.addComponent<touch3>();
  escena::botonMenu(app, layer::kButtons).addComponent<touch3>();

  GameObject& resultado =
      escena::tablero(app, {{"PALABRAS", "INTENTOS", "TIEMPO"}, "fila", "titulo", true}, layer::kBoard);
  escena::festejo(app, resultado, {0, 2.8f, 0}, layer::kEffectsOverBoard);

  GameObject& control = app.create("controlador");
  controlador3& c = control.addComponent<controlador3>();
  control.addComponent<Mresultado>();
  c.numero = &numero;
  c.Interrogacion = &marcaHueco(app);
  c.elementoMono = imagenes(app);
  c.comenzar = &comenzar;
  c.sonidos = {app.audio().clip("campana"), app.audio().clip("pregunta_locas")};
  c.resultado = &resultado;
  c.opciones = opciones;
}

}  // namespace silabeo
