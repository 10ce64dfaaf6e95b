// Gives every address the app may send a grown-up to, from the publisher's settings.
// Each has a working default, and only web and store pages are ever opened.
#pragma once

#include <string>

#include "platform/app.h"

namespace silabeo {

class Direcciones {
 public:
  // This app's page in the store: "PUNTUAR" and the rating prompt's yes.
  static constexpr const char* kClaveTienda = "url.store";
  static constexpr const char* kTienda = "market://details?id=com.Company.Tavimoro";
  static constexpr const char* kClavePoliticas = "url.privacy";
  static constexpr const char* kPoliticas = "https://www.tavimoro.com/privacidad";
  // The connectivity probe: a small, fast, well-known page that answers 204.
  static constexpr const char* kClavePrueba = "url.probe";
  static constexpr const char* kPrueba = "https://clients3.google.com/generate_204";

  // The setting's address, or the default with a log line when the setting is absent,
  // empty, not text, or not an address of the allowed kind. web: http or https only.
  static std::string leer(App& app, const std::string& clave, const std::string& porDefecto, bool web = false);
  // Reads the address as above and opens it.
  static void abrir(App& app, const std::string& clave, const std::string& porDefecto);
};

}  // namespace silabeo
