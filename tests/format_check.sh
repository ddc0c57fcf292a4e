#!/bin/sh
# Every tracked C++ source as .clang-format lays it out.
#   tests/format_check.sh SOURCE-DIR
# A machine without clang-format or git, or a source archive, which tracks
# nothing, skips the check (status 77) and says why.
set -u
root="$1"
for tool in clang-format git; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "format check skipped: $tool not found"
        exit 77
    fi
done
if ! why=$(git -C "$root" rev-parse --is-inside-work-tree 2>&1); then
    echo "format check skipped: $root is no git checkout ($why)"
    exit 77
fi
cd "$root" || exit 1
clang-format --version
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
