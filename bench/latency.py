# Latency and terminal traffic of the monitor on a terminal of our own: terno
# runs on one pseudo-terminal, a receiver on another sends GLL sentences one
# at a time, and each one's latency runs from the write of its last byte to
# the terminal output that shows its position. Also counts the terminal
# bytes sent per displayed sentence. Prints "name<TAB>figure<TAB>unit" rows.
# Usage: latency.py TERNO [SENTENCES]
import fcntl
import functools
import os
import select
import statistics
import struct
import sys
import termios
import time
import tty

terno = os.path.abspath(sys.argv[1])
count = int(sys.argv[2]) if len(sys.argv) > 2 else 250
# The monitor reopens its port after 300 header reads; below that no
# sentence is lost to a reopen.
assert count < 300

# Two positions whose minutes differ in every character, so that the
# terminal is sent the whole minutes text each time.
POSITIONS = [("4916.45", "12311.12", "16.45"), ("5827.36", "13422.23", "27.36")]


def sentence(lat, lon):
    body = f"GPGLL,{lat},N,{lon},W"
    checksum = functools.reduce(lambda a, c: a ^ ord(c), body, 0)
    return f"${body}*{checksum:02X}\r\n".encode()


def read_until(fd, marker, limit, sink):
    """Reads terminal output until it holds the marker; returns when it came."""
    deadline = time.monotonic() + limit
    while marker not in sink:
        left = deadline - time.monotonic()
        if left <= 0:
            raise SystemExit(f"latency: no {marker!r} on the terminal within {limit} s: {bytes(sink[-300:])!r}")
        ready, _, _ = select.select([fd], [], [], left)
        if ready:
            sink += os.read(fd, 65536)
    return time.perf_counter_ns()


def drain(fd, quiet):
    """Reads until the terminal has been silent for `quiet` seconds."""
    got = bytearray()
    while select.select([fd], [], [], quiet)[0]:
        got += os.read(fd, 65536)
    return got


receiver, receiver_slave = os.openpty()
tty.setraw(receiver_slave)
terminal, terminal_slave = os.openpty()
fcntl.ioctl(terminal_slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))

pid = os.fork()
if pid == 0:
    os.setsid()
    fcntl.ioctl(terminal_slave, termios.TIOCSCTTY, 0)
    for fd in (0, 1, 2):
        os.dup2(terminal_slave, fd)
    os.chdir(os.environ.get("TERNO_BENCH_DIR", "/tmp"))
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8",
               TERNO_COM1=os.ttyname(receiver_slave))
    os.execve(terno, [terno], env)

screen = bytearray()
try:
    read_until(terminal, b"Monitor GPS", 10, screen)
    drain(terminal, 0.3)
    os.write(terminal, b"\r")
    read_until(terminal, b"COM1", 10, screen)
    drain(terminal, 0.3)
    os.write(terminal, b"\r")
    read_until(terminal, b"To Next Waypoint", 10, screen)
    drain(terminal, 0.5)

    latencies = []
    traffic = 0
    for i in range(count + 1):
        lat, lon, marker = POSITIONS[i % 2]
        data = sentence(lat, lon)
        # One write, as a receiver's UART burst: the clock starts as the
        # sentence's last byte goes in.
        shown = bytearray()
        start = time.perf_counter_ns()
        os.write(receiver, data)
        end = read_until(terminal, marker.encode(), 5, shown)
        # Whatever follows belongs to the same pass.
        shown += drain(terminal, 0.02)
        # The first sentence also blanks the areas a fresh screen shows.
        if i > 0:
            latencies.append((end - start) / 1e6)
            traffic += len(shown)
finally:
    os.kill(pid, 15)
    os.waitpid(pid, 0)

latencies.sort()
p99 = latencies[min(len(latencies) - 1, int(len(latencies) * 0.99))]
print(f"latency_median\t{statistics.median(latencies):.2f}\tms")
print(f"latency_p99\t{p99:.2f}\tms")
print(f"terminal_bytes\t{traffic / len(latencies):.0f}\tbytes/sentence")
