// The check for a display before Qt starts: which displays a platform
// choice needs, how DISPLAY is read, and real sockets to reach.
#include "app/qt/DisplayCheck.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

using display::Environment;
using Kind = display::X11Endpoint::Kind;

struct NeedCase
{
    std::optional<std::string> platform;
    bool x11;
    bool wayland;
};

TEST(DisplayCheck, PlatformChoiceDecidesWhichDisplaysCount)
{
    const NeedCase cases[] = {
        {std::nullopt, true, true},
        {"", true, true},
        {"xcb", true, false},
        {"xcb:nograb", true, false},
        {"wayland", false, true},
        {"wayland-egl", false, true},
        {"wayland;xcb", true, true},
        {"offscreen", false, false},
        {"minimal", false, false},
        {"vnc:size=800x600", false, false},
        {"xcb;offscreen", false, false},
    };
    for (const NeedCase& c : cases) {
        const display::NeededDisplays needed = display::neededDisplays(c.platform);
        EXPECT_EQ(needed.x11, c.x11) << c.platform.value_or("(unset)");
        EXPECT_EQ(needed.wayland, c.wayland) << c.platform.value_or("(unset)");
    }
}

struct DisplayCase
{
    const char* display;
    Kind kind;
    const char* host;
    unsigned number;
};

TEST(DisplayCheck, ReadsDisplayNames)
{
    const DisplayCase cases[] = {
        {":0", Kind::Local, "", 0},
        {":1.0", Kind::Local, "", 1},
        {"unix:3", Kind::Local, "", 3},
        {"unix/:5", Kind::Local, "", 5},
        {"localhost:10.0", Kind::Tcp, "localhost", 10},
        {"tcp/example.org:2", Kind::Tcp, "example.org", 2},
        {"::1:4", Kind::Tcp, "::1", 4},
        {"", Kind::Invalid, "", 0},
        {"0", Kind::Invalid, "", 0},
        {":", Kind::Invalid, "", 0},
        {":x", Kind::Invalid, "", 0},
        {":0.x", Kind::Invalid, "", 0},
        {":-1", Kind::Invalid, "", 0},
        {"/tmp/.X11-unix/X0", Kind::Unknown, "", 0},
        {"decnet/host:0", Kind::Unknown, "", 0},
    };
    for (const DisplayCase& c : cases) {
        const display::X11Endpoint e = display::parseX11Display(c.display);
        EXPECT_EQ(e.kind, c.kind) << c.display;
        EXPECT_EQ(e.host, c.host) << c.display;
        if (c.kind == Kind::Local || c.kind == Kind::Tcp) {
            EXPECT_EQ(e.number, c.number) << c.display;
        }
    }
}

// A listening socket that the check may connect to; closed at the end.
class Listener
{
public:
    static Listener local(const std::string& path)
    {
        Listener l(socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, path.data(), path.size());
        const bool abstract = path.front() == '\0';
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() +
                                                   (abstract ? 0 : 1));
        l.ok = bind(l.fd, reinterpret_cast<sockaddr*>(&a), length) == 0 && listen(l.fd, 4) == 0;
        return l;
    }
    static Listener tcp()
    {
        Listener l(socket(AF_INET, SOCK_STREAM, 0));
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        l.ok = bind(l.fd, reinterpret_cast<sockaddr*>(&a), length) == 0 && listen(l.fd, 4) == 0 &&
               getsockname(l.fd, reinterpret_cast<sockaddr*>(&a), &length) == 0;
        l.port = ntohs(a.sin_port);
        return l;
    }
    Listener(Listener&& other) noexcept : fd(other.fd), ok(other.ok), port(other.port)
    {
        other.fd = -1;
    }
    ~Listener()
    {
        if (fd >= 0)
            close(fd);
    }
    void stop()
    {
        close(fd);
        fd = -1;
    }

    int fd;
    bool ok = false;
    unsigned port = 0;

private:
    explicit Listener(int socketFd) : fd(socketFd) {}
};

class DisplayReach : public testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/spulen-display-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // No display of any kind: an X display number without a server (its TCP
    // port would lie beyond 65535) and an empty runtime directory.
    Environment nothing() const
    {
        return {std::nullopt, ":65535", std::nullopt, std::nullopt, dir};
    }

    std::string dir;
};

TEST_F(DisplayReach, ConnectsToListeningSocketsOnly)
{
    const std::string path = dir + "/socket";
    EXPECT_FALSE(display::canConnectLocal(path));
    Listener file = Listener::local(path);
    ASSERT_TRUE(file.ok);
    EXPECT_TRUE(display::canConnectLocal(path));

    const std::string abstract =
        std::string(1, '\0') + "spulen-display-" + std::to_string(getpid());
    EXPECT_FALSE(display::canConnectLocal(abstract));
    Listener inAbstract = Listener::local(abstract);
    ASSERT_TRUE(inAbstract.ok);
    EXPECT_TRUE(display::canConnectLocal(abstract));

    Listener tcp = Listener::tcp();
    ASSERT_TRUE(tcp.ok);
    EXPECT_TRUE(display::canConnectTcp("127.0.0.1", tcp.port));
    tcp.stop();
    EXPECT_FALSE(display::canConnectTcp("127.0.0.1", tcp.port));
    EXPECT_FALSE(display::canConnectTcp("127.0.0.1", 65536));
    EXPECT_FALSE(display::canConnectLocal(std::string(200, 'x')));
}

TEST_F(DisplayReach, NoDisplayAtAll)
{
    Environment env = nothing();
    EXPECT_FALSE(display::graphicalDisplayReachable(env));
    env.x11Display.reset();
    EXPECT_FALSE(display::graphicalDisplayReachable(env));
    env.x11Display = "";
    EXPECT_FALSE(display::graphicalDisplayReachable(env));
    env.qtQpaPlatform = "xcb";
    EXPECT_FALSE(display::graphicalDisplayReachable(env));
    // A platform that needs no display is left to Qt.
    env.qtQpaPlatform = "offscreen";
    EXPECT_TRUE(display::graphicalDisplayReachable(env));
}

TEST_F(DisplayReach, X11OverTcp)
{
    Listener server = Listener::tcp();
    ASSERT_TRUE(server.ok);
    ASSERT_GE(server.port, 6000u); // ephemeral ports lie far above
    Environment env = nothing();
    env.x11Display = "127.0.0.1:" + std::to_string(server.port - 6000) + ".0";
    EXPECT_TRUE(display::graphicalDisplayReachable(env));
    env.qtQpaPlatform = "xcb";
    EXPECT_TRUE(display::graphicalDisplayReachable(env));
    // Qt asked for Wayland alone does not use the X server.
    env.qtQpaPlatform = "wayland";
    EXPECT_FALSE(display::graphicalDisplayReachable(env));
    server.stop();
    env.qtQpaPlatform.reset();
    EXPECT_FALSE(display::graphicalDisplayReachable(env));
}

TEST_F(DisplayReach, WaylandSocketInTheRuntimeDirectory)
{
    Listener compositor = Listener::local(dir + "/wayland-0");
    ASSERT_TRUE(compositor.ok);
    Environment env = nothing();
    EXPECT_TRUE(display::graphicalDisplayReachable(env)); // wayland-0 by default
    env.qtQpaPlatform = "xcb";
    EXPECT_FALSE(display::graphicalDisplayReachable(env));
    env.qtQpaPlatform = "wayland;xcb";
    EXPECT_TRUE(display::graphicalDisplayReachable(env));
    env.waylandDisplay = "wayland-1";
    EXPECT_FALSE(display::graphicalDisplayReachable(env));
    env.waylandDisplay = dir + "/wayland-0"; // an absolute name is the path itself
    EXPECT_TRUE(display::graphicalDisplayReachable(env));
    env.waylandDisplay = "wayland-0";
    env.runtimeDir.reset();
    EXPECT_FALSE(display::graphicalDisplayReachable(env));
}

TEST_F(DisplayReach, WaylandSocketHandedOver)
{
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    Environment env = nothing();
    env.waylandSocket = std::to_string(ends[0]);
    EXPECT_TRUE(display::waylandReachable(env));
    close(ends[0]);
    close(ends[1]);
    EXPECT_FALSE(display::waylandReachable(env));
    env.waylandSocket = "x";
    EXPECT_FALSE(display::waylandReachable(env));
}

} // namespace
