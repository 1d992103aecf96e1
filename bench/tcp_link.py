# Connections terno makes to a live TCP receiver: a server on loopback that
# sends a recorded log (lines starting with '#' skipped, looped) paced at
# 4800 baud, 480 characters a second, to whichever client it has, and
# counts the clients that connect. terno reads it on COM1 in navigation
# mode for SECONDS (10 minutes by default): every reopen of the monitor
# keeps the connection, so one connection is the whole run. The terminal's
# output is read all along. Prints "name<TAB>figure<TAB>unit" rows.
# Usage: tcp_link.py TERNO LOG [SECONDS]
import itertools
import os
import select
import socket
import sys
import time

from pty_program import enter_monitor, exit_on_signals, read_some, start, stop

terno = os.path.abspath(sys.argv[1])
log = sys.argv[2]
seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 600
BAUD_CHARACTERS = 480

with open(log, "rb") as f:
    lines = [line.rstrip(b"\r\n") + b"\r\n" for line in f if not line.startswith(b"#")]

exit_on_signals()
server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
server.bind(("127.0.0.1", 0))
server.listen(8)
server.setblocking(False)
cwd = os.environ.get("TERNO_BENCH_DIR", "/tmp")
env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8",
           TERNO_COM1=f"tcp://127.0.0.1:{server.getsockname()[1]}")
connections = 0
client = None
pid = None
try:
    pid, terminal = start([terno], env, cwd)
    # The port screen's open makes the first connection, which the kernel
    # completes before the loop below accepts it.
    enter_monitor(terminal)
    begin = time.monotonic()
    sent = 0
    for line in itertools.cycle(lines):
        sent += len(line)
        due = begin + sent / BAUD_CHARACTERS
        if due > begin + seconds:
            break
        while (left := due - time.monotonic()) > 0:
            for ready in select.select([server, terminal] + ([client] if client else []), [], [], left)[0]:
                if ready is server:
                    # A new connection replaces the old one, as a
                    # multiplexer's newest client is served.
                    if client:
                        client.close()
                    client, _ = server.accept()
                    connections += 1
                elif ready is terminal:
                    read_some(terminal)
                elif not client.recv(4096):
                    client.close()
                    client = None
        if client:
            try:
                client.sendall(line)
            except OSError:
                client.close()
                client = None
finally:
    if pid:
        stop(pid)
print(f"tcp_connections\t{connections}\tconnections in {seconds:.0f} s")
