// The command-line tool as a Windows console program: the same subcommands,
// streams and statuses as everywhere.
#include "arith/FloatingPointEnvironment.h"
#include "cli/Tool.h"
#include "platform/win32/RegionalSettings.h"
#include "platform/win32/WinText.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

// wmain: the arguments arrive as UTF-16, whole, whatever the console's code
// page; the tool works on UTF-8.
int wmain(int argc, wchar_t** argv)
{
    // Windows starts a process with the x87 unit at 53-bit precision.
    arith::setStartupFloatingPointEnvironment();
    // The streams carry bytes unchanged: no CR added before LF, none dropped
    // on reading, and the UTF-8 output is not re-encoded.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // A console shows the UTF-8 bytes as such only under code page 65001;
    // the console's own page is given back afterwards.
    const UINT consolePage = GetConsoleOutputCP();
    if (consolePage != 0)
        SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(utf8Text(argv[i]));
    const int status = cli::runTool(args, userDecimalSeparator(), stdin, stdout, stderr);
    std::fflush(stdout);
    std::fflush(stderr);
    if (consolePage != 0)
        SetConsoleOutputCP(consolePage);
    return status;
}
