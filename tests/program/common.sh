# What the tests of the real program share. Each is run as: SCRIPT PROGRAM. Sourced, not run.
set -euo pipefail

program=$1
folder=$(mktemp -d)
started=()

# Ends what was put in `started`, the latest first.
clean_up() {
    for ((i = ${#started[@]} - 1; i >= 0; --i)); do
        kill "${started[i]}" 2>/dev/null && wait "${started[i]}" || true
    done
    rm -rf "$folder"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# await WHAT COMMAND...: tries the command until it succeeds. The patience is for a crowded machine.
await() {
    local deadline=$((SECONDS + 120))
    until "${@:2}" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.1
    done
}

# Starts the game as `game`, with its log in $folder/log, and waits until the title page takes keys.
launch() {
    : >"$folder/log"
    "$program" --data-dir "$folder/data" >"$folder/log" 2>&1 &
    game=$!
    started+=("$game")
    await "the title page" grep -q "API A" "$folder/log"
}
