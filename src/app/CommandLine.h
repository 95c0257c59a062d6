#pragma once

#include <optional>

namespace CommandLine {

/// Puts the program's options into effect. Gives an exit code when the program has nothing more to do: after --help
/// or --version, or after one line about a bad option.
std::optional<int> apply(int argc, char **argv);

} // namespace CommandLine
