# The README's monitor screens are the golden screens of the monitor's test
# (scripts/readme-screens writes them there).
set -euo pipefail
"$(dirname "$0")/../../scripts/readme-screens" --check
echo "PASS"
