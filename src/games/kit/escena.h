// Builds the pieces the scenes share: camera and background, labels, buttons, cards, reward effects, results board.
#pragma once

#include <string>
#include <vector>

#include "engine/app.h"

namespace silabeo::escena {

// The games' ink for words on light cards and boards.
inline constexpr Color kTinta{0.11f, 0.16f, 0.33f, 1};
// The softer ink of the grown-ups' screens' captions and messages.
inline constexpr Color kSuave{0.36f, 0.42f, 0.52f, 1};

// The main camera (size 5) and, behind everything, a background that a 4:3 screen crops.
GameObject& camara(App& app, const std::string& fondo, Vec2 tamFondo = {17.78f, 10});

GameObject& etiqueta(App& app, const std::string& nombre, GameObject* padre, Vec3 donde, const std::string& texto,
                     float tam, Color color = kTinta);

// A square picture that takes taps.
GameObject& boton(App& app, const std::string& nombre, const std::string& dibujo, Vec3 donde, float lado, int orden);

// The games' home ("menu") and start ("comenzar") buttons, at the same place and size in
// every game; game 4's views pass their camera's x. The start button is dimmed while it
// cannot be tapped and pops when it wakes.
GameObject& botonMenu(App& app, int orden, float vista = 0, const std::string& nombre = "menu");
GameObject& botonComenzar(App& app, int orden, float vista = 0);

// Every game's title on its start screen, at one place and size.
GameObject& titulo(App& app, const std::string& nombre, const std::string& texto, float vista = 0);
// A line the scene says by itself as it opens, one second in, as the games' introductions.
void vozAlAbrir(App& app, const std::string& clip);

// A syllable card the child drags: tagged "Numeros", its label empty, hidden and out of
// reach until a turn deals it.
GameObject& carta(App& app, const std::string& nombre, Vec3 donde, Vec2 tam, float letra, int orden);

// A reward burst; what is left out keeps the engine's own look.
struct Efecto {
  std::string nombre;
  std::vector<std::string> dibujos = ParticleEffect{}.pictures;
  int cuantos = ParticleEffect{}.count;
  float velocidad = ParticleEffect{}.speed;
  float tamano = ParticleEffect{}.size;
  float gravedad = ParticleEffect{}.gravity;
  float vida = ParticleEffect{}.lifetime;
  std::vector<Color> colores = ParticleEffect{}.colors;
};
// One template per effect, in the given order.
std::vector<Ref<GameObject>> efectos(App& app, const std::vector<Efecto>& lista, int orden);
// A reward's look on every background: dark-rimmed stars and confetti in strong colours.
inline const std::vector<std::string> kDibujosPremio{"premio", "confeti"};
inline const std::vector<Color> kColoresPremio{
    {1, 0.78f, 0.1f, 1}, {0.95f, 0.3f, 0.35f, 1}, {0.2f, 0.55f, 1, 1}, {0.3f, 0.8f, 0.35f, 1}, {0.8f, 0.4f, 1, 1}};

// A light plate behind a word label (drawn at `orden`), the word scaled to fit `ancho`;
// `largo`: letters of the longest word the label will show, 0 to fit whatever it shows.
void conPlaca(App& app, GameObject& etiqueta, float ancho, std::size_t largo, int orden);

// The three reward bursts a right answer picks from (stars, confetti, both), named as given.
std::vector<Ref<GameObject>> premios(App& app, const char* const (&nombres)[3], int orden);

// A wrong answer's cross (a hidden child "cruz", lado wide) and the reaction that shows it;
// sacude: the object shakes too.
void conCruz(App& app, GameObject& o, float lado, int orden, bool sacude);
// The celebration of a results board: its closing line, applause and a confetti burst at
// `donde` (board units).
void festejo(App& app, GameObject& tablero, Vec3 donde, int orden);

// The names one game gives the objects of its results board.
struct NombresTablero {
  const char* titulos[3];  // the headings' objects: words, attempts, time
  const char* fila;        // row names: this followed by the row's tag
  const char* leyenda;     // each row's caption object
  bool cabecera;           // the headings hang from a child "cabecera" (else from the board)
};
// Every game's results board, alike: the board picture at one place and size, the headings
// "Palabras", "Intentos", "Tiempo", then the rows tagged Mono, Bisi, Tris and Poli, each its
// caption ("1 sílaba" …) then three cells. Starts inactive: it is shown when a game ends.
GameObject& tablero(App& app, const NombresTablero& n, int orden);

}  // namespace silabeo::escena
