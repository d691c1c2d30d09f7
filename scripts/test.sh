#!/bin/sh
# Installs what is missing, builds and runs every test: the offscreen ones
# and those that run on an X server of their own, side by side.
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
