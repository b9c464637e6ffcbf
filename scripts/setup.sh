# shellcheck shell=bash
# What the scripts share: installing the packages and building. It is sourced,
# and writes to standard error only.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(cmake g++ ninja-build libmlir-22-dev mlir-22-tools llvm-22-dev
  llvm-22-tools)

# install_packages PACKAGE...
# Installs those of the Debian packages that are missing.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "Not a Debian system. You need the equivalents of: $*"
    return
  fi

  local package missing=()
  for package in "$@"; do
    if [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>&1) != installed ]]; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]})) || return 0

  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  echo "Installing missing packages: ${missing[*]}"
  "${apt[@]}" update -q
  "${apt[@]}" install -qy --no-install-recommends "${missing[@]}"
} >&2

# build FOLDER [CMAKE_OPTION...]
# Configures the project in FOLDER and builds it.
build() {
  cmake -S "$root" -B "$1" -G Ninja --log-level=WARNING "${@:2}"
  cmake --build "$1"
} >&2
