#pragma once

namespace cli {

enum ExitStatus : int {
    exitOk = 0,
    exitError = 1,       // an error the window would show, or a failed batch line
    exitUsage = 2,       // the tool itself called wrongly
    exitDomainError = 3, // the square root's domain error, and nothing worse
};

} // namespace cli
