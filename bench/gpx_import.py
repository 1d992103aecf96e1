# CPU and peak memory of terno-gpx importing files that no library's GPX
# resembles: a 200,000-point route (12 MB), refused for not fitting, and a
# file of the most terno-gpx reads (16 MiB) built to make the reading slow,
# with a root declaring 100,000 prefixes and route points that each repeat
# the one waypoint under a prefix of their own. Each is run three times into
# a library of its own; the median is shown. CPU is user plus system time
# of the process, from wait4. Prints "name<TAB>figure<TAB>unit" rows.
# Usage: gpx_import.py TERNO_GPX TERNO_SIM
import os
import statistics
import subprocess
import sys
import tempfile

GPX11 = "http://www.topografix.com/GPX/1/1"
MOST = 16 * 1024 * 1024
RUNS = 3

terno_gpx, terno_sim = (os.path.abspath(path) for path in sys.argv[1:3])


def long_route(path):
    with open(path, "w") as out:
        out.write('<gpx version="1.1" creator="bench" xmlns="%s">\n<rte>\n' % GPX11)
        for n in range(200000):
            out.write('<rtept lat="%.6f" lon="%.6f"><name>P%d</name></rtept>\n'
                      % (n % 1000 / 20, n // 1000 / 20, n))
        out.write("</rte>\n</gpx>\n")


def hostile(path):
    prefixes = 100000
    with open(path, "w") as out:
        out.write('<gpx version="1.1" creator="bench" xmlns="%s"\n' % GPX11)
        for n in range(prefixes):
            out.write(' xmlns:p%d="%s"' % (n, GPX11))
        out.write('>\n<wpt lat="50.5" lon="-1.5"><name>SAME</name></wpt>\n<rte>\n')
        tail = "</rte>\n</gpx>\n"
        n = 0
        while True:
            point = '<p%d:rtept lat="50.5" lon="-1.5"><name>SAME</name></p%d:rtept>\n' % (
                n % prefixes, n % prefixes)
            if out.tell() + len(point) + len(tail) > MOST:
                break
            out.write(point)
            n += 1
        out.write(tail)


def run(directory, gpx):
    """CPU seconds and peak kB of one import into a fresh library."""
    library = os.path.join(directory, "GPSWPT.DAT")
    if os.path.exists(library):
        os.remove(library)
    subprocess.run([terno_sim, "library", library], check=True, stdout=subprocess.DEVNULL)
    child = subprocess.Popen([terno_gpx, "import", gpx], cwd=directory,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(child.pid, 0)
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss


with tempfile.TemporaryDirectory() as directory:
    for name, peak, make in (
            ("gpx_import_200000_route_points", "gpx_import_200000_peak", long_route),
            ("gpx_import_16mib_hostile", "gpx_import_16mib_peak", hostile)):
        gpx = os.path.join(directory, name + ".gpx")
        make(gpx)
        runs = [run(directory, gpx) for _ in range(RUNS)]
        print("%s\t%.3f\ts CPU" % (name, statistics.median(cpu for cpu, _ in runs)))
        print("%s\t%.0f\tMB" % (peak, statistics.median(kb for _, kb in runs) / 1024))
