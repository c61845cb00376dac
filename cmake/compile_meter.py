"""Runs one compile and records what it cost: the compile launcher of GAME_COMPILE_METER.

    python3 -S compile_meter.py LOG COMMAND...

Runs COMMAND (the compiler, through ccache when present) and appends a line to LOG: the object
file, the seconds the command took and the peak memory in kilobytes of the largest process it
ran. scripts/build-weight reads the log.
"""

import os
import resource
import subprocess
import sys
import time


def main():
    log, command = sys.argv[1], sys.argv[2:]
    start = time.monotonic()
    code = subprocess.call(command)
    seconds = time.monotonic() - start
    kilobytes = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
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
