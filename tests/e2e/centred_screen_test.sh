# A terminal larger than 80x25 shows the screen in its middle, the cells
# around it blank in the terminal's own colours; a resize places it anew,
# and back at 80x25 it is the main menu's golden screen again.
source "$(dirname "$0")/lib.sh"

# block_text TOP LEFT: the 25 rows of 80 cells from that row and column, as
# the golden screens keep them.
block_text() {
    local line
    screen | sed -n "$1,$(($1 + 24))p" | while IFS= read -r line; do
        printf '%s\n' "${line:$(($2 - 1)):80}"
    done | sed 's/ *$//'
}

# block_colours TOP LEFT: the same cells' colours in the golden runs.
block_colours() {
    cell_colours | sed -n "$1,$(($1 + 24))p" | cut -d' ' -f"$2-$(($2 + 79))" | colour_runs
}

# outside_colours TOP LEFT WIDTH HEIGHT: the distinct colours of every cell
# of the pane outside the screen placed there (the pane leaves out the
# blanks in default colours that end a row).
outside_colours() {
    cell_colours | awk -v top="$1" -v left="$2" -v width="$3" -v height="$4" '{
        for (i = 1; i <= width; i++)
            if (NR < top || NR > top + 24 || i < left || i > left + 79) print (i <= NF ? $i : "d/d")
    }
    END { for (r = NR + 1; r <= height; r++) for (i = 1; i <= width; i++) print "d/d" }' |
        sort -u | tr '\n' ' ' | sed 's/ $//'
}

# outside_text TOP LEFT: what the pane shows outside the screen placed
# there, blanks left out.
outside_text() {
    local line row=0
    while IFS= read -r line; do
        ((++row))
        if ((row >= $1 && row < $1 + 25)); then
            line="${line:0:$2-1}${line:$2+79}"
        fi
        printf '%s' "${line// /}"
    done < <(screen)
}

# expect_centred WIDTH HEIGHT TOP LEFT: the main menu's golden screen at
# that place of a pane of that size, nothing around it.
expect_centred() {
    local i
    for ((i = 0; i < 50; i++)); do
        [[ "$(tm display -p -t e2e '#{pane_width}x#{pane_height}')" == "$1x$2" &&
            "$(block_text "$3" "$4")" == "$(<"$GOLDEN/main_menu.txt")" ]] && break
        sleep 0.1
    done
    diff -u "$GOLDEN/main_menu.txt" <(block_text "$3" "$4") >&2 ||
        fail "at $1x$2 the menu is not at row $3 column $4"
    diff -u "$GOLDEN/main_menu.colours" <(block_colours "$3" "$4") >&2 ||
        fail "at $1x$2 the menu's colours differ"
    [[ "$(outside_colours "$3" "$4" "$1" "$2")" == "d/d" ]] ||
        fail "at $1x$2 the cells around the menu are not blank: $(outside_colours "$3" "$4" "$1" "$2")"
    [[ "$(outside_text "$3" "$4")" == "" ]] || fail "at $1x$2 there is text around the menu"
}

start_terno 120 40
wait_for_at 16 55 " Monitor GPS "
expect_centred 120 40 8 21

# The highlight moves where the screen is.
send Down
wait_until eval '[[ "$(colours_at 18 50 23)" == "$BLACK_ON_GREY" ]]'
send Up
wait_until eval '[[ "$(colours_at 16 55 13)" == "$BLACK_ON_GREY" ]]'

# Odd sizes round down; each resize places the screen anew.
resize 101 30
expect_centred 101 30 3 11
resize 81 26
expect_centred 81 26 1 1
resize 80 25
expect_golden main_menu

send Escape
wait_for "exit status 0"
echo "PASS"
