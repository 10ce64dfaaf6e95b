// Which screens of the game say each clip, so a parent knows where a recording will be heard.
// The table is checked against what every scene asks for by a test, which prints it anew
// when a scene changes.
#pragma once

#include <string>

namespace silabeo {

class UsosDeVoz {
 public:
  // "Cuenta, Intruso y Locas"; empty for a clip no screen names.
  static std::string de(const std::string& clip);
};

}  // namespace silabeo
