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

# What the package manager, npm and CMake say goes here, one log each; only a failure shows it.
logs=build/logs

# quietly LOG COMMAND...: runs the command with its output in the log, which it names on a failure.
quietly() {
  local log=$logs/$1
  shift
  mkdir -p "$logs"
  if ! "$@" >"$log" 2>&1; then
    tail -n 15 "$log" >&2
    printf 'That failed; all it said is in %s\n' "$log" >&2
    return 1
  fi
}

# Installs those of the named Debian packages that are not there yet.
install_packages() {
  local installed missing=() package as_root=()
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    [[ $'\n'$installed$'\n' == *$'\n'"installed $package"$'\n'* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  step "Installing from Debian: ${missing[*]}"
  if ((EUID != 0)); then
    as_root=(sudo)
    # Asks for the password here, where it can be seen, and not in the middle of the log.
    sudo -v
  fi
  quietly apt-update.log "${as_root[@]}" apt-get update
  quietly apt-install.log "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# Installs the build's packages, the further ones named, and the content's npm packages.
install_everything() {
  local node=()
  command -v npm >/dev/null || node=(nodejs npm)
  install_packages "${build_packages[@]}" "${node[@]}" "$@"
  if ! cmp -s content/package-lock.json content/node_modules/.installed-lock; then
    step "Installing the pictures and readings"
    quietly npm.log env -C content npm ci --no-audit --no-fund --ignore-scripts
    cp content/package-lock.json content/node_modules/.installed-lock
  fi
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  if [[ ! -f build/$preset/build.ninja ]]; then
    step "Configuring the $preset build (the first build takes some minutes)"
    quietly "configure-$preset.log" cmake --preset "$preset"
  fi
  [[ -d build/site ]] || rm -f build/release/content/site.stamp
  # On a terminal the progress stays on one line; elsewhere it would be a line for every file.
  local quiet=()
  [[ -t 2 ]] || quiet=(--quiet)
  ninja -C "build/$preset" -j "$(nproc)" "${quiet[@]}" "$@" >&2
}
