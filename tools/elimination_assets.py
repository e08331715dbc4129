#!/usr/bin/env python3
"""Writes the stickman-elimination levels and their pieces: the crowd's stickman template (built from the
dash enemy's body in Templates/Enemy.json), the blade piece and pickup, the move crates and tokens,
the expandable records and the two level scenes (the pusher level and the blade level). The levels
share their camera, light, sky and effects with the dash levels (taken from Scenes/1.json).
Run from the repository root after tools/combat_assets.py; the JSON it writes is what the game loads."""
import copy, json, os

A = "assets"
PUSHER_LEVEL, BLADE_LEVEL = "29", "30"

def load(path):
    with open(os.path.join(A, path)) as f:
        return json.load(f)

def write(path, doc):
    full = os.path.join(A, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")

def write_scene(path, objects):
    # One object per line, as the other scenes are written.
    with open(os.path.join(A, path), "w") as f:
        f.write('{"objects": [\n')
        f.write(",\n".join("  " + json.dumps(o, separators=(", ", ": ")) for o in objects))
        f.write("\n]}\n")

def toon(color, shade=(0.7, 0.7, 0.8, 1)):
    return {"shader": "Zelbo/Toon", "properties": {"_Color": color, "_SColor": list(shade)}}

write("Materials/Steel.json", toon([0.82, 0.86, 0.92, 1], (0.45, 0.5, 0.6, 1)))
write("Materials/Pickup.json", toon([0.55, 0.95, 1.0, 1], (0.3, 0.6, 0.8, 1)))
write("Materials/Stone.json", toon([0.5, 0.47, 0.45, 1], (0.35, 0.32, 0.32, 1)))
write("Materials/Water.json", {"shader": "Zelbo/UnlitTransparent", "properties": {"_Color": [0.15, 0.45, 0.95, 0.55]}})
write("Materials/Crate.json", toon([0.85, 0.6, 0.3, 1], (0.6, 0.4, 0.25, 1)))
write("Materials/Pusher.json", toon([1.0, 0.55, 0.1, 1], (0.8, 0.35, 0.1, 1)))
write("Materials/AvatarBody.json", toon([0.6, 0.25, 0.85, 1]))
write("Materials/AvatarBodyTex.json", toon([0.6, 0.25, 0.85, 1]))

# ---- the crowd's stickman: the enemy's body and ragdoll, with the avatar's own logic ----
def renamed(node, old, new):
    text = json.dumps(node)
    text = text.replace('"%s:' % old, '"%s:' % new).replace('"%s/' % old, '"%s/' % new)
    return json.loads(text.replace("Materials/EnemyBody", "Materials/AvatarBody"))

avatar = renamed(load("Templates/Enemy.json")["object"], "Enemy", "Avatar")
avatar["name"] = "Avatar"
avatar.pop("tag", None)
avatar["components"] = [c for c in avatar["components"] if c["type"] not in ("Killable", "Enemy")] + [
    {"type": "Tovik_Elimination.AvatarStateController", "groundLayer": ["Ground"],
     "raycastStartOffsetPoint": [0, 0.3, 0], "raycastLength": 0.6},
    {"type": "Tovik_Elimination.AvatarCollision"},
    {"type": "Tovik_Elimination.AvatarTag"},
    {"type": "Tovik_Elimination.AvatarDeathEvent"},
]
write("Templates/Avatar.json", {"object": avatar})

# ---- blade, pickups, moves ----
def box_mesh(scale, material, mesh="Box"):
    return {"name": "Mesh", "scale": scale, "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": [material]}]}

write("Templates/BladePiece.json", {"object": {"name": "BladePiece", "layer": "Player", "components": [
    {"type": "Rigidbody", "mass": 0.5, "useGravity": False, "constraints": 126},
    {"type": "BoxCollider", "size": [0.4, 0.4, 0.4]},
    {"type": "BoxCollider", "isTrigger": True, "size": [0.52, 0.52, 0.8]},
    {"type": "Tovik_Elimination.CollisionObject"},
    {"type": "Kestrow.BladePiece"}],
    "children": [box_mesh([0.48, 0.3, 0.3], "Materials/Steel")]}})
write("Templates/BladePickup.json", {"object": {"name": "BladePickup", "tag": "Collectible", "components": [
    {"type": "SphereCollider", "isTrigger": True, "radius": 0.35},
    {"type": "Kestrow.BladePickup"}],
    "children": [box_mesh([0.42, 0.42, 0.42], "Materials/Pickup")]}})
write("Templates/MoveCrate.json", {"object": {"name": "MoveCrate", "components": [
    {"type": "Tovik_Expandable.ExpandableEntityBase"}],
    "children": [{"name": "Mesh", "position": [0, 0.25, 0], "scale": [0.5, 0.5, 0.5],
                  "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": ["Materials/Crate"]}]}]}})
write("Expandables/Blade.json", {"type": "Tovik_Expandable.ExpandableDiscreteLine", "_oneSidedBlade": True,
                                 "entityTemplate": "Templates/BladePiece", "gapBetween": 0.5})
write("Expandables/MoveStack.json", {"type": "Tovik_Expandable.ExpandableStack",
                                     "entityTemplate": "Templates/MoveCrate", "yGap": 0.55})
write("Expandables/MoveRack.json", {"type": "Tovik_Expandable.ExpandableStorage"})

# ---- levels ----
dash = {o["name"]: o for o in load("Scenes/1.json")["objects"]}

def level_object(extra_installers, hint):
    level = copy.deepcopy(dash["Level"])
    keep = [c for c in level["components"] if c["type"] not in ("PullReleaseInputInstaller", "KillScore")]
    for c in keep:
        if c["type"] == "LevelManager":
            c["autoStart"] = False
        if c["type"] == "LayerCollisionRules":
            # Shoved stickmen fly through their neighbours rather than stopping against them.
            c["ignore"].append({"a": "Enemy", "b": "Enemy"})
    level["components"] = keep[:1] + [{"type": t} for t in extra_installers] + keep[1:] + [
        {"type": "LevelTutorial", "text": hint}]
    return level

def block(name, x, top, w, h, material="Materials/Ledge", layer="Ground", extra=()):
    return {"name": name, "layer": layer, "position": [x, top - h / 2, 0], "scale": [w, h, 3],
            "components": [{"type": "BoxCollider", "size": [1, 1, 1]},
                           {"type": "MeshRenderer", "mesh": "Box", "materials": [material]}] + list(extra)}

def scene(installers, hint, content, crowd, moves_object, fail_check, before=()):
    """`before` comes ahead of the level's own object, so its components subscribe to the level signals
    before the bookkeeping does (a blade's bonus reaches the coins credited on a win)."""
    avatars = {"name": "Avatars", "components": [{"type": "Tovik_Elimination.AvatarsController", "failCheckDuration": fail_check}],
               "children": [{"template": "Templates/Avatar", "name": "Avatar %d" % (i + 1), "position": [x, y, 0]}
                            for i, (x, y) in enumerate(crowd)]}
    common = [dash[n] for n in ("Main Camera", "Sun", "Sky", "Confetti", "WinEffects")]
    return list(before) + [level_object(installers, hint)] + common + content + [avatars, moves_object]

# The pusher level: four groups on ledges around a pusher, over water; five moves, shown as crates.
pusher_level = scene(
    ["Tovik_Elimination.EliminationInstaller", "SwipeInputInstaller"], "SWIPE TO PUSH THEM OFF",
    [block("Seabed", 0, -0.4, 40, 1, "Materials/Ground"),
     {"name": "Water", "position": [0, 0.1, 0], "components": [
         {"type": "BoxCollider", "isTrigger": True, "size": [80, 1.0, 3]},
         {"type": "Tovik_Elimination.CollisionObject"}],
      "children": [{"name": "Surface", "scale": [40, 1.0, 3], "components": [
          {"type": "MeshRenderer", "mesh": "Box", "materials": ["Materials/Water"]}]}]},
     block("Ledge Low Left", -2.1, 1.8, 1.8, 0.5), block("Ledge Right", 2.0, 3.4, 2.0, 0.5),
     block("Ledge High Left", -2.0, 6.6, 2.0, 0.5), block("Ledge High Right", 2.2, 7.2, 1.6, 0.5),
     block("Pier", 0, 0.6, 1.0, 1.0, "Materials/Ground"),
     {"name": "Swipes", "components": [
         {"type": "UIGestureListener", "gesture": "Swipe", "direction": "None", "minSwipeDistance": 60, "maxSwipeTime": 1},
         {"type": "Tovik.SwipeInput"}]},
     {"name": "Pusher", "position": [0, 4.6, 0], "components": [
         {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
         {"type": "BoxCollider", "isTrigger": True, "size": [1.4, 1.4, 1.6]},
         {"type": "Tovik_Elimination.Pusher", "reach": 3.0, "shoveSpeed": 3.5, "lift": 2.5}],
      "children": [box_mesh([1.2, 1.2, 1.2], "Materials/Pusher")]}],
    [(-2.6, 1.8), (-1.8, 1.8), (1.5, 3.4), (2.5, 3.4), (-2.5, 6.6), (-1.5, 6.6), (2.2, 7.2)],
    {"name": "Moves", "position": [0, 0.6, 0], "components": [
        {"type": "Kestrow.ExpandableStackBehaviour", "expandableStack": "Expandables/MoveStack", "startSize": 5},
        {"type": "Tovik_Elimination.SwipeMoves", "moves": 5, "mover": "Pusher:Tovik_Elimination.Pusher",
         "movesDisplay": "Moves:Kestrow.ExpandableStackBehaviour", "avatars": "Avatars:Tovik_Elimination.AvatarsController"}]},
    4)

# The blade level: a one-sided blade hanging from a hub swings a full turn per swipe; pickups on one side
# make it long enough for the crowd, a stone pillar on the other side cuts it. Two moves, shown as a rack.
def token(i):
    return {"name": "Token %d" % (i + 1), "position": [-0.35 + 0.7 * i, 0.3, 0], "scale": [0.45, 0.45, 0.45],
            "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": ["Materials/Steel"]}]}

pivot = {"name": "Pivot", "position": [0, 4.0, 0], "rotation": [0, 0, -90], "components": [{"type": "Kestrow.BladeSwing"}],
      "children": [
          {"name": "Hub", "position": [0, 0, 0.3], "rotation": [90, 0, 0], "scale": [0.6, 0.2, 0.6], "components": [
              {"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["Materials/Stone"]}]},
          {"name": "Blade", "components": [{"type": "Kestrow.ExpandableBladeBehaviour", "expandableBlade": "Expandables/Blade"}]}]}

blade_level = scene(
    ["Tovik_Elimination.EliminationInstaller", "SwipeInputInstaller", "DragSwipeInputInstaller"],
    "SWIPE TO SWING THE BLADE",
    [block("Ground", 0, 0, 30, 3, "Materials/Ground"),
     block("Ledge Left", -3.6, 4.0, 1.8, 0.5), block("Ledge Top", 0, 6.8, 2.6, 0.5),
     block("Ledge Right", 3.6, 3.0, 1.8, 0.5),
     block("Pillar", 2.1, 2.6, 0.7, 1.8, "Materials/Stone", extra=[{"type": "Kestrow.BladeWall"}]),
     {"template": "Templates/BladePickup", "name": "Pickup 1", "position": [-1.6, 2.3, 0]},
     {"template": "Templates/BladePickup", "name": "Pickup 2", "position": [-2.5, 3.1, 0]}],
    [(-3.4, 4.0), (-0.5, 6.8), (0.5, 6.8), (3.5, 3.0)],
    {"name": "Moves", "position": [0, 0, 0], "components": [
        {"type": "Tovik_Expandable.StorageUnit", "childTransforms": ["Moves/Token 1", "Moves/Token 2"], "_index": 1},
        {"type": "Kestrow.ExpandableStorageBehaviour", "expandableStorage": "Expandables/MoveRack"},
        {"type": "Tovik_Elimination.SwipeMoves", "moves": 2, "mover": "Pivot:Kestrow.BladeSwing",
         "movesDisplay": "Moves:Kestrow.ExpandableStorageBehaviour", "avatars": "Avatars:Tovik_Elimination.AvatarsController"}],
     "children": [token(0), token(1)]},
    4, before=[pivot])

write_scene("Scenes/%s.json" % PUSHER_LEVEL, pusher_level)
write_scene("Scenes/%s.json" % BLADE_LEVEL, blade_level)

# ---- the levels' committed scripts: LEVEL.json wins, LEVEL-fail.json fails ----
def swipes(strokes, start=40, gap=70):
    """Quick strokes from mid-screen (down, two moves, up within 8 frames), as the gesture listeners want."""
    events, at = [], start
    for dx, dy in strokes:
        x, y = 270, 520
        events += [{"at": at, "pointer": "down", "x": x, "y": y},
                   {"at": at + 3, "pointer": "move", "x": x + dx / 2, "y": y + dy / 2},
                   {"at": at + 6, "pointer": "move", "x": x + dx, "y": y + dy},
                   {"at": at + 8, "pointer": "up", "x": x + dx, "y": y + dy}]
        at += gap
    return {"events": events}

def drags(strokes, start=40, gap=120):
    """Held drags that leave the drag-swipe circle on their third step, released after 14 frames."""
    events, at = [], start
    for dx, dy in strokes:
        x, y = 270, 420
        events.append({"at": at, "pointer": "down", "x": x, "y": y})
        events += [{"at": at + 2 * i, "pointer": "move", "x": x + dx * i / 5, "y": y + dy * i / 5} for i in range(1, 6)]
        events.append({"at": at + 14, "pointer": "up", "x": x + dx, "y": y + dy})
        at += gap
    return {"events": events}

def write_script(path, doc):
    with open(os.path.join(A, path), "w") as f:
        f.write('{"events": [\n')
        f.write(",\n".join("  " + json.dumps(e) for e in doc["events"]))
        f.write("\n]}\n")

# The pusher: down-left, right, up-left, up-right clear the four ledges; up and down five times hit nobody.
write_script("Solutions/%s.json" % PUSHER_LEVEL, swipes([(-150, -150), (180, 0), (-150, 150), (150, 150)]))
write_script("Solutions/%s-fail.json" % PUSHER_LEVEL, swipes([(0, 150), (0, -150)] * 2 + [(0, 150)]))
# The blade: a swing to the left takes both pickups first and reaches the whole crowd; two swings to the
# right meet the pillar first and stay short.
write_script("Solutions/%s.json" % BLADE_LEVEL, drags([(-200, -20)]))
write_script("Solutions/%s-fail.json" % BLADE_LEVEL, drags([(200, -20), (200, 30)]))
