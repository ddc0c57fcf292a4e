// What the command-line tool takes from the system it runs on. Everything
// else of the tool is plain C++ over the core and the C streams.
#pragma once

#include "numtext/DecimalSeparator.h"

#include <string>
#include <vector>

namespace cli {

// The arguments after the program name, in UTF-8.
std::vector<std::string> utf8Arguments(int argc, char** argv);

// The decimal separator of the user's locale.
numtext::DecimalSeparator systemDecimalSeparator();

// Standard input and output carry bytes unchanged, so that the batch mode
// sees a CR and writes a LF exactly as they are.
void prepareStandardStreams();

} // namespace cli
