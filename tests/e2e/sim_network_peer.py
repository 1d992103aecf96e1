"""The peers of terno-sim's network outlets in sim_network_test.sh.

tcp HOST PORT LINE: two clients at once; each must read whole sentences with
valid checksums; the first then writes LINE (CR-ended, as terno uploads) and
goes away without a word, and the second must still be fed afterwards.
udp PORT_FILE: binds a loopback port, writes its number to PORT_FILE, and
must receive datagrams of sentences with valid checksums.
"""
import socket
import sys


def valid(sentence):
    if not sentence.startswith("$") or "*" not in sentence:
        return False
    body, checksum = sentence[1:].rsplit("*", 1)
    total = 0
    for c in body:
        total ^= ord(c)
    return checksum.upper() == "%02X" % total


def read_sentences(stream, count):
    sentences = []
    while len(sentences) < count:
        line = stream.readline()
        if not line:
            sys.exit("the stream ended")
        line = line.strip()
        if line:
            sentences.append(line)
    return sentences


def check(sentences, who):
    # The first line may be cut: a client can join mid-line.
    for sentence in sentences[1:]:
        if not valid(sentence):
            sys.exit("%s: bad sentence %r" % (who, sentence))


def tcp(host, port, upload):
    first = socket.create_connection((host, int(port)), timeout=10)
    second = socket.create_connection((host, int(port)), timeout=10)
    streams = [s.makefile("r", encoding="ascii", newline="") for s in (first, second)]
    for number, stream in enumerate(streams):
        check(read_sentences(stream, 12), "client %d" % (number + 1))
    first.sendall(upload.encode("ascii") + b"\r")
    streams[0].close()
    first.close()
    check(read_sentences(streams[1], 24), "client 2 after client 1 left")
    print("tcp ok")


def udp(port_file):
    listener = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    listener.bind(("127.0.0.1", 0))
    listener.settimeout(10)
    with open(port_file + ".tmp", "w") as f:
        f.write(str(listener.getsockname()[1]))
    import os
    os.rename(port_file + ".tmp", port_file)
    sentences = []
    while len(sentences) < 12:
        data = listener.recv(65536).decode("ascii")
        sentences += [line for line in data.split("\r\n") if line]
    for sentence in sentences:
        if not valid(sentence):
            sys.exit("udp: bad sentence %r" % sentence)
    print("udp ok")


if sys.argv[1] == "tcp":
    tcp(*sys.argv[2:5])
else:
    udp(sys.argv[2])
