// Probes the connection, and logs success or opens the no-connection screen.
// The probe is a timed sequence that fetches a well-known page and reports whether that
// worked. Nothing in the game runs them on its own: the games need no network.
#pragma once

#include <functional>
#include <vector>

#include "engine/app.h"

namespace silabeo {

class ValidaInternet : public ComponentOf<ValidaInternet> {
 public:
  bool con = false;

  // A request that never answers is given up after this long and counts as no connection.
  static constexpr float kEspera = 10.0f;

  // Public so that a control of a scene, or a test, can run them.
  std::vector<Step> checkInternetConnection(std::function<void(bool)> action);
  void checkInternet();
};

}  // namespace silabeo
