# What a GPX 1.1 file holds, one line a point or route, for a test to
# compare: "wpt NAME LAT LON" for each waypoint, then "rte NAME A/B/C" for
# each route and the names of its points.
# Usage: gpx_points.py FILE
import sys
import xml.etree.ElementTree as ET

ns = {"g": "http://www.topografix.com/GPX/1/1"}
root = ET.parse(sys.argv[1]).getroot()
for w in root.findall("g:wpt", ns):
    print("wpt", w.find("g:name", ns).text, w.get("lat"), w.get("lon"))
for r in root.findall("g:rte", ns):
    names = [p.find("g:name", ns).text for p in r.findall("g:rtept", ns)]
    print("rte", r.find("g:name", ns).text, "/".join(names))
