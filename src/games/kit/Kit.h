// The few mechanisms every game repeats: a draw without repeats, clean-up of the turn's
// clones, tag-wide switches and accent stripping. Each controller calls the variant it uses.
#pragma once

#include <string>
#include <vector>

#include "engine/app.h"

namespace silabeo {

class Kit {
 public:
  // Walks from the last entry to the first, taking entry k-1 when a fresh u in [0, 1]
  // is at most 1/k: every entry comes out with the same chance. -1 on an empty list.
  static int numAleatorio(Random& random, std::vector<int>& list);

  // Destroys the active "Clone"-tagged objects whose names end in "(Clone)".
  static void eliminaClone(App& app);
  // Game 2's copy: every active "Clone"-tagged object, whatever its name.
  static void eliminaCloneSinNombre(App& app);
  // Game 2: only the clones whose names begin with "no_".
  static void eliminaCloneResto(App& app);

  static void habilitaColliderNumeros(App& app, bool valor);
  // Game 1: shows (true) or hides the "resto" and "Numeros" groups, then cleans up clones.
  static void ocultaNumeros(App& app, bool valor);
  // Games 3 and 4: each "Numeros" object's visible flag then its collider; then the clean-up.
  static void ocultaNumerosYColliders(App& app, bool valor);
  // Game 2: one object's collider, then its visible flag.
  static void habilitaDesCollider(GameObject& bot, bool valor);

  static std::string sacarAcentos(const std::string& texto);

  // A turn's clock: counts up by the frame's time while it runs, reads 0 while it does not.
  static void reloj(float& timer, bool corre, float deltaTime) { timer = corre ? timer + deltaTime : 0.0f; }
};

}  // namespace silabeo
