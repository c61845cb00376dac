"""Runs one compile and records what it cost: the compile launcher of GAME_COMPILE_METER.

    python3 -S compile_meter.py LOG COMMAND...

Runs COMMAND (the compiler, through ccache when present) and appends a line to LOG: the object
file, the processor seconds the command's processes took (user and system: unlike the seconds
on the clock, they hardly depend on what else the machine runs) and the peak memory in kilobytes
of the largest process it ran. scripts/build-weight reads the log.
"""

import os
import resource
import subprocess
import sys


def main():
    log, command = sys.argv[1], sys.argv[2:]
    code = subprocess.call(command)
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    seconds = usage.ru_utime + usage.ru_stime
    kilobytes = usage.ru_maxrss
    output = command[command.index("-o") + 1] if "-o" in command else "?"
    # One write of a short line with O_APPEND lands whole, whatever other compiles write.
    descriptor = os.open(log, os.O_WRONLY | os.O_APPEND | os.O_CREAT, 0o644)
    try:
        os.write(descriptor, f"{output}\t{seconds:.3f}\t{kilobytes}\n".encode())
    finally:
        os.close(descriptor)
    return code


if __name__ == "__main__":
    sys.exit(main())
