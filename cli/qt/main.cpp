// The command-line tool on Linux: arguments in the locale's encoding, the
// decimal separator from the locale through Qt, so that LC_ALL, LC_NUMERIC
// and LANG govern and no generated system locale is needed.
#include "cli/Tool.h"

#include <QLocale>
#include <QString>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Everything the tool writes is UTF-8; POSIX streams carry bytes as
    // they are, so the batch mode sees a CR and writes a LF unchanged.
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
    const auto separator =
        numtext::DecimalSeparator::fromLocaleText(QLocale::system().decimalPoint().toStdString());
    return cli::runTool(args, separator, stdin, stdout, stderr);
}
