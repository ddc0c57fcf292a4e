#include "app/StartupShow.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

void showWithStartupCommand(QWidget* window)
{
#ifdef Q_OS_WIN
    STARTUPINFOW info{};
    info.cb = sizeof info;
    GetStartupInfoW(&info);
    const int command = (info.dwFlags & STARTF_USESHOWWINDOW) ? info.wShowWindow : SW_SHOWDEFAULT;
    if (command == SW_SHOWMAXIMIZED) {
        window->showMaximized();
        return;
    }
    if (command == SW_SHOWMINNOACTIVE) {
        window->showMinimized();
        return;
    }
#endif
    window->show();
}
