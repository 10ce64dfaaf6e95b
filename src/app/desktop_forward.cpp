/*
 * Looks for the desktop program in two places relative to the running executable and replaces this
 * process with the first regular file found, so returning at all means failure.
 */
#include "app/desktop_forward.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "hosts/common/assets_folder.h"

namespace silabeo {

namespace fs = std::filesystem;

int forwardToDesktop(int argc, char** argv) {
  fs::path here = AssetsFolder::runningProgram(argc > 0 ? argv[0] : "").parent_path();
  // Beside this program in a build folder; in the library folder of an installed one.
  const fs::path candidates[] = {here / kDesktopProgram, here.parent_path() / "libexec" / "silabeo" / kDesktopProgram};
  for (const fs::path& program : candidates) {
    std::error_code ec;
    // The error_code overload turns a failed lookup into a skip instead of an exception.
    if (!fs::is_regular_file(program, ec)) continue;
    std::string path = program.string();
    std::vector<char*> args{path.data()};
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    // execv finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    ::execv(path.c_str(), args.data());
    // Reached only if execv fails; the remaining candidate is then not tried.
    std::cerr << "silabeo: cannot start " << path << ": " << std::strerror(errno) << '\n';
    return 1;
  }
  std::cerr << "silabeo: a window needs " << kDesktopProgram << ", which is not in " << candidates[0].parent_path()
            << " nor in " << candidates[1].parent_path() << '\n';
  return 1;
}

}  // namespace silabeo
