// Hands a run that needs a window or the desktop renderer to the desktop program, so the
// headless program loads no window, sound or network library and starts in milliseconds.
#pragma once

namespace silabeo {

// The name of the desktop program, beside this one or in ../libexec/silabeo/.
inline constexpr const char* kDesktopProgram = "silabeo-desktop";

// Replaces this process with the desktop program given the same arguments; returns only
// when it cannot (after saying why), with exit code 1.
int forwardToDesktop(int argc, char** argv);

}  // namespace silabeo
