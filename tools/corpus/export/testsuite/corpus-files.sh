#!/bin/sh
# corpus-files.sh RUN_FOLDER EXPECTED_FOLDER: the regular files a case's run
# left in its folder (the link to the program is none) are those of
# EXPECTED_FOLDER, byte for byte, and no others. No EXPECTED_FOLDER: none.
run=$1
expected=$2
listing() { [ -d "$1" ] && (cd "$1" && find . -type f | LC_ALL=C sort); }
left=$(listing "$run")
wanted=$(listing "$expected")
if [ "$left" != "$wanted" ]; then
    printf 'the files left in %s:\n%s\nthe files expected:\n%s\n' "$run" "$left" "$wanted" >&2
    exit 1
fi
listing "$expected" | while IFS= read -r file; do
    cmp -- "$expected/$file" "$run/$file" || exit 1
done
