#!/bin/bash
# Installs the build into a scratch folder and checks that the desktop's icon theme gets the icon at every size it
# looks for first, as a picture of exactly that size.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
icons=$prefix/share/icons/hicolor
[[ -f $icons/scalable/apps/tessk.svg ]] || { echo "FAILED: no scalable icon" >&2; exit 1; }
for size in 16 24 32 48 64 128 256 512; do
    python3 - "$icons/${size}x${size}/apps/tessk.png" "$size" <<'END'
import struct, sys
path, size = sys.argv[1], int(sys.argv[2])
try:
    data = open(path, "rb").read()
except OSError:
    sys.exit(f"FAILED: no icon of {size} pixels")
width, height = struct.unpack(">II", data[16:24])
if data[:8] != b"\x89PNG\r\n\x1a\n" or (width, height) != (size, size):
    sys.exit(f"FAILED: {path} is not a PNG of {size} x {size}")
END
done
