#!/usr/bin/env python3
"""The game played by matchbot processes over the scripted demo data set.

matchtest.py MATCHBOT WRITEDEMODATA SHADERS

Each bot runs in its own HOME, temporary and working folder. The traces are
checked after every bot has ended; on a failure every trace and the bots'
last output lines are shown.
"""
import os
import subprocess
import sys
import tempfile

FRAME_CAP = 3000
BOT_TIMEOUT = 150


class Bot:
    def __init__(self, root, name, script):
        self.name = name
        self.folder = os.path.join(root, name)
        for sub in ("home", "tmp", "work"):
            os.makedirs(os.path.join(self.folder, sub))
        self.script = os.path.join(self.folder, "script.txt")
        self.trace = os.path.join(self.folder, "trace.txt")
        self.output = os.path.join(self.folder, "output.txt")
        with open(self.script, "w") as f:
            f.write(script)
        self.process = None

    def start(self, matchbot, game):
        env = dict(os.environ)
        home = os.path.join(self.folder, "home")
        env.update(HOME=home, XDG_DOCUMENTS_DIR=os.path.join(home, "docs"),
                   TMPDIR=os.path.join(self.folder, "tmp"), SDL_AUDIODRIVER="dummy",
                   SDL_VIDEODRIVER="offscreen")
        with open(self.output, "w") as out:
            self.process = subprocess.Popen(
                [matchbot, game, self.script, self.trace, str(FRAME_CAP)],
                cwd=os.path.join(self.folder, "work"), env=env, stdout=out,
                stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)

    def wait(self):
        try:
            return self.process.wait(timeout=BOT_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return "killed after %d s" % BOT_TIMEOUT

    def lines(self, kind=None):
        """the trace's lines without their frame numbers, of one kind when given"""
        if not os.path.exists(self.trace):
            return []
        with open(self.trace) as f:
            entries = [line.rstrip("\n").split(" ", 2) for line in f]
        if kind is None:
            return [" ".join(e[1:]) for e in entries]
        return [e[2] if len(e) > 2 else "" for e in entries if e[1] == kind]

    def report(self):
        text = "---- %s trace\n" % self.name
        text += "".join(line + "\n" for line in self.lines())
        if os.path.exists(self.output):
            with open(self.output, errors="replace") as f:
                tail = f.readlines()[-15:]
            text += "---- %s output (last lines)\n%s" % (self.name, "".join(tail))
        return text


def to_main_menu():
    return "state GameState_Splash\nkey Escape\nstate GameState_Menu\ntype a\nscreen gui/main_menu_1\n"


def run(bots, matchbot, game):
    for bot in bots:
        bot.start(matchbot, game)
    return {bot.name: bot.wait() for bot in bots}


class Check:
    def __init__(self):
        self.failures = []

    def equal(self, what, actual, expected):
        if actual != expected:
            self.failures.append("%s: got %r, expected %r" % (what, actual, expected))

    def true(self, what, condition):
        if not condition:
            self.failures.append(what)


def main():
    matchbot, writedemodata, shaders = sys.argv[1:4]
    with tempfile.TemporaryDirectory(prefix="matchbot") as root:
        game = os.path.join(root, "game")
        generated = subprocess.run([writedemodata, game, shaders, "--scripted"],
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if generated.returncode != 0:
            print(generated.stdout.decode(errors="replace"))
            print("0 passed, 1 failed")
            return 1
        bots = [Bot(root, "solo", to_main_menu())]
        codes = run(bots, matchbot, game)
        check = Check()
        check.equal("exit codes", codes, {"solo": 0})
        solo = bots[0]
        check.equal("solo states", solo.lines("state"), ["GameState_Splash", "GameState_Menu", "Exit"])
        check.true("solo screens", {"gui/splash1", "gui/start_menu", "gui/main_menu_1"} <= set(solo.lines("screen")))
        if check.failures:
            print("\n".join(check.failures))
            for bot in bots:
                print(bot.report())
            print("0 passed, 1 failed")
            return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
