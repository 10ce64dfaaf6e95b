#include "games/pasoapaso/controlador4.h"

#include <algorithm>

#include "engine/layers.h"
#include "engine/text.h"
#include "games/kit/Kit.h"
#include "games/pasoapaso/PalabrasFamilia.h"

namespace silabeo {

namespace {

constexpr Color kMagenta{1, 0, 1, 1};

std::string conMinuscula(const std::string& s) { return s + " - " + text::toLower(s); }

}  // namespace

void controlador4::awake() {
  // One word per syllable, family by family in vowel order; each is also a picture template.
  nombres_el.clear();
  for (const PalabraFamilia& p : PalabrasFamilia::muestra()) nombres_el.emplace_back(p.nombre);
}

void controlador4::update() {
  duration = 2;
  if (!fade || !spriteActivo || spriteActivo->label() == nullptr) return;
  float t = std::clamp((app().time() - startTime) / duration, 0.0f, 1.0f);
  float s = 3 * t * t - 2 * t * t * t;
  float opacity = maximum * s + minimum * (1 - s);
  // The blue is over-full on purpose: it is drawn as full blue.
  spriteActivo->label()->color = {0, 0, 8, opacity};
}

void controlador4::comenzar() {
  // A family chosen again (a second finger, or back and again) starts afresh: two
  // presentations on the same labels would leave a large picture in the middle for good,
  // and an earlier family's pictures would lie under the new ones on the board.
  limpiaPresentacion();
  buscaSonido();
  FadeIn(letras);
}

void controlador4::limpiaPresentacion() {
  stopAnimacion();
  Kit::eliminaClone(app());
  propInstances = Ref<GameObject>();
  fade = false;
  for (const Ref<GameObject>& l : letras)
    if (l && l->label()) l->label()->text.clear();
}

void controlador4::buscaSonido() {
  sonidoActivos.clear();
  const std::vector<std::string>& familia = silaba;
  if (familia.size() < 6 || familia[5].empty()) return;
  char consonante = familia[5][0];
  for (const AudioClip& c : sonidoSilaba) {
    std::string nombre = text::toUpper(c.name);
    if (!nombre.empty() && nombre[0] == consonante) sonidoActivos.push_back(c);
  }
}

void controlador4::apareceEtiqueta(const std::vector<Ref<GameObject>>& etiquetas, std::size_t k,
                                   const std::string& texto) {
  if (k >= etiquetas.size() || !etiquetas[k] || etiquetas[k]->label() == nullptr) {
    app().log().error("controlador4: no presentation label " + std::to_string(k));
    return;
  }
  startTime = app().time();
  spriteActivo = etiquetas[k];
  spriteActivo->label()->text = texto;
  fade = true;
}

void controlador4::suena(std::size_t k) {
  if (k < sonidoActivos.size())
    app().audio().playClipAtPoint(sonidoActivos[k]);
  else
    app().log().error("controlador4: the family has no sound " + std::to_string(k));
}

void controlador4::FadeIn(const std::vector<Ref<GameObject>>& etiquetas) {
  std::vector<std::string> familia = silaba;
  if (familia.size() < 6) {
    app().log().error("controlador4: no family chosen");
    return;
  }
  auto lugar = [this](std::size_t i) -> GameObject* { return i < objetos.size() ? objetos[i].get() : nullptr; };
  // Fixed when the presentation starts; the picture's own time reads `duration` each time.
  const float espera = 4;
  std::vector<Step> pasos;
  pasos.push_back([] { return seconds(1); });
  pasos.push_back([this, etiquetas, familia] {
    apareceEtiqueta(etiquetas, 0, familia[5]);
    suena(0);
    return seconds(3.5f);
  });
  pasos.push_back([this, etiquetas, familia, espera] {
    suena(1);
    apareceEtiqueta(etiquetas, 1, conMinuscula(familia[0]));
    return seconds(espera);
  });
  for (std::size_t i = 0; i < 5; ++i) {
    pasos.push_back([this, familia, i, lugar] {
      muestroElemento(familia[i], lugar(i));
      return seconds(duration);
    });
    if (i < 4) {
      pasos.push_back([this, etiquetas, familia, i, lugar, espera] {
        minimisoElemento(lugar(i));
        suena(i + 2);
        apareceEtiqueta(etiquetas, i + 2, conMinuscula(familia[i + 1]));
        return seconds(espera);
      });
    } else {
      pasos.push_back([this, i, lugar] {
        minimisoElemento(lugar(i));
        fade = false;
        return done();
      });
    }
  }
  startSequence("FadeIn", std::move(pasos));
}

void controlador4::muestroElemento(const std::string& tex, GameObject* /*posObj: the picture is shown in the middle*/) {
  auto it = std::find_if(nombres_el.begin(), nombres_el.end(),
                         [&](const std::string& n) { return text::startsWith(n, tex); });
  propInstances = Ref<GameObject>();
  if (it == nombres_el.end()) return;
  Ref<GameObject> plantilla = app().loadTemplate(*it);
  if (!plantilla) return;
  GameObject& imagen = app().clone(*plantilla, {0, 0, 0});
  imagen.setTag("Clone");
  imagen.setVisible(true);
  imagen.setOrder(layer::kPicture);
  // The syllable itself in magenta; a word whose syllable only opens with it (RUE-DA for
  // RU) shows that one.
  GameObject* marca = nullptr;
  for (GameObject* hijo : imagen.children()) {
    if (hijo->label() == nullptr) continue;
    std::string silaba = text::toUpper(sacarAcentos(hijo->label()->text));
    if (silaba == tex) {
      hijo->label()->color = kMagenta;
      marca = hijo;
    }
  }
  if (marca == nullptr)
    for (GameObject* hijo : imagen.children())
      if (hijo->label() && text::startsWith(text::toUpper(sacarAcentos(hijo->label()->text)), tex)) {
        hijo->label()->color = kMagenta;
        break;
      }
  if (imagen.audio()) imagen.audio()->play();
  propInstances = &imagen;
}

void controlador4::minimisoElemento(GameObject* posObj) {
  GameObject* imagen = propInstances.get();
  if (imagen == nullptr || posObj == nullptr) return;
  imagen->setPosition(posObj->position());
  Vec3 s = imagen->localScale();
  imagen->setLocalScale({s.x - 0.9f, s.y - 0.9f, s.z});
  imagen->setOrder(layer::kPictureCard);
  // On the board the syllables would be too small to read; the picture says the word.
  for (GameObject* hijo : imagen->children())
    if (hijo->label() != nullptr) hijo->setVisible(false);
}

void controlador4::stopAnimacion() {
  app().audio().stopAll();
  stopAllSequences();
}

void controlador4::ocultaMuestra(const std::string& tag, bool /*valor: the labels are always hidden*/) {
  fade = false;
  constexpr Color kInvisible{0, 0, 1, 0};
  for (GameObject* o : app().findAllWithTag(tag)) {
    if (o->label()) o->label()->color = kInvisible;
    for (GameObject* hijo : o->children())
      if (hijo->label()) hijo->label()->color = kInvisible;
  }
}

std::string controlador4::sacarAcentos(const std::string& texto) const { return Kit::sacarAcentos(texto); }

double controlador4::nextChange() const {
  if (!fade) return kNever;
  // The same reckoning as update(): once the fade is complete its colour stays.
  float t = std::clamp((app().time() - startTime) / 2.0f, 0.0f, 1.0f);
  return t < 1 ? kEveryFrame : kNever;
}

}  // namespace silabeo
