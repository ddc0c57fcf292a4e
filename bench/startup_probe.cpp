// Start-up benchmark: time from spawning a program until its window is
// mapped on the X server, and its resident memory once shown. Two programs
// are measured alternately in one run, so that both see the same machine.
//
//   startup_probe RUNS PROGRAM_A PROGRAM_B
#include <X11/Xlib.h>

#include <signal.h> // NOLINT(modernize-deprecated-headers): POSIX's kill
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct Sample
{
    double milliseconds;
    long rssKiB;
};

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

bool measure(Display* display, const char* program, Sample& sample)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True); // drop stale events
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return false;
    bool mapped = false;
    while (!mapped) {
        XEvent event;
        XNextEvent(display, &event);
        mapped = event.type == MapNotify && !event.xmap.override_redirect;
    }
    sample.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Let the first paint settle before reading the memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sample.rssKiB = residentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM_A PROGRAM_B\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    std::vector<double> time[2], memory[2];
    for (int run = 0; run < runs; ++run) {
        for (int which = 0; which < 2; ++which) {
            Sample s{};
            if (!measure(display, argv[2 + which], s)) {
                std::fprintf(stderr, "cannot start %s\n", argv[2 + which]);
                return 1;
            }
            time[which].push_back(s.milliseconds);
            memory[which].push_back(static_cast<double>(s.rssKiB));
        }
    }
    for (int which = 0; which < 2; ++which)
        std::printf("%-40s map %7.1f ms   rss %7.0f KiB   (median of %d)\n", argv[2 + which],
                    median(time[which]), median(memory[which]), runs);
    std::printf("ratio time %.2f   ratio memory %.2f\n", median(time[0]) / median(time[1]),
                median(memory[0]) / median(memory[1]));
    XCloseDisplay(display);
    return 0;
}
