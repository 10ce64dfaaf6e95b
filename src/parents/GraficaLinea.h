// The line chart of the parents' screen: average seconds per word for words of one to
// four syllables, as dots joined by a dotted line, each with its figure.
#pragma once

#include <array>
#include <vector>

#include "engine/app.h"

namespace silabeo {

class GraficaLinea : public ComponentOf<GraficaLinea> {
 public:
  // ---- authored by the scene, in the chart's own units ----
  float ancho = 600;
  float alto = 120;
  float base = 50;
  float izquierda = 110;  // where the first point stands
  float letraCifra = 24;
  float letraEje = 22;
  float lado = 20;    // a point
  float grano = 7;    // a dot of the line between points
  float hueco = 14;   // from one dot to the next
  Color color{0.17f, 0.48f, 0.84f, 1};
  Color tinta{0.11f, 0.16f, 0.33f, 1};
  int orden = 0;

  // Negative entries have no words: no point, and the line joins the points on either side.
  void dibuja(const std::array<float, 4>& segundos);

 private:
  std::vector<Ref<GameObject>> piezas_;
};

}  // namespace silabeo
