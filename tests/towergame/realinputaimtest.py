#!/usr/bin/env python3
"""A tower of the normal demo data set aimed and fired through the X server's own mouse.

realinputaimtest.py MATCHBOT WRITEDEMODATA SHADERS XVFB

A matchbot hosts alone in an SDL window on a virtual X server of its own, places one tower and takes it. From
then on every motion and button comes from outside the program, through XTest (xdotool), as a player's mouse
does: the pointer moves right, the left button is held until the power saturates and let go, and the bot waits
out the kick's shake. Checked: the motion turned the barrel and the view right, a count of the mouse a pixel; the
shot moved the aim by at most the kick of a full-power shot; once the shake passed, the camera's heading stands
to the barrel's as it did before the shot, its pitch is what it was (the tower camera orbits about the up axis
only) and it holds still.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "matchbot"))
from matchtest import HOST_TOWER, Bot, Check, free_port, generate, host_lobby, wait_for_line  # noqa: E402

# the wall-clock bound of the whole test from its start, below its CTest time-out of 300 s
TEST_TIME = 270
# the game's default display mode, so that a pixel of motion is a count of the mouse
SCREEN = (1280, 800)
# the pointer's motion to the right, in pixels
RIGHT = 60
# the demo set's aim: 0.0007 rad a count; a full-power kick is at most 60 * 0.05 counts of motion on an axis
DEGREES_PER_COUNT = 0.0007 * 57.29578
MAX_KICK = 60 * 0.05 * 0.007 * 57.29578
TOLERANCE = 0.05
BARREL = "0:0_Barrel"


def start_xvfb(xvfb):
    """a virtual X server on the first free display; the process and the display, None when it did not start"""
    read, write = os.pipe()
    server = subprocess.Popen([xvfb, "-displayfd", str(write), "-screen", "0", "%dx%dx24" % SCREEN,
                               "-nolisten", "tcp"], pass_fds=(write,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number.isdigit():
        server.kill()
        server.wait()
        return None, None
    return server, ":" + number


def script(control):
    """host alone, take the tower, then note the view at each point the test's input leads to"""
    gate = "await %s %%s\n" % control
    return (host_lobby("Host") + "click StartButton\n" + HOST_TOWER + "frames 60\nview %s\n" % BARREL +
            gate % "right" + "frames 90\nview %s\n" % BARREL +
            gate % "pressed" + "frames 91\n" +
            gate % "released" + "frames 150\nview %s\nframes 60\nview %s\n" % (BARREL, BARREL))


class Driver:
    """the X input of the test and the gates of the bot's script"""

    def __init__(self, bot, control, display, deadline):
        self.bot, self.control, self.deadline = bot, control, deadline
        self.env = dict(os.environ, DISPLAY=display)
        self.count = 0

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + list(args), env=self.env, check=True)

    def wait(self, line):
        return wait_for_line(self.bot, line, self.deadline)

    def views(self, count):
        """wait for the bot's first views; each the barrel's heading and pitch, then the camera's"""
        while len(self.notes()) < count:
            if self.bot.process.poll() is not None or time.monotonic() > self.deadline:
                return None
            time.sleep(0.05)
        return self.notes()

    def notes(self):
        return [[float(v) for v in n.split()[1:]] for n in self.bot.lines("note") if n.startswith("view ")]

    def open(self, gate):
        self.count += 1
        with open(self.control, "a") as f:
            f.write("%d %s\n" % (self.count, gate))


def turn(before, after):
    """an angle's change in degrees, within half a turn"""
    return (after - before + 180.0) % 360.0 - 180.0


def check_views(check, views):
    rest, turned, shot, later = views
    # the heading grows toward +x: a view along +z turns right toward -x, lowering it; the mouse device's
    # moving average spreads a short motion over its last samples, so that it turns less than all its counts
    barrel_turn = turn(rest[0], turned[0])
    counts = RIGHT * DEGREES_PER_COUNT
    print("the pointer turned the barrel by %.3f deg, the view by %.3f" % (barrel_turn, turn(rest[2], turned[2])))
    check.true("the mouse turned the barrel right, by %.3f deg, at most its counts' %.3f: %r" %
               (barrel_turn, counts, views), -counts - TOLERANCE <= barrel_turn < -0.25 * counts)
    check.true("and the view with it: %r" % views, abs(turn(rest[2], turned[2]) - barrel_turn) < TOLERANCE)
    check.true("the pointer did not pitch the barrel: %r" % views, abs(turn(rest[1], turned[1])) < TOLERANCE)
    for axis, name in ((0, "heading"), (1, "pitch")):
        kick = turn(turned[axis], shot[axis])
        check.true("the shot moved the barrel's %s by %.3f deg, at most %.3f" % (name, kick, MAX_KICK),
                   abs(kick) <= MAX_KICK + TOLERANCE)
        print("kick %s %.3f deg" % (name, kick))
    # the camera orbits with the barrel's heading and keeps its own pitch; the crosshair shows the barrel's
    before, after = turn(turned[0], turned[2]), turn(shot[0], shot[2])
    check.true("after the shake the camera's heading stands to the barrel's as before: %.3f, %.3f" %
               (before, after), abs(after - before) < TOLERANCE)
    check.true("and its pitch is what it was: %.3f, %.3f" % (turned[3], shot[3]),
               abs(turn(turned[3], shot[3])) < TOLERANCE)
    check.true("and holds still: %r, %r" % (shot, later), all(abs(turn(a, b)) < 1e-3 for a, b in zip(shot, later)))


def play(check, driver):
    """the test's input at each gate of the script; the four views, None when the bot stopped first"""
    # the pointer rests in the window from its first frame on
    if not driver.wait("state GameState_Splash"):
        return None
    driver.xdotool("mousemove", str(SCREEN[0] // 2), str(SCREEN[1] // 2))
    if driver.views(1) is None:
        return None
    # the pointer moves right in steps, as a hand does
    for _ in range(RIGHT // 10):
        driver.xdotool("mousemove_relative", "--", "10", "0")
    driver.open("right")
    if driver.views(2) is None:
        return None
    driver.xdotool("mousedown", "1")
    driver.open("pressed")
    held = driver.wait("step frames 91")
    driver.xdotool("mouseup", "1")
    check.true("the button was held", held)
    driver.open("released")
    return driver.views(4)


def main():
    deadline = time.monotonic() + TEST_TIME
    matchbot, writedemodata, shaders, xvfb = (os.path.abspath(p) for p in sys.argv[1:5])
    if shutil.which("xdotool") is None or not os.access(xvfb, os.X_OK):
        # scripts/setup installs both: a missing one fails the test instead of hiding it
        print("needs xdotool and Xvfb (%s), which scripts/setup installs" % xvfb)
        print("0 passed, 1 failed")
        return 1
    check = Check()
    with tempfile.TemporaryDirectory(prefix="realinputaim") as root:
        game = os.path.join(root, "game")
        if not generate([writedemodata, game, shaders], deadline):
            print("0 passed, 1 failed")
            return 1
        server, display = start_xvfb(xvfb)
        if server is None:
            print("0 passed, 1 failed: Xvfb did not start")
            return 1
        try:
            control = os.path.join(root, "control.txt")
            open(control, "w").close()
            bot = Bot(root, "host", script(control))
            bot.start(matchbot, game, free_port(), deadline, display)
            views = play(check, Driver(bot, control, display, deadline))
            code = bot.wait(deadline)
            check.equal("exit code", code, 0)
            check.true("four views: %r" % views, views is not None and len(views) == 4)
            check.true("the button fired a shot", len(bot.lines("shot")) > 0)
            if views is not None and len(views) == 4:
                check_views(check, views)
            return check.verdict([bot])
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    sys.exit(main())
