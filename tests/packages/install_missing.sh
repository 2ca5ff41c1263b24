#!/usr/bin/env bash
# What `./play` and `./check` do about missing packages, for root, for a user with sudo and for one without. Run as:
# install_missing.sh PACKAGES_SH. The system's commands are stand-ins that say what they were asked.
set -euo pipefail
packages_sh=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# stand_in NAME BODY: a command on the stand-ins' PATH.
stand_in() {
    printf '#!/bin/bash\n%s\n' "$2" >"$folder/bin/$1"
    chmod +x "$folder/bin/$1"
}

# machine USER SUDO: a PATH of stand-ins where gtest is installed and cmake and fonts-quicksand are not, for the user id
# given, and with a sudo that works, refuses or is missing.
machine() {
    rm -rf "$folder/bin" && mkdir "$folder/bin"
    for tool in head env dirname; do ln -s "$(command -v $tool)" "$folder/bin/$tool"; done
    stand_in dpkg-query '[[ ${@: -1} == libgtest-dev ]] && echo installed || exit 1'
    stand_in id "echo $1"
    stand_in apt-get 'echo "apt-get $* as $(id -u)" >>"$(dirname "$0")/../asked"'
    case $2 in
    # As for a user whom sudo lets run apt-get, and nothing else, without a password.
    works) stand_in sudo '[[ $1 == apt-get || $2 == *FRONTEND* ]] || exit 1; echo "sudo $*" >>"$(dirname "$0")/../asked"' ;;
    refuses) stand_in sudo 'echo "$(id -u) is not in the sudoers file." >&2; exit 1' ;;
    missing) ;;
    esac
    : >"$folder/asked"
}

# run PACKAGES...: sets `said`, `status` and `asked` (what apt-get was asked) for install_missing in a script like
# `./play`.
run() {
    status=0
    said=$(PATH=$folder/bin /bin/bash -c 'set -euo pipefail; source "$0"; install_missing "${@:1}"; echo "went on"' \
        "$packages_sh" "$@" 2>&1) || status=$?
    asked=$(cat "$folder/asked")
}

# Root installs the missing ones itself and goes on; nothing missing asks nothing.
machine 0 missing
run cmake libgtest-dev fonts-quicksand
[[ $status == 0 && $said == *"went on" ]] || fail "root: status $status, said: $said"
[[ $asked == *"install"*" cmake fonts-quicksand as 0" && $asked != *libgtest* ]] || fail "root asked apt-get: $asked"
machine 0 missing
run libgtest-dev
[[ $status == 0 && -z $asked ]] || fail "with nothing missing: status $status, asked: $asked"

# A user with sudo installs them through it.
machine 1000 works
run cmake libgtest-dev fonts-quicksand
[[ $status == 0 && $said == *"went on" ]] || fail "with sudo: status $status, said: $said"
[[ $asked == *"sudo env"*"apt-get install"*" cmake fonts-quicksand" ]] || fail "with sudo, apt-get was asked: $asked"

# Without sudo, or when sudo refuses, it says what root must run, in one line after any of sudo's own, and stops.
for sudo in missing refuses; do
    machine 1000 $sudo
    run cmake libgtest-dev fonts-quicksand
    last=$(tail -n 1 <<<"$said")
    [[ $status != 0 && $said != *"went on"* && -z $asked ]] ||
        fail "sudo $sudo: status $status, apt-get asked: $asked, said: $said"
    [[ $last == *"As root, run: apt-get update && apt-get install --no-install-recommends cmake fonts-quicksand" ]] ||
        fail "sudo $sudo: the last line is: $last"
    [[ $sudo == missing && $said == "$last" || $sudo == refuses && $said == *"not in the sudoers file."$'\n'"$last" ]] ||
        fail "sudo $sudo said: $said"
done
