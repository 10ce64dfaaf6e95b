#include "parents/UsosDeVoz.h"

#include <map>

namespace silabeo {

namespace {

// clip -> the screens that say it, in the menu's order.
const std::map<std::string, std::string>& tabla() {
  static const std::map<std::string, std::string> t = {
#include "parents/usos_de_voz.inc"
  };
  return t;
}

}  // namespace

std::string UsosDeVoz::de(const std::string& clip) {
  auto it = tabla().find(clip);
  return it == tabla().end() ? "" : it->second;
}

}  // namespace silabeo
