/*
 * Shared helpers without state of their own: they find objects by tag and switch or destroy them,
 * and draw from a list that the caller owns.
 */
#include "games/kit/Kit.h"

#include "engine/text.h"

namespace silabeo {

int Kit::numAleatorio(Random& random, std::vector<int>& list) {
  auto n = static_cast<int>(list.size());
  if (n < 1) return -1;
  // With three entries the last is taken with chance 1/3, the middle with 2/3 x 1/2 = 1/3, and the
  // first with what remains, as its threshold is 1. The taken entry is erased, so repeated calls
  // on one list give no repeats until it is empty and -1 comes back.
  for (int k = n; k >= 1; --k) {
    float threshold = 1.0f / static_cast<float>(k);
    if (random.value01() <= threshold) {
      int value = list[static_cast<std::size_t>(k - 1)];
      list.erase(list.begin() + (k - 1));
      return value;
    }
  }
  return -1;
}

void Kit::eliminaClone(App& app) {
  for (GameObject* o : app.findAllWithTag("Clone"))
    if (text::endsWith(o->name(), "(Clone)")) app.destroy(*o);
}

void Kit::eliminaCloneSinNombre(App& app) {
  for (GameObject* o : app.findAllWithTag("Clone")) app.destroy(*o);
}

void Kit::eliminaCloneResto(App& app) {
  for (GameObject* o : app.findAllWithTag("Clone"))
    if (text::startsWith(o->name(), "no_")) app.destroy(*o);
}

void Kit::habilitaColliderNumeros(App& app, bool valor) {
  for (GameObject* o : app.findAllWithTag("Numeros")) o->setColliderOn(valor);
}

void Kit::ocultaNumeros(App& app, bool valor) {
  for (GameObject* o : app.findAllWithTag("resto")) o->setVisible(valor);
  for (GameObject* o : app.findAllWithTag("Numeros")) o->setVisible(valor);
  // The clones go whether the groups are being shown or hidden.
  eliminaClone(app);
}

void Kit::ocultaNumerosYColliders(App& app, bool valor) {
  for (GameObject* o : app.findAllWithTag("Numeros")) {
    o->setVisible(valor);
    o->setColliderOn(valor);
  }
  eliminaClone(app);
}

void Kit::habilitaDesCollider(GameObject& bot, bool valor) {
  bot.setColliderOn(valor);
  bot.setVisible(valor);
}

std::string Kit::sacarAcentos(const std::string& texto) { return text::stripAccents(texto); }

}  // namespace silabeo
