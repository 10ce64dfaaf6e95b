#include "shell/menu_scene.h"

#include <iterator>
#include <utility>
#include <vector>

#include "engine/layers.h"
#include "engine/settings_keys.h"
#include "games/kit/Accion.h"
#include "games/kit/escena.h"
#include "shell/paneles.h"
#include "shell/AdsManager.h"
#include "shell/AdultGate.h"
#include "shell/LoadingScreen.h"
#include "shell/Saludo.h"
#include "games/kit/Voz.h"
#include "shell/appear.h"
#include "shell/califica.h"
#include "shell/Ninos.h"
#include "shell/touchNino.h"
#include "shell/touchCalifica.h"
#include "shell/touchMenu.h"
#include "shell/touchSonido.h"
#include "shell/ValidaInternet.h"
#include "parents/Historial.h"

namespace silabeo {

namespace {

using namespace paneles;


constexpr Vec2 kBotonChico{130, 130};

void botones(App& app) {
  struct Juego {
    const char* nombre;
    const char* dibujo;
  };
  const Juego juegos[] = {
      {"cuenta", "menu_cuenta"}, {"intruso", "menu_intruso"}, {"locas", "menu_locas"}, {"pasoApaso", "menu_pasoapaso"}};
  float x = -450;
  // The four tiles are in place within half a second: a child's first tap lands on one.
  float retraso = 0;
  for (const Juego& j : juegos) {
    GameObject& b = boton(app, j.nombre, j.dibujo, kCentro, {x, -40}, {260, 260}, layer::kCard);
    b.addComponent<touchMenu>();
    // The tiles rise into place one after another.
    appear& a = b.addComponent<appear>();
    a.distance = {0, -700};
    a.delay = retraso;
    a.smoothTime = 0.07f;
    x += 300;
    retraso += 0.03f;
  }

  GameObject& hint = aviso(app, kAbajoDerecha, {-640, 100});  // beside the buttons it explains

  // Below the banner's strip at the top.
  boton(app, "Menu", "boton_menu", kArribaIzquierda, {100, -180}, kBotonChico, layer::kCard).addComponent<touchMenu>();
  boton(app, "salir", "boton_salir", kAbajoIzquierda, {100, 100}, kBotonChico, layer::kCard).addComponent<touchMenu>();
  GameObject& puntuar = boton(app, "PUNTUAR", "boton_puntuar", kAbajoDerecha, {-260, 100}, kBotonChico, layer::kCard);
  puntuar.addComponent<touchMenu>();
  conPuerta(puntuar, &hint);
  GameObject& politicas = boton(app, "politicas", "boton_politicas", kAbajoDerecha, {-100, 100}, kBotonChico, layer::kCard);
  politicas.addComponent<touchMenu>();
  conPuerta(politicas, &hint);

  // The grown-ups' corner, out of the way of the tiles and behind the same hold as the store.
  GameObject& padres = boton(app, "padres", "boton_candado", kArribaIzquierda, {250, -180}, {100, 100}, layer::kCard);
  alTocar(padres, [](Accion& a) {
    if (!AdultGate::allows(a.gameObject()) || a.app().isLoading()) return;
    LoadingScreen::show();
    a.app().loadScene("padres");
  });
  conPuerta(padres, &hint);

  GameObject& hola = boton(app, "sonido", "boton_sonido", kArribaDerecha, {-100, -180}, kBotonChico, layer::kCard);
  hola.addAudio().clip = app.audio().clip("hola");
  hola.addComponent<touchSonido>();
}

// The child playing, in the top right corner, and the picker its tap opens: every child's
// animal on a veil that keeps taps off the menu. Only where the host keeps children's records.
void ninos(App& app) {
  if (app.documents().childRecords() == nullptr) return;
  auto actual = Ninos::actual(app);
  // The animal sits on a round button, as the menu's other corner buttons do.
  GameObject& nino = boton(app, "nino", "boton_redondo", kArribaDerecha, {-260, -180}, kBotonChico, layer::kCard);
  panel(app, "dibujoNino", actual ? actual->picture : Ninos::dibujos().front(), kCentro, {0, 0}, {100, 100}, layer::kOnCard,
        &nino);
  touchNino& elige = nino.addComponent<touchNino>();
  alTocar(nino, elige, &touchNino::abre);
  // The corner says the chosen child's animal: each animal's name is a clip of the word bank.
  nino.addAudio();
  for (const std::string& d : Ninos::dibujos()) elige.nombres.push_back(app.audio().clip(d));
  GameObject& velo = paneles::velo(app, "Ninos", layer::kVeil);
  velo.addAudio().clip = app.audio().clip("quien_eres");  // asked as the picker opens
  velo.addCollider();
  velo.addGesture(GestureKind::Tap);  // a tap beside the cards closes the picker
  alTocar(velo, elige, &touchNino::cierra);
  // Two rows of three cards, apart from each other and inside the screen at 4:3 too. Under
  // each animal its child's name, for whoever can read it (touchNino places both).
  for (std::size_t i = 0; i < ChildRecords::kMostChildren; ++i) {
    float x = -300.0f + 300.0f * static_cast<float>(i % 3);
    float y = i < 3 ? 140.0f : -150.0f;
    GameObject& hueco = boton(app, "nino_" + std::to_string(i), "tarjeta", kCentro, {x, y}, {250, 250}, layer::kQuestion, &velo);
    panel(app, "dibujo_" + std::to_string(i), Ninos::dibujos()[i % Ninos::dibujos().size()], kCentro, {0, 0}, {200, 200},
          layer::kQuestion + 1, &hueco);
    Label& nombre = panel(app, "nombre_" + std::to_string(i), "", kCentro, touchNino::kNombre.en, touchNino::kNombre.tam,
                          layer::kQuestion + 2, &hueco)
                        .addLabel("");
    nombre.color = escena::kTinta;
    alTocar(hueco, elige, &touchNino::elige, i);
    elige.huecos.push_back(Ref<GameObject>(&hueco));
  }
  elige.velo = Ref<GameObject>(&velo);
  velo.setActive(false);
}

// The rating question's card in pieces: one picture of it would be a third of the screen's
// pixels held while the question waits. Its rounded corners and heart are small pictures, its
// straight edges, body and the shadow beside them flat fills. Rectangles in the pictures' own
// units (tools/make-pictures draws the card 800 x 460, y down: the body 20..780 x 20..440 with a
// 6-unit rim, the shadow's rings below and beside it; the corners 72 x 72 from 14 or 384).
void piezasTarjeta(App& app, GameObject& tarjeta) {
  const Color rim{0xF2 / 255.0f, 0xC4 / 255.0f, 0x6D / 255.0f, 1};
  const Color body{1, 0xFB / 255.0f, 0xF2 / 255.0f, 1};
  struct Pieza {
    const char* dibujo;  // none: a fill of the colour
    float x0, y0, x1, y1;
    Color color;
  };
  std::vector<Pieza> piezas;
  // The shadow's rings (grown by g, of alpha a): only where they pass the rim are they seen.
  const std::pair<float, float> anillos[] = {{5, 0.04f}, {3.5f, 0.06f}, {2, 0.08f}, {0.5f, 0.10f}};
  for (auto [g, a] : anillos) {
    Color sombra = kColorVelo;
    sombra.a = a;
    piezas.push_back({nullptr, 86, 443, 714, 450 + g, sombra});
    if (20 - g < 17) {
      piezas.push_back({nullptr, 20 - g, 86, 17, 384, sombra});
      piezas.push_back({nullptr, 783, 86, 780 + g, 384, sombra});
    }
  }
  // The body and rim reach a unit under their neighbours: at a scale that puts the seams between
  // pixels, pieces that only touched would leave a hairline of what lies under them.
  const Pieza resto[] = {
      {nullptr, 23, 85, 777, 385, body},
      {nullptr, 85, 23, 715, 86, body},
      {nullptr, 85, 384, 715, 437, body},
      {nullptr, 85, 17, 715, 23, rim},
      {nullptr, 85, 437, 715, 443, rim},
      {nullptr, 17, 85, 23, 385, rim},
      {nullptr, 777, 85, 783, 385, rim},
      {"panel_calificar_ai", 14, 14, 86, 86, {}},
      {"panel_calificar_ad", 714, 14, 786, 86, {}},
      {"panel_calificar_bi", 14, 384, 86, 456, {}},
      {"panel_calificar_bd", 714, 384, 786, 456, {}},
      {"panel_calificar_corazon", 336, 36, 464, 124, {}},
  };
  piezas.insert(piezas.end(), std::begin(resto), std::end(resto));
  for (const Pieza& p : piezas) {
    Vec2 centro{(p.x0 + p.x1) / 2 - 400, 230 - (p.y0 + p.y1) / 2};
    Vec2 size{p.x1 - p.x0, p.y1 - p.y0};
    if (p.dibujo != nullptr)
      panel(app, "piezaCalificar", p.dibujo, kCentro, centro, size, layer::kQuestion, &tarjeta);
    else
      relleno(app, "piezaCalificar", kCentro, centro, size, p.color, layer::kQuestion, &tarjeta);
  }
}

// The rating question, for the grown-up: a veil that keeps taps off the menu, a card with
// a heart, yes and no, and a loudspeaker that asks the question aloud.
GameObject& panelCalificar(App& app, GameObject* hint) {
  GameObject& velo = paneles::velo(app, "Calificar", layer::kVeil);
  velo.addCollider();
  GameObject& tarjeta = panel(app, "tarjetaCalificar", "", kCentro, {0, 0}, {800, 460}, layer::kQuestion, &velo);
  piezasTarjeta(app, tarjeta);
  appear& a = tarjeta.addComponent<appear>();
  a.distance = {0, 600};
  a.smoothTime = 0.3f;
  GameObject& pregunta = boton(app, "preguntaCalificar", "boton_sonido", kCentro, {0, 20}, {140, 140}, layer::kQuestion + 1, &tarjeta);
  pregunta.addAudio().clip = app.audio().clip("calificar");
  pregunta.addComponent<touchSonido>();
  GameObject& si = boton(app, "botonSi", "boton_si", kCentro, {-170, -130}, {150, 150}, layer::kQuestion + 1, &tarjeta);
  si.addComponent<touchCalifica>();
  conPuerta(si, hint);
  boton(app, "botonNo", "boton_no", kCentro, {170, -130}, {150, 150}, layer::kQuestion + 1, &tarjeta)
      .addComponent<touchCalifica>();
  velo.setActive(false);  // shown by the prompt when it is time to ask
  return velo;
}

}  // namespace

const std::vector<std::string>& loadingPictures() {
  static const std::vector<std::string> pictures = {"cargando1", "cargando2", "cargando3"};
  return pictures;
}

void buildMenuScene(App& app) {
  Voz::instala(app);
  escena::camara(app, "fondo_menu");

  // First of all, so that a menu loaded again finds the live overlay before anything else.
  GameObject& carga = cubre(app, "LoadingScreen", "", layer::kLoading);
  carga.addComponent<LoadingScreen>().texture = loadingPictures();

  botones(app);
  // Before any game draws by what a child knows: records an earlier version left half done.
  Historial::pliega(app);
  ninos(app);

  // Made before the prompt, which wakes after it and may show it.
  GameObject& hintCalificar = aviso(app, kCentro, {0, -300});
  hintCalificar.setOrder(layer::kQuestion + 2);
  hintCalificar.setName("avisoCalificar");
  GameObject& pregunta = panelCalificar(app, &hintCalificar);
  app.create("califica").addComponent<califica>().calificar = Ref<GameObject>(&pregunta);
  Saludo& saludo = app.create("saludo").addComponent<Saludo>();
  saludo.hola = app.audio().clip("hola");
  saludo.pregunta = Ref<GameObject>(&pregunta);

  AdsManager& ads = app.create("AdsManager").addComponent<AdsManager>();
  ads._adUnitIdBanner = app.settings().getString(setting::kAdsUnitBanner, setting::kAdsUnitBannerDefault);
  ads._adUnitIdInterstitial = app.settings().getString(setting::kAdsUnitInterstitial, setting::kAdsUnitInterstitialDefault);

  app.create("ValidaInternet").addComponent<ValidaInternet>();
}

}  // namespace silabeo
