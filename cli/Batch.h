// The batch mode: one calculation per line of standard input, one line of
// standard output for each, in order.
#pragma once

#include "cli/Output.h"
#include "numtext/DecimalSeparator.h"

#include <cstddef>
#include <cstdio>

namespace cli {

// Small enough that what a read copies in is still in the processor's
// second-level cache when the lines are scanned; a megabyte took a fifth
// longer to read.
inline constexpr std::size_t batchBlockSize = std::size_t{1} << 17;

// Reads `in` to its end in blocks of blockSize bytes. Each line is a
// subcommand and its field texts, separated by TABs; a CR before the line
// end is dropped, and a last line without a line end counts as a line.
// Writes each line's result or an empty line to `out`, and "Zeile N: " with
// the message of each failed line or domain error to `err`. Returns
// exitError if any line failed, else exitDomainError if any line met the
// domain error, else exitOk. The memory used does not grow with the number
// of lines, only with the length of the longest one. With names, a line of
// a calculation whose figures' header (calc::figureHeader) differs from the
// last one written, or the first such line, gets its header line before it.
int runBatch(std::FILE* in, Output& out, Output& err, numtext::DecimalSeparator separator,
             std::size_t blockSize = batchBlockSize, bool names = false);

} // namespace cli
