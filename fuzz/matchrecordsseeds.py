#!/usr/bin/env python3
"""Writes the seeds of the matchrecords harness into tests/data/fuzz/matchrecords/: one file per host
record kind, each command of it (state, type, value, field) filling one field, or all of them, with one
hostile value, in each of the four states. The commands of one value play in a match of their own; each is followed by the team mate's
plain Tornlober in the battle, sent to a tower, so that what a hostile record left behind meets the simulation. Run it again when a
record layout or the value table changes."""
import os
import sys

# record sizes in bytes by type; types without a layout are a 12-byte header
SIZES = {0: 32, 6: 48, 7: 84, 8: 28, 10: 68, 13: 24, 14: 24, 15: 32, 16: 24, 17: 32, 19: 16, 20: 84, 21: 20,
         22: 16, 23: 24, 24: 16, 25: 68, 26: 36, 27: 16, 28: 16, 30: 72, 31: 136}
NAMES = ["playerjoined", "reserved1", "clientconnected", "clientdisconnected", "reserved4", "reserved5", "shot",
         "towerplaced", "toweraim", "playerready", "playerstats", "reserved11", "playerlost", "lobbysettings",
         "towerhit", "projectileimpact", "obstaclehit", "towerdestroyed", "phasedone", "playercolor",
         "towermoved", "towershare", "teamassignment", "toweroccupied", "winner", "towerstate",
         "tornloberspawned", "tornlobertarget", "tornlobervisibility", "statsrequest", "punknotice", "chat"]
NUM_STATES = 4
# NaN, +Inf, -Inf, huge, -huge, denormal, zero rotation, -1, INT_MAX, INT_MIN, past every index, -128 bytes
NUM_HOSTILE_VALUES = 12
UNCHANGED = NUM_HOSTILE_VALUES
BATTLE = 3
TORNLOBER_SPAWNED = 26
TORNLOBER_TARGET = 27
NEW_MATCH = 0x80
# a type without a layout, which the client ignores: a game frame for the Tornlober to move in
IDLE = 1
IDLE_FRAMES = 1


def seed(record_type):
    words = (SIZES.get(record_type, 12) - 8) // 4
    commands = bytearray()
    for value in range(NUM_HOSTILE_VALUES):
        commands += bytes([NEW_MATCH, 0, 0, 0])
        for state in range(NUM_STATES):
            for field in range(words + 1):
                commands += bytes([state, record_type, value, field])
                commands += bytes([BATTLE, TORNLOBER_SPAWNED, UNCHANGED, 0])
                commands += bytes([BATTLE, TORNLOBER_TARGET, UNCHANGED, 0])
                commands += bytes([BATTLE, IDLE, UNCHANGED, 0]) * IDLE_FRAMES
    return bytes(commands)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "fuzz", "matchrecords")
    os.makedirs(folder, exist_ok=True)
    for record_type, name in enumerate(NAMES):
        with open(os.path.join(folder, name), "wb") as out:
            out.write(seed(record_type))
    return 0


if __name__ == "__main__":
    sys.exit(main())
