"""What the classes of scripts/engine-differential read from a project file: units, loading, design method, water
table, the shaft and the layers, and where the strong-rock base resistance takes s/Ds at most 2."""

import math

FEET_PER_METRE = 3.2808
LARGEST_SPACING_RATIO = 2.0


class Project:
    """A project file in the current layout, lengths in feet. Raises ValueError or IndexError for a file the
    classes cannot read."""

    def __init__(self, text):
        lines = text.splitlines()
        self.si = lines[1].split()[0] == "2"
        feet = FEET_PER_METRE if self.si else 1.0
        options = lines[2].split()
        self.design_load = options[0] == "1"
        self.loading = int(options[1])
        self.lrfd = int(options[5])
        variation, charts = int(options[6]), int(options[7])
        shaft = [float(item) for item in lines[3].split()[:7]]
        self.d_start = shaft[0] * feet
        self.ratio = shaft[2]
        self.bell_angle = shaft[3]
        self.bottom = shaft[5] * feet
        load = lines[4].split()
        self.water = float(load[1])
        at = 5 + (1 if variation > 0 else 0) + (2 if charts > 0 else 0)
        self.layers = []  # (type, top, bottom, top line items, bottom line items), depths in ft
        top = 0.0
        for _ in range(int(load[0])):
            head = lines[at].split()
            kind, bottom = int(float(head[0])), float(head[1]) * feet
            self.layers.append((kind, top, bottom, lines[at + 1].split(), lines[at + 2].split()))
            top = bottom
            at += 1 + (4 if kind == 1 else 3 if kind in (2, 3) else 2)

    def types(self):
        return {layer[0] for layer in self.layers}

    def capped_layers(self, diameter):
        """(top, bottom, largest socket) of the strong-rock layers whose spacing lies beyond two socket diameters at
        one end or both, for a stem of `diameter` ft (the ratio between the ends is monotone)."""
        feet = FEET_PER_METRE if self.si else 1.0
        found = []
        for kind, top, bottom, top_items, bottom_items in self.layers:
            if kind not in (4, 7):
                continue
            sockets = []
            beyond = False
            for items in (top_items, bottom_items):
                socket = float(items[4]) * feet
                socket = socket * diameter / self.d_start if socket >= 0.001 else diameter
                sockets.append(socket)
                beyond = beyond or float(items[2]) * feet > LARGEST_SPACING_RATIO * socket * (1 - 1e-6)
            if beyond:
                found.append((top, bottom, max(sockets)))
        return found

    def base_zone_reaches(self, length, diameter):
        """True when the base resistance of a shaft `length` ft long with a stem of `diameter` ft may read a
        strong-rock layer that takes s/Ds at most 2: the layer lies within the base zone below it, allowing for the
        bell, the bottom exclusion and the socket's own zone."""
        belled = int(self.ratio) != 0
        base = diameter * self.ratio if belled else diameter
        bell = 0.0
        if belled:
            bell = (base - diameter) / (2 * math.tan(self.bell_angle / 57.29)) + (0.25 if diameter <= 3.52 else 0.5)
        for top, bottom, socket in self.capped_layers(diameter):
            above = length - round(self.bottom) - bell - 1
            below = length + 2 * max(base, socket) + 3
            if top < below and bottom > above:
                return True
        return False
