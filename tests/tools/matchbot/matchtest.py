#!/usr/bin/env python3
"""The game played by matchbot processes over the scripted demo data set: a host and two clients go from the
title through the lobby (one tower per player) and the deployment (each tower placed through the mouse ray and
turned) to the battle. The host fires one shot that destroys A's tower while A controls it; A has sent a record
of a type the host does not know; B gives up through the in-game menu. The host wins, A and B lose, every bot
shows the punk notice, and the host's score screen and session log tell the match.

matchtest.py MATCHBOT WRITEDEMODATA SHADERS

Each bot runs in its own HOME, temporary and working folder. The traces are
checked after every bot has ended; on a failure every trace and the bots'
last output lines are shown.
"""
import os
import socket
import subprocess
import sys
import tempfile
import time

# the wall-clock bound of the whole test from its start, below its CTest time-out of 300 s
TEST_TIME = 270
# a bot gives up this many seconds before the driver's deadline, so that its trace tells where it stood
BOT_MARGIN = 10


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
        self.gate = None

    def start(self, matchbot, game, port, deadline, display=None):
        """start the bot, to end by itself before a deadline of the driver's clock; on an X display, in an SDL
        window that takes the display's input"""
        env = dict(os.environ)
        home = os.path.join(self.folder, "home")
        env.update(HOME=home, XDG_DOCUMENTS_DIR=os.path.join(home, "docs"),
                   TMPDIR=os.path.join(self.folder, "tmp"), SDL_AUDIODRIVER="dummy",
                   SDL_VIDEODRIVER="offscreen")
        window = []
        if display:
            # SDL's X11 driver asks the session bus once and keeps what it read for the process
            suppressions = os.path.join(self.folder, "lsan.txt")
            with open(suppressions, "w") as f:
                f.write("leak:libdbus-1.so\n")
            env.update(SDL_VIDEODRIVER="x11", DISPLAY=display, LSAN_OPTIONS="suppressions=" + suppressions)
            window = ["--window"]
        seconds = max(1.0, deadline - time.monotonic() - BOT_MARGIN)
        with open(self.output, "w") as out:
            self.process = subprocess.Popen(
                [matchbot] + window + [game, self.script, self.trace, "%.1f" % seconds, str(port)],
                cwd=os.path.join(self.folder, "work"), env=env, stdout=out,
                stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)

    def wait(self, deadline):
        try:
            return self.process.wait(timeout=max(0.0, deadline - time.monotonic()))
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return "killed at the deadline"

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


    def has_line(self, line):
        return line in self.lines()


def to_main_menu():
    return "state GameState_Splash\nkey Escape\nstate GameState_Menu\ntype a\nscreen gui/main_menu_1\n"


def host_lobby(name):
    """host a match of one tower per player"""
    return to_main_menu() + (
        "click NewGame\nset NameEntry %s\nclick HostGame\nscreen gui/host_game\n"
        "set NumberOfTowers 2\nclick NumTowersIncDecButtonFrame/DecreaseNumOfTowers\n"
        "text NumberOfTowers 1\n" % name)


def join_lobby(name):
    """join the match at the loopback address once its settings arrived"""
    return to_main_menu() + (
        "click NewGame\nset NameEntry %s\nset IPEntry 127.0.0.1\nclick JoinGame\nscreen gui/host_game\n"
        "text NumberOfTowers 1\ntext Frame_AllPlayers/Frame_Player0/Name Host\n" % name)


def wait_for_line(bot, line, deadline):
    """wait until the bot traced a line; false when it ended or the deadline passed first"""
    while not bot.has_line(line):
        if bot.process.poll() is not None or time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def deploy(tower, facing):
    """place the one tower at a ground point, turned toward another, and declare ready: the mouse rests at the
    centre so that the fly camera does not scroll, and the camera rises one wheel step to see the ground"""
    return ("state GameState_Deploy\nmouse 0.5 0.5\nwheel backward\nframes 60\n"
            "point %s 0 %s\nframes 3\npress left\nframes 3\npoint %s 0 %s\nframes 5\nrelease left\n"
            "text TowersLeftLabel 0\nclick ReadyButton\n" % (tower + facing))


def choose(tower):
    """choose the own tower for the battle by a click on its body"""
    return ("state GameState_SwitchTower\nframes 10\npoint %s 2 %s\nframes 3\npress left\nframes 3\n"
            "release left\nstate GameState_Battle\n" % tower)


# the towers of the host and A face each other; B's stands aside
HOST_AT, A_AT, B_AT = (5, -31), (28, 11), (-28, 11)
HOST_TOWER = deploy(HOST_AT, (6.9, -27.5)) + choose(HOST_AT)
A_TOWER = deploy(A_AT, (26.1, 7.5)) + choose(A_AT)
B_TOWER = deploy(B_AT, (-26.1, 7.5)) + choose(B_AT)


def host_fire(a_trace):
    """once A controls its tower, the host holds the fire button well past the charge of full power (1.6 s) and
    fires at A"""
    return "await %s state GameState_Battle\nframes 10\npress left\nhold 2.5\nrelease left\n" % a_trace


# the punk notice names the host as the one who destroyed A's tower
PUNK_NOTICE = "text Killer Host\ntext Victim A\n"
# A sends a well-formed record of a type the host does not know, then loses its tower while controlling it
A_LOSES = ("send 21 20\n" + PUNK_NOTICE + "state GameState_GameOver\nscreen gui/lost_gui\nframes 300\n")
# the statistics columns of the score screen, one row per player
SCORE_COLUMNS = ("Name", "ProjFired", "ProjHit", "TowersDest", "TowersLost", "DidPunk", "GotPunked")
# B gives up through the in-game menu once A's tower fell
B_GIVE_UP = PUNK_NOTICE + ("key Escape\nframes 5\nraise ExitGame\nscreen gui/confirmation_gui\nraise Exit\n"
                           "state GameState_GameOver\nframes 60\n")
# the host wins and leaves the won screen for the score screen, whose columns go into the trace
HOST_WINS = ("state GameState_GameOver\nscreen gui/won_gui\nframes 10\nraise Leave\nstate GameState_Score\n"
             "screen gui/score_gui\nframes 5\n" + "".join("show %s\n" % c for c in SCORE_COLUMNS))

# the host readies once both clients show in the lobby and their colours settled; the clients follow it
HOST_READY = ("text Frame_AllPlayers/Frame_Player1/Name A\ntext Frame_AllPlayers/Frame_Player2/Name B\nframes 30\n"
              "click StartButton\nchecked Frame_AllPlayers/Frame_Player0/Ready\n")
CLIENT_READY = "checked Frame_AllPlayers/Frame_Player0/Ready\nclick StartButton\n"


def free_port():
    """a TCP port on the loopback address that nobody listens on now, for the bots' match"""
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def run(bots, matchbot, game, deadline):
    """start each bot once the one before traced its gate line, then wait for all of them until a deadline"""
    port = free_port()
    started = []
    for bot in bots:
        if started and not wait_for_line(started[-1], started[-1].gate, deadline):
            break
        bot.start(matchbot, game, port, deadline)
        started.append(bot)
    return {bot.name: bot.wait(deadline) for bot in started}


def score_rows(host):
    """the score screen's statistics by player name: the values of SCORE_COLUMNS after the name"""
    notes = host.lines("note")[-len(SCORE_COLUMNS):]
    columns = [note.split("|")[1:] for note in notes]
    if len(columns) != len(SCORE_COLUMNS):
        return {}
    return {name: [column[row] for column in columns[1:]] for row, name in enumerate(columns[0])}


def check_log(check, host):
    """the host's session log: header, footer and one entry for the record of the unknown type"""
    folder = os.path.join(host.folder, "work")
    logs = [name for name in os.listdir(folder) if name.startswith("TarnholdLogFile_")]
    check.equal("host logs", len(logs), 1)
    if len(logs) != 1:
        return
    with open(os.path.join(folder, logs[0])) as f:
        text = f.read()
    check.true("log header", text.startswith("New session: "))
    check.true("log footer", "\nEnd of session: " in text)
    check.equal("unknown records", text.count("Message with type:"), 1)
    check.true("unknown record 21", "Message with type: 21 and length 20 received from client with id 1" in text)


class Check:
    def __init__(self):
        self.failures = []

    def equal(self, what, actual, expected):
        if actual != expected:
            self.failures.append("%s: got %r, expected %r" % (what, actual, expected))

    def true(self, what, condition):
        if not condition:
            self.failures.append(what)

    def verdict(self, failed_bots):
        """Prints the failures with the reports of the bots involved; returns the process exit code."""
        if not self.failures:
            print("1 passed, 0 failed")
            return 0
        print("\n".join(self.failures))
        for bot in failed_bots:
            print(bot.report())
        print("0 passed, 1 failed")
        return 1


def generate(command, deadline):
    """run the demo data generator until a deadline; true when it wrote the set, else its output is printed"""
    try:
        generated = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                   timeout=max(1.0, deadline - time.monotonic()))
    except subprocess.TimeoutExpired:
        print("the generator did not end by the deadline: %s" % " ".join(command))
        return False
    if generated.returncode != 0:
        print(generated.stdout.decode(errors="replace"))
    return generated.returncode == 0


def main():
    deadline = time.monotonic() + TEST_TIME
    matchbot, writedemodata, shaders = (os.path.abspath(p) for p in sys.argv[1:4])
    with tempfile.TemporaryDirectory(prefix="matchbot") as root:
        game = os.path.join(root, "game")
        if not generate([writedemodata, game, shaders, "--scripted"], deadline):
            print("0 passed, 1 failed")
            return 1
        a = Bot(root, "a", join_lobby("A") + CLIENT_READY + A_TOWER + A_LOSES)
        host = Bot(root, "host", host_lobby("Host") + HOST_READY + HOST_TOWER + host_fire(a.trace) + PUNK_NOTICE +
                   HOST_WINS)
        b = Bot(root, "b", join_lobby("B") + CLIENT_READY + B_TOWER + B_GIVE_UP)
        host.gate = "step screen gui/host_game"
        a.gate = "step text Frame_AllPlayers/Frame_Player0/Name Host"
        bots = [host, a, b]
        codes = run(bots, matchbot, game, deadline)
        check = Check()
        check.equal("exit codes", codes, {"host": 0, "a": 0, "b": 0})
        play = ["GameState_Splash", "GameState_Menu", "GameState_Deploy", "GameState_SwitchTower", "GameState_Battle",
                "GameState_GameOver"]
        check.equal("host states", host.lines("state"), play + ["GameState_Score", "Exit"])
        for bot in (a, b):
            check.equal(bot.name + " states", bot.lines("state"), play + ["Exit"])
        menus = {"gui/splash1", "gui/start_menu", "gui/main_menu_1", "gui/new_game", "gui/host_game"}
        for bot, screens in ((host, {"gui/won_gui", "gui/score_gui"}), (a, {"gui/lost_gui"}),
                             (b, {"gui/confirmation_gui", "gui/lost_gui"})):
            check.true(bot.name + " screens", menus | screens <= set(bot.lines("screen")))
            check.true(bot.name + " punk notice", {"text Killer Host", "text Victim A"} <= set(bot.lines("step")))
        check.equal("host won", "gui/lost_gui" in host.lines("screen"), False)
        check.equal("statistics", score_rows(host), {
            "Host*": ["1", "1", "1", "0", "1", "0"], "A": ["0", "0", "0", "1", "0", "1"],
            "B": ["0", "0", "0", "0", "0", "0"]})
        check_log(check, host)
        return check.verdict(bots)


if __name__ == "__main__":
    sys.exit(main())
