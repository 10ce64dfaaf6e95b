/*
 * Creates chart pieces as children of a frame and formats the figures shown beside them. The three
 * drawing methods share pieza for placing and differ in the pivot and in what they add: a fill, a
 * sprite or a label. The created object is returned, so the caller can go on changing it.
 */
#include "parents/Trazo.h"

#include <cmath>
#include <cstdio>

namespace silabeo {

namespace {

// Both anchors sit at the frame's corner {0, 0}, so x and y are measured from there and w and h
// are the piece's full size; the pivot decides which point of the piece lands on (x, y).
GameObject& pieza(GameObject& marco, const std::string& nombre, Vec2 pivote, float x, float y, float w, float h,
                  int orden) {
  GameObject& o = marco.app().create(nombre, &marco);
  Layout& l = o.addLayout();
  l.anchorMin = l.anchorMax = {0, 0};
  l.pivot = pivote;
  l.anchoredPosition = {x, y};
  l.sizeDelta = {w, h};
  o.setOrder(orden);
  return o;
}

}  // namespace

GameObject& Trazo::bloque(GameObject& marco, const std::string& nombre, float x, float y, float w, float h, Color color,
                          int orden) {
  // With the pivot at the base, a bar stands on y and a greater h makes it grow upwards.
  GameObject& o = pieza(marco, nombre, {0.5f, 0}, x, y, w, h, orden);
  o.addFill(color);
  return o;
}

GameObject& Trazo::punto(GameObject& marco, const std::string& nombre, float x, float y, float lado, Color color,
                         int orden) {
  GameObject& o = pieza(marco, nombre, {0.5f, 0.5f}, x, y, lado, lado, orden);
  o.addSprite("punto").color = color;
  return o;
}

GameObject& Trazo::rotulo(GameObject& marco, const std::string& nombre, float x, float y, const std::string& texto,
                          float letra, Color color, int orden) {
  // The box follows the letter size: letra 20 gives 80 by 24.
  GameObject& o = pieza(marco, nombre, {0.5f, 0.5f}, x, y, letra * 4, letra * 1.2f, orden);
  Label& l = o.addLabel(texto);
  l.fontSize = letra;
  l.color = color;
  return o;
}

std::string Trazo::segundos(float s) {
  char buf[32];
  // Rounding first sends halves away from zero: 4.25 becomes 4.3 and reads "4,3 s", where printf
  // alone could give 4.2.
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(std::round(s * 10) / 10));
  std::string t = buf;
  for (char& c : t)
    if (c == '.') c = ',';
  return t + " s";
}

// `m` must be from 1 to 12, as it indexes the table directly.
const char* Trazo::mes(int m) {
  static const char* const kMeses[] = {"ene", "feb", "mar", "abr", "may", "jun",
                                       "jul", "ago", "sep", "oct", "nov", "dic"};
  return kMeses[m - 1];
}

}  // namespace silabeo
