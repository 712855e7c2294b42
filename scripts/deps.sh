# Packages the build needs on a Debian machine; sourced by the other scripts.
UI_PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev libpng-dev zlib1g-dev libicu-dev)
# What the libFuzzer builds need besides (scripts/fuzz.sh): clang and its fuzzer runtime.
UI_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

# ensure_packages <package>...: installs the missing ones (as root), or says how.
ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "missing packages; run as root:" >&2
    echo "  apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

ensure_deps() { ensure_packages "${UI_PACKAGES[@]}"; }
ensure_fuzz_deps() { ensure_packages "${UI_PACKAGES[@]}" "${UI_FUZZ_PACKAGES[@]}"; }
