#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over our code, or over the files that the
# arguments match (regular expressions, as run-clang-tidy takes them). The release build's compile
# commands are used without GCC's precompiled header, which clang cannot read, so every file is
# checked with only the headers that it includes itself. Clang's remark on an inline namespace
# reopened by its plain name, which the standard allows and the application does, is off.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/prepare.sh
install_packages clang-tidy-16
[[ -f build/release/compile_commands.json ]] || cmake --preset release >&2
database=$(mktemp -d)
trap 'rm -rf "$database"' EXIT
sed -E 's/-include [^ ]*cmake_pch\.hxx//g; s/-Winvalid-pch//g' build/release/compile_commands.json \
  >"$database/compile_commands.json"
(($#)) || set -- "$PWD/(src|content|tools|tests)/"
run-clang-tidy-16 -p "$database" -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
  -extra-arg=-Wno-inline-namespace-reopened-noninline "$@"
