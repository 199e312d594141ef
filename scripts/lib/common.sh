# Sourced by every script: where the project is, what it needs, and how it is built.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
program=$root/build/release/bin/Dexaro2

build_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libpango1.0-dev libglib2.0-dev libpng-dev libjpeg-dev libgif-dev librsvg2-dev
    zlib1g-dev libpugixml-dev libcurl4-openssl-dev libcli11-dev
    fonts-roboto-unhinted fonts-dejavu-core
)
xvfb_packages=(xvfb xdotool imagemagick)
test_packages=(clang libclang-rt-dev llvm libgtest-dev libgmock-dev libssl-dev openssl)
bench_packages=(libbenchmark-dev libx11-dev)

say() { printf '%s\n' "$*" >&2; }

fail() {
    say "$*"
    exit 1
}

# Installs those of the named Debian packages that are missing.
install_packages() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian; assuming that the likes of these are installed: $*"
        return
    fi
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...] prints nothing but what goes wrong. In CI a warning is an error.
build() {
    local preset=$1 log=$root/build/$1.log strict=OFF
    shift
    [[ -z ${CI:-} ]] || strict=ON
    mkdir -p "$root/build"
    if ! { cmake -S "$root" --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR=$strict &&
        cmake --build "$root/build/$preset" --target "${@:-all}" -- -k 0; } >"$log" 2>&1; then
        grep -v '^\[[0-9]*/[0-9]*\]' "$log" >&2
        fail "The $preset build failed."
    fi
}

# Gives a new home a copy of the sample contacts.
make_sample_home() {
    if [[ ! -d $1/contacts ]]; then
        mkdir -p "$1"
        cp -r "$root/assets/contacts" "$1/contacts"
    fi
}
