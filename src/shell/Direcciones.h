// Gives every address the app may send a grown-up to, from the publisher's settings.
// Each has a working default, and only web and store pages are ever opened.
#pragma once

#include <string>

#include "engine/app.h"
#include "engine/settings_keys.h"

namespace silabeo {

class Direcciones {
 public:
  // This app's page in the store: "PUNTUAR" and the rating prompt's yes.
  static constexpr const char* kClaveTienda = setting::kUrlStore;
  static constexpr const char* kTienda = setting::kUrlStoreDefault;
  static constexpr const char* kClavePoliticas = setting::kUrlPrivacy;
  static constexpr const char* kPoliticas = setting::kUrlPrivacyDefault;
  // The connectivity probe.
  static constexpr const char* kClavePrueba = setting::kUrlProbe;
  static constexpr const char* kPrueba = setting::kUrlProbeDefault;

  // The setting's address, or the default with a log line when the setting is absent,
  // empty, not text, or not an address of the allowed kind. web: http or https only.
  static std::string leer(App& app, const std::string& clave, const std::string& porDefecto, bool web = false);
  // Reads the address as above and opens it.
  static void abrir(App& app, const std::string& clave, const std::string& porDefecto);
};

}  // namespace silabeo
