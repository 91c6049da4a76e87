#!/usr/bin/env bash
# Sets up, builds what the program needs (not the tests) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target programs
exec build/bin/Tervox "$@"
