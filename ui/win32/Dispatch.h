#pragma once

#include "errors/Exception.h"
#include "ui/win32/Application.h"

#include <exception>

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
