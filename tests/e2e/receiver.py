# A receiver on a pseudo-terminal for the end-to-end tests. It writes the
# path of its slave side to PATH_FILE, then every PERIOD seconds sends the
# bytes of SENTENCES (read afresh each time, so a test can change what is
# sent), and appends everything it is sent to RECEIVED. With a PERIOD of 0
# it sends each file put at SENTENCES once, and removes it: a test then
# knows what the program was sent, and when.
# Usage: receiver.py PATH_FILE SENTENCES PERIOD RECEIVED
import os
import select
import sys
import time
import tty

path_file, sentences, period, received = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4]
master, slave = os.openpty()
# The slave side stays open here, so what is sent waits while the port is closed.
tty.setraw(slave)
with open(path_file + ".tmp", "w") as f:
    f.write(os.ttyname(slave))
os.rename(path_file + ".tmp", path_file)

deadline = time.time() + 300
while time.time() < deadline:
    try:
        with open(sentences, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        data = b""
    if data:
        while data:
            data = data[os.write(master, data):]
        if period == 0:
            os.remove(sentences)
    turn_end = time.time() + (period or 0.05)
    while (left := turn_end - time.time()) > 0:
        ready, _, _ = select.select([master], [], [], left)
        if ready:
            with open(received, "ab") as f:
                f.write(os.read(master, 4096))
