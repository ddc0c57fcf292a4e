#include "platform/win32/RegionalSettings.h"

#include "platform/win32/WinText.h"

#include <windows.h>

numtext::DecimalSeparator userDecimalSeparator()
{
    wchar_t text[16] = {};
    const int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, 16);
    // n counts the terminating zero; 0 means the setting could not be read,
    // and the rule then falls back to the full stop.
    return numtext::DecimalSeparator::fromLocaleText(
        n > 0 ? utf8Text(std::wstring_view(text, static_cast<std::size_t>(n - 1))) : "");
}
