// The children of the device as the games see them: who is playing now (a setting), the
// animals a child may be shown by, and the choice of another child.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/child_records.h"

namespace silabeo {

class Ninos {
 public:
  // Pictures a child recognises, in the order new children get them.
  static const std::vector<std::string>& dibujos();

  // Every child, oldest first; empty where the host keeps no records.
  static std::vector<ChildProfile> todos(App& app);
  // The child playing now: the one the setting names while they exist, else the first.
  static std::optional<ChildProfile> actual(App& app);
  // Makes `nino` the child playing; false when there is no such child.
  static bool elige(App& app, ChildId nino);
};

}  // namespace silabeo
