// The command-line tool without its platform: the arguments are UTF-8
// already, the separator is read, the streams are given.
#pragma once

#include "numtext/DecimalSeparator.h"

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

// Runs the subcommand that args names (args[0]) and returns the exit status.
// Each argument after the subcommand is a field text, exactly as given.
int runTool(const std::vector<std::string>& args, numtext::DecimalSeparator separator,
            std::FILE* in, std::FILE* out, std::FILE* err);

} // namespace cli
