# Sourced by the benchmarks that hold the command-line tool against mawk,
# with $root set: the set-up, an optimised build of the tool, and $cli.
"$root/scripts/setup-debian.sh"
command -v mawk >/dev/null || { echo "mawk is missing" >&2; exit 1; }
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPULEN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target spulen-schwingkreis-cli >/dev/null
cli="$build/cli/posix/spulen-schwingkreis-cli"
