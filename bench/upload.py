# An upload as a user with a slow reader sees it: all 500 waypoints of a
# library marked on the transfer screen (Ctrl+S), F2, COM1, to a
# pseudo-terminal whose reader takes 480 characters a second, as a device at
# the far end of a 4800-baud line does. Times F2 to "Up Load Completed" on
# the terminal, and counts what the reader has taken once the line has been
# quiet for a while after it: 500 sentences of 34 bytes when nothing is
# lost. Prints "name<TAB>figure<TAB>unit" rows.
# Usage: upload.py TERNO (in TERNO_BENCH_DIR, which holds a GPSWPT.DAT)
import os
import select
import sys
import time

from pty_program import drain, exit_on_signals, open_receiver, read_some, read_until, start, stop

terno = os.path.abspath(sys.argv[1])
# 4800 baud at ten bits a character (start, eight data bits, stop).
READER_CHARACTERS = 480
WAYPOINTS = 500
SENTENCE = 34
# The reader goes on this long after the last byte it found.
QUIET = 3
# Twice the line time of the whole upload.
LIMIT = 2 * WAYPOINTS * SENTENCE / READER_CHARACTERS
UP, ENTER, CTRL_S, F2 = b"\x1bOA", b"\r", b"\x13", b"\x1bOQ"
COMPLETED = b"Up Load Completed"


class Reader:
    """The far end of the line: takes the first character at once, then no
    more than its rate allows from there on."""

    def __init__(self, fd):
        self.fd = fd
        self.taken = 0
        self.first = None
        self.last = time.monotonic()

    def allowance(self):
        if self.first is None:
            return 1
        due = int((time.monotonic() - self.first) * READER_CHARACTERS) + 1
        return max(0, due - self.taken)

    def take(self):
        got = os.read(self.fd, self.allowance())
        if self.first is None:
            self.first = time.monotonic()
        self.taken += len(got)
        self.last = time.monotonic()


def run(terminal, reader, until):
    """Reads the terminal and lets the reader take its share until
    `until(screen)` holds; returns the screen's bytes so far."""
    screen = bytearray()
    while not until(screen):
        watched = [terminal] + ([reader.fd] if reader.allowance() > 0 else [])
        for fd in select.select(watched, [], [], 0.01)[0]:
            if fd == terminal:
                screen += read_some(terminal)
            else:
                reader.take()
    return screen


def main():
    exit_on_signals()
    receiver, receiver_slave = open_receiver()
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8",
               TERNO_COM1=os.ttyname(receiver_slave))
    pid, terminal = start([terno], env, os.environ.get("TERNO_BENCH_DIR", "/tmp"))
    reader = Reader(receiver)
    try:
        screen = bytearray()
        read_until(terminal, b"Monitor GPS", 10, screen)
        os.write(terminal, UP + ENTER)
        read_until(terminal, b"F2 to Up Load", 10, screen)
        os.write(terminal, CTRL_S)
        drain(terminal, 0.3)
        os.write(terminal, F2)
        began = time.monotonic()
        run(terminal, reader, lambda s: b"Choose the com port" in s)
        os.write(terminal, ENTER)
        deadline = began + LIMIT
        if COMPLETED not in run(terminal, reader,
                                lambda s: COMPLETED in s or time.monotonic() > deadline):
            raise SystemExit(f"bench: no {COMPLETED!r} on the terminal within {LIMIT} s")
        completed = time.monotonic() - began
        run(terminal, reader, lambda s: time.monotonic() - reader.last > QUIET)
    finally:
        stop(pid)
        for fd in (terminal, receiver, receiver_slave):
            os.close(fd)
    print(f"upload_bytes_delivered\t{reader.taken}\tbytes of {WAYPOINTS * SENTENCE}")
    print(f"upload_seconds\t{completed:.3f}\ts, F2 to completed")


main()
