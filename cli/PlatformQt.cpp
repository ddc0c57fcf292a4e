#include "cli/Platform.h"

#include <QLocale>
#include <QString>

namespace cli {

// Arguments arrive in the locale's encoding; everything the tool writes is UTF-8.
std::vector<std::string> utf8Arguments(int argc, char** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
    return args;
}

numtext::DecimalSeparator systemDecimalSeparator()
{
    return numtext::DecimalSeparator::fromLocaleText(
        QLocale::system().decimalPoint().toStdString());
}

void prepareStandardStreams()
{
    // POSIX streams make no difference between text and binary.
}

} // namespace cli
