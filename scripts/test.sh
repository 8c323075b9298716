#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless: first the
# ordinary build, then the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer (skipped with --no-sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
presets=(default sanitize)
[ "${1:-}" = "--no-sanitize" ] && presets=(default)
for preset in "${presets[@]}"; do
    echo "== $preset build"
    cmake --preset "$preset" -DBUILD_TESTING=ON >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
