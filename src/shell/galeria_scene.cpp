#include "shell/galeria_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/layers.h"
#include "engine/text.h"
#include "games/kit/BancoPalabras.h"
#include "shell/CeldaGaleria.h"
#include "shell/Galeria.h"

namespace silabeo {

namespace {

// The reference canvas: a page of 8 x 4 cells under a band for the page number. A picture of
// 110 units is 17 mm or more on a 10-inch tablet, whatever its shape.
constexpr int kColumnas = 8, kFilas = 4;
constexpr float kAncho = 1260, kBanda = 70, kAlto = 720 - kBanda - 10;
constexpr float kCeldaX = kAncho / kColumnas, kCeldaY = kAlto / kFilas;
constexpr float kDibujo = 110;
constexpr Color kTinta{0.15f, 0.15f, 0.3f, 1};
constexpr Color kFamilia{0.1f, 0.35f, 0.85f, 1};

// The group a word is shown in: the last family it needs in teaching order, or the vowels.
std::string grupoDe(const PalabraBanco& p) { return p.familias.empty() ? "a e i o u" : p.familias.back(); }

struct Celda {
  const PalabraBanco* palabra;  // nullptr: the heading of a group
  std::string grupo;
};

// The words group by group in teaching order, each group opened by its heading.
std::vector<Celda> celdas() {
  static const char* kOrden[] = {"a e i o u", "m", "p", "s", "l",  "t", "d", "n", "f", "r",
                                 "rr",        "c", "qu", "g", "gu", "b", "v", "j", "ll", "y",
                                 "ch",        "ñ", "z", "h", "x",  "k", "w"};
  const std::vector<PalabraBanco>& todas = BancoPalabras::delJuego().palabras();
  std::vector<std::string> grupos(std::begin(kOrden), std::end(kOrden));
  for (const PalabraBanco& p : todas)
    if (std::find(grupos.begin(), grupos.end(), grupoDe(p)) == grupos.end()) grupos.push_back(grupoDe(p));
  std::vector<Celda> out;
  for (const std::string& g : grupos) {
    bool abierto = false;
    for (const PalabraBanco& p : todas) {
      if (grupoDe(p) != g) continue;
      if (!abierto) out.push_back({nullptr, g});
      abierto = true;
      out.push_back({&p, g});
    }
  }
  return out;
}

GameObject& texto(App& app, const std::string& nombre, GameObject* padre, Vec2 donde, Vec2 tam,
                  const std::string& t, float letra, Color color) {
  GameObject& o = app.create(nombre, padre);
  Layout& l = o.addLayout();
  l.anchoredPosition = donde;
  l.sizeDelta = tam;
  Label& label = o.addLabel(t);
  label.fontSize = letra;
  label.color = color;
  return o;
}

}  // namespace

void buildGaleriaScene(App& app) {
  GameObject& cam = app.create("Main Camera");
  cam.setTag("MainCamera");
  cam.setLocalPosition({0, 0, -10});
  cam.addCamera().background = {0.97f, 0.95f, 0.89f, 1};

  GameObject& raiz = app.create("galeria");
  Galeria& galeria = raiz.addComponent<Galeria>();
  // Behind the cells, so a swipe that starts between them turns the page too.
  GameObject& fondo = app.create("fondo");
  Layout& fl = fondo.addLayout();
  fl.sizeDelta = {1280, 720};
  fondo.setOrder(layer::kBackground);
  fondo.addCollider();
  fondo.addGesture(GestureKind::Press);
  fondo.addGesture(GestureKind::Release);
  fondo.addComponent<CeldaGaleria>().galeria = &galeria;
  galeria.numero = &texto(app, "pagina", nullptr, {0, 360 - kBanda / 2}, {300, kBanda}, "", 30, kTinta);

  const std::size_t porPagina = kColumnas * kFilas;
  // A heading never ends a page: its words would all be on the next one.
  std::vector<Celda> todas;
  for (const Celda& c : celdas()) {
    if (c.palabra == nullptr && todas.size() % porPagina == porPagina - 1) todas.push_back({nullptr, ""});
    todas.push_back(c);
  }
  for (std::size_t i = 0; i < todas.size(); ++i) {
    std::size_t enPagina = i % porPagina;
    if (enPagina == 0) {
      GameObject& pagina = app.create("pagina " + std::to_string(i / porPagina + 1));
      pagina.addLayout().sizeDelta = {1280, 720};
      galeria.paginas.emplace_back(&pagina);
    }
    GameObject* pagina = galeria.paginas.back().get();
    float x = -kAncho / 2 + kCeldaX * (static_cast<float>(enPagina % kColumnas) + 0.5f);
    float y = 360 - kBanda - kCeldaY * (static_cast<float>(enPagina / kColumnas) + 0.5f);
    const Celda& c = todas[i];
    if (c.palabra == nullptr) {
      if (c.grupo.empty()) continue;  // the place left empty before a heading
      texto(app, "grupo " + c.grupo, pagina, {x, y}, {kCeldaX, kCeldaY}, c.grupo,
            text::length(c.grupo) > 2 ? 34.0f : 64.0f, kFamilia);
      continue;
    }
    const PalabraBanco& p = *c.palabra;
    GameObject& cell = app.create(p.dibujo, pagina);
    Layout& l = cell.addLayout();
    l.anchoredPosition = {x, y + 14};
    l.sizeDelta = {kDibujo, kDibujo};
    cell.addSprite(p.dibujo);
    cell.addCollider();
    cell.addGesture(GestureKind::Press);
    cell.addGesture(GestureKind::Release);
    cell.addGesture(GestureKind::Tap);
    CeldaGaleria& celda = cell.addComponent<CeldaGaleria>();
    celda.galeria = &galeria;
    celda.palabra = app.audio().clip(p.voz);
    if (!p.palmas.empty()) celda.silabas = app.audio().clip(p.palmas);
    // Long words shrink to stay inside their cell.
    float letra = std::min(24.0f, kCeldaX * 1.7f / static_cast<float>(text::length(p.escrita)));
    texto(app, p.dibujo + " nombre", &cell, {0, -kDibujo / 2 - 16}, {kCeldaX, 28}, p.escrita, letra, kTinta);
  }
  for (std::size_t i = 0; i < galeria.paginas.size(); ++i) galeria.paginas[i]->setActive(i == 0);
  if (galeria.numero->label()) galeria.numero->label()->text = "1 / " + std::to_string(galeria.paginas.size());
}

}  // namespace silabeo
