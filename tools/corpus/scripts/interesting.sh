#!/usr/bin/env bash
# Interestingness test for C-Vise, in a reduction folder: holds (exit 0)
# when the candidate source
#  - compiles with the good and with the bad command,
#  - built by the good command with -fsanitize=address,undefined, runs the
#    case without a sanitizer report and gives what the good build gives (so
#    the reduction cannot wander into undefined behaviour),
#  - and the good and bad builds still differ on the case (stdout, stderr,
#    status or the files left).
#   cvise ./interesting.sh PROGRAM.cpp      (in the reduction folder)
# or ./interesting.sh [SOURCE] to check a candidate by hand; why a candidate
# is not interesting goes to standard error. The folder holds the two
# compile commands (good, bad: NUL-separated words), the source's name
# (source) and the case (case/: its argv, stdin, files/ and varies, as a
# repro folder has them).
set -u
here=$(dirname "$(realpath "$0")")
case_dir=$here/case
source_file=$(realpath "${1:-$(cat "$here/source")}")
mapfile -d '' -t good < "$here/good"
mapfile -d '' -t bad < "$here/bad"
mapfile -d '' -t argv < "$case_dir/argv"
argv0=${argv[0]}
args=("${argv[@]:1}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
no() { echo "not interesting: $*" >&2; exit 1; }
"${good[@]}" "$source_file" -o "$work/good" > "$work/good.log" 2>&1 &
good_job=$!
"${bad[@]}" "$source_file" -o "$work/bad" > "$work/bad.log" 2>&1 &
bad_job=$!
"${good[@]}" -Werror=return-type -Werror=uninitialized -fsanitize=address,undefined -fno-sanitize-recover=all \
    "$source_file" -o "$work/sanitized" > "$work/sanitized.log" 2>&1
sanitized_built=$?
wait "$good_job" || no "the good command does not compile it"
wait "$bad_job" || no "the bad command does not compile it"
[ "$sanitized_built" -eq 0 ] || no "the sanitized build does not compile (or warns of a missing return or an uninitialized value)"
# Runs build $1 on the case in a scratch folder of its own: $work/$1.run holds
# the files left, $work/$1.{stdout,stderr,status} the rest.
run() {
    mkdir "$work/$1.run"
    cp -a "$case_dir/files/." "$work/$1.run/"
    # shellcheck disable=SC2016  # the inner bash expands them: it starts the program as its invocation name
    (cd "$work/$1.run" && ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:exitcode=86 UBSAN_OPTIONS=halt_on_error=1:exitcode=86 \
        timeout -s KILL 10 bash -c 'exec -a "$0" "$@"' "$argv0" "$work/$1" "${args[@]}" \
        < "$case_dir/stdin" > "$work/$1.stdout" 2> "$work/$1.stderr")
    echo $? > "$work/$1.status"
}
run sanitized
run good
run bad
if grep -q -e "runtime error:" -e "ERROR: AddressSanitizer" -e "ERROR: LeakSanitizer" "$work/sanitized.stderr"; then
    no "the sanitized build reports undefined behaviour"
fi
[ "$(cat "$work/sanitized.status")" != 86 ] || no "the sanitized build reports an error"
[ "$(cat "$work/good.status")" != 137 ] || no "the good build does not finish in 10 s"
# The parts of the output that vary from run to run (a clock's reading, an
# address), as the program's tests declare them, compared as "<varies>".
if [ -s "$case_dir/varies" ]; then
    for f in "$work"/*.stdout "$work"/*.stderr; do
        python3 "$case_dir/mask.py" "$case_dir/varies" "$f"
    done
fi
same() { cmp -s "$work/$1.stdout" "$work/$2.stdout" && cmp -s "$work/$1.stderr" "$work/$2.stderr" &&
         cmp -s "$work/$1.status" "$work/$2.status" && diff -r -q "$work/$1.run" "$work/$2.run" > /dev/null; }
same good sanitized || no "the sanitized build does not do what the good build does"
same good bad && no "the good and bad builds agree"
exit 0
