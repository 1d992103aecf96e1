# The include graph keeps the layers: a file includes only its own layer and
# the layers below it, never one above or beside it; of the devices, the
# other layers include only the headers named public below, libcups's
# header only the CUPS printers do, and no device reads the keyboard. No
# program is run.
set -euo pipefail
cd "$(dirname "$0")/../.."

# layer: the layers its files may include, itself first. The devices'
# families (receivers, printers, files) are the devices layer.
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

# What the other layers may include of the devices.
devices_public=" devices/channels.h devices/ports.h devices/device_map.h devices/open_string.h
    devices/target.h devices/unique_fd.h devices/write_all.h devices/files/file_names.h
    devices/files/disk_file.h devices/files/safe_replace.h devices/files/file_version.h
    devices/receivers/field_reader.h devices/receivers/text_bytes.h devices/receivers/socket_address.h
    devices/printers/printout_hold.h devices/nmea_checksum.h devices/letter_case.h "

# The layer a file or an included path is in.
layer_of() {
    case $1 in
        devices/*) echo devices ;;
        *) dirname "$1" ;;
    esac
}

failed=0
checked=0
for layer in "${!allowed[@]}"; do
    files=("$layer"/*.cpp "$layer"/*.h)
    [[ $layer == devices ]] && files+=(devices/*/*.cpp devices/*/*.h)
    for file in "${files[@]}"; do
        [[ -e $file ]] || continue
        checked=$((checked + 1))
        while IFS= read -r included; do
            target=$(layer_of "$included")
            ok=0
            for permitted in ${allowed[$layer]}; do
                [[ $target == "$permitted" ]] && ok=1
            done
            if ((!ok)); then
                echo "FAIL: $file includes $included, outside what $layer may use" >&2
                failed=1
            elif [[ $target == devices && $layer != devices && $devices_public != *" $included "* &&
                $devices_public != *" $included"$'\n'* ]]; then
                echo "FAIL: $file includes $included, which the devices keep to themselves" >&2
                failed=1
            fi
        done < <(sed -n 's/^#include "\([^"]*\/[^"]*\)"$/\1/p' "$file")
        if grep -q '^#include <cups/' "$file" && [[ $file != devices/printers/cups_* ]]; then
            echo "FAIL: $file includes libcups's header outside the CUPS printers" >&2
            failed=1
        fi
    done
done
# The keyboard is the console's: a device that waits asks the console
# through its turn hook, and never reads a key or names one itself.
while IFS= read -r file; do
    echo "FAIL: $file reads or names keys, which only the console and the layers above do" >&2
    failed=1
done < <(grep -lE '\breadKey\b|keys::|"console/terminal/key\.h"' devices/*.cpp devices/*.h \
    devices/*/*.cpp devices/*/*.h || true)
((checked > 100)) || { echo "FAIL: only $checked files were checked" >&2; exit 1; }
((failed == 0)) && echo "PASS: $checked files keep their layers"
exit "$failed"
