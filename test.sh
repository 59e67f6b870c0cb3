#!/bin/bash
# Installs what is missing, builds everything and runs every test. Arguments go to ctest: -R Forge picks some.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/setup.sh
install_packages $(listed play) $(listed tests)
build
ctest --preset default --parallel "$(nproc)" "$@"
