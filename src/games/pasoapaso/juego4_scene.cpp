#include "games/pasoapaso/juego4_scene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/layers.h"
#include "engine/text.h"
#include "games/kit/escena.h"
#include "games/kit/Altavoz.h"
#include "games/kit/Mresultado.h"
#include "games/pasoapaso/arrastrar1.h"
#include "games/pasoapaso/contac4.h"
#include "games/pasoapaso/PalabrasFamilia.h"
#include "games/pasoapaso/controlador4.h"
#include "games/pasoapaso/touch4.h"
#include "games/pasoapaso/exercise/controlador5.h"
#include "games/kit/Voz.h"
#include "games/pasoapaso/touch_menu_sila.h"
#include "parents/MarcaFamilia.h"

namespace silabeo {

namespace {

constexpr const char* kConsonantes[] = {"M", "P", "S", "L", "T", "D", "R"};
constexpr const char* kVocales[] = {"a", "e", "i", "o", "u"};

// Layout, in world units of cameras 10 units tall. Each view keeps what a child needs within
// 6.6 units of its camera's x, so a 4:3 screen shows it all; the views lie 20 units apart
// and never see each other.
constexpr float kSelector = -20;  // the family picker
constexpr float kMuestra = 0;     // the presentation: its pictures appear at the origin
constexpr float kEjercicio = 20;  // the exercise: its word lands at (19.92, 1.8)
constexpr Vec2 kFondo{20, 10};

// Picker: the title above two rows of big round letter buttons.
constexpr float kTituloSelector = 3.3f;
constexpr float kLetraBoton = 2.2f;
constexpr float kFila1 = 1.3f, kFila2 = -1.9f;
constexpr float kFila1X[] = {-4.5f, -1.5f, 1.5f, 4.5f};
constexpr float kFila2X[] = {-3, 0, 3};

// Presentation: the consonant large on the left, the syllables in a column on the right,
// the picture large in the middle (its template at scale 1.2) and the board along the bottom,
// where a picture lands at scale 0.3.
constexpr Vec3 kConsonante{-4.2f, 0.2f, 0};
constexpr float kLetraConsonante = 3.0f;
constexpr float kColumnaX = 4.3f;
constexpr float kColumnaY[] = {2.6f, 1.5f, 0.4f, -0.7f, -1.8f};
constexpr float kLetraSilaba = 0.85f;
constexpr float kTablero = -3.9f;
constexpr float kTableroX[] = {-5.4f, -3.1f, -0.8f, 1.5f, 3.8f};  // the start button has the corner
constexpr float kDibujo = 3.6f;  // 4.3 when large, 1.1 on the board
constexpr float kEscalaGrande = 1.2f;
constexpr float kSilabasBajo = -2.0f;  // the word's syllables under its picture
constexpr float kEntreSilabas = 1.5f;
constexpr float kLetraDibujo = 0.8f;

// Exercise: the word high in the middle, its syllables under it, the five cards below.
constexpr float kDibujoPalabra = 3.4f;
constexpr float kSilabasPalabra = -2.6f;
constexpr float kEntreSilabasPalabra = 1.9f;
constexpr float kLetraPalabra = 1.0f;
constexpr Vec2 kHueco{1.7f, 1.3f};
constexpr Vec3 kAlmacen{kEjercicio, 60, 0};  // the word objects wait far out of sight
constexpr Vec2 kCarta{2.2f, 1.6f};
constexpr float kFilaCartas = -3.4f;
constexpr float kCartasX[] = {-5.2f, -2.6f, 0, 2.6f, 5.2f};
constexpr float kLetraCarta = 0.9f;

constexpr float kBoton = 1.3f;
constexpr float kIzquierda = -5.9f, kDerecha = 5.7f;
constexpr float kVolver = 2.6f;  // the presentation's back button, under where home is
constexpr float kCaso = 2.6f;  // the case button, on the right of the word

using escena::kTinta;
constexpr const char* kElogios[] = {"bien1", "bien2", "bien3", "bien4", "bien5"};
constexpr const char* kAnimos[] = {"otra_vez", "otra_vez2"};
constexpr Color kLetraAzul{0.1f, 0.3f, 0.85f, 1};  // the letters on the light round buttons

GameObject& camara(App& app, const std::string& nombre, float x, int depth, bool on) {
  GameObject& o = app.create(nombre);
  o.setLocalPosition({x, 0, -10});
  Camera& c = o.addCamera();
  c.size = 5;
  c.depth = depth;
  c.on = on;
  return o;
}

// Each view has a full background that also takes every touch that misses its buttons,
// so nothing of a view underneath can be reached through it.
void fondo(App& app, const std::string& nombre, float x) {
  GameObject& f = app.create(nombre);
  f.setLocalPosition({x, 0, 0});
  f.setOrder(layer::kBackground);
  f.addSprite("fondo_juego4", kFondo);
  f.addCollider(kFondo);
}

GameObject& etiqueta(App& app, const std::string& nombre, GameObject* padre, Vec3 donde, const std::string& texto,
                     float tam, Color color = kTinta) {
  GameObject& o = escena::etiqueta(app, nombre, padre, donde, texto, tam, color);
  o.setOrder(layer::kWord);
  return o;
}

GameObject& boton(App& app, const std::string& nombre, const std::string& dibujo, Vec3 donde, float lado) {
  return escena::boton(app, nombre, dibujo, donde, lado, layer::kButtons);
}

// The syllables of a word as children in a centred row.
void silabas(App& app, GameObject& padre, const PalabraFamilia& p, float y, float entre, float tam, bool hueco) {
  float n = static_cast<float>(p.silabas.size());
  for (std::size_t i = 0; i < p.silabas.size(); ++i) {
    float x = (static_cast<float>(i) - (n - 1) / 2) * entre;
    GameObject& s = etiqueta(app, p.silabas[i], &padre, {x, y, 0}, p.silabas[i], tam);
    if (hueco) {
      s.setOrder(layer::kGap);
      s.addCollider(kHueco, true);
      s.setColliderOn(false);
      // The gap is framed as in game 3, where a drop counts; shown only on the gap.
      GameObject& marco = app.create("hueco", &s);
      marco.setOrder(layer::kWord);
      marco.addSprite("hueco", kHueco);
      marco.setVisible(false);
    }
  }
}

GameObject& plantilla(App& app, const PalabraFamilia& p) {
  GameObject& t = app.createTemplate(p.nombre);
  t.setOrder(layer::kPicture);
  t.setLocalScale({kEscalaGrande, kEscalaGrande, 1});
  t.addSprite(p.stem, {kDibujo, kDibujo});
  t.addAudio().clip = app.audio().clip(p.stem);
  silabas(app, t, p, kSilabasBajo, kEntreSilabas, kLetraDibujo, false);
  return t;
}

void selector(App& app, GameObject& camSelector, GameObject& camMuestra) {
  fondo(app, "fondoSelector", kSelector);
  MarcaFamilia& marca = app.create("MarcaFamilia").addComponent<MarcaFamilia>();
  escena::titulo(app, "titulo", "PASO A PASO", kSelector).setLocalPosition({kSelector, kTituloSelector, 0});
  for (std::size_t i = 0; i < 7; ++i) {
    Vec3 donde = i < 4 ? Vec3{kSelector + kFila1X[i], kFila1, 0} : Vec3{kSelector + kFila2X[i - 4], kFila2, 0};
    GameObject& b = boton(app, kConsonantes[i], "boton_redondo", donde, kLetraBoton);
    etiqueta(app, "letra", &b, {0, 0, 0}, kConsonantes[i], 1.3f, kLetraAzul).setOrder(layer::kOnButton);
    b.addComponent<touch_menu_sila>().camaras = {&camSelector, &camMuestra};
    // A star on the family to learn next, for a child who draws by what they know.
    GameObject& estrella = app.create("marca");
    estrella.setParent(&b);
    estrella.setLocalPosition({kLetraBoton * 0.4f, kLetraBoton * 0.4f, 0});
    estrella.setOrder(layer::kBadge);
    estrella.addSprite("estrella", {kLetraBoton * 0.45f, kLetraBoton * 0.45f});
    estrella.setVisible(false);
    marca.familias.push_back(kConsonantes[i]);
    marca.marcas.emplace_back(&estrella);
  }
}

}  // namespace

void registerJuego4Templates(App& app) {
  for (const PalabraFamilia& p : PalabrasFamilia::muestra())
    app.registerTemplate(p.nombre, [&p](App& a) -> GameObject& { return plantilla(a, p); });
}

void buildJuego4Scene(App& app) {
  Voz::instala(app);
  escena::vozAlAbrir(app, "intro_pasoapaso");
  GameObject& camMuestra = camara(app, "Main Camera", kMuestra, 0, false);
  camMuestra.setTag("MainCamera");
  GameObject& camSelector = camara(app, "camaraSelector", kSelector, 1, true);
  GameObject& camEjercicio = camara(app, "camaraEjercicio", kEjercicio, 2, false);
  camEjercicio.setActive(false);
  std::vector<Ref<GameObject>> camaras = {&camMuestra, &camEjercicio, &camSelector};

  // ---- the presentation ----
  fondo(app, "fondoMuestra", kMuestra);
  std::vector<Ref<GameObject>> letras;
  GameObject& consonante = etiqueta(app, "letra0", nullptr, kConsonante, "", kLetraConsonante);
  letras.emplace_back(&consonante);
  for (int i = 0; i < 5; ++i)
    letras.emplace_back(
        &etiqueta(app, "letra" + std::to_string(i + 1), nullptr, {kColumnaX, kColumnaY[i], 0}, "", kLetraSilaba));
  for (const Ref<GameObject>& l : letras) l->setTag("letras");
  std::vector<Ref<GameObject>> objetos;
  for (int i = 0; i < 5; ++i) {
    GameObject& lugar = app.create("lugar" + std::to_string(i + 1));
    lugar.setLocalPosition({kTableroX[i], kTablero, 0});
    lugar.setOrder(layer::kSlot);
    lugar.addSprite("tarjeta", {kDibujo * 0.42f, kDibujo * 0.42f});
    objetos.emplace_back(&lugar);
  }

  // ---- the exercise: the word objects, out of sight ----
  for (const PalabraFamilia& p : PalabrasFamilia::todas()) {
    GameObject& w = app.create(p.nombre);
    w.setTag("resto");
    w.setLocalPosition(kAlmacen);
    w.setVisible(false);
    w.addSprite(p.stem, {kDibujoPalabra, kDibujoPalabra});
    w.addAudio().clip = app.audio().clip(p.stem);
    // A tap on the picture says its word again; the cards are dropped on the gap below it.
    w.addCollider({kDibujoPalabra, kDibujoPalabra});
    w.addGesture(GestureKind::Tap);
    w.addComponent<Altavoz>();
    silabas(app, w, p, kSilabasPalabra, kEntreSilabasPalabra, kLetraPalabra, true);
  }
  fondo(app, "fondoEjercicio", kEjercicio);

  GameObject& chispas = *escena::efectos(
      app, {{.nombre = "Estrellas", .dibujos = escena::kDibujosPremio, .cuantos = 28, .velocidad = 4.0f,
             .tamano = 0.55f, .colores = escena::kColoresPremio}},
      layer::kEffects)[0];

  // The celebration of each round of five words: confetti from above the word.
  GameObject& festejo = *escena::efectos(
      app, {{.nombre = "Festejo", .dibujos = escena::kDibujosPremio, .cuantos = 60, .velocidad = 6.0f,
             .tamano = 0.5f, .gravedad = -5.0f, .vida = 2.2f, .colores = escena::kColoresPremio}},
      layer::kEffects)[0];

  std::vector<AudioClip> sonSila;
  std::vector<AudioClip> sonidoSilaba;
  for (const char* c : kConsonantes) {
    std::string consonante = text::toLower(c);
    sonidoSilaba.push_back(app.audio().clip(consonante));
    for (const char* v : kVocales) {
      AudioClip clip = app.audio().clip(consonante + v);
      sonidoSilaba.push_back(clip);
      sonSila.push_back(clip);
    }
  }

  std::array<Ref<GameObject>, 5> opciones;
  for (std::size_t i = 0; i < 5; ++i) {
    GameObject& carta = escena::carta(app, "opcion" + std::to_string(i + 1),
                                      {kEjercicio + kCartasX[i], kFilaCartas, 0}, kCarta, kLetraCarta, layer::kCards);
    carta.addComponent<arrastrar1>().sonSila = sonSila;
    contac4& juez = carta.addComponent<contac4>();
    juez.efecto = &chispas;
    juez.acierto = app.audio().clip("bien");
    juez.elogio = app.audio().clip(kElogios[i % 5]);
    juez.fallo = app.audio().clip("mal");
    juez.animo = app.audio().clip(kAnimos[i % 2]);
    juez.festejo = &festejo;
    juez.aplauso = app.audio().clip("aplauso");
    escena::conCruz(app, carta, 1.2f, layer::kButtons, false);
    opciones[i] = &carta;
  }

  // ---- buttons ----
  std::vector<GameObject*> botones;
  // Home is where every game has it; the presentation's back button sits lower, so a double
  // tap on "back" never lands on the picker's home and takes the child out of the game.
  botones.push_back(&escena::botonMenu(app, layer::kButtons, kSelector));
  botones.push_back(&boton(app, "volver", "boton_volver", {kMuestra + kIzquierda, kVolver, 0}, kBoton));
  botones.push_back(&escena::botonComenzar(app, layer::kButtons, kMuestra));
  botones.push_back(&escena::botonMenu(app, layer::kButtons, kEjercicio, "menujuegos"));
  // Far from the start button of the view before (bottom right), so a double tap on
  // "start" does not also switch the case.
  GameObject& minus = boton(app, "minus", "boton_minus", {kEjercicio + kDerecha, kCaso, 0}, kBoton);
  GameObject& mayus = boton(app, "mayus", "boton_mayus", {kEjercicio + kDerecha, kCaso, 0}, kBoton);
  botones.push_back(&minus);
  botones.push_back(&mayus);
  // The case the child chose last time is kept: the button offers the other one.
  bool mayusculas = controlador5::estadoSilaba.get() == "Ma";
  minus.setVisible(mayusculas);
  minus.setColliderOn(mayusculas);
  mayus.setVisible(!mayusculas);
  mayus.setColliderOn(!mayusculas);
  for (GameObject* b : botones) {
    touch4& t = b->addComponent<touch4>();
    t.botMaMi = {&minus, &mayus};
    t.camaras = camaras;
  }

  selector(app, camSelector, camMuestra);

  GameObject& control = app.create("controlador");
  controlador4& c4 = control.addComponent<controlador4>();
  control.addComponent<Mresultado>();
  c4.letras = letras;
  c4.objetos = objetos;
  c4.sonidoSilaba = sonidoSilaba;

  GameObject& control2 = app.create("controlador2");
  controlador5& c5 = control2.addComponent<controlador5>();
  c5.opciones = opciones;
  c5.intruccion = app.audio().clip("instruccion_pasoapaso");
}

}  // namespace silabeo
