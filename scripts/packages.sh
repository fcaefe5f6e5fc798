# Sourced by ./play, ./check and art/make: the Debian 12 packages that they need, and how to get the missing ones.

build_packages=(
  clang-16 libstdc++-12-dev cmake ninja-build mold ccache pkgconf
  libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libopenal-dev libvorbis-dev libcurl4-openssl-dev
  libtinygltf-dev libstb-dev libfreetype-dev libutf8proc-dev fonts-comfortaa libbullet-dev librecast-dev
  libsqlite3-dev nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
)
check_packages=(clang-format-16 clang-tidy-16 libclang-rt-16-dev llvm-16 xvfb xauth xdotool)

install_missing() {
  if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
    echo "This is not Debian 12. If the build fails, install your system's equivalents of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [cmake --build options]
build() {
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >/dev/null
  cmake --build --preset "$@"
}
