#include "scenes/juego3.h"

#include <array>
#include <string>
#include <vector>

#include "arrastrar.h"
#include "script/juego1/Mresultado.h"
#include "script/juego3/contac.h"
#include "script/juego3/controlador3.h"
#include "script/juego3/limitarPantalla.h"
#include "script/juego3/touch3.h"

namespace silabeo {

namespace {

// The word pictures in catalogue order; each name upper-cases to the completed word.
struct Imagen {
  const char* nombre;
  const char* stem;  // picture and spoken word
};
constexpr Imagen kImagenes[] = {
    {"Cebra", "cebra"},     {"Caracol", "caracol"},   {"Elefante", "elefante"}, {"Globo", "globo"},
    {"Ballena", "ballena"}, {"Caballo", "caballo"},   {"Cocodrilo", "cocodrilo"}, {"Conejo", "conejo"},
    {"Delfín", "delfin"},   {"Jirafa", "jirafa"},     {"León", "leon"},         {"Mariposa", "mariposa"},
    {"Teléfono", "telefono"}, {"Tigre", "tigre"},     {"Koala", "koala"},       {"Xilófono", "xilofono"},
    {"Foca", "foca"},       {"Perro", "perro"},       {"Oveja", "oveja"},       {"Gallina", "gallina"},
    {"Auto", "auto"},
};

// Every syllable a card can show: the first and last syllables of the words and the
// distractors, in lower case as the clips are named.
constexpr const char* kSilabasDeCartas[] = {
    "ce", "ca", "e",  "glo", "ba", "co", "del", "ji", "le", "ma",  "te", "ti",  "ko",  "xi",  "fo",  "pe",
    "o",  "ga", "au", "bra", "col", "bo", "na", "llo", "lo", "jo", "fín", "fa", "ón",  "sa",  "no",  "gre",
    "la", "rro", "ja", "to", "fin", "on", "za",
};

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
// The start button sits under the board, where it reads as "play again" when a game ends.
constexpr Vec3 kComenzar{0, -3.65f, 0};
constexpr float kBotonComenzar = 2.0f;
constexpr Vec3 kMenu{-5.9f, 4.2f, 0};
constexpr float kBotonMenu = 1.3f;
constexpr Vec3 kTitulo{0, -1.15f, 0};  // the game's name on the bare wall above the start button
// The board picture is 1000 x 700; its four rows and its header lie at fixed places in it.
constexpr Vec3 kTablero{0, 0.95f, 0};
constexpr Vec2 kTableroTam{9.6f, 6.72f};
constexpr float kPorUnidad = 9.6f / 1000.0f;
constexpr float kFilasY[] = {246, 356, 466, 576};
constexpr float kCabeceraY = 115;
constexpr float kColumnasX[] = {330, 470, 630, 775};  // caption, words, attempts, seconds
constexpr Color kTinta{0.11f, 0.16f, 0.33f, 1};
constexpr Color kBlanco{1, 1, 1, 1};

enum Orden { kFondo = -10, kMarcoOrden = 0, kDibujo = 1, kPalabra = 2, kCartas = 5, kBotones = 6, kEfectos = 8,
             kTableroOrden = 20, kFilas = 21 };

Vec3 enTablero(float sx, float sy) { return {(sx - 500) * kPorUnidad, (350 - sy) * kPorUnidad, 0}; }

GameObject& etiqueta(App& app, const std::string& nombre, GameObject* padre, Vec3 donde, const std::string& texto,
                     float tam, Color color = kTinta) {
  GameObject& o = app.create(nombre, padre);
  o.setLocalPosition(donde);
  Label& l = o.addLabel(texto);
  l.fontSize = tam;
  l.color = color;
  return o;
}

GameObject& boton(App& app, const std::string& nombre, const std::string& dibujo, Vec3 donde, float lado) {
  GameObject& b = app.create(nombre);
  b.setLocalPosition(donde);
  b.setOrder(kBotones);
  b.addSprite(dibujo, {lado, lado});
  b.addCollider({lado, lado});
  b.addGesture(GestureKind::Tap);
  b.addComponent<touch3>();
  return b;
}

std::vector<Ref<GameObject>> imagenes(App& app) {
  std::vector<Ref<GameObject>> out;
  for (const Imagen& im : kImagenes) {
    GameObject& t = app.createTemplate(im.nombre);
    t.setOrder(kDibujo);
    t.addSprite(im.stem, {kImagen, kImagen});
    t.addAudio().clip = app.audio().clip(im.stem);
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
  return m;
}

std::vector<Ref<GameObject>> efectos(App& app) {
  std::vector<Ref<GameObject>> out;
  GameObject& estrellas = app.createTemplate("Estrellas");
  ParticleEffect& e = estrellas.addParticles();
  e.pictures = {"estrella"};
  e.count = 16;
  e.size = 0.5f;
  e.colors = {{1, 1, 1, 1}};
  GameObject& confeti = app.createTemplate("Confeti");
  ParticleEffect& c = confeti.addParticles();
  c.count = 36;
  c.size = 0.22f;
  GameObject& burbujas = app.createTemplate("Burbujas");
  ParticleEffect& b = burbujas.addParticles();
  b.count = 20;
  b.size = 0.35f;
  b.speed = 2.0f;
  b.gravity = 1.5f;  // bubbles float up
  b.lifetime = 1.6f;
  b.colors = {{0.55f, 0.8f, 1, 0.9f}, {0.75f, 0.9f, 1, 0.9f}, {1, 1, 1, 0.9f}};
  for (GameObject* o : {&estrellas, &confeti, &burbujas}) {
    o->setOrder(kEfectos);
    out.emplace_back(o);
  }
  return out;
}

GameObject& tablero(App& app) {
  GameObject& board = app.create("resultado");
  board.setLocalPosition(kTablero);
  board.setOrder(kTableroOrden);
  board.addSprite("tablero", kTableroTam);
  GameObject& cabecera = app.create("cabecera", &board);
  const char* titulos[] = {"PALABRAS", "INTENTOS", "TIEMPO"};
  for (int i = 0; i < 3; ++i)
    etiqueta(app, titulos[i], &cabecera, enTablero(kColumnasX[i + 1], kCabeceraY), titulos[i], 0.26f, kBlanco)
        .setOrder(kFilas);
  const char* tags[] = {"Mono", "Bisi", "Tris", "Poli"};
  const char* titulosFila[] = {"1 SÍLABA", "2 SÍLABAS", "3 SÍLABAS", "4 SÍLABAS"};
  for (int r = 0; r < 4; ++r) {
    GameObject& fila = app.create(std::string("fila") + tags[r], &board);
    fila.setTag(tags[r]);
    fila.setLocalPosition({0, enTablero(0, kFilasY[r]).y, 0});
    etiqueta(app, "titulo", &fila, {enTablero(kColumnasX[0], 0).x, 0, 0}, titulosFila[r], 0.26f).setOrder(kFilas);
    const char* columnas[] = {"palabras", "intentos", "segundos"};
    for (int c = 0; c < 3; ++c)
      etiqueta(app, columnas[c], &fila, {enTablero(kColumnasX[c + 1], 0).x, 0, 0}, "0", 0.45f).setOrder(kFilas);
  }
  // Shown only when a game ends.
  board.setActive(false);
  return board;
}

}  // namespace

void buildJuego3Scene(App& app) {
  GameObject& cam = app.create("Main Camera");
  cam.setTag("MainCamera");
  cam.setLocalPosition({0, 0, -10});
  cam.addCamera().size = 5;

  GameObject& fondo = app.create("fondo");
  fondo.setOrder(kFondo);
  fondo.addSprite("fondo_juego3", {17.78f, 10});

  GameObject& numero = etiqueta(app, "numero", nullptr, kTitulo, "SÍLABAS LOCAS", 1.0f);
  numero.setOrder(kPalabra);

  std::vector<Ref<GameObject>> efecto = efectos(app);

  std::vector<AudioClip> sonSila;
  for (const char* s : kSilabasDeCartas) sonSila.push_back(app.audio().clip(s));

  std::array<Ref<GameObject>, 4> opciones;
  for (int i = 0; i < 4; ++i) {
    GameObject& carta = app.create("opcion" + std::to_string(i + 1));
    carta.setTag("Numeros");
    carta.setLocalPosition({kCartasX[i], kFilaCartas, 0});
    carta.setOrder(kCartas);
    carta.addSprite("tarjeta", kCarta);
    Label& l = carta.addLabel("");
    l.fontSize = kLetraCarta;
    l.color = kTinta;
    carta.addCollider(kCarta);
    // Hidden and out of reach until a game starts.
    carta.setVisible(false);
    carta.setColliderOn(false);
    carta.addGesture(GestureKind::Press);
    carta.addGesture(GestureKind::Release);
    carta.addGesture(GestureKind::Drag);
    carta.addComponent<arrastrar>().sonSila = sonSila;
    carta.addComponent<contac>().efecto = efecto;
    carta.addComponent<limitarPantalla>().Camara = &cam;
    opciones[static_cast<std::size_t>(i)] = &carta;
  }

  GameObject& comenzar = boton(app, "comenzar", "boton_comenzar", kComenzar, kBotonComenzar);
  boton(app, "menu", "boton_menu", kMenu, kBotonMenu);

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
