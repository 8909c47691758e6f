#!/usr/bin/env python3
"""Measures the real mathladder process in a real window on a virtual X display (Xvfb): the time
from process start to the start screen and, with a saved login, to the menu, the processor time
that a screen at rest takes, its own and the X server's, and the resident memory. Needs Xvfb.

    scripts/window-figures.py [--program build/release/mathladder] [--runs 5] [--rest 20]
    scripts/window-figures.py --compare "OTHER PROGRAM AND ITS ARGUMENTS" [--settle 15]

With --compare, another program is measured at rest in the same way, after it has had --settle
seconds to start, on a display of the same size.

A screen counts as shown when the window's pixels at a few places have its colours, so the times
end at the first frame that the window received, not at a guess inside the program."""

import argparse
import ctypes
import os
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 1280, 800
ORANGE, SKY = (255, 138, 61), (145, 215, 255)
# Places and colours that only that screen has, at 1280 x 800: the visitor button and the sky of
# the start screen; the menu's button of the day's task, where the start screen has grass.
START_SCREEN = [((200, 700), ORANGE, True), ((20, 20), SKY, True)]
MENU = [((1020, 745), ORANGE, True), ((200, 700), ORANGE, False)]


class Display:
    def __init__(self, name):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.c_void_p
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XGetPixel.restype = ctypes.c_ulong
        self.x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.c_void_p]
        # The server may take a moment to accept connections after it has named its display.
        for _ in range(50):
            self.display = self.x.XOpenDisplay(name.encode())
            if self.display:
                break
            time.sleep(0.1)
        else:
            sys.exit(f"cannot open display {name}")
        self.root = self.x.XDefaultRootWindow(self.display)

    def pixel(self, at):
        all_planes, z_pixmap = 0xFFFFFFFF, 2
        image = self.x.XGetImage(self.display, self.root, at[0], at[1], 1, 1, all_planes, z_pixmap)
        if not image:
            return (0, 0, 0)
        value = self.x.XGetPixel(image, 0, 0)
        self.x.XDestroyImage(image)
        return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)

    def shows(self, signature):
        def near(a, b):
            return all(abs(x - y) <= 12 for x, y in zip(a, b))
        return all(near(self.pixel(at), colour) == wanted for at, colour, wanted in signature)


class Program:
    """One run of mathladder in the window, timed from just before the process is made."""

    def __init__(self, arguments, data, display_name):
        environment = dict(os.environ, DISPLAY=display_name)
        self.started = time.monotonic()
        self.process = subprocess.Popen(
            [arguments.program, "--data", data, "--windowed", "--renderer", "cpu"],
            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def wait_for(self, display, signature, limit=20):
        """Seconds from the start to when the screen shows."""
        while time.monotonic() - self.started < limit:
            if self.process.poll() is not None:
                sys.exit("mathladder ended early")
            if display.shows(signature):
                return time.monotonic() - self.started
            time.sleep(0.002)
        sys.exit("the screen did not appear within %d s" % limit)

    def resident_megabytes(self):
        return resident_megabytes(self.process.pid)

    def stop(self):
        self.process.terminate()
        self.process.wait(10)


def ticks(pid):
    """Processor time of a process and its children that have ended, in clock ticks."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return sum(int(field) for field in fields[11:15])


def resident_megabytes(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0


def shares_of_a_core(pids, seconds):
    """Each process's share of one core over the next `seconds`."""
    per_second = os.sysconf("SC_CLK_TCK")
    before, start = [ticks(pid) for pid in pids], time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - start
    return [(ticks(pid) - b) / per_second / elapsed for pid, b in zip(pids, before)]


def at_rest(name, pid, server, seconds):
    own, x = shares_of_a_core([pid, server], seconds)
    print("%s at rest: %.1f%% of one core, X server %.1f%%, together %.1f%%, over %.0f s, "
          "%.0f MB resident" % (name, 100 * own, 100 * x, 100 * (own + x), seconds,
                                resident_megabytes(pid)))


def summary(times):
    return "median %.3f s, slowest %.3f s over %d runs" % (
        statistics.median(times), max(times), len(times))


def measure(arguments, server, display, display_name, screen, data_of, start_name, rest_name):
    """Starts the program the given number of times until the screen shows, then leaves the last
    run at rest and measures it."""
    times = []
    for run in range(arguments.runs):
        program = Program(arguments, data_of(run), display_name)
        times.append(program.wait_for(display, screen))
        if run < arguments.runs - 1:
            program.stop()
    print(f"{start_name}:", summary(times))
    time.sleep(3)
    at_rest(rest_name, program.process.pid, server, arguments.rest)
    program.stop()


def compare(arguments, server, display_name):
    other = subprocess.Popen(shlex.split(arguments.compare), start_new_session=True,
                             env=dict(os.environ, DISPLAY=display_name),
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(arguments.settle)
        at_rest(arguments.compare, other.pid, server, arguments.rest)
    finally:
        os.killpg(other.pid, 15)
        other.wait(10)


def start_server():
    """A virtual display of our own. Another one that starts at the same moment may take the
    number that this one was about to use; then it tries again."""
    for _ in range(5):
        read, write = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                   f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"],
                                  pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        display_name = ":" + os.read(read, 16).decode().strip()
        os.close(read)
        time.sleep(0.2)
        if server.poll() is None and display_name != ":":
            return server, display_name
        server.wait()
    sys.exit("Xvfb did not start")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", default="build/release/mathladder")
    parser.add_argument("--drive", default="build/release/mathladder-drive")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--rest", type=float, default=20, help="seconds of each rest measurement")
    parser.add_argument("--compare", help="another program to measure at rest, as a shell command")
    parser.add_argument("--settle", type=float, default=15,
                        help="seconds that the other program has to start")
    arguments = parser.parse_args()
    if not shutil.which("Xvfb"):
        sys.exit("Xvfb is needed")

    server, display_name = start_server()
    try:
        display = Display(display_name)
        if arguments.compare:
            compare(arguments, server.pid, display_name)
            return
        with tempfile.TemporaryDirectory() as folder:
            measure(arguments, server.pid, display, display_name, START_SCREEN,
                    lambda run: os.path.join(folder, f"fresh{run}"),
                    "process start to the start screen", "the start screen")
            # A child who has played before: the driver logs one in, which leaves the login saved.
            data = os.path.join(folder, "returning")
            subprocess.run([arguments.drive, "--data", data], input=b"login 1 3\n", check=True,
                           stdout=subprocess.DEVNULL)
            measure(arguments, server.pid, display, display_name, MENU, lambda run: data,
                    "process start to the menu with a saved login", "the menu")
    finally:
        server.terminate()
        server.wait(10)


if __name__ == "__main__":
    main()
