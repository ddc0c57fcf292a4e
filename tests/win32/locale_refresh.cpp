// Test-only, loaded into the running window program by spulen-probe. Wine
// keeps the user's regional settings in a cache of each process and renews it
// only through that process's own SetLocaleInfoW, so a change that another
// process writes to HKCU\Control Panel\International stays unseen; Windows
// reads the changed value. Writing the registry's current decimal separator
// back through SetLocaleInfoW inside the program renews the cache, so that
// the program then sees what a program on Windows sees. The program itself
// still has to read the separator again when the change is broadcast.
#include <windows.h>

// The work is done while the DLL is being loaded, and the DLL declines to
// stay, so that the next load runs it again.
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*)
{
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    wchar_t separator[8] = {};
    DWORD size = sizeof separator;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", RRF_RT_REG_SZ,
                     nullptr, separator, &size) == ERROR_SUCCESS)
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);
    return FALSE;
}
