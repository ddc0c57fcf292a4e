#pragma once

// Qt's X11 and Wayland platforms abort the process when they reach no
// display, with advice about reinstalling. The window program asks first, so
// that a start without a display ends with a message of its own.

#include <optional>
#include <string>
#include <string_view>

namespace display {

// The environment variables that decide where Qt looks for a display.
struct Environment
{
    std::optional<std::string> qtQpaPlatform;  // QT_QPA_PLATFORM
    std::optional<std::string> x11Display;     // DISPLAY
    std::optional<std::string> waylandDisplay; // WAYLAND_DISPLAY
    std::optional<std::string> waylandSocket;  // WAYLAND_SOCKET
    std::optional<std::string> runtimeDir;     // XDG_RUNTIME_DIR

    static Environment ofProcess();
};

// The displays among which Qt would pick; neither when the platform asked
// for needs no display (offscreen, minimal, vnc, ...).
struct NeededDisplays
{
    bool x11 = false;
    bool wayland = false;
};
NeededDisplays neededDisplays(const std::optional<std::string>& qtQpaPlatform);

// Where an X client connects for a DISPLAY value.
struct X11Endpoint
{
    enum class Kind {
        Invalid, // no X client can connect with it
        Local,   // the server's local socket, falling back to TCP on localhost
        Tcp,
        Unknown, // a form this check does not know: left to Qt
    };
    Kind kind = Kind::Invalid;
    std::string host;
    unsigned number = 0;
};
X11Endpoint parseX11Display(std::string_view display);

// Whether a connection can be opened: a local socket by path, or TCP.
bool canConnectLocal(const std::string& path);
bool canConnectTcp(const std::string& host, unsigned port);

bool x11Reachable(const Environment& env);
bool waylandReachable(const Environment& env);

// False only when Qt would need X11 or Wayland and neither can be reached.
bool graphicalDisplayReachable(const Environment& env);

// Writes the German no-display message to standard error; returns the
// process exit status for a start that could show nothing.
int reportNoDisplay();

} // namespace display
