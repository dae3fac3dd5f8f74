#!/usr/bin/env bash
# The tools' code as the project keeps it: flake8 and black (settings in
# .flake8 and pyproject.toml) on the Python, shellcheck on the shell
# scripts. Skipped (77) where one of them is not installed.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
for tool in flake8 black shellcheck; do
    command -v "$tool" > /dev/null || { echo "no $tool: skipped"; exit 77; }
done
status=0
flake8 tools tests/tools || status=1
black --quiet --check tools tests/tools || { echo "black would reformat the files above"; status=1; }
# The shell scripts: by name, and the stand-in compilers and CI's script by their first line.
mapfile -t scripts < <(find tools tests -name '*.sh'; grep -l '^#!.*\(ba\)\?sh$' tests/tools/miscompiling_* .ci/run)
shellcheck -x -P SCRIPTDIR -S warning "${scripts[@]}" || status=1
exit $status
