// Splits a Spanish word into syllables by the Real Academia's rules, and names what a child
// must know to read it: its consonant families and its syllable shapes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace silabeo {

class Silabeador {
 public:
  // The syllables of one word as written (case and accents kept): "pingüino" gives "pin",
  // "güi", "no". Rules: one consonant between vowels goes with the next vowel; the pairs
  // pr br tr dr cr kr gr fr pl bl cl kl gl fl are never split; ch, ll, rr and the u of que,
  // qui, gue, gui belong to one consonant; two unaccented weak vowels, or one beside a
  // strong vowel, make a diphthong (weak strong weak a triphthong), also across an h
  // (ahu-ma-do); an accented í or ú beside a strong vowel, and two strong vowels, are in
  // hiatus; a final y after a vowel is a vowel. The open cases are decided one way:
  // "tl" splits (at-las, as in Spain; a-tlas is as right in most of America), and the prefix
  // sub- keeps its b before a strong r (sub-ra-yar); other prefixes split by sound
  // (de-sahu-cio, tran-sat-lán-ti-co), which the Academia accepts too.
  static std::vector<std::string> silabas(std::string_view palabra);

  // The consonant families a reader needs, in teaching order: m p s l t d n f r rr c qu g gu
  // b v j ll y ch ñ z h x k w. "rr" is the strong r (rr, or r at the start or after n l s),
  // "r" the tap; ce/ci count as "z" and ge/gi as "j"; que/qui are "qu", gue/gui/güe/güi "gu".
  static std::vector<std::string> familias(const std::vector<std::string>& silabas);
  // Every family in that teaching order.
  static const std::vector<std::string>& ordenFamilias();

  // The family of each syllable's first consonant as the word sounds it, empty for a syllable
  // that opens with a vowel: "lo-ro" gives "l", "r" (the tap), "ra-tón" gives "rr", "t".
  static std::vector<std::string> inicios(const std::vector<std::string>& silabas);

  // Each syllable's shape (C one consonant sound, V one vowel), distinct, in order of first
  // appearance: "flor" is CCVC, "miel" CVVC.
  static std::vector<std::string> formas(const std::vector<std::string>& silabas);
};

}  // namespace silabeo
