# The Debian packages that the project needs, and a function that installs the missing ones. Sourced, not run.

BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libopenal-dev zlib1g-dev
    libvorbis-dev nlohmann-json3-dev libyaml-cpp-dev libfmt-dev libcli11-dev fonts-quicksand)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev)
# What the .deb is made with: its dependencies are read off the libraries the game loads, and its manual page off --help.
DEB_PACKAGES=(dpkg-dev file help2man)
# python3 lays a socket where the lock once was, in the test of the data folder.
CI_PACKAGES=(git clang-format clang-tidy-16 clang-16 libclang-rt-16-dev xvfb xauth xdotool x11-utils openbox appstream
    python3)

# Installs those of the packages that aren't, as root or with sudo. Where sudo is missing or refuses, it says in one line
# what root must run, and stops the script.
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
    local for_root="As root, run: apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    if (($(id -u) != 0)); then
        command -v sudo >/dev/null || { echo "Some packages are missing, and there is no sudo. $for_root" >&2 && exit 1; }
        as_root=(sudo)
    fi
    echo "Installing missing packages${as_root:+ with sudo}: ${missing[*]}"
    # sudo says why when it refuses. Asking it beforehand would refuse a user whom it lets run apt-get alone.
    if ! "${as_root[@]}" apt-get update -qq ||
        ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    then
        ((${#as_root[@]})) && echo "The packages could not be installed with sudo. $for_root" >&2
        exit 1
    fi
}
