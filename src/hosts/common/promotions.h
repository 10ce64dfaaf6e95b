// Reads the publisher's own promotions, assets/promotions.tsv, for the house ads.
// One line "picture<TAB>text" per promotion, shown in the file's order.
#pragma once

#include <cstddef>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"

namespace silabeo {

struct Promotion {
  std::string picture;  // a picture of assets/pictures
  std::string text;     // what the banner and the card say
};

class Promotions {
 public:
  static constexpr std::size_t kMostBytes = 1u << 20;
  // A missing file is no promotion (logged); a bad line is logged and skipped.
  static std::vector<Promotion> read(const std::filesystem::path& file, Log& log);
  static std::vector<Promotion> parse(const std::string& text, const std::string& origin, Log& log);
};

}  // namespace silabeo
