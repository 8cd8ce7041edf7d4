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

# How many compilers and tests run at once: all cores, unless BUILD_JOBS says fewer, as a machine short of memory needs.
job_count() {
    local jobs=${BUILD_JOBS:-}
    if [ -z "$jobs" ]; then
        nproc
    elif [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
        echo "$jobs"
    else
        echo "BUILD_JOBS must be a whole number above 0, not '$jobs'" >&2
        return 1
    fi
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$root/$2 count
    shift 2
    count=$(job_count)
    [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$preset" >/dev/null
    ninja -C "$folder" -j "$count" "$@" >&2
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    local folder=$root/$1 count
    shift
    count=$(job_count)
    ctest --test-dir "$folder" --parallel "$count" --output-on-failure --no-tests=error "$@"
}
