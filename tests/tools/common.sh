# shellcheck shell=bash disable=SC2034
# (tools and failed are read by the tests that source this.)
# What the tools' tests share; each sources it after setting build=$1:
# the checks run on that build alone (whatever CORPUS_BIN or runner the other
# tests use), in a scratch folder removed at the end, with `failed` set when a
# check fails.
unset CORPUS_BIN CORPUS_RUN_UNDER CORPUS_TIME_SCALE CORPUS_SANITIZED CORPUS_INSTRUMENTED
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
tools=$root/tools
failed=0

# A slow test runs when CORPUS_SLOW=1, as the release workflow sets it.
slow_test() {
    if [ "${CORPUS_SLOW:-}" != 1 ]; then
        echo "skipped: a slow test; run it with CORPUS_SLOW=1 (cmake --workflow --preset release does)"
        exit 77
    fi
}
# needs <command> <why>: skipped without the command.
needs() {
    command -v "$1" > /dev/null || { echo "skipped: $2"; exit 77; }
}
scratch_folder() {
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
}
# expect <what> <wanted status> <status>: a failure shows $scratch/log.
expect() {
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: status $3, wanted $2"
        [ -f "$scratch/log" ] && cat "$scratch/log"
        failed=1
    else
        echo "ok: $1"
    fi
}
# has <what> <file> <fixed text>
has() {
    if grep -qF -- "$3" "$2"; then echo "ok: $1"; else echo "FAIL: $1: no '$3' in:"; cat "$2"; failed=1; fi
}
