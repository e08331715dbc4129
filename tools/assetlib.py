"""What the asset tools share: JSON and PNG writers under assets/, the toon material, and scene files
written one object per line. Python standard library only."""
import json, os, struct, zlib

A = "assets"

def write(path, doc, compact=False):
    full = os.path.join(A, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        if compact:
            json.dump(doc, f, separators=(", ", ": "))
        else:
            json.dump(doc, f, indent=1)
        f.write("\n")

def png(path, w, h, pixel):
    raw = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(t, d):
        c = t + d
        return struct.pack(">I", len(d)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    full = os.path.join(A, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    open(full, "wb").write(data)

def toon(color, shade=(0.7, 0.7, 0.8, 1), tex=None):
    p = {"_Color": color, "_SColor": list(shade)}
    if tex: p["_MainTex"] = tex
    return {"shader": "Zelbo/Toon", "properties": p}

def write_scene(path, doc):
    # One object per line, as the other scenes are written.
    full = os.path.join(A, path)
    with open(full, "w") as f:
        f.write('{"objects": [\n')
        f.write(",\n".join("  " + json.dumps(o, separators=(", ", ": ")) for o in doc["objects"]))
        f.write("\n]}\n")
