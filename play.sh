#!/bin/bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
project=$(dirname "$(readlink -f "$0")")
(
    cd "$project"
    source scripts/setup.sh
    install_packages $(listed play)
    TESSK_TESTS=OFF build tessk baked desktop-icons
)
exec "$project/build/tessk" "$@"
