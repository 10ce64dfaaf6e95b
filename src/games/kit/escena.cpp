#include "games/kit/escena.h"

#include "engine/layers.h"
#include "games/kit/BotonDespierta.h"
#include "games/kit/Festejo.h"
#include "games/kit/PlacaPalabra.h"
#include "games/kit/ReaccionMal.h"

namespace silabeo::escena {

GameObject& camara(App& app, const std::string& fondo, Vec2 tamFondo) {
  GameObject& cam = app.create("Main Camera");
  cam.setTag("MainCamera");
  cam.setLocalPosition({0, 0, -10});
  cam.addCamera();
  GameObject& f = app.create("fondo");
  f.setOrder(layer::kBackground);
  f.addSprite(fondo, tamFondo);
  return cam;
}

GameObject& etiqueta(App& app, const std::string& nombre, GameObject* padre, Vec3 donde, const std::string& texto,
                     float tam, Color color) {
  GameObject& o = app.create(nombre, padre);
  o.setLocalPosition(donde);
  Label& l = o.addLabel(texto);
  l.fontSize = tam;
  l.color = color;
  return o;
}

GameObject& boton(App& app, const std::string& nombre, const std::string& dibujo, Vec3 donde, float lado, int orden) {
  GameObject& b = app.create(nombre);
  b.setLocalPosition(donde);
  b.setOrder(orden);
  b.addSprite(dibujo, {lado, lado});
  b.addCollider({lado, lado});
  b.addGesture(GestureKind::Tap);
  return b;
}

namespace {

struct Lugar {
  Vec3 donde;
  float lado;
};
// One place for each in every game, relative to the view's camera: home at the top left,
// start at the bottom right, both clear of the backgrounds' decorations and inside 4:3.
constexpr Lugar kMenu{{-5.9f, 4.2f, 0}, 1.3f};
constexpr Lugar kComenzar{{5.5f, -3.75f, 0}, 1.8f};  // room to pop within 4:3

GameObject& enVista(App& app, const std::string& nombre, const std::string& dibujo, Lugar l, float vista, int orden) {
  return boton(app, nombre, dibujo, {l.donde.x + vista, l.donde.y, l.donde.z}, l.lado, orden);
}

}  // namespace

GameObject& botonMenu(App& app, int orden, float vista, const std::string& nombre) {
  return enVista(app, nombre, "boton_menu", kMenu, vista, orden);
}

GameObject& botonComenzar(App& app, int orden, float vista) {
  GameObject& b = enVista(app, "comenzar", "boton_comenzar", kComenzar, vista, orden);
  b.addComponent<BotonDespierta>();
  return b;
}

GameObject& titulo(App& app, const std::string& nombre, const std::string& texto, float vista) {
  GameObject& t = etiqueta(app, nombre, nullptr, {vista, -1.15f, 0}, texto, 1.0f);
  t.setOrder(layer::kTitle);
  return t;
}

void vozAlAbrir(App& app, const std::string& clip) {
  GameObject& o = app.create("intro");
  o.addAudio().clip = app.audio().clip(clip);
  o.audio()->playDelayed(1.0f);
}

GameObject& carta(App& app, const std::string& nombre, Vec3 donde, Vec2 tam, float letra, int orden) {
  GameObject& c = app.create(nombre);
  c.setTag("Numeros");
  c.setLocalPosition(donde);
  c.setOrder(orden);
  c.addSprite("tarjeta", tam);
  Label& l = c.addLabel("");
  l.fontSize = letra;
  l.color = kTinta;
  c.addCollider(tam);
  c.setVisible(false);
  c.setColliderOn(false);
  c.addGesture(GestureKind::Press);
  c.addGesture(GestureKind::Release);
  c.addGesture(GestureKind::Drag);
  return c;
}

std::vector<Ref<GameObject>> efectos(App& app, const std::vector<Efecto>& lista, int orden) {
  std::vector<Ref<GameObject>> out;
  for (const Efecto& e : lista) {
    GameObject& t = app.createTemplate(e.nombre);
    t.setOrder(orden);
    ParticleEffect& p = t.addParticles();
    p.pictures = e.dibujos;
    p.count = e.cuantos;
    p.speed = e.velocidad;
    p.size = e.tamano;
    p.gravity = e.gravedad;
    p.lifetime = e.vida;
    p.colors = e.colores;
    out.emplace_back(&t);
  }
  return out;
}

void conPlaca(App& app, GameObject& etiqueta, float ancho, std::size_t largo, int orden) {
  GameObject& placa = app.create("placa", &etiqueta);
  placa.setOrder(orden);
  placa.addSprite("placa", {ancho, 1});
  placa.setVisible(false);
  PlacaPalabra& p = etiqueta.addComponent<PlacaPalabra>();
  p.letra = etiqueta.label() != nullptr ? etiqueta.label()->fontSize : 1.0f;
  p.ancho = ancho;
  p.alto = p.letra * 1.4f;
  p.largo = largo;
}

std::vector<Ref<GameObject>> premios(App& app, const char* const (&nombres)[3], int orden) {
  return efectos(app,
                 {{.nombre = nombres[0], .dibujos = {"premio"}, .cuantos = 22, .velocidad = 4.0f, .tamano = 0.6f,
                   .colores = kColoresPremio},
                  {.nombre = nombres[1], .dibujos = {"confeti"}, .cuantos = 36, .velocidad = 4.5f, .tamano = 0.5f,
                   .colores = kColoresPremio},
                  {.nombre = nombres[2], .dibujos = kDibujosPremio, .cuantos = 30, .velocidad = 4.0f, .tamano = 0.55f,
                   .colores = kColoresPremio}},
                 orden);
}

void conCruz(App& app, GameObject& o, float lado, int orden, bool sacude) {
  GameObject& c = app.create("cruz", &o);
  c.setOrder(orden);
  c.addSprite("cruz", {lado, lado});
  c.setVisible(false);
  o.addComponent<ReaccionMal>().sacude = sacude;
}

void festejo(App& app, GameObject& tablero, Vec3 donde, int orden) {
  GameObject& f = app.create("festejo", &tablero);
  f.setLocalPosition(donde);
  f.setOrder(orden);
  ParticleEffect& p = f.addParticles();
  p.pictures = kDibujosPremio;
  p.colors = kColoresPremio;
  p.count = 60;
  p.speed = 6.0f;
  p.size = 0.5f;
  p.lifetime = 2.2f;
  p.gravity = -5.0f;
  Festejo& fx = tablero.addComponent<Festejo>();
  fx.fanfarria = app.audio().clip("fin_juego");
  fx.aplauso = app.audio().clip("aplauso");
}

GameObject& tablero(App& app, const NombresTablero& n, int orden) {
  // The board picture is 1000 x 700; its header band, its beads and its four rows lie at
  // fixed places in it.
  constexpr Vec2 kTam{9.6f, 6.72f};
  constexpr float kPorUnidad = kTam.x / 1000.0f;
  auto en = [&](float x, float y) { return Vec3{(x - 500) * kPorUnidad, (350 - y) * kPorUnidad, 0}; };
  constexpr float kCabeceraY = 118;
  constexpr float kFilasY[] = {246, 356, 466, 576};
  constexpr float kLeyendaX = 380;  // right of the row's beads
  constexpr float kColumnasX[] = {545, 690, 830};

  GameObject& board = app.create("resultado");
  board.setLocalPosition({0, 0.95f, 0});
  board.setOrder(orden);
  board.addSprite("tablero", kTam);
  GameObject* cabecera = n.cabecera ? &app.create("cabecera", &board) : &board;
  const Color blanco{1, 1, 1, 1};
  const char* titulos[] = {"Palabras", "Intentos", "Tiempo"};
  for (int c = 0; c < 3; ++c)
    etiqueta(app, n.titulos[c], cabecera, {en(kColumnasX[c], kCabeceraY).x, en(0, kCabeceraY).y, 0}, titulos[c],
             0.26f, blanco)
        .setOrder(orden + 1);
  const char* tags[] = {"Mono", "Bisi", "Tris", "Poli"};
  const char* leyendas[] = {"1 sílaba", "2 sílabas", "3 sílabas", "4 sílabas"};
  const char* celdas[] = {"palabras", "intentos", "segundos"};
  for (int i = 0; i < 4; ++i) {
    GameObject& fila = app.create(std::string(n.fila) + tags[i], &board);
    fila.setTag(tags[i]);
    fila.setLocalPosition({0, en(0, kFilasY[i]).y, 0});
    etiqueta(app, n.leyenda, &fila, {en(kLeyendaX, 0).x, 0, 0}, leyendas[i], 0.3f).setOrder(orden + 1);
    for (int c = 0; c < 3; ++c)
      etiqueta(app, celdas[c], &fila, {en(kColumnasX[c], 0).x, 0, 0}, c == 2 ? "0 Seg" : "0", 0.46f)
          .setOrder(orden + 1);
  }
  board.setActive(false);
  return board;
}

}  // namespace silabeo::escena
