# A full-screen program on a pseudo-terminal of the benchmark's own, sized
# as a terminal emulator would size it, with its output read by the
# benchmark; and pseudo-terminals for receivers, written on the master side
# and opened by name on the other. Shared by latency.py and
# live_receiver.py.
import ctypes
import fcntl
import glob
import os
import select
import signal
import struct
import sys
import termios
import time
import tty

PR_SET_PDEATHSIG = 1


def exit_on_signals():
    """SIGTERM and SIGHUP end the benchmark through its finally blocks, so
    that the programs it started are stopped as on any other error."""
    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, lambda n, _: sys.exit(128 + n))


def open_receiver():
    """A receiver's pseudo-terminal: (master, slave). The slave stays open
    here, so that a program closing and reopening it by name loses nothing
    to the last close."""
    master, slave = os.openpty()
    tty.setraw(slave)
    return master, slave


def start(argv, env, cwd, rows=25, columns=80):
    """Starts argv on a terminal of rows x columns; returns (pid, master)."""
    terminal, terminal_slave = os.openpty()
    fcntl.ioctl(terminal_slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
    parent = os.getpid()
    pid = os.fork()
    if pid == 0:
        try:
            os.setsid()
            fcntl.ioctl(terminal_slave, termios.TIOCSCTTY, 0)
            # Killed with the benchmark however the benchmark ends, even by
            # SIGKILL, which leaves no finally block to run.
            ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
            if os.getppid() != parent:
                os._exit(1)
            for fd in (0, 1, 2):
                os.dup2(terminal_slave, fd)
            os.chdir(cwd)
            os.execvpe(argv[0], argv, env)
        finally:
            os._exit(127)
    os.close(terminal_slave)
    return pid, terminal


def stop(pid):
    """SIGTERM, then SIGKILL if the program has not gone within 2 s."""
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    deadline = time.monotonic() + 2
    while time.monotonic() < deadline:
        if os.waitpid(pid, os.WNOHANG)[0] == pid:
            return
        time.sleep(0.01)
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)


def read_some(fd):
    """What the program has sent; a terminal whose program has gone reads
    as an error, which ends the benchmark."""
    try:
        return os.read(fd, 65536)
    except OSError as error:
        raise SystemExit(f"bench: the program on the terminal has gone ({error})")


def read_until(fd, marker, limit, sink):
    """Reads terminal output until it holds the marker; returns when it came."""
    deadline = time.monotonic() + limit
    while marker not in sink:
        left = deadline - time.monotonic()
        if left <= 0:
            raise SystemExit(f"bench: no {marker!r} on the terminal within {limit} s: {bytes(sink[-300:])!r}")
        ready, _, _ = select.select([fd], [], [], left)
        if ready:
            sink += read_some(fd)
    return time.perf_counter_ns()


def drain(fd, quiet):
    """Reads until the terminal has been silent for `quiet` seconds."""
    got = bytearray()
    while select.select([fd], [], [], quiet)[0]:
        got += read_some(fd)
    return got


def enter_monitor(terminal):
    """From terno's main menu into the monitor on COM1, in navigation mode;
    returns what the terminal showed on the way."""
    screen = bytearray()
    read_until(terminal, b"Monitor GPS", 10, screen)
    drain(terminal, 0.3)
    os.write(terminal, b"\r")
    read_until(terminal, b"COM1", 10, screen)
    drain(terminal, 0.3)
    os.write(terminal, b"\r")
    read_until(terminal, b"To Next Waypoint", 10, screen)
    return screen


def cpu_ns(pid):
    """Time on a processor so far, all threads, in nanoseconds: the first
    field of schedstat, which counts in nanoseconds where stat counts in
    ticks of 10 ms."""
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    if total == 0:
        raise SystemExit(f"bench: no schedstat for process {pid}")
    return total


def p99(figures):
    ordered = sorted(figures)
    return ordered[min(len(ordered) - 1, int(len(ordered) * 0.99))]
