#!/usr/bin/env python3
"""Matches of three matchbot processes over the normal demo data set, two towers per player.

normalmatchtest.py MATCHBOT WRITEDEMODATA SHADERS

The play run: the host turns its tower with the mouse device's own motion, to the right and back, then fires a
shell, a smoke bomb and a flak shell at A's first tower, all at full power, each aimed by putting the crosshair
on the tower once the last shot's kick and shake have passed: every shot takes its damage off the tower in all
three processes, and the last turns it to rubble where it stood, with the punk news in every process. The host
then takes its second tower, at the back edge of its deployment area, and fires one full-power shell at A's
second tower, 91 m away at the back edge of A's area, turned toward it by the crosshair and raised by the mouse
to the pitch that carries the shell there: it takes its damage off that tower in all three processes. A waits
out its wreck, sends its Tornlober to its second tower and fires every kind from there.
B fires every kind, presses Space, takes its second tower through its Tornlober, goes back to the overview and
teleports its first tower, which every process then sees at its new spot. A and B give up, the host wins, and the
score tables of all three processes hold the same rows, with the shells each player fired.

The killed-host run: B gives up and spectates, A stays in its tower; the host process is killed, and both clients
reach the connection-lost page. A bot sent SIGTERM in the menu leaves the game with exit code 3.
"""
import os
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from matchtest import Bot, Check, free_port, generate, to_main_menu, wait_for_line  # noqa: E402

# the wall-clock bound of the whole test from its start, below its CTest time-out of 900 s, and the parts of it
# kept for the killed-host run and for the terminated bot, which follow the play run
TEST_TIME = 860
KILLED_RUN_TIME = 80
TERMINATED_RUN_TIME = 40
SCORE_COLUMNS = ("Name", "ProjFired", "ProjHit", "TowersDest", "TowersLost", "DidPunk", "GotPunked", "TeamPunk")

# two towers each in the deployment areas of three teams; the host's first tower faces A's first, the host's
# second, at the back edge of its area, faces A's second, at the back edge of A's; the others face away from
# every tower, so that their shots land on open ground (or water)
HOST_TOWERS = (((5, -31), (6.9, -27.5)), ((-8, -49), (-6, -45.6)))
A_TOWERS = (((28, 11), (26.1, 7.5)), ((38, 29), (36.5, 31.6)))
B_TOWERS = (((-28, 11), (-31.7, 12.5)), ((-38, 26), (-41.3, 28.3)))
# where B teleports its first tower
B_TELEPORT = (-40, 14)
# where the host puts its crosshair on A's first tower: high on it, so that the shells, which drop below the
# crosshair on their way, strike its body rather than the ground at its foot
A_SIGHT = (28, 4.5, 11)
# the host's full-power shots at A's first tower, in order, and the tower's health in every process after each;
# the smoke round comes last, so that no shot flies into its cloud
HOST_SHOTS = (("Key1", "health 1:0 40"), ("Key3", "health 1:0 10"), ("Key2", "gone 1:0"))
# the destroyed tower leaves its rubble where it stood, and the punk news names the host and A
A_TOWER_AT = A_TOWERS[0][0]
DESTROYED = "rubble 1:0\ntext Killer Host\ntext Victim A\n"
A_TOWER_HITS = "".join(after + "\n" for _, after in HOST_SHOTS) + DESTROYED
# the host's far shot from its second tower at A's second, 91 m away: where its crosshair turns it, the barrel's
# elevation in degrees that carries a full-power shell to that tower (shells the game's physics flies from there
# hit it from 10.3 to 12.8 degrees), and the tower's health after the hit
FAR_SIGHT = (38, 3, 29)
FAR_PITCH = 12.0
FAR_HIT = "health 1:1 40\n"
# seconds the fire button is held: well past the charge of full power (1.6 s, counted from the frame that sees the
# press to the one that sees the release), and a short charge
FULL_POWER_HOLD = 2.5
WEAK_HOLD = 0.5


def lobby(name, hosting):
    """host or join a match of two towers per player"""
    if hosting:
        return to_main_menu() + (
            "click NewGame\nset NameEntry %s\nclick HostGame\nscreen gui/host_game\n"
            "set NumberOfTowers 3\nclick NumTowersIncDecButtonFrame/DecreaseNumOfTowers\n"
            "text NumberOfTowers 2\n" % name)
    return to_main_menu() + (
        "click NewGame\nset NameEntry %s\nset IPEntry 127.0.0.1\nclick JoinGame\nscreen gui/host_game\n"
        "text NumberOfTowers 2\ntext Frame_AllPlayers/Frame_Player0/Name Host\n" % name)


def host_ready(b):
    """the host readies once both clients show in its lobby and B, the last to join, has settled its colour: a
    colour change would clear the ready marks"""
    return ("text Frame_AllPlayers/Frame_Player1/Name A\ntext Frame_AllPlayers/Frame_Player2/Name B\n"
            "await %s step text Frame_AllPlayers/Frame_Player0/Name Host\nframes 30\n"
            "click StartButton\nchecked Frame_AllPlayers/Frame_Player0/Ready\n" % b.trace)
CLIENT_READY = "checked Frame_AllPlayers/Frame_Player0/Ready\nclick StartButton\n"


def deploy(towers):
    """place both towers, each turned toward its facing point, and declare ready"""
    script = "state GameState_Deploy\nmouse 0.5 0.5\nwheel backward\nframes 60\n"
    for (x, z), (fx, fz) in towers:
        script += ("point %s 0 %s\nframes 3\npress left\nframes 3\npoint %s 0 %s\nframes 5\nrelease left\n"
                   "frames 5\n" % (x, z, fx, fz))
    return script + "text TowersLeftLabel 0\nclick ReadyButton\n"


def click_tower(at):
    """a click on a tower's body in the overview"""
    return "point %s 2 %s\nframes 3\npress left\nframes 3\nrelease left\n" % at


def first_tower(towers):
    return "state GameState_SwitchTower\nframes 10\n" + click_tower(towers[0][0]) + "state GameState_Battle\n"


def next_tower(at):
    """choose another own tower: the Tornlober walks there, and the battle goes on from it once it arrived"""
    return ("state GameState_SwitchTower\nframes 10\n" + click_tower(at) + "state GameState_FollowTornlober\n"
            "state GameState_Battle\nframes 10\n")


def fire(key, seconds):
    """choose an ammunition kind, hold the button for a while as a player does and fire; the recoil passes. The
    aim jitters in every frame of the charge, by more the longer it lasts: a hold of time, not of frames, keeps a
    slow frame rate from strengthening the shot and spoiling the aim"""
    return "key %s\nframes 5\npress left\nhold %.2f\nrelease left\nframes 30\n" % (key, seconds)


def every_kind(seconds):
    return fire("Key1", seconds) + fire("Key2", seconds) + fire("Key3", seconds)


def sight(at):
    """put the crosshair on a world point with the mouse device, as a player aims at what is shown"""
    return "sight %s %s %s\n" % at


def aim(dx, steps):
    """move the mouse device sideways, one motion a frame, and let the tower turn"""
    return ("aim %d 0\nframes 1\n" % dx) * steps + "frames 90\n"


def far_shot():
    """from the host's second tower, one full-power shell at A's second: turned toward it by the crosshair, then
    raised by the mouse to the pitch that carries it there"""
    return ("key Space\n" + next_tower(HOST_TOWERS[1][0]) + sight(FAR_SIGHT) +
            "pitch 0:1_Barrel %.2f\n" % FAR_PITCH + fire("Key1", FULL_POWER_HOLD) + FAR_HIT)


def give_up():
    return "key Escape\nframes 5\nraise ExitGame\nscreen gui/confirmation_gui\nraise Exit\nstate GameState_GameOver\n"


def score(host_trace):
    """once the host won, the result screen leads to the score table, whose columns go into the trace"""
    return ("await %s state GameState_GameOver\nframes 10\nraise Leave\nstate GameState_Score\nscreen gui/score_gui\n"
            "frames 30\n" % host_trace + "".join("show %s\n" % c for c in SCORE_COLUMNS))


def host_script(a, b):
    return (lobby("Host", True) + host_ready(b) + deploy(HOST_TOWERS) + first_tower(HOST_TOWERS) +
            "await %s state GameState_Battle\nframes 10\n" % a.trace +
            "await %s state GameState_Battle\nframes 10\n" % b.trace +
            "facing 0:0_Barrel\n" + aim(40, 10) + "facing 0:0_Barrel\n" + aim(-40, 10) + "facing 0:0_Barrel\n" +
            "".join(sight(A_SIGHT) + fire(key, FULL_POWER_HOLD) + after + "\n" for key, after in HOST_SHOTS) +
            DESTROYED +
            far_shot() + "at 2:0 %s %s\n" % B_TELEPORT +
            "state GameState_GameOver\nscreen gui/won_gui\nframes 10\nraise Leave\nstate GameState_Score\n"
            "screen gui/score_gui\nframes 30\n" + "".join("show %s\n" % c for c in SCORE_COLUMNS) +
            "await %s state Exit\nawait %s state Exit\n" % (a.trace, b.trace))


def a_script(host, b):
    return (lobby("A", False) + CLIENT_READY + deploy(A_TOWERS) + first_tower(A_TOWERS) + A_TOWER_HITS +
            next_tower(A_TOWERS[1][0]) + every_kind(WEAK_HOLD) + FAR_HIT + "at 2:0 %s %s\n" % B_TELEPORT +
            give_up() + score(host.trace))


def b_script(host, a):
    return (lobby("B", False) + CLIENT_READY + deploy(B_TOWERS) + first_tower(B_TOWERS) + A_TOWER_HITS + FAR_HIT +
            every_kind(WEAK_HOLD) +
            "key Space\n" + next_tower(B_TOWERS[1][0]) + "key Space\nstate GameState_SwitchTower\nframes 250\n" +
            "point %s 2 %s\nframes 3\nkey T_Key\nframes 5\n" % B_TOWERS[0][0] +
            "point %s 0 %s\nframes 5\nkey T_Key\n" % B_TELEPORT + "at 2:0 %s %s\n" % B_TELEPORT +
            "await %s state GameState_GameOver\n" % a.trace + give_up() + score(host.trace))


def run(bots, matchbot, game, deadline, kill_host_when=None):
    """start each bot once the one before traced its gate line, and wait for them until a deadline; optionally
    kill the host once a condition holds"""
    port = free_port()
    started = []
    for bot in bots:
        if started and not wait_for_line(started[-1], started[-1].gate, deadline):
            break
        bot.start(matchbot, game, port, deadline)
        started.append(bot)
    if kill_host_when and len(started) == len(bots):
        while not kill_host_when() and time.monotonic() < deadline and bots[0].process.poll() is None:
            time.sleep(0.05)
        if bots[0].process.poll() is None:
            bots[0].process.send_signal(signal.SIGKILL)
    return {bot.name: bot.wait(deadline) for bot in started}


def columns(bot):
    """the score table a bot showed: column values by player name"""
    notes = bot.lines("note")[-len(SCORE_COLUMNS):]
    table = [note.split("|")[1:] for note in notes]
    if len(table) != len(SCORE_COLUMNS):
        return {}
    return {name: [column[row] for column in table[1:]] for row, name in enumerate(table[0])}


def facings(bot):
    return [float(note) for note in bot.lines("note") if note.replace(".", "").replace("-", "").isdigit()]


def sightings(bot):
    """the offsets left between crosshair and target, and the motion each sight step took"""
    return [[float(v) for v in note.replace("motion ", "").split()] for note in bot.lines("note")
            if note.count(" ") == 4 and "motion" in note]


def make_bots(root, scripts):
    host, a, b = (Bot(root, name, "") for name in ("host", "a", "b"))
    for bot, script in zip((host, a, b), scripts(host, a, b)):
        with open(bot.script, "w") as f:
            f.write(script)
    host.gate = "step screen gui/host_game"
    a.gate = "step text Frame_AllPlayers/Frame_Player0/Name Host"
    return host, a, b


def check_play(check, host, a, b):
    menu = ["GameState_Splash", "GameState_Menu", "GameState_Deploy", "GameState_SwitchTower", "GameState_Battle"]
    switch = ["GameState_SwitchTower", "GameState_FollowTornlober", "GameState_Battle"]
    check.equal("host states", host.lines("state"), menu + switch + ["GameState_GameOver", "GameState_Score", "Exit"])
    check.equal("a states", a.lines("state"), menu + switch + ["GameState_GameOver", "GameState_Score", "Exit"])
    check.equal("b states", b.lines("state"),
                menu + switch + ["GameState_SwitchTower", "GameState_GameOver", "GameState_Score", "Exit"])
    turned = facings(host)
    check.equal("three headings", len(turned), 3)
    if len(turned) == 3:
        # the heading grows toward +x; the right of a view along +z is -x, so turning right lowers it
        check.true("the mouse turned the tower right: %r" % turned, turned[1] - turned[0] < -3.0)
        check.true("and back: %r" % turned, abs(turned[2] - turned[0]) < 0.5)
    sighted = sightings(host)
    check.equal("a sight before every shot: %r" % sighted, len(sighted), len(HOST_SHOTS) + 1)
    check.true("the crosshair on the tower: %r" % sighted, all(abs(x) < 0.01 and abs(y) < 0.01 for x, y, _, _ in sighted))
    pitched = [float(note.split()[1]) for note in host.lines("note") if note.startswith("pitch ")]
    check.true("the barrel raised for the far shot: %r" % pitched, len(pitched) == 1 and
               abs(pitched[0] - FAR_PITCH) < 0.05)
    for bot in (host, a, b):
        rubble = [[float(v) for v in note.split()[1:]] for note in bot.lines("note") if note.startswith("rubble ")]
        check.true("%s: the rubble where A's tower stood: %r" % (bot.name, rubble), len(rubble) == 1 and
                   all(abs(r - t) < 0.5 for r, t in zip(rubble[0], A_TOWER_AT)))
        check.true(bot.name + " punk news", {"text Killer Host", "text Victim A"} <= set(bot.lines("step")))
    tables = {bot.name: columns(bot) for bot in (host, a, b)}
    check.true("every table shows three players: %r" % tables, all(len(t) == 3 for t in tables.values()))
    check.equal("a's table", tables["a"], tables["host"])
    check.equal("b's table", tables["b"], tables["host"])
    rows = tables["host"]
    # fired counts the explosive shells; the host destroyed A's first tower and hit A's second
    for name, fired in (("Host*", "2"), ("A", "1"), ("B", "1")):
        check.equal(name + " fired", rows.get(name, ["?"])[0], fired)
    # hits count the explosive shells alone, as fired does: both of the host's hit
    check.equal("host hit every shell", rows.get("Host*", ["?", "?"])[1], "2")
    check.equal("host destroyed", rows.get("Host*", ["?"] * 3)[2], "1")
    check.equal("a lost", rows.get("A", ["?"] * 4)[3], "1")


def check_killed(check, host, a, b, codes):
    check.equal("client exit codes", {k: codes.get(k, "not started") for k in ("a", "b")}, {"a": 0, "b": 0})
    check.true("host was killed", codes.get("host") == -signal.SIGKILL)
    for bot in (a, b):
        check.true(bot.name + " connection lost page", "gui/connection_lost_gui" in bot.lines("screen"))
    check.true("b spectated", "GameState_Spectate" in b.lines("state"))


def killed_scripts(host, a, b):
    play = "state GameState_Battle\nframes 30\n"
    # the host plays on until it is killed, which A sees
    return (lobby("Host", True) + host_ready(b) + deploy(HOST_TOWERS) + first_tower(HOST_TOWERS) +
            "await %s screen gui/connection_lost_gui\n" % a.trace,
            lobby("A", False) + CLIENT_READY + deploy(A_TOWERS) + first_tower(A_TOWERS) + play +
            "state GameState_GameOver\nscreen gui/connection_lost_gui\nframes 10\n",
            lobby("B", False) + CLIENT_READY + deploy(B_TOWERS) + first_tower(B_TOWERS) + give_up() +
            "screen gui/lost_gui\nraise Spectate\nstate GameState_Spectate\nframes 10\n"
            "state GameState_GameOver\nscreen gui/connection_lost_gui\nframes 10\n")


def check_terminated(check, root, matchbot, game, deadline):
    """a bot told by SIGTERM to stop leaves the game at its next frame and says so in its exit code"""
    # it stays in the menu, where no battle comes, until the signal
    bot = Bot(root, "terminated", to_main_menu() + "state GameState_Battle\n")
    bot.start(matchbot, game, free_port(), deadline)
    reached = wait_for_line(bot, "step screen gui/main_menu_1", deadline)
    check.true("the terminated bot reached the menu", reached)
    if bot.process.poll() is None:
        bot.process.send_signal(signal.SIGTERM)
    check.equal("exit code after SIGTERM", bot.wait(deadline), 3)
    check.equal("the game left", bot.lines("state")[-1:], ["Exit"])
    return [] if reached else [bot]


def main():
    deadline = time.monotonic() + TEST_TIME
    matchbot, writedemodata, shaders = (os.path.abspath(p) for p in sys.argv[1:4])
    check = Check()
    with tempfile.TemporaryDirectory(prefix="normalmatch") as root:
        game = os.path.join(root, "game")
        if not generate([writedemodata, game, shaders], deadline):
            print("0 passed, 1 failed")
            return 1
        os.makedirs(os.path.join(root, "play"))
        bots = make_bots(os.path.join(root, "play"),
                         lambda h, a, b: (host_script(a, b), a_script(h, b), b_script(h, a)))
        started = time.monotonic()
        codes = run(bots, matchbot, game, deadline - KILLED_RUN_TIME - TERMINATED_RUN_TIME)
        print("play run: %.1f s" % (time.monotonic() - started))
        check.equal("exit codes", codes, {"host": 0, "a": 0, "b": 0})
        check_play(check, *bots)
        failed = list(bots) if check.failures else []

        os.makedirs(os.path.join(root, "killed"))
        killed = make_bots(os.path.join(root, "killed"), killed_scripts)
        host, a, b = killed
        started = time.monotonic()
        codes = run(killed, matchbot, game, deadline - TERMINATED_RUN_TIME,
                    lambda: a.has_line("state GameState_Battle") and b.has_line("state GameState_Spectate"))
        print("killed-host run: %.1f s" % (time.monotonic() - started))
        before = len(check.failures)
        check_killed(check, host, a, b, codes)
        if len(check.failures) > before:
            failed += list(killed)
        failed += check_terminated(check, root, matchbot, game, deadline)
        return check.verdict(failed)


if __name__ == "__main__":
    sys.exit(main())
