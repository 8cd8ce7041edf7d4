#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources in a build's compile database, on every core, and
# fails on any warning. Options: [BUILD FOLDER] [PATH REGEX], such as build src/level/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
files=$root/${2:-(src|tools|tests)/}.*\.cpp$

# clang reads neither g++'s precompiled headers nor two of its warning options. Without the precompiled prelude each
# file is also checked for including what it uses. libstdc++ 12 calls its own deprecated get_temporary_buffer, which
# only clang reports; g++ still reports deprecations in the game's own code.
mkdir -p "$build/tidy"
sed -E -e 's/ -Winvalid-pch -include [^ "]*cmake_pch\.hxx//' -e 's/ -Wno-(restrict|maybe-uninitialized)//g' \
    "$build/compile_commands.json" >"$build/tidy/compile_commands.json"

# Only the findings are printed, not each file's command line. A source that passed before with exactly the same input
# is not checked again.
exec python3 "$root/scripts/tidy-cached.py" "$build/tidy" "$files" -extra-arg=-Wno-deprecated-declarations
