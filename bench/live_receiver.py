# CPU of the monitor on a live receiver, beside gpsmon on the same stream: a
# recorded log (lines starting with '#' skipped, looped if short) paced at
# 4800 baud, 480 characters a second, each line written to a pseudo-terminal
# at the moment its last character would arrive. terno has it on COM1 and
# gpsmon (gpsd-clients, reading the device itself) on a pseudo-terminal of
# its own, written at the same moments; each program runs on a terminal of
# its own at 80x25 whose output is read all along. After a 2 s start, terno
# is measured for SECONDS in navigation mode, then 1 s after F10 for SECONDS
# in GPS mode; gpsmon over the same stretches. CPU is the time on a
# processor from /proc/PID/task/*/schedstat, in nanoseconds rather than the
# 10 ms ticks of stat. Without gpsmon only terno's rows are printed, with a
# note on stderr. Prints "name<TAB>figure<TAB>unit" rows.
# Usage: live_receiver.py TERNO LOG [SECONDS]
import itertools
import os
import select
import shutil
import sys
import time

from pty_program import cpu_ns, enter_monitor, exit_on_signals, open_receiver, read_some, start, stop

terno = os.path.abspath(sys.argv[1])
log = sys.argv[2]
seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 60
# 4800 baud at ten bits a character (start, eight data bits, stop).
BAUD_CHARACTERS = 480
WARM_UP = 2
AFTER_F10 = 1
F10 = b"\x1b[21~"

with open(log, "rb") as f:
    lines = [line.rstrip(b"\r\n") + b"\r\n" for line in f if not line.startswith(b"#")]


def first_latitude():
    """The log's first latitude as the monitor shows it: degrees, then the
    minutes to a tenth."""
    for line in lines:
        fields = line.decode("ascii", "replace").split(",")
        at = {"GGA": 2, "GLL": 1, "RMC": 3}.get(fields[0][3:6])
        if at and len(fields) > at and len(fields[at]) >= 6:
            return f"{fields[at][:2]}\u00b0{fields[at][2:6]}".encode()
    raise SystemExit(f"live_receiver: no position in {log}")


POSITION = first_latitude()


def paced(begin):
    """(due, line) for ever: each line due when its last character is in."""
    sent = 0
    for line in itertools.cycle(lines):
        sent += len(line)
        yield begin + sent / BAUD_CHARACTERS, line


class Feed:
    """Writes the paced lines to every receiver and reads every terminal and
    receiver meanwhile, so that no program ever blocks on its output."""

    def __init__(self, receivers, readers, begin):
        self.receivers = receivers
        self.readers = readers
        self.lines = paced(begin)
        self.next = next(self.lines)
        self.taken = {fd: bytearray() for fd in readers}

    def run_until(self, until):
        while True:
            due = min(self.next[0], until)
            while (left := due - time.monotonic()) > 0:
                for fd in select.select(self.readers, [], [], left)[0]:
                    self.taken[fd] += read_some(fd)
                    del self.taken[fd][:-65536]
            if due == until:
                return
            for fd in self.receivers:
                os.write(fd, self.next[1])
            self.next = next(self.lines)


exit_on_signals()
gpsmon = shutil.which("gpsmon")
if not gpsmon:
    print("live_receiver: no gpsmon (Debian's gpsd-clients): its rows are left out", file=sys.stderr)
cwd = os.environ.get("TERNO_BENCH_DIR", "/tmp")
term = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
started = []
opened = []
try:
    terno_receiver, terno_receiver_slave = open_receiver()
    opened += [terno_receiver, terno_receiver_slave]
    terno_pid, terno_terminal = start([terno], dict(term, TERNO_COM1=os.ttyname(terno_receiver_slave)), cwd)
    started.append(terno_pid)
    opened.append(terno_terminal)
    screen = enter_monitor(terno_terminal)
    if b"PDOP" in screen:
        raise SystemExit("live_receiver: terno's monitor is not in navigation mode")
    receivers, readers, pids = [terno_receiver], [terno_terminal, terno_receiver], [terno_pid]

    if gpsmon:
        gpsmon_receiver, gpsmon_receiver_slave = open_receiver()
        opened += [gpsmon_receiver, gpsmon_receiver_slave]
        gpsmon_pid, gpsmon_terminal = start([gpsmon, os.ttyname(gpsmon_receiver_slave)], term, cwd)
        started.append(gpsmon_pid)
        opened.append(gpsmon_terminal)
        receivers.append(gpsmon_receiver)
        # gpsmon writes its probes to the device: read as well.
        readers += [gpsmon_terminal, gpsmon_receiver]
        pids.append(gpsmon_pid)

    begin = time.monotonic() + 0.5
    feed = Feed(receivers, readers, begin)
    # Both programs settle on their screens before the stream starts and
    # over its first lines.
    feed.run_until(begin + WARM_UP)
    navigation_start = [cpu_ns(pid) for pid in pids]
    feed.run_until(begin + WARM_UP + seconds)
    navigation_end = [cpu_ns(pid) for pid in pids]
    feed.taken[terno_terminal].clear()
    os.write(terno_terminal, F10)
    feed.run_until(begin + WARM_UP + seconds + AFTER_F10)
    # The GPS mode screen, drawn within the second.
    if b"PDOP" not in feed.taken[terno_terminal]:
        raise SystemExit("live_receiver: terno did not switch to GPS mode")
    gps_start = [cpu_ns(pid) for pid in pids]
    feed.run_until(begin + WARM_UP + 2 * seconds + AFTER_F10)
    gps_end = [cpu_ns(pid) for pid in pids]
    # Both showed the stream: the log's position, and its sentences.
    if POSITION not in feed.taken[terno_terminal]:
        raise SystemExit(f"live_receiver: terno showed no {POSITION!r}")
    if gpsmon and b"GSV" not in feed.taken[gpsmon_terminal]:
        raise SystemExit("live_receiver: gpsmon showed none of the stream")
finally:
    for pid in started:
        stop(pid)
    for fd in opened:
        os.close(fd)


def percent(start_ns, end_ns):
    return 100 * (end_ns - start_ns) / 1e9 / seconds


navigation = [percent(a, b) for a, b in zip(navigation_start, navigation_end)]
gps = [percent(a, b) for a, b in zip(gps_start, gps_end)]
whole = [(n + g) / 2 for n, g in zip(navigation, gps)]
print(f"live_receiver_cpu\t{whole[0]:.3f}\t% of one core")
print(f"live_receiver_cpu_navigation\t{navigation[0]:.3f}\t% of one core")
print(f"live_receiver_cpu_gps\t{gps[0]:.3f}\t% of one core")
if gpsmon:
    print(f"live_receiver_cpu_gpsmon\t{whole[1]:.3f}\t% of one core")
    print(f"live_receiver_ratio\t{whole[0] / whole[1]:.2f}\tterno/gpsmon")
