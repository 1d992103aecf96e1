# A receiver on the network for the end-to-end tests, on loopback only. It
# writes the port it took to PORT_FILE, then acts as MODE says:
#   tcp SENTENCES: a TCP server; to each client it sends the bytes of the
#     file SENTENCES (read afresh each time) every 0.2 s, each time in two
#     segments split mid-sentence; while the file DROP (SENTENCES.drop)
#     exists it sends only the first segment, removes DROP and closes.
#     While the file DOWN (SENTENCES.down) exists it closes the client and
#     stops listening for a second, then listens on the same port again
#     and removes DOWN. Whatever a client sends is appended to
#     SENTENCES.received.
#   stall: a TCP listener that never accepts, its queue filled, so that a
#     further connect hangs.
# Usage: net_peer.py PORT_FILE MODE [SENTENCES]
import os
import select
import socket
import sys
import time

port_file, mode = sys.argv[1], sys.argv[2]


def listen(port):
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(("127.0.0.1", port))
    s.listen(0 if mode == "stall" else 4)
    return s


server = listen(0)
held = []
if mode == "stall":
    for _ in range(4):
        filler = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        filler.setblocking(False)
        try:
            filler.connect(server.getsockname())
        except BlockingIOError:
            pass
        held.append(filler)
with open(port_file + ".tmp", "w") as f:
    f.write(str(server.getsockname()[1]))
os.rename(port_file + ".tmp", port_file)

deadline = time.time() + 300
if mode == "stall":
    time.sleep(300)
    sys.exit(0)

sentences = sys.argv[3]
drop = sentences + ".drop"
down = sentences + ".down"
received = sentences + ".received"
client = None
while time.time() < deadline:
    if os.path.exists(down):
        if client is not None:
            client.close()
            client = None
        port = server.getsockname()[1]
        server.close()
        time.sleep(1)
        server = listen(port)
        os.remove(down)
    if client is None:
        ready, _, _ = select.select([server], [], [], 0.1)
        if not ready:
            continue
        client, _ = server.accept()
    with open(sentences, "rb") as f:
        data = f.read()
    half = len(data) // 2
    try:
        client.sendall(data[:half])
        if os.path.exists(drop):
            os.remove(drop)
            client.close()
            client = None
            continue
        time.sleep(0.05)
        client.sendall(data[half:])
    except OSError:
        client.close()
        client = None
        continue
    end = time.time() + 0.2
    while time.time() < end:
        ready, _, _ = select.select([client], [], [], max(0, end - time.time()))
        if not ready:
            break
        got = client.recv(4096)
        if not got:
            client.close()
            client = None
            break
        with open(received, "ab") as f:
            f.write(got)
