# Sourced by the other scripts, from the top of the project.

# The packages of one part of packages.txt: play, or tests.
listed() {
    awk -v part="[$1]" '/^\[/ { inside = $1 == part; next } inside { sub(/#.*/, ""); if (NF) print $1 }' packages.txt
}

# Installs what this machine lacks of the packages given, through sudo unless this is root.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: see packages.txt for what must be installed." >&2
        return
    fi
    local package missing=()
    for package in "$@"; do
        if [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return
    fi
    local install=(apt-get install --yes --no-install-recommends "${missing[@]}")
    if ((EUID == 0)); then
        echo "Installing ${#missing[@]} packages: ${missing[*]}"
        apt-get update
        DEBIAN_FRONTEND=noninteractive "${install[@]}"
        return
    fi
    if ! command -v sudo >/dev/null; then
        echo "${#missing[@]} packages are missing, and without sudo only root can install them. As root, run:" >&2
        how_to_install "${install[*]}"
        return 1
    fi
    local user
    user=$(id -un)
    echo "Installing ${#missing[@]} packages with sudo, which may ask for your password: $user must be in the sudo group."
    if ! sudo -v; then
        echo "sudo refused, so nothing was installed. Add $user to the sudo group (as root: usermod -aG sudo $user, then log" \
            "in again), or, as root, run:" >&2
        how_to_install "${install[*]}"
        return 1
    fi
    sudo apt-get update
    sudo env DEBIAN_FRONTEND=noninteractive "${install[@]}"
}

# The command to copy, on its own line.
how_to_install() {
    printf '\napt-get update && %s\n\n' "$1" >&2
}

# Builds the given targets, or everything, into build/, with the tests if TESSK_TESTS is ON (the default) and
# without them if it is OFF; an existing build/ is configured again only to add the tests.
build() {
    local tests=${TESSK_TESTS:-ON}
    if [[ ! -f build/build.ninja ]] || { [[ $tests == ON ]] && grep -q '^BUILD_TESTING:BOOL=OFF' build/CMakeCache.txt; }; then
        cmake --preset default -DBUILD_TESTING="$tests"
    fi
    cmake --build --preset default --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}"
}
