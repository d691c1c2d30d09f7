#!/bin/sh
# Installs what is missing, builds and starts Talvo.
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
exec build/src/talvo
