// Prints what the manual page and README say of the options, made from the options table:
// `silabeo-option-docs manual` or `silabeo-option-docs readme`.
#include <iostream>
#include <string>

#include "app/options.h"

int main(int argc, char** argv) {
  const std::string what = argc == 2 ? argv[1] : "";
  if (what == "manual") {
    std::cout << silabeo::options::manualOptions();
    return 0;
  }
  if (what == "readme") {
    std::cout << silabeo::options::readmeOptions();
    return 0;
  }
  std::cerr << "usage: silabeo-option-docs manual|readme\n";
  return 2;
}
