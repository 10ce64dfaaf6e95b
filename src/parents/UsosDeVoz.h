// Which screens of the game say each clip, so a parent knows where a recording will be heard.
// The table is checked against what every scene asks for by a test, which prints it anew
// when a scene changes.
#pragma once

#include <string>
#include <vector>

namespace silabeo {

class UsosDeVoz {
 public:
  // "Cuenta, Intruso y Locas"; empty for a clip no screen names.
  static std::string de(const std::string& clip);

  // The group the own-voice list shows a clip in, by where it is heard: "Menú", one game's
  // name, "En varios juegos" for a sentence several games say, "Sílabas", "Palabras" (with
  // the clapped words), "Otras" for a clip no screen says now. `texto` is its words.
  static std::string grupo(const std::string& clip, const std::string& texto);
  // The groups in the order the list shows them.
  static const std::vector<std::string>& grupos();
};

}  // namespace silabeo
