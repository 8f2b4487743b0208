#!/usr/bin/env python3
"""Writes assets/animators/baby.json, the hub baby's animator: the body states on the base
layer and the mouth's expressions on the overlay layer, as clips of the figure's parts.

Every base clip keys every body track, so no pose is left over from the state before.
Head rotations are in the head bone's frame: x turns the face (negative: to its left),
z nods (positive: up). Run from the source root: tools/baby_animator/make_baby_animator.py
"""
import json
import os

POSE = "Figure/Pose"
HEAD = POSE + "/Neck/Head_Bone"
ARM_L = POSE + "/Arm_Left_Pivot"
ARM_R = POSE + "/Arm_Right_Pivot"
LEG_L = POSE + "/Leg_Left"
LEG_R = POSE + "/Leg_Right"
MOUTH = HEAD + "/Head_Space/Mouth"

STAND = [0, 0, 0]
ONE = [1, 1, 1]
# Lying back on the pillow to the baby's left, facing the camera, its head to the upper
# left: where the camera turned for the night looks.
LYING_POS = [1.65, 0.23, 0.3]
LYING_ROT = [0, 0, 65]
ARM_REST_L, ARM_REST_R = [0, 0, 0], [0, 0, 0]
LEG_L_POS, LEG_R_POS = [-0.18, -0.26, -0.04], [0.18, -0.26, -0.04]
MOUTH_REST = [0.109, 0.041, 0.038]


def track(path, prop, keys, smooth=True):
    t = {"path": path, "property": prop, "keys": keys}
    if smooth:
        t["interpolation"] = "smooth"
    return t


def const(value, length):
    return [[0, value], [length, value]]


def body(length, pose_pos=None, pose_rot=None, pose_scale=None, head=None, arm_l=None, arm_r=None,
         leg_l=None, leg_r=None):
    """A base clip: unnamed tracks hold their rest value for the whole clip."""
    return {
        "length": length,
        "tracks": [
            track(POSE, "position", pose_pos or const(STAND, length)),
            track(POSE, "rotation", pose_rot or const(STAND, length)),
            track(POSE, "scale", pose_scale or const(ONE, length)),
            track(HEAD, "rotation", head or const(STAND, length)),
            track(ARM_L, "rotation", arm_l or const(ARM_REST_L, length)),
            track(ARM_R, "rotation", arm_r or const(ARM_REST_R, length)),
            track(LEG_L, "rotation", leg_l or const(STAND, length)),
            track(LEG_R, "rotation", leg_r or const(STAND, length)),
        ],
    }


def wave(length, low, high, cycles=1):
    """Keys going low, high, low ... over the clip, `cycles` times."""
    keys, steps = [], cycles * 2
    for i in range(steps + 1):
        keys.append([round(length * i / steps, 4), low if i % 2 == 0 else high])
    return keys


def mouth(length, keys=None):
    return {"length": length, "tracks": [track(MOUTH, "scale", keys or const(MOUTH_REST, length))]}


def clips():
    c = {}
    # Idles: breathing, looking about, waving, bouncing.
    c["idle_0"] = body(2, pose_scale=wave(2, ONE, [1.02, 0.98, 1.02]))
    c["idle_1"] = body(2.5, head=[[0, STAND], [0.8, [-12, 0, 3]], [1.7, [12, 0, 3]], [2.5, STAND]])
    c["idle_2"] = body(2, arm_l=wave(2, ARM_REST_L, [0, 0, -35]), arm_r=wave(2, ARM_REST_R, [0, 0, 35]),
                       head=wave(2, STAND, [0, 0, 6]))
    c["idle_3"] = body(1.6, pose_pos=wave(1.6, STAND, [0, 0.06, 0], 2), pose_scale=wave(1.6, ONE, [1.03, 0.97, 1.03], 2))
    c["turn_left"] = body(1, pose_rot=[[0, STAND], [0.4, [0, 30, 0]], [1, [0, 30, 0]]],
                          head=[[0, STAND], [0.4, [-15, 0, 0]], [1, [-15, 0, 0]]])
    c["turn_right"] = body(1, pose_rot=[[0, STAND], [0.4, [0, -30, 0]], [1, [0, -30, 0]]],
                           head=[[0, STAND], [0.4, [15, 0, 0]], [1, [15, 0, 0]]])
    c["fun"] = body(1, pose_pos=wave(1, STAND, [0, 0.12, 0], 2), arm_l=wave(1, ARM_REST_L, [0, 0, -120], 2),
                    arm_r=wave(1, ARM_REST_R, [0, 0, 120], 2), head=wave(1, STAND, [0, 0, 12], 2))
    c["legs_left"] = body(0.8, leg_l=wave(0.8, STAND, [-70, 0, 0], 2), head=wave(0.8, STAND, [-10, 0, -10]))
    c["legs_right"] = body(0.8, leg_r=wave(0.8, STAND, [-70, 0, 0], 2), head=wave(0.8, STAND, [10, 0, -10]))
    reach = [-70, 0, 0]
    c["wait_milk"] = body(1.2, arm_l=wave(1.2, [-50, 0, 0], reach), arm_r=wave(1.2, [-50, 0, 0], reach),
                          pose_pos=wave(1.2, STAND, [0, 0.04, 0]))
    c["drink_milk"] = body(1, arm_l=const([-80, 0, 20], 1), arm_r=const([-80, 0, -20], 1),
                           pose_scale=wave(1, ONE, [1.02, 0.99, 1.02]))
    c["dont_want"] = body(1.2, head=[[0, STAND], [0.2, [-25, 0, 0]], [0.5, [25, 0, 0]], [0.8, [-25, 0, 0]],
                                    [1.2, STAND]],
                          arm_l=const([0, 0, -30], 1.2), arm_r=const([0, 0, 30], 1.2))
    c["still_hungry"] = body(1, head=[[0, STAND], [0.3, [0, 0, 18]], [1, [0, 0, 10]]],
                             arm_l=[[0, ARM_REST_L], [0.3, [0, 0, -70]], [1, [0, 0, -50]]],
                             arm_r=[[0, ARM_REST_R], [0.3, [0, 0, 70]], [1, [0, 0, 50]]])
    up = [-120, 0, 0]
    c["wait_toy"] = body(1.2, arm_l=wave(1.2, [-90, 0, 0], up), arm_r=wave(1.2, [-90, 0, 0], up),
                         pose_pos=wave(1.2, STAND, [0, 0.06, 0], 2))
    c["play_left"] = body(0.8, arm_r=wave(0.8, [-90, 0, 20], [-90, 0, 60], 2), arm_l=const([0, 0, -20], 0.8),
                          head=wave(0.8, [8, 0, 5], [8, 0, 12], 2), pose_pos=wave(0.8, STAND, [0, 0.05, 0], 2))
    c["play_right"] = body(0.8, arm_l=wave(0.8, [-90, 0, -20], [-90, 0, -60], 2), arm_r=const([0, 0, 20], 0.8),
                           head=wave(0.8, [-8, 0, 5], [-8, 0, 12], 2), pose_pos=wave(0.8, STAND, [0, 0.05, 0], 2))
    c["lay_down"] = body(1.5, pose_pos=[[0, STAND], [0.5, [0.4, 0.2, 0.1]], [1.5, LYING_POS]],
                         pose_rot=[[0, STAND], [0.5, [0, 0, 20]], [1.5, LYING_ROT]],
                         arm_l=[[0, ARM_REST_L], [1.5, [0, 0, -20]]], arm_r=[[0, ARM_REST_R], [1.5, [0, 0, 20]]])
    c["sleep_idle"] = body(3, pose_pos=const(LYING_POS, 3), pose_rot=const(LYING_ROT, 3),
                           pose_scale=wave(3, ONE, [1.03, 1.0, 1.03]), arm_l=const([0, 0, -20], 3),
                           arm_r=const([0, 0, 20], 3), head=const([0, 0, -5], 3))
    c["wake_up"] = body(1.5, pose_pos=[[0, LYING_POS], [1, [0.4, 0.2, 0.1]], [1.5, STAND]],
                        pose_rot=[[0, LYING_ROT], [1, [0, 0, 20]], [1.5, STAND]],
                        arm_l=[[0, [0, 0, -20]], [0.7, [0, 0, -140]], [1.5, ARM_REST_L]],
                        arm_r=[[0, [0, 0, 20]], [0.7, [0, 0, 140]], [1.5, ARM_REST_R]])
    c["bath_idle"] = body(2, pose_rot=wave(2, [0, 0, -4], [0, 0, 4]), arm_l=wave(2, [-40, 0, -30], [-20, 0, -50], 2),
                          arm_r=wave(2, [-20, 0, 50], [-40, 0, 30], 2))
    c["crying"] = body(1, pose_pos=wave(1, [-0.02, 0, 0], [0.02, 0, 0], 3), head=const([0, 0, -14], 1),
                       arm_l=const([-100, 0, 40], 1), arm_r=const([-100, 0, -40], 1))
    c["dirty"] = body(1.5, pose_rot=wave(1.5, [0, 0, -6], [0, 0, 6], 2), head=wave(1.5, [-10, 0, -6], [10, 0, -6]),
                      arm_l=const([0, 0, -45], 1.5), arm_r=const([0, 0, 45], 1.5))
    c["talking"] = body(0.6, head=wave(0.6, STAND, [0, 0, 6]), pose_pos=wave(0.6, STAND, [0, 0.03, 0]),
                        arm_l=wave(0.6, [0, 0, -20], [0, 0, -40]), arm_r=wave(0.6, [0, 0, 20], [0, 0, 40]))
    c["going_listen"] = body(0.8, head=[[0, STAND], [0.8, [15, 0, 10]]],
                             arm_r=[[0, ARM_REST_R], [0.8, [-30, 0, 150]]])
    c["listen_loop"] = body(2, head=wave(2, [15, 0, 10], [18, 0, 14]), arm_r=const([-30, 0, 150], 2))

    c["mouth_empty"] = mouth(1)
    c["mouth_milk"] = mouth(0.5, wave(0.5, [0.06, 0.06, 0.04], [0.07, 0.05, 0.04]))
    c["mouth_fun"] = mouth(0.6, wave(0.6, [0.16, 0.08, 0.04], [0.15, 0.06, 0.04]))
    c["mouth_sad"] = mouth(1, const([0.07, 0.025, 0.038], 1))
    c["mouth_talk"] = mouth(0.3, wave(0.3, [0.1, 0.03, 0.04], [0.1, 0.08, 0.04]))
    c["mouth_bath"] = mouth(1, const([0.15, 0.05, 0.04], 1))
    return c


def state(name, clip, loop=False):
    s = {"name": name, "clip": clip}
    if loop:
        s["loop"] = True
    return s


def controller():
    base = [
        state("Idle_0", "idle_0", True), state("Idle_1", "idle_1", True), state("Idle_2", "idle_2", True),
        state("Idle_3", "idle_3", True), state("Turn_Left", "turn_left"), state("Turn_Right", "turn_right"),
        state("Fun", "fun"), state("Legs_Touched_Left", "legs_left"), state("Legs_Touched_Right", "legs_right"),
        state("Wait_For_Milk", "wait_milk", True), state("Drinking_Milk", "drink_milk", True),
        state("Dont_Want_Nothing", "dont_want"), state("Surprised_Still_Hungry", "still_hungry"),
        state("Waiting_For_Toy", "wait_toy", True), state("Playing_Left", "play_left", True),
        state("Playing_Right", "play_right", True), state("Lay_Down", "lay_down"),
        state("Sleep_Idle", "sleep_idle", True), state("Wake_Up", "wake_up"), state("Bath_Idle", "bath_idle", True),
        state("Crying", "crying", True), state("Dirty", "dirty", True), state("Talking", "talking", True),
        state("Going_To_Listen", "going_listen"), state("Listen_Loop", "listen_loop", True),
    ]
    overlay = [
        state("Empty", "mouth_empty", True), state("Milk_Drink", "mouth_milk", True),
        state("Playing_Fun", "mouth_fun", True), state("Sad", "mouth_sad", True), state("Talk", "mouth_talk", True),
        state("Bath_Smile", "mouth_bath", True),
    ]
    return {
        "name": "Baby",
        "clips": clips(),
        "layers": [
            {"name": "Base Layer", "defaultState": "Idle_0", "states": base},
            {"name": "Face", "defaultState": "Empty", "states": overlay},
        ],
    }


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    path = os.path.join(root, "assets", "animators", "baby.json")
    with open(path, "w") as f:
        json.dump(controller(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
