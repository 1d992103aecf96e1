# Two pseudo-terminals joined like two serial ports by a null-modem cable:
# what a program writes on one is read on the other. Writes the paths of
# the two slave sides, one a line, to PATH_FILE, then passes bytes both ways
# until it is killed (or after 300 s).
# Usage: null_modem.py PATH_FILE
import os
import select
import sys
import time
import tty

path_file = sys.argv[1]
ends = []
for _ in range(2):
    master, slave = os.openpty()
    # The slave side stays open here too, so that a program closing its end
    # does not hang the line up for the other.
    tty.setraw(slave)
    ends.append((master, slave))
with open(path_file + ".tmp", "w") as f:
    f.write("".join(os.ttyname(slave) + "\n" for _, slave in ends))
os.rename(path_file + ".tmp", path_file)

other = {ends[0][0]: ends[1][0], ends[1][0]: ends[0][0]}
deadline = time.time() + 300
while time.time() < deadline:
    ready, _, _ = select.select(list(other), [], [], 1)
    for master in ready:
        data = os.read(master, 4096)
        while data:
            data = data[os.write(other[master], data):]
