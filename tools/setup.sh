# shellcheck shell=bash
# Shared by ./play, ./check and the music's script, which source it from the project's root.

# install_missing GROUP...: installs what those groups of packages.txt list and the system lacks.
install_missing() {
    local group package wanted=() missing=()
    for group in "$@"; do
        mapfile -t -O "${#wanted[@]}" wanted < <(sed -n "/^\[$group\]/,/^$/{/^[a-z]/p}" packages.txt)
    done
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. If the build fails, install your system's equivalents of: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        # Node.js is often installed from elsewhere, and then Debian's npm would clash with it.
        if [[ $package == npm ]] && command -v npm >/dev/null; then continue; fi
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1"
}
