// The grown-up's letter keyboard, drawn by the engine, for a child's name: the letters of
// Spanish (Ñ and the accented vowels among them), a space, delete, done and cancel. It works
// alike under a finger, a mouse and on every host; while it is open a physical keyboard types
// the same letters too. The name is bounded and kept as text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app.h"

namespace silabeo {

class Teclado : public ComponentOf<Teclado> {
 public:
  static constexpr std::size_t kMaxLetras = 20;
  static constexpr const char* kBorra = "borrar";
  static constexpr const char* kEspacio = "espacio";
  static constexpr const char* kListo = "listo";
  static constexpr const char* kCancela = "cancelar";
  // The keys' rows, as the scene lays them out.
  static const std::vector<std::vector<std::string>>& filas();

  // ---- authored by the scene ----
  Ref<GameObject> texto;  // shows the name being typed

  // Opens over the screen with a name to change; `listo` receives the name when done.
  void abre(const std::string& nombre, std::function<void(const std::string&)> listo);
  void cierra();
  // A key: a letter, or one of kBorra, kEspacio, kListo, kCancela.
  void pulsa(const std::string& tecla);
  const std::string& nombre() const { return nombre_; }
  // Text from a physical keyboard: each letter of this keyboard (in either case) and each
  // space is its key; anything else typed is left out.
  void teclea(const std::string& texto);
  // The physical keyboard's keys: Backspace deletes, Enter is done, Escape cancels.
  void tecla(Keyboard::Key k);

  // The name after a key: a letter is a capital at the start of a word, small elsewhere; no
  // space at the start or twice; never more than kMaxLetras letters and spaces.
  static std::string escribe(const std::string& nombre, const std::string& tecla);
  // Spaces at either end go when the name is kept.
  static std::string limpia(const std::string& nombre);
  // The key of this keyboard that a typed character stands for (a letter as its capital, a
  // space as kEspacio); empty when it has none.
  static std::string teclaDe(char32_t c);

  void onDisable() override;

 private:
  void muestra();
  std::string nombre_;
  std::function<void(const std::string&)> listo_;
};

}  // namespace silabeo
