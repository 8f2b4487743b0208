#!/usr/bin/env python3
"""Writes the hub's look materials (shop items, bathroom styles, free cards) under
assets/materials/ and the shop's item list, with prices, to assets/Scriptable/ShopItems.json.
Every item gets a colour of its own, spread around the colour wheel, so no two look alike.
Run from the repository root; the output is committed."""
import colorsys
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
MATERIALS = os.path.join(ROOT, "materials")

# Wall items are "Wall_" + the gradient keys of the shop.
WALL_KEYS = ["Default", "Graffiti", "Football", "Feather", "Dino", "Military", "Flowers", "Parrot", "Flamingo",
             "Ambulance", "Flowers2", "Fox", "Gold", "Hot_Dog", "Boom", "Ananas", "Police", "Space_Dino", "Space",
             "Violet_Leader", "Black_Leader", "Christmas"]
CLOTHES = ["Stripes", "Dino", "Stars", "Sailor", "Strawberry", "Rainbow", "Bear", "Space", "Flowers", "Football"]
FLOORS = ["Default", "Wood", "Checkers", "Grass", "Carpet_Blue", "Carpet_Pink", "Tiles", "Sand", "Stone", "Clouds"]
SHEETS = ["Default", "Stars", "Hearts", "Cars", "Moon", "Flowers", "Dots", "Rainbow"]
HATS = ["Ribbon", "Ribbon_Black", "Cap", "Crown", "Beanie", "Party", "Cowboy", "Chef"]
SHADES = ["Sun", "Heart", "Star", "Round", "Ski"]
BODIES = {"Clothes_Default_White": (0.96, 0.84, 0.73), "Clothes_Default_Molad": (0.78, 0.56, 0.40),
          "Clothes_Default_Black": (0.42, 0.28, 0.20)}
HAIR = {"tbabHair_default": (0.93, 0.78, 0.45), "tbabHair_black": (0.12, 0.10, 0.10),
        "tbabHair_brown": (0.45, 0.28, 0.15)}
BATH_STYLES = ["Animals", "Blue_Ducks", "Brazil", "Brown_Squares", "Dark_Brush", "Ducks", "Gray", "Green",
               "Kitten_Duck", "Laundry", "Pigs", "Pink_Ducks", "Pool", "Pool_Party", "Shaving", "Squirrel",
               "Vector_Blue", "Vintage", "White", "Wind_China"]
PLAYROOM = ["Animals", "China", "Clouds", "Dreams_Blue", "Dreams_Pink", "Egypt", "Hearts", "Kinder_Balloons",
            "Kinder_Bee", "Kinder_Hearts", "Kinder_Panda", "Kinder_Unicorn", "Monkeys", "Radio", "Random_Animals",
            "Soccer", "Square_Clouds", "Sweet_Unicorn", "Toys", "Vector_Black"]


def spread(i, n, s=0.45, v=0.92):
    return colorsys.hsv_to_rgb((i * 0.618034) % 1.0 if n > 12 else i / n, s, v)


def write(folder, name, rgb, alpha=1.0, floats=None):
    path = os.path.join(MATERIALS, folder)
    os.makedirs(path, exist_ok=True)
    material = {"shader": "Standard", "color": [round(c, 3) for c in rgb] + [alpha]}
    if floats:
        material["floats"] = floats
    with open(os.path.join(path, name + ".json"), "w") as f:
        json.dump(material, f)
        f.write("\n")


def main():
    shop = {}
    dirt = {"_DirtyValue": 0}
    # Clothes: the three plain bodies (and their girl forms) first, then the bought ones.
    for body, rgb in BODIES.items():
        write("Clothes", body, rgb, floats=dirt)
        write("Clothes", body + "_Girl", [min(1, c + 0.03) for c in rgb], floats=dirt)
    for i, name in enumerate(CLOTHES):
        write("Clothes", "Clothes_" + name, spread(i, len(CLOTHES), 0.55), floats=dirt)
    shop["clothes"] = [{"name": "Clothes_Default_White", "price": ""}] + [
        {"name": "Clothes_" + n, "price": str(20 + 5 * i)} for i, n in enumerate(CLOTHES)]
    for name, rgb in HAIR.items():
        write("Hair", name, rgb)
    for i, key in enumerate(WALL_KEYS):
        write("Walls", "Wall_" + key, spread(i, len(WALL_KEYS), 0.35, 0.95))
    shop["walls"] = [{"name": "Wall_" + k, "price": "" if k == "Default" else str(15 + 5 * (i % 6))}
                     for i, k in enumerate(WALL_KEYS)]
    for i, name in enumerate(FLOORS):
        write("Floors", "Floor_" + name, spread(i, len(FLOORS), 0.45, 0.8))
    shop["floors"] = [{"name": "Floor_" + n, "price": "" if n == "Default" else str(15 + 5 * (i % 5))}
                      for i, n in enumerate(FLOORS)]
    for i, name in enumerate(SHEETS):
        rgb = spread(i, len(SHEETS), 0.4, 0.95)
        write("Sheets", "Sheet_" + name, rgb)
        write("Pillows", "Pillow_" + name, [min(1, c + 0.08) for c in rgb])
        write("Blankets", "Blanket_" + name, [c * 0.85 for c in rgb])
    shop["sheets"] = [{"name": "Sheet_" + n, "price": "" if n == "Default" else str(20 + 5 * (i % 4))}
                      for i, n in enumerate(SHEETS)]
    shop["hats"] = [{"name": "Hat_" + n, "price": "" if n == "Ribbon" else str(10 + 5 * (i % 4))}
                    for i, n in enumerate(HATS)]
    for i, name in enumerate(HATS):
        write("Hats", "Hat_" + name, (0.1, 0.1, 0.1) if name == "Ribbon_Black" else spread(i, len(HATS), 0.7))
    shop["shades"] = [{"name": "Shades_" + n, "price": str(10 + 5 * i)} for i, n in enumerate(SHADES)]
    for i, name in enumerate(SHADES):
        write("Shades", "Shades_" + name, spread(i, len(SHADES), 0.75, 0.6))

    styles = ["Default"] + BATH_STYLES
    for i, style in enumerate(styles):
        name = "Bathroom_" + style
        h = 0.55 if style == "Default" else (i * 0.618034) % 1.0
        write("Bathwall", name, colorsys.hsv_to_rgb(h, 0.3, 0.95))
        write("Bathtub", name, colorsys.hsv_to_rgb(h, 0.12, 1.0))
        write("Bathwater", name, colorsys.hsv_to_rgb((h + 0.05) % 1.0, 0.45, 0.95), alpha=0.8)
        write("Bathshower", name, colorsys.hsv_to_rgb(h, 0.6, 0.85))
        write("Bathshowerpipe", name, colorsys.hsv_to_rgb(h, 0.25, 0.6))
        if style != "Default":
            write("CardsThumb", name, colorsys.hsv_to_rgb(h, 0.4, 0.95))
    for i, style in enumerate(PLAYROOM):
        write("CardsThumb", "Pl_Wall_" + style, spread(i, len(PLAYROOM), 0.4, 0.95))
        write("CardsThumb", "Pl_Floor_" + style, spread(i + 7, len(PLAYROOM), 0.5, 0.8))
    write("CardsThumb", "Coins", (1.0, 0.84, 0.2))
    for face, rgb in {"Card Bathroom": (0.55, 0.8, 0.95), "Card Pl Wall": (0.95, 0.7, 0.8),
                      "Card Pl Floor": (0.8, 0.7, 0.95), "Card Coins": (1.0, 0.88, 0.45)}.items():
        write("Cards", face, rgb)

    os.makedirs(os.path.join(ROOT, "Scriptable"), exist_ok=True)
    with open(os.path.join(ROOT, "Scriptable", "ShopItems.json"), "w") as f:
        json.dump(shop, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
