#!/usr/bin/env python3
"""Writes the dash combat's authored assets: stickman templates (hero, enemy, ally), the help sign,
the jump pad, the effects, feedback sequences, materials, textures and the three dash levels.
Run from the repository root; the JSON it writes is what the game loads."""
import json, math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from assetlib import A, png, toon, write, write_scene  # noqa: E402

# ---- textures and materials ----
png("Textures/HeroStripes.png", 16, 16, lambda x, y: (255, 255, 255, 255) if (y // 4) % 2 else (200, 200, 210, 255))
png("Textures/HeroDash.png", 16, 16, lambda x, y: (255, 255, 255, 255) if ((x + y) // 4) % 2 else (120, 255, 255, 255))

write("Materials/HeroBody.json", toon([1.0, 0.55, 0.1, 1]))
write("Materials/HeroBodyTex.json", toon([1.0, 0.55, 0.1, 1], tex="Textures/HeroStripes"))
write("Materials/EnemyBody.json", toon([0.85, 0.15, 0.15, 1]))
write("Materials/EnemyBodyTex.json", toon([0.85, 0.15, 0.15, 1]))
write("Materials/AllyBody.json", toon([0.2, 0.5, 1.0, 1]))
write("Materials/AllyBodyTex.json", toon([0.2, 0.5, 1.0, 1]))
write("Materials/Ground.json", toon([0.45, 0.75, 0.45, 1]))
write("Materials/Ledge.json", toon([0.6, 0.55, 0.5, 1]))
write("Materials/Pad.json", toon([1.0, 0.85, 0.1, 1]))
write("Materials/Arrow.json", {"shader": "Zelbo/Unlit", "properties": {"_Color": [1, 1, 1, 0.9]}})
# The marks on the stickman an aimed jump or dash would strike: gold for an enemy, red for an ally.
write("Materials/EnemyMark.json", {"shader": "Zelbo/UnlitTransparent", "properties": {"_Color": [1, 0.85, 0.1, 0.55]}})
write("Materials/AllyMark.json", {"shader": "Zelbo/UnlitTransparent", "properties": {"_Color": [1, 0.1, 0.1, 0.6]}})
write("Materials/Dot.json", {"shader": "Zelbo/Unlit", "properties": {"_Color": [1, 1, 1, 1], "_TintColor": [1, 0.92, 0.016, 1]}})
# The ally's sign: "HELP!" in red block letters (5 x 7 cells, 3 pixels each) on yellow.
GLYPHS = {"H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
          "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
          "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
          "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
          "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"]}
def sign_pixel(text, w, h, cell):
    cols = len(text) * 6 - 1
    x0, y0 = (w - cols * cell) // 2, (h - 7 * cell) // 2
    def pixel(x, y):
        cx, cy = (x - x0) // cell, (y - y0) // cell
        if 0 <= cx < cols and 0 <= cy < 7 and cx % 6 < 5 and GLYPHS[text[cx // 6]][cy][cx % 6] == "1":
            return (220, 30, 30, 255)
        edge = x < 3 or y < 3 or x >= w - 3 or y >= h - 3
        return (40, 40, 50, 255) if edge else (255, 235, 70, 255)
    return pixel
png("Textures/HelpSign.png", 100, 60, sign_pixel("HELP!", 100, 60, 3))
write("Materials/HelpSign.json", {"shader": "Zelbo/Unlit", "properties": {"_Color": [1, 1, 1, 1], "_MainTex": "Textures/HelpSign"}})
write("Materials/Echo.json", {"shader": "Zelbo/UnlitTransparent", "properties": {"_Color": [0.4, 1, 1, 0.18]}})

# ---- stickman body ----
# Feet at the origin, about 1.8 tall. Bones are named as the clips address them.
BONES = [
    # name, parent path, local position, collider, mesh (kind, centre, scale)
    ("Hips", "", [0, 1.0, 0], {"type": "BoxCollider", "size": [0.34, 0.2, 0.24]}, ("Box", [0, 0, 0], [0.34, 0.2, 0.24])),
    ("Spine", "Hips", [0, 0.1, 0], {"type": "CapsuleCollider", "center": [0, 0.28, 0], "radius": 0.16, "height": 0.6},
     ("Capsule", [0, 0.28, 0], [0.32, 0.3, 0.26])),
    ("Head", "Hips/Spine", [0, 0.62, 0], {"type": "SphereCollider", "center": [0, 0.12, 0], "radius": 0.15},
     ("Sphere", [0, 0.12, 0], [0.32, 0.32, 0.32])),
    ("UpperArm.L", "Hips/Spine", [0.22, 0.52, 0], {"type": "CapsuleCollider", "center": [0, -0.17, 0], "radius": 0.06, "height": 0.36},
     ("Capsule", [0, -0.17, 0], [0.11, 0.18, 0.11])),
    ("LowerArm.L", "Hips/Spine/UpperArm.L", [0, -0.34, 0], {"type": "CapsuleCollider", "center": [0, -0.16, 0], "radius": 0.055, "height": 0.34},
     ("Capsule", [0, -0.16, 0], [0.1, 0.17, 0.1])),
    ("UpperArm.R", "Hips/Spine", [-0.22, 0.52, 0], {"type": "CapsuleCollider", "center": [0, -0.17, 0], "radius": 0.06, "height": 0.36},
     ("Capsule", [0, -0.17, 0], [0.11, 0.18, 0.11])),
    ("LowerArm.R", "Hips/Spine/UpperArm.R", [0, -0.34, 0], {"type": "CapsuleCollider", "center": [0, -0.16, 0], "radius": 0.055, "height": 0.34},
     ("Capsule", [0, -0.16, 0], [0.1, 0.17, 0.1])),
    ("UpperLeg.L", "Hips", [0.1, -0.06, 0], {"type": "CapsuleCollider", "center": [0, -0.22, 0], "radius": 0.075, "height": 0.46},
     ("Capsule", [0, -0.22, 0], [0.14, 0.23, 0.14])),
    ("LowerLeg.L", "Hips/UpperLeg.L", [0, -0.45, 0], {"type": "CapsuleCollider", "center": [0, -0.22, 0], "radius": 0.07, "height": 0.44},
     ("Capsule", [0, -0.22, 0], [0.13, 0.22, 0.13])),
    ("UpperLeg.R", "Hips", [-0.1, -0.06, 0], {"type": "CapsuleCollider", "center": [0, -0.22, 0], "radius": 0.075, "height": 0.46},
     ("Capsule", [0, -0.22, 0], [0.14, 0.23, 0.14])),
    ("LowerLeg.R", "Hips/UpperLeg.R", [0, -0.45, 0], {"type": "CapsuleCollider", "center": [0, -0.22, 0], "radius": 0.07, "height": 0.44},
     ("Capsule", [0, -0.22, 0], [0.13, 0.22, 0.13])),
]

def bone_path(name):
    for n, parent, *_ in BONES:
        if n == name:
            return (parent + "/" if parent else "") + n
    raise KeyError(name)

# Bones that carry a body of their own in the ragdoll; the others (head, forearms, shins) lend their
# colliders to the body above them, so a ragdoll is six bodies held by five joints.
BODY_BONES = {"Hips", "Spine", "UpperArm.L", "UpperArm.R", "UpperLeg.L", "UpperLeg.R"}

def body(root, materials, ragdoll, bone_mass=7.0):
    """The bone tree of a stickman under `root`: meshes everywhere; with `ragdoll`, the bodies, colliders
    and joints of its ragdoll on the layer Ragdoll, all switched off until the stickman dies."""
    nodes = {}
    for name, parent, pos, collider, (mesh, centre, scale) in BONES:
        mats = materials if name == "Spine" else [materials[0]]
        node = {"name": name, "position": pos, "components": [],
                "children": [{"name": "Mesh", "position": centre, "scale": scale,
                              "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": mats}]}]}
        if ragdoll:
            node["layer"] = "Ragdoll"
            bone_collider = dict(collider)
            bone_collider["enabled"] = False
            if name in BODY_BONES:
                node["components"].append({"type": "Rigidbody", "enabled": False, "mass": bone_mass, "drag": 0.8,
                                           "angularDrag": 0.5})
            node["components"].append(bone_collider)
            if parent and name in BODY_BONES:
                joined = [p for p in parent.split("/") if p in BODY_BONES][-1]
                node["components"].append({"type": "Joint", "enabled": False, "connectedBody": root + "/" + bone_path(joined) + ":Rigidbody",
                                           "kind": "ConeTwist", "twistLimit": 25, "swing1Limit": 45, "swing2Limit": 45})
        nodes[name] = node
        if parent:
            nodes[parent.split("/")[-1]]["children"].append(node)
    return nodes["Hips"]

def stickman(name, tag, materials, extra_components, extra_children=()):
    root = name
    rbs = [root + "/" + bone_path(n) + ":Rigidbody" for n, *_ in BONES if n in BODY_BONES]
    comps = [
        {"type": "Rigidbody", "mass": 2, "constraints": 120},
        {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
        {"type": "AnimationPlayer"},
        {"type": "ActiveRagdoll", "rootBody": root + ":Rigidbody", "bodyRenderer": root + ":Tovik_Elimination.AvatarStickmanRenderer"},
        {"type": "Tovik_Elimination.AvatarStickmanRenderer", "thisRenderer": root + "/Hips/Spine/Mesh:MeshRenderer"},
        {"type": "Tovik_Elimination.AvatarRagdoll", "_avatarRenderer": root + ":Tovik_Elimination.AvatarStickmanRenderer",
         "checkCollider": root + ":CapsuleCollider", "ragdollController": root + ":ActiveRagdoll", "ragdollRbs": rbs},
        {"type": "Tovik_Elimination.AvatarAnimation", "idleClips": ["Anim/Idle", "Anim/Idle2"], "fallingClip": "Anim/Falling",
         "winClip": "Anim/Win"},
        {"type": "Killable", "rigid": root + ":Rigidbody", "col": root + ":CapsuleCollider"},
        # The skeleton that worn pieces (hats, jerseys) re-bind to by bone name; it draws nothing itself.
        {"type": "SkinnedMeshRenderer", "materials": [], "bones": [root + "/" + bone_path(n) for n, *_ in BONES]},
    ] + extra_components
    return {"object": {"name": name, "tag": tag, "layer": "Enemy", "rotation": [0, 180, 0], "components": comps,
                       "children": [body(root, materials, True)] + list(extra_children)}}

write("Templates/Enemy.json", stickman("Enemy", "Obstacle", ["Materials/EnemyBody", "Materials/EnemyBodyTex"], [{"type": "Enemy"}]))

write("Templates/HelpSign.json", {"object": {"name": "HelpSign", "position": [0, 2.5, 0], "scale": [0.9, 0.9, 0.9], "children": [
    {"name": "Board", "scale": [1.4, 0.84, 1], "components": [{"type": "MeshRenderer", "mesh": "Quad", "materials": ["Materials/HelpSign"]}]}]}})

ally = stickman("Ally", "Obstacle", ["Materials/AllyBody", "Materials/AllyBodyTex"],
                [{"type": "Ally", "helpVisual": "Ally/HelpSign"}],
                [{"template": "Templates/HelpSign", "name": "HelpSign", "position": [0, 2.5, 0], "rotation": [0, 180, 0]}])
write("Templates/Ally.json", ally)

write("Templates/JumpPad.json", {"object": {"name": "JumpPad", "tag": "Misc", "layer": "Ground", "scale": [1.6, 1, 1.6],
    "components": [{"type": "BoxCollider", "center": [0, 0.1, 0], "size": [1, 0.2, 1]}, {"type": "JumpPad"}],
    "children": [{"name": "Top", "position": [0, 0.1, 0], "scale": [1, 0.2, 1],
                  "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["Materials/Pad"]}]}]}})

# ---- worn pieces ----
# A party hat made on a skeleton of its own (one bone named "Head" where a stickman's head is at rest),
# so that JerseyBoneBreaker can move it onto whichever stickman wears it.
def bone_rest(name):
    x = y = z = 0.0
    while name:
        n, parent, pos = next((b[0], b[1], b[2]) for b in BONES if b[0] == name)
        x, y, z = x + pos[0], y + pos[1], z + pos[2]
        name = parent.split("/")[-1] if parent else ""
    return [x, y, z]

def party_hat(segments=16, radius=0.2, height=0.46):
    hx, hy, hz = bone_rest("Head")
    base = hy + 0.19
    positions, normals, indices = [], [], []
    slope = radius / height
    for i in range(segments):
        a0, a1 = 2 * math.pi * i / segments, 2 * math.pi * (i + 1) / segments
        for a in (a0, a1):
            positions.append([hx + radius * math.cos(a), base, hz + radius * math.sin(a)])
            n = [math.cos(a), slope, math.sin(a)]
            l = math.sqrt(sum(c * c for c in n))
            normals.append([round(c / l, 5) for c in n])
        am = (a0 + a1) / 2
        positions.append([hx, base + height, hz])
        n = [math.cos(am), slope, math.sin(am)]
        l = math.sqrt(sum(c * c for c in n))
        normals.append([round(c / l, 5) for c in n])
        k = 3 * i
        indices += [k, k + 1, k + 2]
    positions = [[round(c, 5) for c in p] for p in positions]
    bind = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -hx, -hy, -hz, 1]
    return {"type": "SkinnedMesh", "positions": positions, "normals": normals, "indices": indices,
            "weights": [[0, 1]] * len(positions), "bindPoses": [bind]}

write("Meshes/PartyHat.json", party_hat(), compact=True)
write("Materials/PartyHat.json", toon([1.0, 0.85, 0.15, 1]))
write("Templates/PartyHat.json", {"object": {"name": "PartyHat", "children": [
    {"name": "Head", "position": bone_rest("Head")},
    {"name": "Hat", "components": [
        {"type": "SkinnedMeshRenderer", "sharedMesh": "Meshes/PartyHat", "materials": ["Materials/PartyHat"],
         "bones": ["PartyHat/Head"]},
        {"type": "JerseyBoneBreaker"}]}]}})

# ---- effects ----
def burst(name, count, colors, speed=4, size=0.35, life=(0.4, 0.8), gravity=0, shape="Sphere", additive=True, duration=0.5):
    return {"object": {"name": name, "components": [{"type": "ParticleSystem", "stopAction": "Destroy",
        "settings": {"duration": duration, "emissionRate": 0, "bursts": [{"time": 0, "count": count}],
                     "startLifetime": list(life), "startSpeed": speed, "startSize": size, "gravity": gravity,
                     "shape": shape, "sizeOverLife": [[0, 1], [1, 0]],
                     "colorOverLife": {"colors": [[0, colors[0]], [1, colors[1]]], "alphas": [[0, 1], [1, 0]]}},
        "material": {"shader": "Zelbo/ParticlesAdditive" if additive else "Zelbo/ParticlesAlpha", "properties": {"_TintColor": [1, 1, 1, 1]}}}]}}

write("Templates/Effects/DashExplosion.json", burst("DashExplosion", 24, ["#FFFFFF", "#00FFFF"], speed=7, size=0.5))
write("Templates/Effects/KillBurst.json", burst("KillBurst", 18, ["#FF4040", "#601010"], speed=4, gravity=1, additive=False))
write("Templates/Effects/CoinBurst.json", burst("CoinBurst", 12, ["#FFE040", "#FF9900"], speed=3, size=0.3))

def looping(name, rate, colors, speed, size, life, gravity, shape="Sphere", play=False, unscaled=False, space="World"):
    return {"type": "ParticleSystem", "playOnAwake": play, "simulationSpace": space, "useUnscaledTime": unscaled,
            "settings": {"duration": 1.5, "looping": False, "emissionRate": rate, "startLifetime": list(life),
                         "startSpeed": speed, "startSize": size, "gravity": gravity, "shape": shape,
                         "colorOverLife": {"colors": [[0, colors[0]], [1, colors[1]]], "alphas": [[0, 1], [1, 0]]}},
            "material": {"shader": "Zelbo/ParticlesAlpha", "properties": {"_TintColor": [1, 1, 1, 1]}}}

confetti = looping("Confetti", 120, ["#FF3366", "#33CCFF"], 9, 0.25, (1.5, 2.5), 1.5, shape="Cone")
confetti["settings"]["bursts"] = [{"time": 0, "count": 80}]
write("Templates/Effects/Confetti.json", {"object": {"name": "Confetti", "rotation": [-90, 0, 0],
    "components": [{"type": "ConfettiTag"}, confetti]}})
win = looping("WinEffects", 40, ["#FFFFFF", "#FFD700"], 3, 0.4, (0.8, 1.2), -0.5)
write("Templates/Effects/WinEffects.json", {"object": {"name": "WinEffects", "components": [win]}})

# ---- feedback sequences ----
write("Feedback/AimStart.json", {"type": "FeedbackSequence", "effects": [
    {"kind": "ScreenFlash", "duration": 0.15, "color": [0.6, 1, 1, 0.25]},
    {"kind": "ScalePunch", "duration": 0.15, "amplitude": 0.12}]})
write("Feedback/Aiming.json", {"type": "FeedbackSequence", "effects": [
    {"kind": "CameraShake", "duration": 0.05, "amplitude": 0.02, "frequency": 30}]})
write("Feedback/AimRelease.json", {"type": "FeedbackSequence", "effects": [
    {"kind": "CameraShake", "duration": 0.12, "amplitude": 0.08, "frequency": 35}]})
write("Feedback/DashCollision.json", {"type": "FeedbackSequence", "effects": [
    {"kind": "CameraShake", "duration": 0.3, "amplitude": 0.3, "frequency": 28},
    {"kind": "ScreenFlash", "duration": 0.2, "color": [1, 1, 1, 0.5]}]})
write("Feedback/Kill.json", {"type": "FeedbackSequence", "effects": [
    {"kind": "CameraShake", "delay": 0.05, "duration": 0.2, "amplitude": 0.15, "frequency": 24}]})

# ---- hero ----
hero_children = [body("Hero", ["Materials/HeroBody", "Materials/HeroBodyTex"], False),
    {"name": "Center", "position": [0, 1.0, 0]},
    {"name": "ArrowHead", "position": [0, 1.0, 0], "active": False, "children": [
        {"name": "Shaft", "position": [0, 0.9, -0.2], "scale": [0.12, 0.9, 0.12],
         "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": ["Materials/Arrow"]}]},
        {"name": "Tip", "position": [0, 1.45, -0.2], "rotation": [0, 0, 45], "scale": [0.35, 0.35, 0.12],
         "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": ["Materials/Arrow"]}]}]},
    {"name": "DashParticles", "position": [0, 1.0, 0], "active": False, "components": [
        looping("Trail", 60, ["#CCFFFF", "#00AAFF"], 0.5, 0.35, (0.2, 0.35), 0, play=True)]},
    {"name": "Viewer", "position": [0, 1.0, 0], "active": False, "children": [
        {"name": "Pointer", "position": [0, 0, 0.9], "rotation": [90, 0, 0], "scale": [0.25, 0.25, 0.25],
         "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["Materials/Dot"]}]}]},
    {"name": "Dot", "active": False, "scale": [0.18, 0.18, 0.18],
     "components": [{"type": "MeshRenderer", "mesh": "Sphere", "materials": ["Materials/Dot"]}]},
    # A halo behind a struck enemy; a halo and a cross over a struck ally.
    {"name": "EnemyMark", "active": False, "children": [
        {"name": "Halo", "rotation": [90, 0, 0], "scale": [2.2, 0.02, 2.2],
         "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["Materials/EnemyMark"]}]}]},
    {"name": "AllyMark", "active": False, "children": [
        {"name": "Halo", "rotation": [90, 0, 0], "scale": [2.2, 0.02, 2.2],
         "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["Materials/AllyMark"]}]}] + [
        {"name": "Bar", "position": [0, 0.1, 1.2], "rotation": [0, 0, angle], "scale": [0.18, 1.6, 0.05],
         "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": ["Materials/AllyMark"]}]}
        for angle in (45, -45)]},
    {"name": "Echo", "active": False, "children": [
        {"name": "Shape", "position": [0, 0.95, 0], "scale": [0.3, 0.8, 0.3],
         "components": [{"type": "MeshRenderer", "mesh": "Capsule", "materials": ["Materials/Echo"]}]}]},
    {"name": "DashTrigger", "position": [0, 1.0, 0],
     "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 1.6},
                    {"type": "DashTrigger", "trigger": "Hero/DashTrigger:SphereCollider"}]},
]
hero = {"object": {"name": "Hero", "tag": "Player", "layer": "Player", "rotation": [0, 180, 0], "components": [
    {"type": "Rigidbody", "mass": 1, "constraints": 120},
    {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
    {"type": "AnimationPlayer"},
    {"type": "PlayerDash", "playerDashForce": 50, "dashColor": [0, 1, 1, 1], "_meshRenderer": "Hero/Hips/Spine/Mesh:MeshRenderer",
     "rigid": "Hero:Rigidbody", "dashSpeed": 10, "dashDuration": 0.2, "arrowHead": "Hero/ArrowHead",
     "dashParticleParent": "Hero/DashParticles", "dashTimeScale": 0.05,
     "normalTex": "Textures/HeroStripes", "dashTex": "Textures/HeroDash"},
    {"type": "Tovik.Projectile.Projectile", "rigid": "Hero:Rigidbody", "pullStrength": 0.085, "totalIndicators": 10},
    {"type": "Tovik.Projectile.ProjectileViewer", "indicatorTemplate": "Hero/Dot", "viewer": "Hero/Viewer",
     "indicatorsClip": [0.1, 1], "indicatorMat": "Materials/Dot"},
    # A full pull (130 pixels) launches about the width of the view, or up to the ledges.
    {"type": "Tovik.Projectile.PullReleaseInputListener", "projectileCenter": "Hero/Center", "minDistance": 400, "maxDistance": 16900},
    {"type": "PlayerStateController", "rayLength": 3.0, "groundRayLength": 2.55, "groundLayer": ["Ground"], "enemyLayer": ["Enemy"]},
    {"type": "PlayerCollision", "playerCollisionForce": 10, "playerDash": "Hero:PlayerDash", "bounceTime": 0.2, "bounceForce": 14},
    {"type": "PlayerAnimation", "idle": "Anim/Idle", "jumpLoad": "Anim/JumpLoad", "jumpStart": "Anim/JumpStart",
     "dashLoad": "Anim/DashLoad", "dashStart": "Anim/DashStart", "falling": "Anim/Falling", "landing": "Anim/Landing",
     "killLanding": "Anim/KillLanding", "dashCollisionLanding": "Anim/KillLanding", "win": "Anim/Win"},
    {"type": "PlayerEchoEffect", "startTimeBetweenSpawns": 0.06, "echo": "Hero/Echo"},
    {"type": "StrikeMark", "enemyMark": "Hero/EnemyMark", "allyMark": "Hero/AllyMark"},
], "children": hero_children}}
write("Templates/Hero.json", hero)

# ---- camera moves ----
# Played by the level camera's state machine on its "Move" object: local rotation turns the camera about
# what it frames, local position shifts it along its own axes.
def camera_clip(keys):
    return {"type": "AnimationClip", "length": keys[-1][0], "loop": False, "tracks": [
        {"bone": "Move", "positions": [[t, *p] for t, p, _ in keys], "rotations": [[t, *r] for t, _, r in keys]}]}

write("Anim/CameraStart.json", camera_clip([(0.1, (0, -2.8, 0), (0, 0, 0))]))
write("Anim/CameraNormal.json", camera_clip([(0.1, (0, 0, 0), (0, 0, 0))]))
# The win sways the camera (a roll keeps its locked depth) while the lens closes in on the hero.
write("Anim/CameraWin.json", camera_clip([(0, (0, 0, 0), (0, 0, 0)), (0.7, (0, -0.6, 0), (0, 0, 6)),
                                          (1.6, (0, -0.8, 0), (0, 0, -4)), (2.4, (0, -0.8, 0), (0, 0, 2))]))
write("Anim/CameraLose.json", camera_clip([(0, (0, 0, 0), (0, 0, 0)), (1.2, (0, 1.2, 0), (0, 0, -7))]))
write("Anim/CameraRig.json", {"type": "AnimationStateGraph", "defaultState": "Start",
    "states": [{"name": n, "clip": "Anim/Camera" + n} for n in ("Start", "Normal", "Win", "Lose")],
    "parameters": [{"name": "Win", "value": False}, {"name": "Lose", "value": False}],
    "transitions": [{"from": "Any", "to": "Win", "conditions": [{"parameter": "Win", "value": True}], "duration": 0.3},
                    {"from": "Any", "to": "Lose", "conditions": [{"parameter": "Lose", "value": True}], "duration": 0.3}]})

# ---- levels ----
def block(name, x, y, w, h, material="Materials/Ground", depth=3):
    return {"name": name, "layer": "Ground", "position": [x, y - h / 2, 0], "scale": [w, h, depth],
            "components": [{"type": "BoxCollider", "size": [1, 1, 1]},
                           {"type": "MeshRenderer", "mesh": "Box", "materials": [material]}]}

# The main camera's image effects, off until the game configuration's editor operations switch them
# (the live inspector's postProcess, grayScale and colorShifter).
CAMERA_EFFECTS = [
    {"type": "PostProcessVolume", "enabled": False},
    {"type": "RenderDepth", "enabled": False, "curShader": "Hidden/DepthGrey"},
    {"type": "RenderBSC", "enabled": False, "curShader": "Hidden/BrightnessSaturationContrast"},
]

def hat_for(enemy):
    """A party hat worn by the enemy at scene path `enemy`."""
    return {"template": "Templates/PartyHat", "name": "PartyHat",
            "overrides": {"Hat:JerseyBoneBreaker": {"target": enemy}}}

# The level camera: one virtual camera framing the hero and the enemies left (the hero always in view)
# below the HUD (the top 30 % of the view), inside the play area from the floor up, at the locked depth; the rig's state machine plays its moves
# (lowered on the start screen so the stickmen show above the PLAY button, the win and lose moves) on the
# "Move" object, which the virtual camera follows.
def camera_rig(left, right):
    return {"name": "Camera Rig", "components": [
        {"type": "AnimationPlayer"},
        {"type": "AnimationStateMachine", "graph": "Anim/CameraRig"},
        {"type": "CameraAnimator"}],
        "children": [
            {"name": "Move"},
            {"name": "CM Play", "components": [
                {"type": "VirtualCamera", "priority": 10, "follow": "Camera Targets", "followOffset": [0, 0, -20],
                 "damping": [0.35, 0.45], "deadZone": [0.2, 0.35], "keepInViewMargin": 0.12, "topInset": 0.3,
                 "orthographicSize": 8, "minOrthographicSize": 6.5, "maxOrthographicSize": 10, "lensDamping": 0.8,
                 "move": "Camera Rig/Move", "moveDamping": 0.45},
                {"type": "LockCameraZ", "m_ZPosition": -20},
                {"type": "CameraConfiner", "min": [left, -1.5], "max": [right, 40]}]}]}

def level(hero_x, area, content, enemies, allies=(), pads=(), auto_start=False, hats=(), look="meadow"):
    # area: the play area's left and right edges; the floor spans it, and leaving it fails the level.
    # look: one of the themes of tools/dash_levels.py (the sky, the floor's and the ledges' colours).
    left, right = area
    floor = block("Ground", (left + right) / 2, 0, right - left, 3, "Materials/Ground_%s" % look)
    # The earth under and beside the floor, drawn only (no collider): the camera may look below the floor's
    # slab and past the play area's sides, which must show ground, not sky. Slightly thinner in depth and a
    # hair below the top, so where it meets the floor the floor's faces win.
    earth = {"name": "Earth", "position": [(left + right) / 2, -8.02, 0], "scale": [right - left + 16, 16, 2.9],
             "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": ["Materials/Ground_%s" % look]}]}
    objs = [
        {"name": "Level", "components": [
            {"type": "LevelInstaller"},
            {"type": "PullReleaseInputInstaller", "minDistance": 1},
            {"type": "LevelManager", "autoStart": auto_start, "gameInitializerTemplate": "Templates/GameInitializer"},
            {"type": "GameManager"},
            {"type": "DebugMethodKey", "key": "T", "target": "Level:LevelManager", "method": "Sim_LevelStart"},
            {"type": "DebugMethodKey", "key": "P", "target": "Level:LevelManager", "method": "Sim_IncreaseScore"},
            {"type": "DebugMethodKey", "key": "C", "target": "Level:LevelManager", "method": "Sim_LevelComplete"},
            {"type": "DebugMethodKey", "key": "F", "target": "Level:LevelManager", "method": "Sim_LevelFail"},
            {"type": "KillScore", "scorePerKill": 10},
            {"type": "LayerCollisionRules", "ignore": [{"a": "Player", "b": "Ragdoll"}, {"a": "Enemy", "b": "Ragdoll"}, {"a": "Ragdoll", "b": "Ragdoll"}]},
            {"type": "FeedbackManager", "dashExplosionTemplate": "Templates/Effects/DashExplosion",
             "killTemplate": "Templates/Effects/KillBurst", "currencyEffect": "Templates/Effects/CoinBurst",
             "aimStartFb": "Feedback/AimStart", "aimingFb": "Feedback/Aiming", "aimReleaseFb": "Feedback/AimRelease",
             "dashCollisionFb": "Feedback/DashCollision", "killFb": "Feedback/Kill"},
            {"type": "EffectsManager", "winEffects": "WinEffects:ParticleSystem"}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 6.5, -20],
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 8, "clearFlags": "Skybox"},
                        {"type": "CameraBrain", "defaultBlend": 0.6}] + CAMERA_EFFECTS},
        camera_rig(left, right),
        {"name": "Camera Targets", "components": [{"type": "CameraTargetGroup", "padding": 1.6},
                                                  {"type": "EnemiesLeftFraming", "hero": "Hero", "enemies": "Enemies"}]},
        {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "DirectionalLight", "intensity": 1}]},
        {"name": "Sky", "components": [{"type": "SkyboxSetter", "skyboxMat": "Materials/Sky_%s" % look}]},
        {"template": "Templates/Effects/Confetti", "name": "Confetti", "position": [0, 0, 0]},
        {"template": "Templates/Effects/WinEffects", "name": "WinEffects", "position": [0, 8, 0]},
        {"name": "PlayArea", "components": [{"type": "PlayArea", "target": "Hero", "left": left, "right": right, "bottom": -1.5}]},
    ] + [floor, earth] + content + [
        {"template": "Templates/Hero", "name": "Hero", "position": [hero_x, 0, 0]},
        {"name": "Enemies", "components": [{"type": "EnemiesController"}], "children":
            [dict({"template": "Templates/Enemy", "name": "Enemy %d" % (i + 1), "position": [x, y, 0]},
                  **({"children": [hat_for("Enemies/Enemy %d" % (i + 1))]} if i + 1 in hats else {}))
             for i, (x, y) in enumerate(enemies)]},
    ] + [{"template": "Templates/Ally", "name": "Ally %d" % (i + 1), "position": [x, y, 0]} for i, (x, y) in enumerate(allies)] \
      + [{"template": "Templates/JumpPad", "name": "JumpPad %d" % (i + 1), "position": [x, y, 0]} for i, (x, y) in enumerate(pads)] + [
        {"name": "Canvas", "components": [{"type": "UICanvas"}, {"type": "UIGameVisual", "_showLine": True,
            "line": "Canvas/Line:UIPolyline", "anchorImage": "Canvas/Anchor:UIImage", "projectileAnchorSprite": "Sprites/jump_arrow"}],
         "children": [
            {"name": "Line", "active": False, "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [0, 0]},
                                                              {"type": "UIPolyline", "thickness": 6, "points": [[0, 0], [0, 0]]}]},
            {"name": "Anchor", "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0.5], "sizeDelta": [110, 55]},
                                              {"type": "UIImage"}]}]},
    ]
    return {"objects": objs}

# ---- the dash levels, laid out in tools/dash_levels.py ----
import dash_levels  # noqa: E402

for theme, look in dash_levels.THEMES.items():
    write("Materials/Ground_%s.json" % theme, toon(look["ground"]))
    write("Materials/Ledge_%s.json" % theme, toon(look["ledge"]))
    top, bottom = look["sky"]
    write("Materials/Sky_%s.json" % theme, {"shader": "Zelbo/Sky", "properties": {"_TopColor": top, "_BottomColor": bottom}})

def mover_clip(by, period, steps=16):
    """A looping clip that carries a block from where it stands by `by` (x, y) and back in `period`
    seconds, easing at both ends; written once per path."""
    name = "Anim/Mover_%g_%g_%g" % (by[0], by[1], period)
    keys = []
    for i in range(steps + 1):
        t = period * i / steps
        f = (1 - math.cos(2 * math.pi * i / steps)) / 2
        keys.append([round(t, 4), round(by[0] * f, 4), round(by[1] * f, 4), 0])
    write(name + ".json", {"type": "AnimationClip", "length": period, "loop": True,
                           "tracks": [{"bone": "", "positions": keys}]})
    return name

def moving_block(name, x, y, w, h, material, by, period):
    # A kinematic body: what stands on it rides along, and the physics sees it where the clip puts it. A
    # little shallower than the floor, so that a gate sinking into it is hidden there.
    b = block(name, x, y, w, h, material, depth=2.8)
    b["components"] = [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                       {"type": "AnimationPlayer", "clip": mover_clip(by, period)}] + b["components"]
    return b

def dash_level(row):
    theme = row["theme"]
    material = "Materials/Ledge_%s" % theme
    blocks = [block("%s %d" % (kind.capitalize(), i + 1), x, y, w, h, material)
              for i, (kind, x, y, w, h) in enumerate(row.get("blocks", ()))]
    blocks += [moving_block("Moving %s %d" % (kind.capitalize(), i + 1), x, y, w, h, material, by, period)
               for i, ((kind, x, y, w, h), by, period) in enumerate(row.get("movers", ()))]
    # By default the play area reaches 3 units past the rightmost stickman or block, so that a jump over
    # the last ally does not carry the hero out of it.
    rightmost = max([x for x, _ in row["enemies"] + list(row.get("allies", ()))] +
                    [b[1] for b in row.get("blocks", ())] + [m[0][1] + max(m[1][0], 0) for m in row.get("movers", ())])
    area = row.get("area", (-6, max(6, rightmost + 3)))
    return level(row["hero"], area, blocks, row["enemies"], row.get("allies", ()),
                 row.get("pads", ()), hats=row.get("hats", ()), look=theme)

levels = {str(i + 1): dash_level(row) for i, row in enumerate(dash_levels.LEVELS)}
# The benchmark's stress level: 60 enemies in a row on a long floor, the hero at its left end.
levels["Stress"] = level(-2, (-10, 70), [], enemies=[(1.5 + 0.95 * i, 0) for i in range(60)])

for name, doc in levels.items():
    write_scene("Scenes/%s.json" % name, doc)
