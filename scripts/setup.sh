# Shared by ./play, ./check and CI: installs what is missing and builds. Source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libopenal-dev
    libglm-dev libbullet-dev librecast-dev libfreetype-dev libstb-dev
    fonts-dejavu-core
    fonts-roboto-slab
    nlohmann-json3-dev libyaml-cpp-dev libfmt-dev libcli11-dev
    libprotobuf-dev protobuf-compiler libcurl4-openssl-dev libssl-dev ca-certificates
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
)
# Only for the fuzzers of tools/fuzz (the preset "fuzz"), which need clang and its runtime.
fuzz_packages=(clang-19 libclang-rt-19-dev)

# install_packages PACKAGE...
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$preset" >/dev/null
    ninja -C "$folder" "$@" >&2
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    local folder=$root/$1
    shift
    ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
