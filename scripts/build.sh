#!/bin/sh
# Configures (once) and builds the tree in ./build. ccache, when present,
# keeps its cache in the user's own folder (outside the checkout).
set -e
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --parallel "$(nproc)"
