#include "games/kit/Silabeador.h"

#include <algorithm>
#include <array>

#include "engine/text.h"

namespace silabeo {

namespace {

// One sound-unit of a written word: a vowel, or one consonant (ch, ll, rr, qu, gu before e/i
// are one each), with the code points it came from.
struct Unidad {
  std::size_t desde = 0;
  std::size_t largo = 1;
  std::u32string letras;  // lower case
  bool vocal = false;
  bool fuerte = false;    // a e o, with or without accent
  bool tilde = false;     // written accent
};

bool esVocal(char32_t c) { return std::u32string_view(U"aeiouáéíóúü").find(c) != std::u32string_view::npos; }
bool esFuerte(char32_t c) { return std::u32string_view(U"aeoáéó").find(c) != std::u32string_view::npos; }
bool conTilde(char32_t c) { return std::u32string_view(U"áéíóú").find(c) != std::u32string_view::npos; }
bool esEoI(char32_t c) { return std::u32string_view(U"eiéí").find(c) != std::u32string_view::npos; }

std::vector<Unidad> unidades(const std::u32string& w) {
  std::vector<Unidad> out;
  for (std::size_t i = 0; i < w.size();) {
    Unidad u;
    u.desde = i;
    char32_t c = w[i];
    char32_t sig = i + 1 < w.size() ? w[i + 1] : U'\0';
    bool y = c == U'y' && !esVocal(sig);
    if (esVocal(c) || y) {
      u.vocal = true;
      u.fuerte = esFuerte(c);
      u.tilde = conTilde(c);
    } else if ((c == U'c' && sig == U'h') || (c == U'l' && sig == U'l') || (c == U'r' && sig == U'r') ||
               (c == U'q' && sig == U'u') || (c == U'g' && sig == U'u' && i + 2 < w.size() && esEoI(w[i + 2]))) {
      u.largo = 2;
    }
    u.letras = w.substr(i, u.largo);
    i += u.largo;
    out.push_back(std::move(u));
  }
  return out;
}

bool hiato(const Unidad& a, const Unidad& b) {
  if (a.fuerte && b.fuerte) return true;
  if ((a.fuerte && b.tilde && !b.fuerte) || (b.fuerte && a.tilde && !a.fuerte)) return true;
  return !a.fuerte && !b.fuerte && a.letras == b.letras;  // chi-i-ta, du-un-vi-ro
}

bool inseparable(const Unidad& a, const Unidad& b) {
  static constexpr std::array<std::u32string_view, 14> kPares = {U"pr", U"br", U"tr", U"dr", U"cr", U"kr", U"gr",
                                                                 U"fr", U"pl", U"bl", U"cl", U"kl", U"gl", U"fl"};
  std::u32string par = a.letras + b.letras;
  return std::find(kPares.begin(), kPares.end(), par) != kPares.end();
}

// The vowels of one syllable's nucleus, as indices of units.
struct Nucleo {
  std::size_t primera;
  std::size_t ultima;
};

std::vector<Nucleo> nucleos(const std::vector<Unidad>& u) {
  std::vector<Nucleo> out;
  for (std::size_t k = 0; k < u.size(); ++k) {
    if (!u[k].vocal) continue;
    Nucleo n{k, k};
    std::string forma = u[k].fuerte ? "s" : "w";
    for (;;) {
      std::size_t j = n.ultima + 1;
      bool conH = j + 1 < u.size() && u[j].letras == U"h" && u[j + 1].vocal;
      std::size_t cand = conH ? j + 1 : j;
      if (cand >= u.size() || !u[cand].vocal) break;
      const Unidad& ultima = u[n.ultima];
      const Unidad& otra = u[cand];
      if (hiato(ultima, otra) || forma.size() >= 3) break;
      bool sigueVocal = cand + 1 < u.size() && u[cand + 1].vocal && !hiato(otra, u[cand + 1]);
      // strong, weak, strong: the weak vowel opens the next syllable (a-hue, ca-ca-hue-te);
      // an h before a weak vowel that leans on the next one is that syllable's onset.
      if (!otra.fuerte && ultima.fuerte && sigueVocal && u[cand + 1].fuerte) break;
      if (conH && !otra.fuerte && sigueVocal) break;
      std::string nueva = forma + (otra.fuerte ? "s" : "w");
      if (nueva != "ws" && nueva != "sw" && nueva != "ww" && nueva != "wsw") break;
      forma = nueva;
      n.ultima = cand;
    }
    out.push_back(n);
    k = n.ultima;
  }
  return out;
}

}  // namespace

std::vector<std::string> Silabeador::silabas(std::string_view palabra) {
  std::u32string original = text::decode(palabra);
  std::u32string w = text::decode(text::toLower(palabra));
  if (w.size() != original.size()) w = original;  // no case change alters a Spanish word's length
  std::vector<Unidad> u = unidades(w);
  std::vector<Nucleo> n = nucleos(u);
  if (n.size() < 2) return {std::string(palabra)};
  // Where each syllable after the first starts, as a unit index.
  std::vector<std::size_t> cortes;
  for (std::size_t i = 0; i + 1 < n.size(); ++i) {
    std::size_t a = n[i].ultima + 1, b = n[i + 1].primera;
    std::size_t m = b - a;
    std::size_t corte = a;
    if (m == 0) {
      corte = b;
    } else if (m == 1) {
      corte = a;
    } else {
      bool par = inseparable(u[b - 2], u[b - 1]);
      // sub- before a strong r keeps its b: sub-ra-yar, sub-ro-gar
      bool sub = i == 0 && m == 2 && a == 2 && u[0].letras == U"s" && u[1].letras == U"u" &&
                 u[2].letras == U"b" && u[3].letras == U"r";
      // two: split unless a pair; three or more: the last two go on if they are a pair
      corte = par && !sub ? b - 2 : b - 1;
    }
    cortes.push_back(corte);
  }
  std::vector<std::string> out;
  std::size_t desde = 0;
  for (std::size_t c : cortes) {
    std::size_t hasta = u[c].desde;
    out.push_back(text::encode(original.substr(desde, hasta - desde)));
    desde = hasta;
  }
  out.push_back(text::encode(original.substr(desde)));
  return out;
}

namespace {

// The family of the consonant unit i of a whole word, as the word sounds it.
std::string familiaDe(const std::vector<Unidad>& u, std::size_t i) {
  std::string f = text::encode(u[i].letras);
  char32_t sig = i + 1 < u.size() ? u[i + 1].letras[0] : U'\0';
  if (f == "r") {
    std::u32string antes = i > 0 ? u[i - 1].letras : U"";
    if (i == 0 || antes == U"n" || antes == U"l" || antes == U"s") f = "rr";
  } else if (f == "c") {
    if (esEoI(sig)) f = "z";
  } else if (f == "g") {
    if (sig == U'ü')
      f = "gu";
    else if (esEoI(sig))
      f = "j";
  }
  return f;
}

std::vector<Unidad> unidadesDe(const std::vector<std::string>& silabas) {
  std::string junta;
  for (const std::string& s : silabas) junta += s;
  return unidades(text::decode(text::toLower(junta)));
}

}  // namespace

const std::vector<std::string>& Silabeador::ordenFamilias() {
  static const std::vector<std::string> orden = {"m",  "p", "s", "l",  "t", "d", "n", "f", "r", "rr", "c", "qu", "g",
                                                 "gu", "b", "v", "j", "ll", "y", "ch", "ñ", "z", "h", "x",  "k",  "w"};
  return orden;
}

std::vector<std::string> Silabeador::familias(const std::vector<std::string>& silabas) {
  const std::vector<std::string>& orden = ordenFamilias();
  std::vector<Unidad> u = unidadesDe(silabas);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < u.size(); ++i) {
    if (u[i].vocal) continue;
    std::string f = familiaDe(u, i);
    if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
  }
  auto rango = [&](const std::string& f) {
    return static_cast<std::size_t>(std::find(orden.begin(), orden.end(), f) - orden.begin());
  };
  std::stable_sort(out.begin(), out.end(), [&](const std::string& a, const std::string& b) { return rango(a) < rango(b); });
  return out;
}

std::vector<std::string> Silabeador::inicios(const std::vector<std::string>& silabas) {
  std::vector<Unidad> u = unidadesDe(silabas);
  std::vector<std::string> out;
  std::size_t desde = 0;  // code point where the syllable starts
  for (const std::string& s : silabas) {
    std::string f;
    for (std::size_t i = 0; i < u.size(); ++i)
      if (u[i].desde == desde) {
        if (!u[i].vocal) f = familiaDe(u, i);
        break;
      }
    out.push_back(f);
    desde += text::decode(s).size();
  }
  return out;
}

std::vector<std::string> Silabeador::formas(const std::vector<std::string>& silabas) {
  std::vector<std::string> out;
  for (const std::string& s : silabas) {
    std::string forma;
    for (const Unidad& u : unidades(text::decode(text::toLower(s)))) forma += u.vocal ? 'V' : 'C';
    if (std::find(out.begin(), out.end(), forma) == out.end()) out.push_back(forma);
  }
  return out;
}

}  // namespace silabeo
