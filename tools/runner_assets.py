#!/usr/bin/env python3
"""Writes the runner mechanic's authored assets: the runner stickman, coin, obstacle, stage and finish
templates, their materials and textures, and the runner levels. The runner's body is the enemy
stickman's (assets/Templates/Enemy.json, written by combat_assets.py) in the hero's colours, its
ragdoll bones awake so that they follow the run. Coin lines are laid out as GemGenerator computes them.
Run from the repository root after combat_assets.py; the JSON it writes is what the game loads."""
import json, math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from assetlib import A, png, toon, write, write_scene  # noqa: E402

# ---- textures and materials ----
# A 3 x 5 pixel font for the stage labels ("x" and the digits), drawn white on a transparent ground.
GLYPHS = {"x": ["...", "X.X", ".X.", "X.X", "..."], "1": [".X.", "XX.", ".X.", ".X.", "XXX"],
          "2": ["XX.", "..X", ".X.", "X..", "XXX"], "3": ["XX.", "..X", ".X.", "..X", "XX."],
          "4": ["X.X", "X.X", "XXX", "..X", "..X"], "5": ["XXX", "X..", "XX.", "..X", "XX."],
          "6": [".XX", "X..", "XXX", "X.X", "XXX"], "7": ["XXX", "..X", ".X.", ".X.", ".X."],
          "8": ["XXX", "X.X", "XXX", "X.X", "XXX"], "9": ["XXX", "X.X", "XXX", "..X", "XX."]}

def label_png(path, text, cell=6):
    w, h = (4 * len(text) + 1) * cell, 7 * cell
    def pixel(x, y):
        gx, gy = x // cell - 1, y // cell - 1
        if gy < 0 or gy >= 5: return (0, 0, 0, 0)
        i, col = gx // 4, gx % 4
        if gx < 0 or i >= len(text) or col == 3: return (0, 0, 0, 0)
        return (255, 255, 255, 255) if GLYPHS[text[i]][gy][col] == "X" else (0, 0, 0, 0)
    png(path, w, h, pixel)

png("Textures/Finish.png", 16, 16, lambda x, y: (30, 30, 30, 255) if (x // 4 + y // 4) % 2 else (255, 255, 255, 255))
png("Textures/Hazard.png", 16, 16, lambda x, y: (255, 255, 255, 255) if ((x + y) // 4) % 2 else (230, 40, 40, 255))
write("Materials/Track.json", toon([0.93, 0.9, 0.85, 1], shade=(0.75, 0.75, 0.85, 1)))
write("Materials/TrackSide.json", toon([0.55, 0.75, 0.95, 1]))
write("Materials/Obstacle.json", toon([1, 1, 1, 1], tex="Textures/Hazard"))
write("Materials/Coin.json", toon([1.0, 0.82, 0.1, 1], shade=(0.85, 0.6, 0.2, 1)))
write("Materials/Finish.json", toon([1, 1, 1, 1], tex="Textures/Finish"))
write("Materials/Stage.json", toon([0.95, 0.55, 0.75, 1]))

# ---- templates ----
def retarget(node, old, new):
    """The node with every reference below `old` moved below `new`, its bones switched on."""
    node = json.loads(json.dumps(node).replace('"' + old + "/", '"' + new + "/"))
    def wake(n):
        for c in n.get("components", []):
            if c["type"] in ("Rigidbody", "BoxCollider", "CapsuleCollider", "SphereCollider", "Joint"):
                c.pop("enabled", None)
            if c["type"] == "MeshRenderer":
                c["materials"] = [m.replace("EnemyBody", "HeroBody") for m in c["materials"]]
        for ch in n.get("children", []):
            wake(ch)
    wake(node)
    return node

enemy = json.load(open(os.path.join(A, "Templates/Enemy.json")))["object"]
hips = retarget(next(c for c in enemy["children"] if c["name"] == "Hips"), "Enemy", "Runner/Model")
# The runner's own components, in this order: the level's end comes before the progress report, so
# the frame that reaches the finish reports exactly 1.
def runner(slide_sensitivity, move_max, x_speed, z_speed, fail_height, stages, hint):
    return {"name": "Runner", "tag": "Player", "layer": "Player", "components": [
        {"type": "Rigidbody", "mass": 1, "constraints": 112},
        {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
        {"type": "CharacterMover", "groundLayer": ["Ground"]},
        {"type": "Tovik.CharacterSwerve", "slideSensitivity": slide_sensitivity, "moveMax": move_max},
        {"type": "Tovik.PlayerController", "gravity": 20, "jumpSpeed": 10, "xSpeed": x_speed, "zMoveSpeed": z_speed},
        {"type": "RunnerLevel", "failHeight": fail_height, "stages": stages, "startHint": hint},
        {"type": "Tovik_Runner.PlayerProgressRunner"},
        {"type": "Quelm.PlayerSensor"}],
        "children": [{"name": "Model", "rotation": [0, 180, 0], "components": [
            {"type": "AnimationPlayer"},
            {"type": "ActiveRagdoll", "rootBody": "Runner:Rigidbody"},
            {"type": "Tovik_Runner.PlayerAnimationRunner", "ragdoll": "Runner/Model:ActiveRagdoll",
             "idle": "Anim/Idle", "win": "Anim/Win", "running": "Anim/Run", "runSpeed": 1.5}],
            "children": [hips]}]}

write("Templates/Runner/Coin.json", {"object": {"name": "Coin", "tag": "Collectible", "components": [
    {"type": "CurrencyTag"}, {"type": "SphereCollider", "isTrigger": True, "radius": 0.5}],
    "children": [{"name": "Disc", "rotation": [90, 40, 0], "scale": [0.55, 0.07, 0.55],
                  "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["Materials/Coin"]}]}]}})

def box(name, pos, size, material, layer="Ground", tag=None, rotation=None, components=()):
    o = {"name": name, "layer": layer, "position": pos, "scale": size,
         "components": [{"type": "BoxCollider", "size": [1, 1, 1]},
                        {"type": "MeshRenderer", "mesh": "Box", "materials": [material]}] + list(components)}
    if tag: o["tag"] = tag
    if rotation: o["rotation"] = rotation
    return o

# ---- level layout ----
THICK = 1.0  # track blocks are slabs this thick under their top surface

class Track:
    """Blocks laid end to end along +z from z 0; each knows its top height, so coins and obstacles
    stand on it."""
    def __init__(self):
        self.z, self.top, self.blocks, self.spans = 0.0, 0.0, [], []

    def flat(self, length, width=6.0):
        i = len(self.blocks) + 1
        self.blocks.append(box("Block %d" % i, [0, self.top - THICK / 2, self.z + length / 2], [width, THICK, length],
                               "Materials/Track", components=[{"type": "LevelBlock", "zLength": length}]))
        self.spans.append((self.z, self.z + length, self.top, self.top))
        self.z += length

    def slope(self, length, rise, width=6.0):
        """A ramp from this height to `rise` higher (or lower), its top passing through both ends."""
        i = len(self.blocks) + 1
        theta = math.atan2(rise, length)
        slant = math.hypot(length, rise)
        mid_z, mid_y = self.z + length / 2, self.top + rise / 2
        # The slab's centre lies half its thickness below the middle of its top line.
        cy, cz = mid_y - math.cos(theta) * THICK / 2, mid_z + math.sin(theta) * THICK / 2
        self.blocks.append(box("Block %d" % i, [0, round(cy, 4), round(cz, 4)], [width, THICK, round(slant + 0.02, 4)],
                               "Materials/Track", rotation=[round(-math.degrees(theta), 4), 0, 0],
                               components=[{"type": "LevelBlock", "zLength": length}]))
        self.spans.append((self.z, self.z + length, self.top, self.top + rise))
        self.z += length
        self.top += rise

    def height(self, z):
        for z0, z1, h0, h1 in self.spans:
            if z0 <= z <= z1:
                return h0 + (h1 - h0) * (z - z0) / (z1 - z0)
        return self.top

def evaluate(curve, t):
    """The curve linear between its keys, as the game's FloatCurve evaluates it."""
    if t <= curve[0][0]: return curve[0][1]
    for (t0, v0), (t1, v1) in zip(curve, curve[1:]):
        if t <= t1:
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0) if t1 > t0 else v1
    return curve[-1][1]

def gem_line(name, track, x, z, num=10, z_spread=5.0, x_spread=1.0, curve=((0, 0),), mirror=False, separation=2.0):
    """A GemGenerator and the coins it lays out: P + (curve(t) × xSpreadFactor, 0, z_k), mirrored when
    asked. Coins hover 0.8 above the track under the generator; lines lie on level stretches."""
    y = round(track.height(z) + 0.8, 4)
    n = max(1, num)
    coins = []
    for k in range(n + 1):
        c = evaluate(curve, k / n) * x_spread
        zk = k * (z_spread / n)
        offsets = [(c + separation, zk), (-c - separation, zk)] if mirror else [(c, zk)]
        coins += offsets
    # The mirrored line comes after the whole first line, as the generator orders its points.
    if mirror:
        coins = coins[0::2] + coins[1::2]
    children = [{"template": "Templates/Runner/Coin", "name": "Coin %d" % (i + 1), "position": [round(cx, 4), 0, round(cz, 4)]}
                for i, (cx, cz) in enumerate(coins)]
    return {"name": name, "position": [x, y, z], "components": [
        {"type": "GemGenerator", "numCurrency": num, "zSpread": z_spread, "xSpreadFactor": x_spread,
         "mirror": mirror, "separation": separation, "curve": [list(k) for k in curve],
         "currencyTemplate": "Templates/Runner/Coin"}], "children": children}

def obstacle(name, track, x, z, width=1.4, height=1.6, depth=1.0):
    top = track.height(z)
    return box(name, [x, top + height / 2, z], [width, height, depth], "Materials/Obstacle", layer="Default", tag="Obstacle")

def stage_blocks(track, count, length=5.0):
    """The last stretch before the finish: stages x1 to x`count`, each lighting up as the runner passes."""
    out = []
    for m in range(1, count + 1):
        label_png("Textures/Stage%d.png" % m, "x%d" % m)
        write("Materials/Stage%d.json" % m, {"shader": "Zelbo/UnlitTransparent",
                                             "properties": {"_Color": [1, 1, 1, 1], "_MainTex": "Textures/Stage%d" % m}})
        name = "Stage %d" % m
        out.append({"name": name, "position": [0, track.top, track.z], "components": [
            {"type": "StageLevelBlock", "stageAnchor": "Stages/" + name + "/Anchor", "_renderer": "Stages/" + name + "/Slab:MeshRenderer",
             "_multiplier": m, "_lastStage": m == count}],
            "children": [
                {"name": "Slab", "layer": "Ground", "position": [0, -0.45, length / 2], "scale": [6.02, 0.92, length - 0.1],
                 "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": ["Materials/Stage"]}]},
                {"name": "Anchor", "position": [0, 0, length / 2]},
                {"name": "Label", "position": [0, 0.03, 1.2], "rotation": [90, 0, 0], "scale": [2.6, 1.4, 1],
                 "components": [{"type": "MeshRenderer", "mesh": "Quad", "materials": ["Materials/Stage%d" % m]}]}]})
        track.flat(length)
    return out

def level(track, content, gems, stages, fail_height=-4):
    finish_z = track.z
    track.flat(10)
    finish = {"name": "Finish", "position": [0, track.height(finish_z), finish_z], "components": [
        {"type": "Tovik_Runner.WinBlock", "zLength": 10}],
        "children": [{"name": "Line", "position": [0, 0.02, 1.5], "rotation": [90, 0, 0], "scale": [6, 3, 1],
                      "components": [{"type": "MeshRenderer", "mesh": "Quad", "materials": ["Materials/Finish"]}]},
                     {"name": "Post L", "position": [-3.2, 2.2, 0.5], "scale": [0.3, 4.4, 0.3],
                      "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": ["Materials/Finish"]}]},
                     {"name": "Post R", "position": [3.2, 2.2, 0.5], "scale": [0.3, 4.4, 0.3],
                      "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": ["Materials/Finish"]}]},
                     {"name": "Banner", "position": [0, 4.5, 0.5], "scale": [6.7, 0.6, 0.3],
                      "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": ["Materials/Finish"]}]}]}
    hint = "Canvas/SwerveHint"
    stage_refs = [s["name"] + ":StageLevelBlock" for s in stages]
    objs = [
        {"name": "Level", "components": [
            {"type": "LevelInstaller"},
            {"type": "SwerveInputInstaller"},
            {"type": "RunnerInstaller"},
            {"type": "LevelManager", "autoStart": False, "gameInitializerTemplate": "Templates/GameInitializer"},
            {"type": "GameManager"},
            {"type": "DebugMethodKey", "key": "T", "target": "Level:LevelManager", "method": "Sim_LevelStart"},
            {"type": "DebugMethodKey", "key": "C", "target": "Level:LevelManager", "method": "Sim_LevelComplete"},
            {"type": "DebugMethodKey", "key": "F", "target": "Level:LevelManager", "method": "Sim_LevelFail"},
            {"type": "LayerCollisionRules", "ignore": [{"a": "Player", "b": "Ragdoll"}, {"a": "Ragdoll", "b": "Ragdoll"}]},
            {"type": "FeedbackManager", "currencyEffect": "Templates/Effects/CoinBurst"},
            {"type": "EffectsManager", "winEffects": "WinEffects:ParticleSystem"},
            {"type": "LevelTutorial", "text": "HOLD & SWIPE TO STEER"}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 5.5, -8], "rotation": [24, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 60, "clearFlags": "Skybox"},
                        {"type": "RunnerCamera", "target": "Runner", "offset": [0, 5.5, -8], "followX": 0.5, "damping": 8}]},
        {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "DirectionalLight", "intensity": 1}]},
        {"name": "Sky", "components": [{"type": "Sky", "topColor": [0.35, 0.6, 0.95, 1], "bottomColor": [0.95, 0.85, 0.7, 1]}]},
        {"template": "Templates/Effects/Confetti", "name": "Confetti", "position": [0, track.height(finish_z), finish_z + 4]},
        {"template": "Templates/Effects/WinEffects", "name": "WinEffects", "position": [0, track.height(finish_z) + 6, finish_z + 6]},
        {"name": "Track", "children": track.blocks},
        {"name": "Obstacles", "children": content},
        {"name": "Gems", "components": [{"type": "GemsController"}], "children": gems},
        {"name": "Stages", "children": stages},
        finish,
        runner(1.5, 2.0, 20, 12, fail_height, ["Stages/" + r for r in stage_refs], hint),
        {"name": "Canvas", "components": [{"type": "UICanvas", "referenceResolution": [540, 960], "matchWidthOrHeight": 0.5}],
         "children": [{"name": "SwerveHint", "position": [270, 455, 0], "children": [
             {"name": "Left", "position": [-110, 0, 0]}, {"name": "Right", "position": [110, 0, 0]},
             {"name": "Hand", "components": [{"type": "UIRect", "sizeDelta": [96, 120]},
                                             {"type": "UIImage", "sprite": "Sprites/hand", "raycastTarget": False},
                                             {"type": "Hulvar.HandMovement", "lPos": "Canvas/SwerveHint/Left",
                                              "rPos": "Canvas/SwerveHint/Right"}]}]}]},
    ]
    return {"objects": objs}

def level_a():
    """The first runner level: weave through coins and three hazards, up a rise and down again, over a
    narrow bridge, through the stages to the finish."""
    t = Track()
    gems, obstacles = [], []
    t.flat(24)
    gems.append(gem_line("Gems 1", t, 0, 6, num=8, z_spread=12))
    obstacles.append(obstacle("Obstacle 1", t, -1.6, 30))
    gems.append(gem_line("Gems 2", t, 1.6, 27, num=6, z_spread=6))
    t.flat(18)
    obstacles.append(obstacle("Obstacle 2", t, 1.6, 38))
    gems.append(gem_line("Gems 3", t, -1.6, 35, num=6, z_spread=6))
    t.slope(12, 2)
    t.flat(26)
    obstacles.append(obstacle("Obstacle 3", t, 0, 64, width=2.4))
    gems.append(gem_line("Gems 4", t, 0, 58, num=5, z_spread=10, mirror=True, separation=1.8,
                         curve=((0, -1.2), (0.3, 0), (0.7, 0), (1, -1.2))))
    t.slope(12, -2)
    t.flat(6)
    t.flat(18, width=2.4)  # the bridge
    gems.append(gem_line("Gems 5", t, 0, 96, num=8, z_spread=14))
    t.flat(6)
    stages = stage_blocks(t, 5)
    return level(t, obstacles, gems, stages)

def level_b():
    """The second runner level: a gate between two hazards, a climb to a narrow ledge with a hazard on
    it, a second climb to a weaving lane, a long descent and a thin bridge before the stages."""
    t = Track()
    gems, obstacles = [], []
    t.flat(22)
    gems.append(gem_line("Gems 1", t, 0, 5, num=6, z_spread=9))
    obstacles.append(obstacle("Obstacle 1", t, -1.9, 28))
    obstacles.append(obstacle("Obstacle 2", t, 1.9, 28))
    gems.append(gem_line("Gems 2", t, 0, 24, num=4, z_spread=8))
    t.flat(12)
    t.slope(10, 2)
    t.flat(22, width=3.2)  # the ledge
    obstacles.append(obstacle("Obstacle 3", t, 0.8, 58, width=1.2))
    gems.append(gem_line("Gems 3", t, -0.8, 52, num=6, z_spread=12))
    t.slope(10, 2)
    t.flat(30)
    gems.append(gem_line("Gems 4", t, 0, 82, num=12, z_spread=22, x_spread=1.6,
                         curve=((0, 0), (0.25, 1), (0.5, 0), (0.75, -1), (1, 0))))
    obstacles.append(obstacle("Obstacle 4", t, -1.7, 88, width=1.6))
    obstacles.append(obstacle("Obstacle 5", t, 1.7, 99, width=1.6))
    t.slope(16, -4)
    t.flat(6)
    t.flat(16, width=2.0)  # the bridge
    gems.append(gem_line("Gems 5", t, 0, 134, num=6, z_spread=12))
    t.flat(6)
    stages = stage_blocks(t, 5)
    return level(t, obstacles, gems, stages)

LEVELS = {"25": level_a, "26": level_b}


def steering(segments, play_at=70):
    """A run as a player plays it: PLAY tapped on the start screen, then one finger held down that moves
    `pixels` a frame for `frames` frames from each segment's first frame."""
    events = [{"at": play_at, "pointer": "down", "x": 270, "y": 175}, {"at": play_at + 2, "pointer": "up", "x": 270, "y": 175},
              {"at": play_at + 8, "pointer": "down", "x": 270, "y": 400}]
    x, last = 270.0, play_at + 8
    for start, pixels, frames in segments:
        for k in range(frames):
            x += pixels
            events.append({"at": start + k, "pointer": "move", "x": round(x, 1), "y": 400})
            last = start + k
    events.append({"at": last + 2, "pointer": "up", "x": round(x, 1), "y": 400})
    return {"events": events}

# The committed scripts: each level's win and a fail (into a hazard on level 25, off the bridge on 26).
SOLUTIONS = {
    "25": [(175, 10, 17), (227, -10, 34), (282, 10, 17), (352, 10, 22), (410, -10, 22)],
    "25-fail": [(175, -10, 17)],
    "26": [(318, -10, 9), (400, 10, 9), (495, 6, 27), (522, -6, 55), (577, 6, 27)],
    "26-fail": [(318, -10, 9), (400, 10, 9), (495, 6, 27), (522, -6, 55), (577, 6, 27), (725, 10, 20)],
}

for name, make in LEVELS.items():
    write_scene("Scenes/%s.json" % name, make())
for name, segments in SOLUTIONS.items():
    write("Solutions/%s.json" % name, steering(segments))
