// Makes the pieces the parents' charts are drawn with: flat tinted blocks, dots and
// labels, placed in a chart's own units from its bottom-left corner; and writes the
// seconds and months the parents' screen shows.
#pragma once

#include <string>

#include "engine/app.h"

namespace silabeo {

class Trazo {
 public:
  // A block whose bottom-centre is at (x, y).
  static GameObject& bloque(GameObject& marco, const std::string& nombre, float x, float y, float w, float h,
                            Color color, int orden);
  // A piece centred on (x, y).
  static GameObject& punto(GameObject& marco, const std::string& nombre, float x, float y, float lado, Color color,
                           int orden);
  static GameObject& rotulo(GameObject& marco, const std::string& nombre, float x, float y, const std::string& texto,
                            float letra, Color color, int orden);
  // "4,2 s": seconds with one decimal and the decimal comma a Spanish reader expects.
  static std::string segundos(float s);
  // "ene" to "dic" for months 1 to 12.
  static const char* mes(int m);
};

}  // namespace silabeo
