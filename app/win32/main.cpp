// The window program on Windows. It takes nothing from its command line and
// ignores the show command it is passed: the window reads the process's
// start-up information itself.
#include "arith/FloatingPointEnvironment.h"
#include "errors/Exception.h"
#include "resources/GermanStrings.h"
#include "ui/win32/Application.h"
#include "ui/win32/Unit1.h"

#include <windows.h>

#include <commctrl.h>

#include <memory>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*showCommand*/)
{
    // Windows starts a process with the x87 unit at 53-bit precision; the
    // calculations need the full 64-bit significand.
    arith::setStartupFloatingPointEnvironment();

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    TApplication app(instance);
    app.setTitle(strings::ApplicationTitle);
    std::unique_ptr<TForm1> Form1;
    try {
        Form1 = std::make_unique<TForm1>();
        app.Run(*Form1);
    } catch (const Exception& e) {
        app.ShowException(e);
    } catch (const std::exception& e) {
        app.ShowException(Exception(e.what()));
    }
    return 0;
}
