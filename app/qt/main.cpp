// The window program. It takes nothing from its command line.
#include "app/qt/DisplayCheck.h"
#include "arith/FloatingPointEnvironment.h"
#include "errors/Exception.h"
#include "resources/GermanStrings.h"
#include "ui/qt/Application.h"
#include "ui/qt/QtText.h"
#include "ui/qt/Resources.h"
#include "ui/qt/Unit1.h"

#include <memory>

int main(int /*argc*/, char** argv)
{
    if (!display::graphicalDisplayReachable(display::Environment::ofProcess()))
        return display::reportNoDisplay();
    arith::setStartupFloatingPointEnvironment();

    // Qt sees only the program name, so no option on the command line can
    // change what the program does.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    TApplication app(qtArgc, qtArgv);
    TApplication::setApplicationName(QStringLiteral("spulen-schwingkreis"));
    TApplication::setApplicationVersion(qtText(strings::Version));
    TApplication::setDesktopFileName(QStringLiteral("de.spulenundschwingkreis.SpulenSchwingkreis"));
    TApplication::setWindowIcon(mainIcon());
    app.setTitle(qtText(strings::ApplicationTitle));

    std::unique_ptr<TForm1> Form1;
    try {
        Form1 = std::make_unique<TForm1>();
        Form1->show();
        TApplication::exec();
    } catch (const Exception& e) {
        app.ShowException(e);
    }
    return 0;
}
