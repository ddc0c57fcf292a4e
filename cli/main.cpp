#include "cli/Platform.h"
#include "cli/Tool.h"

#include <cstdio>

int main(int argc, char** argv)
{
    cli::prepareStandardStreams();
    return cli::runTool(cli::utf8Arguments(argc, argv), cli::systemDecimalSeparator(), stdin,
                        stdout, stderr);
}
