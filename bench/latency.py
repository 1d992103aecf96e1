# Latency and terminal traffic of the monitor on a terminal of our own: terno
# runs on one pseudo-terminal, a receiver on another sends GLL sentences, and
# a sentence's latency runs from the write of its last byte to the terminal
# output that shows its position. Three cases, each in ternos of its own:
# - single: SENTENCES sentences one at a time; also counts the terminal
#   bytes sent per displayed sentence;
# - burst: ten sentences in one write, as a receiver's second of output
#   comes in at once after a stall; the time runs to the display of the
#   last one, whose position is the only new one in the burst;
# - after F10: F10 on the terminal and, under a millisecond later, one
#   sentence, whose display the mode switch's full redraw must not hold up.
# Each write waits for the terminal to go quiet. Prints
# "name<TAB>figure<TAB>unit" rows.
# Usage: latency.py TERNO [SENTENCES]
import contextlib
import functools
import os
import statistics
import sys
import time

from pty_program import drain, enter_monitor, exit_on_signals, open_receiver, p99, read_until, start, stop

terno = os.path.abspath(sys.argv[1])
count = int(sys.argv[2]) if len(sys.argv) > 2 else 250
# The monitor reopens its port after 300 header reads, which throws away
# what the port holds; each terno is kept below that.
assert count < 300
BURST = 10
BURSTS = 100
# A warm-up burst and 25 timed ones, 260 sentences, stay below 300.
BURSTS_PER_TERNO = 25
# A monitor that makes each sentence of a burst wait would hold the bench
# for minutes: past this many seconds the bursts stop, at no fewer than
# MIN_BURSTS.
BURST_BUDGET = 30
MIN_BURSTS = 10
F10_CASES = 50
F10 = b"\x1b[21~"

# Positions whose latitude minutes, the marker looked for on the terminal,
# differ from one another in every digit, so that the terminal is sent the
# whole minutes text whichever of them it showed before.
POSITIONS = [
    ("4916.45", "12311.12", "16.45"),
    ("5827.36", "13422.23", "27.36"),
    ("3738.27", "14533.34", "38.27"),
]


def sentence(lat, lon):
    body = f"GPGLL,{lat},N,{lon},W"
    checksum = functools.reduce(lambda a, c: a ^ ord(c), body, 0)
    return f"${body}*{checksum:02X}\r\n".encode()


@contextlib.contextmanager
def monitor():
    """A fresh terno in the monitor, navigation mode, on COM1: (terminal,
    receiver)."""
    receiver, receiver_slave = open_receiver()
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8",
               TERNO_COM1=os.ttyname(receiver_slave))
    pid, terminal = start([terno], env, os.environ.get("TERNO_BENCH_DIR", "/tmp"))
    try:
        enter_monitor(terminal)
        drain(terminal, 0.5)
        yield terminal, receiver
    finally:
        stop(pid)
        for fd in (terminal, receiver, receiver_slave):
            os.close(fd)


def single_case():
    latencies = []
    traffic = 0
    with monitor() as (terminal, receiver):
        for i in range(count + 1):
            lat, lon, marker = POSITIONS[i % 2]
            data = sentence(lat, lon)
            # One write, as a receiver's UART burst: the clock starts as the
            # sentence's last byte goes in.
            shown = bytearray()
            start_ns = time.perf_counter_ns()
            os.write(receiver, data)
            end = read_until(terminal, marker.encode(), 5, shown)
            # Whatever follows belongs to the same pass.
            shown += drain(terminal, 0.02)
            # The first sentence also blanks the areas a fresh screen shows.
            if i > 0:
                latencies.append((end - start_ns) / 1e6)
                traffic += len(shown)
    return latencies, traffic / len(latencies)


def burst_case():
    latencies = []
    began = time.monotonic()

    def enough():
        return len(latencies) >= BURSTS or (
            len(latencies) >= MIN_BURSTS and time.monotonic() - began > BURST_BUDGET)

    while not enough():
        with monitor() as (terminal, receiver):
            # The first burst, on a fresh screen, is not timed.
            for i in range(BURSTS_PER_TERNO + 1):
                if i > 0 and enough():
                    break
                # Nine at one position, the last at one of two others in
                # turn: the last is new to the screen whatever the monitor
                # did or did not show of the nine.
                lat, lon, marker = POSITIONS[1 + i % 2]
                data = sentence(*POSITIONS[0][:2]) * (BURST - 1) + sentence(lat, lon)
                start_ns = time.perf_counter_ns()
                os.write(receiver, data)
                end = read_until(terminal, marker.encode(), 5 + BURST, bytearray())
                drain(terminal, 0.05)
                if i > 0:
                    latencies.append((end - start_ns) / 1e6)
    return latencies


def after_f10_case():
    latencies = []
    with monitor() as (terminal, receiver):
        # A first sentence, not timed, puts a position on the screen.
        lat, lon, marker = POSITIONS[0]
        os.write(receiver, sentence(lat, lon))
        read_until(terminal, marker.encode(), 5, bytearray())
        drain(terminal, 0.1)
        for i in range(1, F10_CASES + 1):
            # Each F10 switches the mode; GLL is shown in both. The position
            # is never the one shown before the redraw.
            lat, lon, marker = POSITIONS[i % 2]
            data = sentence(lat, lon)
            os.write(terminal, F10)
            start_ns = time.perf_counter_ns()
            os.write(receiver, data)
            # Only the new position counts, not the redraw's own output.
            shown = bytearray()
            end = read_until(terminal, marker.encode(), 5, shown)
            shown += drain(terminal, 0.1)
            # The redraw was of the other mode: the key was not lost.
            mode_text = b"PDOP" if i % 2 else b"Rhumb Line"
            if mode_text not in shown:
                raise SystemExit(f"latency: F10 {i} drew no {mode_text!r}: {bytes(shown[-300:])!r}")
            latencies.append((end - start_ns) / 1e6)
    return latencies


exit_on_signals()
latencies, traffic = single_case()
print(f"latency_median\t{statistics.median(latencies):.2f}\tms")
print(f"latency_p99\t{p99(latencies):.2f}\tms")
print(f"terminal_bytes\t{traffic:.0f}\tbytes/sentence")
bursts = burst_case()
if len(bursts) < BURSTS:
    print(f"latency: bursts stopped after {BURST_BUDGET} s at {len(bursts)} of {BURSTS}", file=sys.stderr)
print(f"latency_burst_median\t{statistics.median(bursts):.2f}\tms")
print(f"latency_burst_p99\t{p99(bursts):.2f}\tms")
print(f"latency_burst_per_sentence_p99\t{p99(bursts) / BURST:.2f}\tms")
after_f10 = after_f10_case()
print(f"latency_after_f10_median\t{statistics.median(after_f10):.2f}\tms")
print(f"latency_after_f10_p99\t{p99(after_f10):.2f}\tms")
