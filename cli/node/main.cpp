// The command-line tool under Node.js, compiled to WebAssembly. It takes
// from the real process what the Linux tool takes: the arguments' bytes and
// the locale variables; its standard streams are the process's own files.
//
// Node hands a program its arguments already decoded (process.argv), with
// one U+FFFD for a whole malformed sequence, where the Linux tool replaces
// each byte that is not UTF-8. So the bytes come from the kernel's copy of
// the command line where there is one, /proc/self/cmdline, whose last
// arguments are the program's.
#include "cli/Tool.h"
#include "platform/posix/ArgumentText.h"
#include "platform/posix/LocaleSeparator.h"

#include <emscripten.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// clang-format off
EM_JS(int, nodeArgumentCount, (), {
    return process.argv.length - 2;
});

// Copies the bytes of argument `index` (from 0) to `out` when they fit
// `capacity`; gives their number.
EM_JS(int, nodeArgument, (int index, char* out, int capacity), {
    if (!Module.spulenArguments) {
        const count = process.argv.length - 2;
        let raw = null;
        try {
            const words = require('fs').readFileSync('/proc/self/cmdline');
            const parts = [];
            let start = 0;
            for (let i = 0; i < words.length; ++i) {
                if (words[i] === 0) {
                    parts.push(words.subarray(start, i));
                    start = i + 1;
                }
            }
            if (parts.length >= count + 2)
                raw = parts.slice(parts.length - count);
        } catch (e) {
        }
        Module.spulenArguments =
            raw || process.argv.slice(2).map((text) => Buffer.from(text, 'utf8'));
    }
    const bytes = Module.spulenArguments[index];
    if (bytes.length <= capacity)
        HEAPU8.set(bytes, out);
    return bytes.length;
});

// The same for the environment variable `name`: -1 when it is not set.
EM_JS(int, nodeEnvironment, (const char* name, char* out, int capacity), {
    const value = process.env[UTF8ToString(name)];
    if (value === undefined)
        return -1;
    const bytes = Buffer.from(value, 'utf8');
    if (bytes.length <= capacity)
        HEAPU8.set(bytes, out);
    return bytes.length;
});
// A write to a pipe whose reader has gone ends the Linux tool by SIGPIPE,
// silently. Node ignores that signal, and the write fails with EPIPE; the
// tool would say so. So the process ends as a shell sees the Linux tool
// end: no message, status 128 + SIGPIPE.
EM_JS(void, nodeEndOnBrokenPipe, (), {
    const fs = require('fs');
    const writeSync = fs.writeSync;
    fs.writeSync = function() {
        try {
            return writeSync.apply(fs, arguments);
        } catch (e) {
            if (e.code === 'EPIPE')
                process.exit(128 + 13);
            throw e;
        }
    };
});
// clang-format on

template <class Copy> std::optional<std::string> bytesFrom(Copy copy)
{
    std::string bytes(64, '\0');
    int size = copy(bytes.data(), static_cast<int>(bytes.size()));
    if (size < 0)
        return std::nullopt;
    if (static_cast<std::size_t>(size) > bytes.size()) {
        bytes.resize(static_cast<std::size_t>(size));
        copy(bytes.data(), size);
    }
    bytes.resize(static_cast<std::size_t>(size));
    return bytes;
}

std::optional<std::string> environment(const char* name)
{
    return bytesFrom(
        [name](char* out, int capacity) { return nodeEnvironment(name, out, capacity); });
}

const char* valueOrNull(const std::optional<std::string>& value)
{
    return value ? value->c_str() : nullptr;
}

} // namespace

int main()
{
    nodeEndOnBrokenPipe();
    const int count = nodeArgumentCount();
    std::vector<std::string> args;
    args.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        args.push_back(posix::argumentText(
            *bytesFrom([i](char* out, int capacity) { return nodeArgument(i, out, capacity); })));
    const auto all = environment("LC_ALL");
    const auto numeric = environment("LC_NUMERIC");
    const auto lang = environment("LANG");
    const auto separator =
        posix::decimalSeparator(valueOrNull(all), valueOrNull(numeric), valueOrNull(lang));
    return cli::runTool(args, separator, stdin, stdout, stderr);
}
