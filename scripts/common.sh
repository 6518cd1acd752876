# Shared by the scripts in this folder. Sourcing it enters the top of the checkout.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs whichever are missing of the Debian packages that the build needs and those given.
install_packages() {
    local package missing=() as_root=()
    for package in g++ cmake ninja-build llvm libfltk1.3-dev libx11-dev fonts-dejavu-core "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing Debian packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds the given preset, in build/PRESET.
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build "build/$1"
}
