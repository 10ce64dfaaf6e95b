/*
 * Probes in two steps, a request with a wait and then a report, and separately acts on the flag
 * con. The probe reports only through its action; con is left to the caller.
 */
#include "shell/ValidaInternet.h"

#include <memory>
#include <optional>

#include "shell/Direcciones.h"

namespace silabeo {

std::vector<Step> ValidaInternet::checkInternetConnection(std::function<void(bool)> action) {
  // Shared with the request's completion, which may come after this component has gone.
  auto answer = std::make_shared<std::optional<bool>>();
  // Set when the first step runs, not when the list is built, so a late start does not eat into
  // the wait.
  auto startedAt = std::make_shared<float>(0.0f);
  return {
      [this, answer, startedAt] {
        std::string url = Direcciones::leer(app(), Direcciones::kClavePrueba, Direcciones::kPrueba, true);
        *startedAt = app().time();
        app().httpGet(url, [answer](const HttpResult& r) {
          // The first verdict stands: a reply after the time-out must not overturn it.
          if (!answer->has_value()) *answer = r.ok;
        });
        return until([this, answer, startedAt, url] {
          if (answer->has_value()) return true;
          if (app().time() - *startedAt < kEspera) return false;
          app().log().error("ValidaInternet: no answer from " + url + " in " +
                            std::to_string(static_cast<int>(kEspera)) + " s; counted as no connection");
          *answer = false;
          return true;
        });
      },
      [answer, action] {
        if (action) action(answer->value_or(false));
        return done();
      },
  };
}

void ValidaInternet::checkInternet() {
  if (con) {
    app().log().info("ok");
    // One success is used up by one call: unless con is set again, the next call loads the
    // no-connection scene.
    con = false;
  } else {
    app().loadScene("sinInternet");
  }
}

}  // namespace silabeo
