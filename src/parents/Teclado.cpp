/*
 * Edits a child's name from two sources, the drawn keys and a physical keyboard. Both end in
 * escribe, which holds the rules on length, capitals and spaces, so nombre_ obeys them whatever
 * the source. Opening takes the physical keyboard and closing lets it go; done hands the trimmed
 * name to the callback given on opening, while cancel closes without calling it.
 */
#include "parents/Teclado.h"

#include "engine/text.h"

namespace silabeo {

const std::vector<std::vector<std::string>>& Teclado::filas() {
  static const std::vector<std::vector<std::string>> f = {
      {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P"},
      {"A", "S", "D", "F", "G", "H", "J", "K", "L", "Ñ"},
      {"Z", "X", "C", "V", "B", "N", "M", kBorra},
      {"Á", "É", "Í", "Ó", "Ú", "Ü", kEspacio},
      {kCancela, kListo},
  };
  return f;
}

std::string Teclado::escribe(const std::string& nombre, const std::string& tecla) {
  // Works on decoded characters, so Ñ or Á counts as one letter and is deleted whole.
  std::u32string n = text::decode(nombre);
  if (tecla == kBorra) {
    if (!n.empty()) n.pop_back();
    return text::encode(n);
  }
  // Checked after delete, so a full name can still be shortened.
  if (n.size() >= kMaxLetras) return nombre;
  if (tecla == kEspacio) {
    if (n.empty() || n.back() == U' ') return nombre;
    return nombre + " ";
  }
  std::u32string letra = text::decode(tecla);
  if (letra.size() != 1) return nombre;  // not a key of this keyboard
  // The case comes from the position, not from the key: "Ana" plus a space and then "m", "A" gives
  // "Ana Ma".
  bool inicio = n.empty() || n.back() == U' ';
  return nombre + (inicio ? text::toUpper(tecla) : text::toLower(tecla));
}

std::string Teclado::limpia(const std::string& nombre) {
  std::size_t a = nombre.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return nombre.substr(a, nombre.find_last_not_of(' ') - a + 1);
}

// Capitals are compared, so "ñ" finds the key "Ñ". The length test keeps named keys such as kBorra
// out of the match.
std::string Teclado::teclaDe(char32_t c) {
  if (c == U' ') return kEspacio;
  std::string letra = text::toUpper(text::encode(std::u32string(1, c)));
  for (const auto& fila : filas())
    for (const std::string& k : fila)
      if (k == letra && text::length(k) == 1) return k;
  return "";
}

void Teclado::abre(const std::string& nombre, std::function<void(const std::string&)> listo) {
  nombre_.clear();
  // A stored name is typed again key by key, so it obeys the same bound.
  for (char32_t c : text::decode(nombre)) nombre_ = escribe(nombre_, c == U' ' ? std::string(kEspacio) : text::encode(std::u32string(1, c)));
  listo_ = std::move(listo);
  gameObject().setActive(true);
  app().keyboard().take(*this, [this](const std::string& t) { teclea(t); }, [this](Keyboard::Key k) { tecla(k); });
  muestra();
}

void Teclado::cierra() {
  // Dropping the callback means a closed keyboard no longer holds what the caller captured.
  listo_ = nullptr;
  app().keyboard().letGo(*this);
  gameObject().setActive(false);
}

// Covers the object being disabled by something other than cierra, since the handlers given to the
// keyboard capture `this`.
void Teclado::onDisable() { app().keyboard().letGo(*this); }

void Teclado::teclea(const std::string& texto) {
  for (char32_t c : text::decode(texto)) {
    std::string k = teclaDe(c);
    if (k.empty()) continue;
    nombre_ = escribe(nombre_, k);
  }
  muestra();
}

void Teclado::tecla(Keyboard::Key k) {
  switch (k) {
    case Keyboard::Key::Backspace:
      pulsa(kBorra);
      return;
    case Keyboard::Key::Enter:
      pulsa(kListo);
      return;
    case Keyboard::Key::Escape:
      pulsa(kCancela);
      return;
  }
}

void Teclado::pulsa(const std::string& tecla) {
  if (tecla == kCancela) {
    cierra();
    return;
  }
  if (tecla == kListo) {
    // The callback and the name are taken out first because cierra clears listo_. The call comes
    // last, so a callback that opens the keyboard again does not have it closed behind it. A name
    // of spaces alone arrives empty.
    auto listo = std::move(listo_);
    std::string n = limpia(nombre_);
    cierra();
    if (listo) listo(n);
    return;
  }
  nombre_ = escribe(nombre_, tecla);
  muestra();
}

void Teclado::muestra() {
  if (GameObject* t = texto.get(); t != nullptr && t->label() != nullptr) t->label()->text = nombre_ + "_";
}

}  // namespace silabeo
