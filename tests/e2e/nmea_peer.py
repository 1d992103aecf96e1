# An NMEA 0183 reader for the end-to-end tests of the uploads, on pynmea2
# (Debian's python3-nmea2): it reads what a receiver was sent as today's
# programs do, and refuses the lot on the first fault. Every line of FILE
# must end with CR LF, be at most 82 characters long and parse with its
# checksum checked. Then it prints, one a line:
#   waypoint ID                  for each WPL sentence
#   route NUMBER: ID; ID; ...    for each route, once its sentences 1 to
#                                total have come in order
# Usage: nmea_peer.py FILE
import sys

import pynmea2

with open(sys.argv[1], "rb") as f:
    data = f.read().decode("ascii")
if not data.endswith("\r\n"):
    sys.exit("the last sentence does not end with CR LF")

route = []
for line in data[:-2].split("\r\n"):
    if len(line) + 2 > 82:
        sys.exit(f"longer than 82 characters: {line}")
    sentence = pynmea2.parse(line, check=True)
    if sentence.sentence_type == "WPL":
        print(f"waypoint {sentence.waypoint_id}")
    elif sentence.sentence_type == "RTE":
        total, number = int(sentence.num_in_seq), int(sentence.sen_num)
        if number != len(route) + 1 or (route and total != int(route[0].num_in_seq)):
            sys.exit(f"sentence {number} of the route after {len(route)}: {line}")
        route.append(sentence)
        if number == total:
            ids = [i for s in route for i in s.waypoint_list]
            print(f"route {sentence.active_route_id}: {'; '.join(ids)}")
            route = []
    else:
        sys.exit(f"not an upload's sentence: {line}")
if route:
    sys.exit(f"a route of {route[0].num_in_seq} sentences ended after {len(route)}")
