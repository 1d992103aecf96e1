# The include graph keeps the layers: a file includes only its own layer and
# the layers below it, never one above or beside it. No program is run.
set -euo pipefail
cd "$(dirname "$0")/../.."

# layer: the layers its files may include, itself first.
declare -A allowed=(
    [console/flow]="console/flow"
    [console/terminal]="console/terminal console/flow"
    [console]="console console/terminal console/flow"
    [devices]="devices console console/terminal console/flow"
    [library]="library devices console console/terminal console/flow"
    [monitor]="monitor library devices console console/terminal console/flow"
    [transfer]="transfer library devices console console/terminal console/flow"
    [shell]="shell monitor transfer library devices console console/terminal console/flow"
    [create_utility]="create_utility library devices console console/terminal console/flow"
    [exchange]="exchange library devices console console/terminal console/flow"
    [tools/sim]="tools/sim devices console console/terminal console/flow"
)

failed=0
checked=0
for layer in "${!allowed[@]}"; do
    for file in "$layer"/*.cpp "$layer"/*.h; do
        [[ -e $file ]] || continue
        checked=$((checked + 1))
        while IFS= read -r included; do
            target=$(dirname "$included")
            ok=0
            for permitted in ${allowed[$layer]}; do
                [[ $target == "$permitted" ]] && ok=1
            done
            if ((!ok)); then
                echo "FAIL: $file includes $included, outside what $layer may use" >&2
                failed=1
            fi
        done < <(sed -n 's/^#include "\([^"]*\/[^"]*\)"$/\1/p' "$file")
    done
done
((checked > 100)) || { echo "FAIL: only $checked files were checked" >&2; exit 1; }
((failed == 0)) && echo "PASS: $checked files keep their layers"
exit "$failed"
