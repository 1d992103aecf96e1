# Another program holding a serial port, as gpsd would, for the end-to-end
# tests: a pseudo-terminal whose slave side it keeps open, closed to other
# opens (TIOCEXCL) and locked, under the command name NAME. It writes the
# slave's path to PATH_FILE and holds the port until it is killed (five
# minutes at most).
# Usage: port_holder.py PATH_FILE NAME
import fcntl
import os
import sys
import termios
import time

path_file, name = sys.argv[1], sys.argv[2]
with open("/proc/self/comm", "w") as comm:
    comm.write(name)
master, slave = os.openpty()
fcntl.ioctl(slave, termios.TIOCEXCL)
fcntl.flock(slave, fcntl.LOCK_EX | fcntl.LOCK_NB)
with open(path_file + ".tmp", "w") as f:
    f.write(os.ttyname(slave))
os.rename(path_file + ".tmp", path_file)
time.sleep(300)
