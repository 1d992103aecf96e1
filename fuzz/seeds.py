#!/usr/bin/env python3
"""Writes the fuzzers' seed inputs into OUT_DIR: the receiver logs of LOG_DIR
cut at line ends into pieces no longer than an input may be, and the library
LIBRARY whole, cut short and with other line ends.

usage: seeds.py OUT_DIR LOG_DIR LIBRARY
"""

import pathlib
import shutil
import sys

# The inputs' size limits, as fuzz/run.sh gives them to the targets.
FIELD_READER_PIECE = 4096
MONITOR_MAX_LEN = 4096
RECORD = 45
RECORDS = 500


def pieces(data, limit):
    piece = b""
    for line in data.splitlines(keepends=True):
        for at in range(0, len(line), limit):
            part = line[at:at + limit]
            if len(piece) + len(part) > limit:
                yield piece
                piece = b""
            piece += part
    if piece:
        yield piece


def write_all(directory, inputs):
    if directory.exists():
        shutil.rmtree(directory)
    directory.mkdir(parents=True)
    for number, data in enumerate(inputs):
        (directory / f"seed-{number:04d}").write_bytes(data)


def sentence(body):
    checksum = 0
    for byte in body.encode():
        checksum ^= byte
    return f"${body}*{checksum:02X}"


def route_lines():
    """A vessel sailing a route, as no recorded log has one: destinations
    that the library holds and one it does not, the cross-track error on
    both sides and past a mile, and a fix lost and regained."""
    lines = []
    for step in range(16):
        time = f"1200{step:02d}"
        destination = "002" if step < 6 else "003" if step < 12 else "999"
        xte = f"{0.05 + step * 0.11:.2f}"
        steer = "LR"[step % 2]
        quality = "0" if step in (9, 10) else "2" if step > 12 else "1"
        lines += [
            sentence(f"GPBWC,{time},5039.600,N,00136.900,W,041.5,T,042.7,M,001.8,N,"
                     f"{destination},A"),
            sentence(f"GPBWR,{time},5039.600,N,00136.900,W,041.6,T,042.8,M,001.8,N,"
                     f"{destination},A"),
            sentence("GPVTG,057.4,T,058.6,M,007.0,N,013.0,K,A"),
            sentence(f"GPGLL,5038.260,N,00138.767,W,{time},A,A"),
            sentence(f"GPXTE,A,A,{xte},{steer},N,A"),
            sentence(f"GPRMB,A,{xte},{steer},001,{destination},5039.600,N,00136.900,W,"
                     "001.8,041.1,006.7,V,A"),
            sentence(f"GPRMC,{time},A,5038.260,N,00138.767,W,007.1,059.2,221223,001.2,W,A"),
            sentence(f"GPGGA,{time},5038.260,N,00138.767,W,{quality},09,0.9,10.0,M,47.0,M,,"),
            sentence("GPGSA,A,3,01,02,03,04,05,06,07,08,09,,,,1.7,0.9,1.4"),
            sentence("GPGSV,3,1,11,01,40,083,46,02,17,308,41,03,07,344,39,04,22,228,45"),
        ]
    return "".join(line + "\r\n" for line in lines).encode()


def sent_as_receivers_send(log):
    """What a replay sends: every line but the comments, CR LF ended."""
    return b"".join(line.rstrip(b"\r\n") + b"\r\n" for line in log.splitlines()
                    if not line.startswith(b"#"))


def field_reader_seeds(logs, library):
    for log in logs:
        yield from pieces(log, FIELD_READER_PIECE)
    yield from pieces(route_lines(), FIELD_READER_PIECE)
    yield from pieces(library, FIELD_READER_PIECE)
    # A field at its length limit and one past it.
    yield b"x" * 17000 + b","
    yield b"x" * 17001 + b","


def monitor_seeds(logs):
    # The first byte chooses the keys around the bytes: navigation mode,
    # GPS mode, and the other key choices in turn.
    number = 0
    for sent in [sent_as_receivers_send(log) for log in logs] + [route_lines()]:
        for piece in pieces(sent, MONITOR_MAX_LEN - 1):
            for keys in (0, 1, 2 + number % 6):
                yield bytes([keys]) + piece
            number += 1


def library_seeds(library):
    yield library
    yield library[:RECORD]
    yield library[:10 * RECORD + 20]
    yield library[:250 * RECORD]
    yield library[:(RECORDS - 1) * RECORD]
    yield library[:-2]
    yield library.replace(b"\r\n", b"\n")
    yield library[:300 * RECORD] + b"\x1a" + library[300 * RECORD:]
    yield library + b"501,0000.000N,00000.000W,BEYOND THE END    \r\n"
    # Fields as another program's CSV export quotes them: a comma, a quote
    # and blanks inside, which a bare field cannot hold.
    quoted = b'004,"5042.600N", "00129.800W","QUOTED, NAME ""A"""\r\n'
    yield library[:3 * RECORD] + quoted + library[4 * RECORD:]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    out, log_dir, library_path = (pathlib.Path(a) for a in sys.argv[1:])
    logs = [p.read_bytes() for p in sorted(log_dir.glob("*.log"))]
    library = library_path.read_bytes()
    write_all(out / "field_reader", field_reader_seeds(logs, library))
    write_all(out / "monitor", monitor_seeds(logs))
    write_all(out / "library_load", library_seeds(library))


if __name__ == "__main__":
    main()
