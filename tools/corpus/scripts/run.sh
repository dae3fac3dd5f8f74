#!/usr/bin/env bash
# Reruns the case of this repro folder in a fresh scratch folder and compares
# every byte with what it expects:
#   run.sh [BIN_DIR]    (default: the folder named in ./bin, where the case was taken from)
# The folder holds the program's name (program), its argument vector with
# the invocation name first (argv, NUL-separated bytes), standard input
# (stdin), the input files and folders (files/), what it expects
# (expected/stdout, stderr, status and files/) and, for a program whose
# output varies from run to run, the patterns of the parts that vary
# (varies), compared as "<varies>". Under CORPUS_RUN_UNDER (qemu-user,
# valgrind) the program runs under it. Prints a diff and exits 0 when every
# byte matches, 1 when not.
set -u
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$(cat "$here/bin")}" && pwd) || exit 2
program=$(cat "$here/program")
mapfile -d '' -t argv < "$here/argv"
argv0=${argv[0]}
args=("${argv[@]:1}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/run" "$scratch/got"
cp -a "$here/files/." "$scratch/run/"
cd "$scratch/run" || exit 2
read -r -a runner <<< "${CORPUS_RUN_UNDER:-}"
if [ ${#runner[@]} -eq 0 ]; then
    # shellcheck disable=SC2016  # the inner bash expands them: it starts the program as its invocation name
    timeout -s KILL 60 bash -c 'exec -a "$0" "$@"' "$argv0" "$bin/$program" "${args[@]}" \
        < "$here/stdin" > "$scratch/got/stdout" 2> "$scratch/got/stderr"
elif [[ "$(basename "${runner[0]}")" == qemu-* ]]; then
    timeout -s KILL 600 "${runner[@]}" -0 "$argv0" "$bin/$program" "${args[@]}" \
        < "$here/stdin" > "$scratch/got/stdout" 2> "$scratch/got/stderr"
else
    timeout -s KILL 600 "${runner[@]}" "$bin/$program" "${args[@]}" \
        < "$here/stdin" > "$scratch/got/stdout" 2> "$scratch/got/stderr"
fi
status=$?
echo "$status" > "$scratch/got/status"
if [ -s "$here/varies" ]; then
    for part in stdout stderr; do
        python3 "$here/mask.py" "$here/varies" "$scratch/got/$part"
    done
fi
same=0
for part in stdout stderr status; do
    if ! cmp -s "$here/expected/$part" "$scratch/got/$part"; then
        echo "$part differs:"
        diff -u --text --label "expected $part" --label "got $part" "$here/expected/$part" "$scratch/got/$part"
        same=1
    fi
done
expected_files=$(cd "$here/expected/files" && find . -type f | sort)
got_files=$(find . -type f | sort)
if [ "$expected_files" != "$got_files" ]; then
    echo "the files left differ:"
    diff -u --label expected --label got <(echo "$expected_files") <(echo "$got_files")
    same=1
fi
while read -r f; do
    if [ -z "$f" ] || [ ! -f "$f" ]; then continue; fi
    if ! cmp -s "$here/expected/files/$f" "$f"; then
        echo "file ${f#./} differs:"
        diff -u --text --label "expected ${f#./}" --label "got ${f#./}" "$here/expected/files/$f" "$f"
        same=1
    fi
done <<< "$expected_files"
[ $same -eq 0 ] && echo "every byte matches"
exit $same
