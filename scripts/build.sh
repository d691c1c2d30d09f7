#!/bin/sh
# Configures (once) and builds the tree in ./build. ccache, when present,
# keeps its cache in the user's own folder (outside the checkout) and caches
# the compiles that use the precompiled headers too.
set -e
cd "$(dirname "$0")/.."
: "${CCACHE_SLOPPINESS:=pch_defines,time_macros,include_file_mtime,include_file_ctime}"
export CCACHE_SLOPPINESS
if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --parallel "$(nproc)"
