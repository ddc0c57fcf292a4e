// Runs the command-line tool as a process and checks streams and statuses.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

struct Result
{
    int status = -1;
    std::string out;
    std::string err;
};

// The tool under a given LC_ALL, with the rest of the environment cleared of
// locale variables so that only this one governs.
Result runCli(const std::vector<std::string>& args, const std::string& locale)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string var(*e);
        if (var.rfind("LC_", 0) != 0 && var.rfind("LANG", 0) != 0)
            env.push_back(var);
    }
    env.push_back("LC_ALL=" + locale);
    std::vector<char*> envp;
    for (auto& v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    std::vector<std::string> argStore{SPULEN_CLI_PATH};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    pid_t pid;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);
    Result r;
    if (rc != 0)
        return r;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&r.out, &r.err};
    int open = 2;
    while (open > 0 && poll(fds, 2, 10000) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buf[65536];
            const ssize_t got = read(fds[i].fd, buf, sizeof buf);
            if (got <= 0) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            } else {
                sinks[i]->append(buf, static_cast<std::size_t>(got));
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

struct CliCase
{
    const char* locale;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
};

class Cli : public testing::TestWithParam<CliCase>
{
};

} // namespace

TEST_P(Cli, StreamsAndStatus)
{
    const CliCase& c = GetParam();
    const Result r = runCli(c.args, c.locale);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    if (c.status == 2)
        EXPECT_EQ(r.err.rfind("Aufruf:\n", 0), 0u) << r.err;
    else
        EXPECT_EQ(r.err, c.err);
}

// de_DE and en_US need no generated system locale: the separator is read
// from the locale name.
INSTANTIATE_TEST_SUITE_P(
    Cases, Cli,
    testing::Values(
        CliCase{"de_DE.UTF-8", {"spule", "16", "35", "70"}, 0, "35,84\n", ""},
        CliCase{"en_US.UTF-8", {"spule", "16", "35", "70"}, 0, "35.84\n", ""},
        CliCase{"C", {"spule", "1", "100", "1"}, 0, "1E-5\n", ""},
        CliCase{"de_DE.UTF-8", {"schwingkreis", "35,84", "5"}, 0, "11889,158\n", ""},
        CliCase{"en_US.UTF-8", {"schwingkreis", "35.84", "5"}, 0, "11889.158\n", ""},
        CliCase{"en_US.UTF-8",
                {"schwingkreis", "35,84", "5"},
                1,
                "",
                "'35,84' ist kein gültiger Gleitkommawert.\n"},
        CliCase{
            "de_DE.UTF-8", {"spule", "16", "0", "70"}, 1, "", "Gleitkommadivision durch Null.\n"},
        CliCase{
            "de_DE.UTF-8", {"spule", "0", "0", "70"}, 1, "", "Ungültige Gleitkommaoperation.\n"},
        CliCase{"de_DE.UTF-8", {"schwingkreis", "1e309", "x"}, 1, "", "Gleitkommaüberlauf.\n"},
        CliCase{
            "de_DE.UTF-8", {"spule", "", "35", "70"}, 1, "", "'' ist kein gültiger Integerwert.\n"},
        CliCase{"de_DE.UTF-8",
                {"spule", " -- ", "35", "70"},
                1,
                "",
                "' -- ' ist kein gültiger Integerwert.\n"},
        CliCase{"de_DE.UTF-8",
                {"spule", "-16", "35", "--"},
                1,
                "",
                "'--' ist kein gültiger Integerwert.\n"},
        CliCase{"de_DE.UTF-8",
                {"spule", "%s%n", "35", "70"},
                1,
                "",
                "'%s%n' ist kein gültiger Integerwert.\n"},
        CliCase{"de_DE.UTF-8", {"schwingkreis", "-1", "1"}, 3, "0\n", "sqrt: DOMAIN error\n"},
        CliCase{"de_DE.UTF-8", {"--version"}, 0, "1.0.0.0\n", ""},
        CliCase{"de_DE.UTF-8", {"schwingkreis", "-1"}, 2, "", ""},
        CliCase{"de_DE.UTF-8", {"spule", "16", "35", "70", "1"}, 2, "", ""},
        CliCase{"de_DE.UTF-8", {"rechne"}, 2, "", ""}, CliCase{"de_DE.UTF-8", {}, 2, "", ""}));

TEST(Cli, UsageGoesToStderrOnMisuseAndStdoutOnHelp)
{
    const Result misuse = runCli({"spule", "16"}, "de_DE.UTF-8");
    const Result help = runCli({"--help"}, "de_DE.UTF-8");
    EXPECT_EQ(misuse.status, 2);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("spulen-schwingkreis-cli spule DURCHMESSER LAENGE WINDUNGEN"),
              std::string::npos);
    EXPECT_EQ(misuse.err, help.out);
    EXPECT_EQ(help.err, "");
}

TEST(Cli, WritesUtf8WhateverTheLocale)
{
    const Result r = runCli({"spule", "\xC3\xA4", "1", "1"}, "C");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "'\xC3\xA4' ist kein g\xC3\xBCltiger Integerwert.\n");
}
