#include "scenes/juego3.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "arrastrar.h"
#include "platform/text.h"
#include "scenes/escena.h"
#include "script/Catalogo.h"
#include "script/Voz.h"
#include "script/juego1/Mresultado.h"
#include "script/juego3/contac.h"
#include "script/juego3/controlador3.h"
#include "script/juego3/limitarPantalla.h"
#include "script/juego3/touch3.h"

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
// The board picture is 1000 x 700; its four rows and its header lie at fixed places in it.
constexpr Vec3 kTablero{0, 0.95f, 0};
constexpr Vec2 kTableroTam{9.6f, 6.72f};
constexpr float kPorUnidad = 9.6f / 1000.0f;
constexpr float kFilasY[] = {246, 356, 466, 576};
constexpr float kCabeceraY = 115;
constexpr float kColumnasX[] = {330, 470, 630, 775};  // caption, words, attempts, seconds
using escena::kTinta;

enum Orden { kMarcoOrden = 0, kDibujo = 1, kPalabra = 2, kCartas = 5, kBotones = 6, kEfectos = 8,
             kTableroOrden = 20, kFilas = 21 };

Vec3 enTablero(float sx, float sy) { return {(sx - 500) * kPorUnidad, (350 - sy) * kPorUnidad, 0}; }

using escena::etiqueta;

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
    t.setOrder(kDibujo);
    t.addSprite(p->stem, {kImagen, kImagen});
    t.addAudio().clip = app.audio().clip(p->stem);
    out.emplace_back(&t);
  }
  return out;
}

// The gap marker: a soft card behind the picture, and as its first child the word with
// its gap, which is also where the cards are dropped.
GameObject& marcaHueco(App& app) {
  GameObject& m = app.createTemplate("Interrogacion");
  m.setOrder(kMarcoOrden);
  m.addSprite("tarjeta", {kMarco, kMarco});
  GameObject& palabra = app.create("palabra", &m);
  palabra.setLocalPosition(kPalabraBajoImagen);
  palabra.setOrder(kPalabra);
  palabra.addSprite("hueco", {3, 2});
  Label& l = palabra.addLabel("");
  l.fontSize = kLetraPalabra;
  l.color = kTinta;
  palabra.addCollider({3, 2}, true);
  // The widest gap frame is 7 units: a word never outgrows it.
  escena::conPlaca(app, palabra, 6.8f, 0, kDibujo);
  return m;
}

std::vector<Ref<GameObject>> efectos(App& app) {
  static const char* const kNombres[3] = {"Estrellas", "Confeti", "Burbujas"};
  return escena::premios(app, kNombres, kEfectos);
}

GameObject& tablero(App& app) {
  GameObject& board = app.create("resultado");
  board.setLocalPosition(kTablero);
  board.setOrder(kTableroOrden);
  board.addSprite("tablero", kTableroTam);
  escena::festejo(app, board, {0, 2.8f, 0}, kFilas + 1);
  GameObject& cabecera = app.create("cabecera", &board);
  const float x[] = {enTablero(kColumnasX[1], 0).x, enTablero(kColumnasX[2], 0).x, enTablero(kColumnasX[3], 0).x};
  const escena::Tablero t{.cabecera = &cabecera,
                          .nombresTitulos = {"PALABRAS", "INTENTOS", "TIEMPO"},
                          .titulos = {"PALABRAS", "INTENTOS", "TIEMPO"},
                          .titulosY = enTablero(0, kCabeceraY).y,
                          .titulosTam = 0.26f,
                          .fila = "fila",
                          .filasY = {enTablero(0, kFilasY[0]).y, enTablero(0, kFilasY[1]).y, enTablero(0, kFilasY[2]).y,
                                     enTablero(0, kFilasY[3]).y},
                          .columnasX = {x[0], x[1], x[2]},
                          .celdasTam = 0.45f,
                          .tinta = kTinta,
                          .segundos = "0",
                          .orden = kFilas};
  const char* titulosFila[] = {"1 SÍLABA", "2 SÍLABAS", "3 SÍLABAS", "4 SÍLABAS"};
  escena::tablero(app, board, t, [&](GameObject& fila, int r) {
    etiqueta(app, "titulo", &fila, {enTablero(kColumnasX[0], 0).x, 0, 0}, titulosFila[r], 0.26f).setOrder(kFilas);
  });
  // Shown only when a game ends.
  board.setActive(false);
  return board;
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
                                      kLetraCarta, kCartas);
    carta.addComponent<arrastrar>().sonSila = sonSila;
    carta.addComponent<contac>().efecto = efecto;
    carta.addComponent<limitarPantalla>().Camara = &cam;
    escena::conCruz(app, carta, 1.2f, kCartas + 1, false);
    opciones[static_cast<std::size_t>(i)] = &carta;
  }

  GameObject& comenzar = escena::botonComenzar(app, escena::Juego::Locas, kBotones);
  comenzar.addComponent<touch3>();
  escena::botonMenu(app, escena::Juego::Locas, kBotones).addComponent<touch3>();

  GameObject& resultado = tablero(app);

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
