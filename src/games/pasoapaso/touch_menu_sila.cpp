/*
 * Turns a tap on a consonant into a syllable list by looking up the button's name in a fixed
 * table. The list goes into controlador4's static silaba, which touch4 also checks before it opens
 * the exercise.
 */
#include "games/pasoapaso/touch_menu_sila.h"

#include <map>

#include "engine/text.h"

namespace silabeo {

namespace {

// Keys are upper case, so the tapped name is raised before the lookup; the lone consonant closes
// each list.
const std::map<std::string, std::vector<std::string>>& familias() {
  static const std::map<std::string, std::vector<std::string>> tabla = {
      {"M", {"MA", "ME", "MI", "MO", "MU", "M"}}, {"P", {"PA", "PE", "PI", "PO", "PU", "P"}},
      {"S", {"SA", "SE", "SI", "SO", "SU", "S"}}, {"L", {"LA", "LE", "LI", "LO", "LU", "L"}},
      {"T", {"TA", "TE", "TI", "TO", "TU", "T"}}, {"D", {"DA", "DE", "DI", "DO", "DU", "D"}},
      {"R", {"RA", "RE", "RI", "RO", "RU", "R"}},
  };
  return tabla;
}

void enciende(const std::vector<Ref<GameObject>>& camaras, std::size_t i, bool on) {
  if (i < camaras.size() && camaras[i] && camaras[i]->camera()) camaras[i]->camera()->on = on;
}

}  // namespace

void touch_menu_sila::awake() { contr4 = app().findComponent<controlador4>("controlador"); }

void touch_menu_sila::tappedHandler(const Gesture&, const GestureEvent&) {
  auto it = familias().find(text::toUpper(gameObject().name()));
  if (it == familias().end()) return;
  // Stored before comenzar() runs, so the presentation starts with the new family already in
  // place.
  controlador4::silaba = it->second;
  if (contr4) contr4->comenzar();
  enciende(camaras, 1, true);
  enciende(camaras, 0, false);
}

}  // namespace silabeo
