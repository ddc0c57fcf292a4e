#include "app/qt/DisplayCheck.h"

#include "resources/GermanStrings.h"

#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace display {

namespace {

std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

bool parseNumber(std::string_view text, unsigned& number)
{
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

constexpr unsigned x11TcpBase = 6000;

} // namespace

Environment Environment::ofProcess()
{
    return {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY"),
            variable("WAYLAND_SOCKET"), variable("XDG_RUNTIME_DIR")};
}

NeededDisplays neededDisplays(const std::optional<std::string>& qtQpaPlatform)
{
    // Qt ignores an empty QT_QPA_PLATFORM and picks X11 or Wayland itself.
    if (!qtQpaPlatform || qtQpaPlatform->empty())
        return {true, true};
    // A list separated by semicolons is tried in order, each name with
    // optional arguments after a colon.
    NeededDisplays needed;
    std::string_view rest = *qtQpaPlatform;
    while (!rest.empty()) {
        const std::size_t semicolon = rest.find(';');
        std::string_view entry = rest.substr(0, semicolon);
        rest =
            semicolon == std::string_view::npos ? std::string_view{} : rest.substr(semicolon + 1);
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (name.empty())
            continue;
        if (name == "xcb")
            needed.x11 = true;
        else if (name.substr(0, 7) == "wayland")
            needed.wayland = true;
        else
            return {}; // Qt may settle on a platform that needs no display
    }
    return needed;
}

// [protocol/][host]:number[.screen], the form every X client library reads.
X11Endpoint parseX11Display(std::string_view display)
{
    using Kind = X11Endpoint::Kind;
    // A full socket path is read by newer client libraries only.
    if (display.empty() || display.front() == '/')
        return {display.empty() ? Kind::Invalid : Kind::Unknown, {}, 0};
    std::string_view protocol;
    if (const std::size_t slash = display.rfind('/'); slash != std::string_view::npos) {
        protocol = display.substr(0, slash);
        display = display.substr(slash + 1);
    }
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos)
        return {};
    const std::string_view host = display.substr(0, colon);
    std::string_view numbers = display.substr(colon + 1);
    const std::string_view number = numbers.substr(0, numbers.find('.'));
    X11Endpoint endpoint;
    unsigned screen = 0;
    if (!parseNumber(number, endpoint.number) ||
        (number.size() < numbers.size() && !parseNumber(numbers.substr(number.size() + 1), screen)))
        return {};

    if (protocol.empty() || protocol == "local" || protocol == "unix") {
        endpoint.kind =
            host.empty() || host == "unix" || protocol == "unix" ? Kind::Local : Kind::Tcp;
    } else if (protocol == "tcp" || protocol == "inet" || protocol == "inet6") {
        endpoint.kind = host.empty() ? Kind::Local : Kind::Tcp;
    } else {
        return {Kind::Unknown, {}, 0};
    }
    if (endpoint.kind == Kind::Tcp)
        endpoint.host = std::string(host);
    return endpoint;
}

bool canConnectLocal(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that starts with a NUL byte names a socket in the abstract
    // namespace: its length is the address length, with no terminator.
    const bool abstract = !path.empty() && path.front() == '\0';
    if (path.empty() || path.size() + (abstract ? 0 : 1) > sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 0 : 1));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    close(fd);
    return connected;
}

bool canConnectTcp(const std::string& host, unsigned port)
{
    if (port > 65535)
        return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses) != 0)
        return false;
    bool connected = false;
    for (const addrinfo* a = addresses; a != nullptr && !connected; a = a->ai_next) {
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        connected = connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        close(fd);
    }
    freeaddrinfo(addresses);
    return connected;
}

bool x11Reachable(const Environment& env)
{
    if (!env.x11Display)
        return false;
    const X11Endpoint endpoint = parseX11Display(*env.x11Display);
    switch (endpoint.kind) {
    case X11Endpoint::Kind::Invalid:
        return false;
    case X11Endpoint::Kind::Unknown:
        return true;
    case X11Endpoint::Kind::Tcp:
        return canConnectTcp(endpoint.host, x11TcpBase + endpoint.number);
    case X11Endpoint::Kind::Local:
        break;
    }
    // Linux servers listen in the abstract namespace too, which a container
    // without the socket directory still reaches.
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(endpoint.number);
    return canConnectLocal(path) || canConnectLocal(std::string(1, '\0') + path) ||
           canConnectTcp("localhost", x11TcpBase + endpoint.number);
}

bool waylandReachable(const Environment& env)
{
    // A socket handed over by the compositor's launcher, already connected.
    if (env.waylandSocket) {
        unsigned fd = 0;
        return parseNumber(*env.waylandSocket, fd) && fd <= 0x7fffffffu &&
               fcntl(static_cast<int>(fd), F_GETFD) != -1;
    }
    const std::string name =
        env.waylandDisplay && !env.waylandDisplay->empty() ? *env.waylandDisplay : "wayland-0";
    if (name.front() == '/')
        return canConnectLocal(name);
    if (!env.runtimeDir || env.runtimeDir->empty())
        return false;
    return canConnectLocal(*env.runtimeDir + "/" + name);
}

bool graphicalDisplayReachable(const Environment& env)
{
    const NeededDisplays needed = neededDisplays(env.qtQpaPlatform);
    if (!needed.x11 && !needed.wayland)
        return true;
    return (needed.x11 && x11Reachable(env)) || (needed.wayland && waylandReachable(env));
}

int reportNoDisplay()
{
    std::fwrite(strings::NoDisplay.data(), 1, strings::NoDisplay.size(), stderr);
    std::fputc('\n', stderr);
    return 1;
}

} // namespace display
