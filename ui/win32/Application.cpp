#include "ui/win32/Application.h"

#include "errors/Exception.h"
#include "platform/win32/RegionalSettings.h"
#include "platform/win32/WinText.h"
#include "ui/win32/Form.h"

#include <cassert>

namespace {

TApplication* theApplication = nullptr;

// The start-up show command of the process, as a shortcut or a launcher
// gives it; only a maximised and a minimised start change the window.
int startupShowCommand()
{
    STARTUPINFOW info{};
    info.cb = sizeof info;
    GetStartupInfoW(&info);
    const int command = (info.dwFlags & STARTF_USESHOWWINDOW) ? info.wShowWindow : SW_SHOWDEFAULT;
    if (command == SW_SHOWMAXIMIZED || command == SW_SHOWMINNOACTIVE)
        return command;
    return SW_SHOWNORMAL;
}

} // namespace

TApplication::TApplication(HINSTANCE instance)
    : m_instance(instance), m_taskbarCreated(RegisterWindowMessageW(L"TaskbarCreated"))
{
    assert(!theApplication);
    theApplication = this;
    readDecimalSeparator();
}

TApplication::~TApplication()
{
    theApplication = nullptr;
}

TApplication& TApplication::instance()
{
    return *theApplication;
}

void TApplication::setTitle(std::string_view utf8)
{
    m_title = wideText(utf8);
}

void TApplication::readDecimalSeparator()
{
    m_separator = userDecimalSeparator();
}

void TApplication::Run(TForm& mainForm)
{
    HWND window = mainForm.Handle();
    // Windows replaces the show command of a process's first ShowWindow by
    // the one in its start-up information; an invisible first call uses up
    // that replacement, so that a minimised start (not the minimised start
    // without activation) still opens the window normal.
    ShowWindow(window, SW_HIDE);
    ShowWindow(window, startupShowCommand());
    UpdateWindow(window);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        dispatch(msg.hwnd, [&] {
            if (mainForm.preTranslateMessage(msg) || IsDialogMessageW(window, &msg))
                return;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        });
    }
}

void TApplication::HandleException(HWND /*sender*/, const Exception& e)
{
    // A control that holds the mouse lets go, so that a button held down
    // springs back before the box takes over.
    if (HWND capture = GetCapture())
        SendMessageW(capture, WM_CANCELMODE, 0, 0);
    ShowException(e);
}

void TApplication::ShowException(const Exception& e)
{
    showStopBox(m_title, wideText(errorDisplayText(e.message())));
}

void showStopBox(std::wstring_view caption, std::wstring_view text, UINT extraStyle)
{
    HWND active = GetActiveWindow();
    HWND focus = GetFocus();
    // The box is owned by the window that was active, so that Windows
    // disables it while the box is open and places the box on its monitor.
    const std::wstring captionText(caption);
    const std::wstring bodyText(text);
    MessageBoxW(active, bodyText.c_str(), captionText.c_str(), MB_OK | MB_ICONSTOP | extraStyle);
    if (active && IsWindow(active))
        SetActiveWindow(active);
    if (focus && IsWindow(focus))
        SetFocus(focus);
}

std::wstring programFileName()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}
