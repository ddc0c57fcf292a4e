#!/usr/bin/env bash
# clang-tidy with the checks of .clang-tidy over every source of a Linux
# build that is the project's own (generated ones left out), from the build's
# compile_commands.json; fails on any finding.
#   scripts/tidy.sh [BUILD-DIR]    (default build/, which must be built)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
if [ ! -f "$build/compile_commands.json" ]; then
    echo "no compile_commands.json in $build: build it first (scripts/build.sh)" >&2
    exit 1
fi
# Each folder of the tree's own sources; the build folders hold only
# generated ones.
sources="^$root/(app|arith|bench|calc|cli|errors|fuzz|numtext|platform|tests|ui|web)/"
run-clang-tidy -p "$build" -quiet -j "$(nproc)" "$sources"
