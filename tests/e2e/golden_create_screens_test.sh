# terno-create's screens, whole, in their colours: the creation screen in an
# empty directory and its editor on the library Enter makes.
source "$(dirname "$0")/lib.sh"

start_pane "sh -c '\"$CREATE\"; echo \"exit status \$?\"; exec sleep 600'"
wait_for_at 4 29 "CREATE LIBRARY UTILITY"
expect_golden create_utility

send Enter
wait_for_at 5 31 "Edit Waypoint Library"
expect_golden create_editor

exit_program
echo "PASS"
