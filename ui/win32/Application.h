// The application object of the Win32 layer: title, decimal separator, the
// event loop and the error display.
#pragma once

#include "errors/Exception.h"
#include "numtext/DecimalSeparator.h"

#include <windows.h>

#include <exception>
#include <string>
#include <string_view>

class TForm;

class TApplication
{
public:
    explicit TApplication(HINSTANCE instance);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The one instance of the process.
    static TApplication& instance();

    HINSTANCE handle() const { return m_instance; }

    const std::wstring& title() const { return m_title; }
    void setTitle(std::string_view utf8);

    numtext::DecimalSeparator decimalSeparator() const { return m_separator; }
    // From the user's regional settings: at start and after they change.
    void readDecimalSeparator();
    // The shell's broadcast after it re-creates the taskbar.
    UINT taskbarCreatedMessage() const { return m_taskbarCreated; }

    // Shows the main window as the process's start-up information asks and
    // runs the event loop until the window is closed.
    void Run(TForm& mainForm);

    // The error display. HandleException is called by the dispatch that
    // caught the error, with the window whose message was dispatched.
    void HandleException(HWND sender, const Exception& e);
    void ShowException(const Exception& e);

private:
    HINSTANCE m_instance;
    std::wstring m_title;
    numtext::DecimalSeparator m_separator;
    UINT m_taskbarCreated;
};

// A message box with the stop icon and one OK button, owned by the main
// window, which takes no input while it is open. Afterwards the window that
// was active is active again and the focus is back where it was.
void showStopBox(std::wstring_view caption, std::wstring_view text, UINT extraStyle = 0);

// Runs one event handler and hands any error to the error display, so that
// no C++ exception unwinds through Windows' frames.
template <class Handler> void dispatch(HWND sender, Handler&& handler) noexcept
{
    try {
        try {
            handler();
        } catch (const Exception& e) {
            TApplication::instance().HandleException(sender, e);
        } catch (const std::exception& e) {
            TApplication::instance().HandleException(sender, Exception(e.what()));
        }
    } catch (...) {
        // The error display itself failed (no memory for a message box):
        // nothing is left that could tell the user, and the event counts as
        // handled rather than ending the program inside a window procedure.
    }
}

// The file name of the running program, without its folder.
std::wstring programFileName();
