# The Debian packages that the project needs, and a function that installs the missing ones. Sourced, not run.

BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libopenal-dev
    libvorbis-dev nlohmann-json3-dev libyaml-cpp-dev libfmt-dev libcli11-dev fonts-quicksand)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev)
CI_PACKAGES=(git clang-format clang-tidy-16 clang-16 libclang-rt-16-dev xvfb xauth xdotool x11-utils openbox dpkg-dev
    file)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This isn't Debian, so nothing is installed. If the build fails, it needs the likes of: $*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing missing packages${as_root:+ with sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
