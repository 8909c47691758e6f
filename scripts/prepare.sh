# Shared by ./run and ./test: installs what is missing and builds. Sourced from the repository's root.

build_packages=(
  g++ cmake ninja-build ccache mold pkg-config ca-certificates
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins libqt6opengl6-dev libgl-dev
  qt6-translations-l10n
  libsndfile1-dev nlohmann-json3-dev libpugixml-dev libzip-dev zlib1g-dev
  libcpp-httplib-dev libboost-dev libjpeg62-turbo-dev libssl-dev libsqlite3-dev libsodium-dev
  libcli11-dev libfontconfig-dev
  libgtest-dev libgmock-dev valgrind
  gcin-voice libsonic-dev fonts-wqy-microhei fonts-lxgw-wenkai
)

step() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

# Installs those of the named Debian packages that are not there yet.
install_packages() {
  local installed missing=() package as_root=()
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    [[ $'\n'$installed$'\n' == *$'\n'"installed $package"$'\n'* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  step "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# Installs the build's packages, the further ones named, and the content's npm packages.
install_everything() {
  local node=()
  command -v npm >/dev/null || node=(nodejs npm)
  install_packages "${build_packages[@]}" "${node[@]}" "$@"
  if ! cmp -s content/package-lock.json content/node_modules/.installed-lock; then
    step "Installing the pictures and readings"
    (cd content && npm ci --no-audit --no-fund --ignore-scripts)
    cp content/package-lock.json content/node_modules/.installed-lock
  fi
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  if [[ ! -f build/$preset/build.ninja ]]; then
    step "Configuring the $preset build (the first build takes some minutes)"
    cmake --preset "$preset" >&2
  fi
  [[ -d build/site ]] || rm -f build/release/content/site.stamp
  ninja -C "build/$preset" -j "$(nproc)" "$@" >&2
}
