# Writes the golden screens in expected/ anew from the programs in BUILD, by
# running every test that compares one with TERNO_UPDATE_GOLDEN=1, then the
# README's monitor screens from them. Review the difference before a commit.
# Usage: bash tests/e2e/update_golden.sh <build dir>
set -euo pipefail

BUILD=${1:?usage: $0 <build dir>}
HERE=$(cd "$(dirname "$0")" && pwd)
mapfile -t tests < <(grep -l '^ *expect_golden ' "$HERE"/*_test.sh)
for test in "${tests[@]}"; do
    TERNO_UPDATE_GOLDEN=1 bash "$test" "$BUILD"
done
"$HERE/../../scripts/readme-screens"
