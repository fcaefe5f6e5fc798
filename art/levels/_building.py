"""Floors, walls, fences and furnishings, all worked out from a level's rooms."""
import itertools
import random
from dataclasses import dataclass

from _objects import components, group, model, place, size_of, solid, surface
from _space import Rect, hidden_by, spread

FEATURES = "bookcase", "jukebox", "aquarium", "piano"
#: The sides that each may stand at. By the west wall a tall one would show the camera nothing but its back.
KITCHEN_FIXTURES = {"fridge": "NE", "sink": "NEW", "worktop": "NEW", "shelves": "NE"}
LOW_WALL, TALL_WALL = 0.9, 2.3
SIGN_LIFT = 0.9
PATH_WIDTH = 1.9
STYLED = "config/materials/style#{}_{}"


@dataclass
class Run:
    """A straight stretch of one kind of boundary: "fence", or the use of the room whose wall it is."""

    along_x: bool
    line: float
    start: float
    end: float
    kind: str
    tall: bool

    def point(self, along, across=0):
        return (along, self.line + across) if self.along_x else (self.line + across, along)

    @property
    def rect(self):
        return Rect(*self.point(self.start, -0.15), *self.point(self.end, 0.15))

    @property
    def yaw(self):
        return 180 if self.along_x else 270


def _boundary(level, along_x, line, along):
    """What stands on one metre of a grid line. A wall is tall where it hides nothing that matters."""
    edge = Run(along_x, line, along, along + 1, "", False)
    near, far = (level.room_at(*edge.point(along + 0.5, side)) for side in (-0.5, 0.5))
    if near is far:
        return None
    walled = [room for room in (near, far) if room and room.indoors]
    if not walled:
        return "fence", False
    kept_in_sight = [room.rect for room in level.rooms] + [level.gate_court]
    hides = any(patch.meets(rect) for patch in hidden_by(edge.rect, TALL_WALL) for rect in kept_in_sight)
    return "kitchen" if walled[0].use == "kitchen" else "hall", not far and not hides


def runs_of(level):
    lot, runs = level.lot, []
    xs, zs = range(lot.west, lot.east + 1), range(lot.south, lot.north + 1)
    for along_x, lines, metres in ((True, zs, xs), (False, xs, zs)):
        for line in lines:
            gaps = sorted(
                (opening.x if along_x else opening.z, opening.width / 2)
                for opening in level.openings
                if opening.along_x == along_x and (opening.z if along_x else opening.x) == line
            )
            for boundary, stretch in itertools.groupby(metres, lambda along: _boundary(level, along_x, line, along)):
                if not boundary:
                    continue
                stretch = list(stretch)
                start, end = stretch[0], stretch[-1] + 1
                for middle, half in gaps + [(end, 0)]:
                    if min(middle - half, end) - start > 0.2:
                        runs.append(Run(along_x, line, start, min(middle - half, end), *boundary))
                    start = max(start, middle + half)
    return runs


def _wall(run):
    length = run.end - run.start
    metres = max(1, round(length))
    stretch, along = length / metres, run.start
    for size in [4] * (metres // 4) + [2] * (metres % 4 // 2) + [1] * (metres % 2):
        piece = model(
            f"boundaries/wall_{'tall_' * run.tall}{size}m",
            *run.point(along + size * stretch / 2),
            run.yaw,
            scale=1 if stretch == 1 else [stretch + 0.005, 1, 1],
        )
        yield piece | {"overrides": {"Face": components(MeshRenderer={"Material": STYLED.format(run.kind, "wall")})}}
        along += size * stretch
    if run.tall and length >= 3:
        for along in spread(run.start, run.end, 3.4):
            yield model("boundaries/window", *run.point(along), run.yaw)


def _fence(run, name):
    middles = spread(run.start, run.end, 1.25)
    for along in middles:
        yield model(
            f"boundaries/{name}", *run.point(along), run.yaw, scale=[(run.end - run.start) / len(middles), 1, 1]
        )


def boundaries(level, runs):
    pieces, posts = [], {}
    for run in runs:
        pieces += _fence(run, level.theme.fence) if run.kind == "fence" else _wall(run)
        for end in (run.point(run.start), run.point(run.end)):
            beside_door = end[1] == 0 and abs(end[0] - level.door) < 1.5
            if run.kind != "fence" and not beside_door:
                posts[end] = posts.get(end) or run.tall
    pieces += [model("boundaries/wall_post" + "_tall" * tall, *end, 0) for end, tall in posts.items()]
    solids = [
        {"tag": "InteractObject", "layer": "Wall"} | solid(run.rect, TALL_WALL if run.tall else LOW_WALL)
        for run in runs
    ]
    return [group("Walls", pieces), group("WallSolids", solids)]


def cross_paths(level):
    """They lead from a garden's own path to the openings in its north side."""
    for opening in level.openings:
        south = level.room_at(opening.x, opening.z - 0.1)
        if opening.along_x and south and south.use == "garden":
            yield Rect(opening.x - PATH_WIDTH / 2, south.rect.south + PATH_WIDTH, opening.x + PATH_WIDTH / 2, opening.z)


def floors(level):
    for room in level.rooms:
        if room.indoors:
            yield surface(room.rect, STYLED.format("kitchen" if room.use == "kitchen" else "hall", "floor"), 0)
        elif room.use == "terrace":
            yield surface(room.rect, level.theme.terrace, 0)
        else:
            rect = room.rect
            yield surface(rect, level.theme.lawn, -0.015)
            yield surface(rect._replace(north=rect.south + PATH_WIDTH), level.theme.path, 0)
    for rect in cross_paths(level):
        yield surface(rect, level.theme.path, 0)


def sites(level):
    """Mats and dug beds show where machines, plots and pens will stand, so that a new cafe does not look bare."""
    for prop in level.held_by("Kitchen"):
        yield surface(Rect(-1.5, -0.65, 1.5, 1.3).placed(prop.x, prop.z), "kitchen_floor_2", 0.012)
    for prop in level.held_by("Farm"):
        is_pen = prop.kind.template.endswith("_pen")
        yield surface(Rect.around(prop.x, prop.z, 2 if is_pen else 1.45, 1.45), "sand" if is_pen else "soil", 0)


def floor_tags(room, x=0, z=0, yaw=0):
    """The boxes by which visitors and rewards know a room's floor, in the space of an object placed as given."""
    rect = room.rect.placed(-x, -z).placed(0, 0, -yaw)
    tags = ["Floor", "Floor_hall"] if room.use in ("hall", "terrace") else ["Floor"]
    return [{"tag": tag} | solid(rect.grown(-0.5), 0.2, -0.2) for tag in tags]


class Furnisher:
    """Stands things along the rooms' sides, wherever they are in nobody's way."""

    def __init__(self, level, runs):
        self.level, self.runs = level, runs
        self.random = random.Random(level.number)
        self.solids = []
        self.taken = [prop.footprint.grown(0.35 if prop.kind.holder == "Tables" else 0.05) for prop in level.props]
        self.taken += [opening.passage for opening in level.openings] + [rect.grown(0.5) for rect in cross_paths(level)]
        self.taken += [Rect.around(0, -1.5, 1.1).placed(way.x, way.z, way.yaw) for way in level.barriers]
        self.taken += [Rect.around(*spot, 0.8) for spot in (level.hero, level.money, level.staff)]
        self.taken += [Rect.around(prop.x, prop.z - 2.2, 1.7, 1.3) for prop in level.held_by("Kitchen")]
        self.taken += [
            Rect(room.rect.west + 1, room.rect.south, room.rect.east - 1, room.rect.south + PATH_WIDTH)
            for room in level.rooms
            if room.use in ("kitchen", "garden", "office")
        ]

    def _spot(self, room, name, sides):
        width, height, depth = size_of(name)
        rect, inset = room.rect, 0.22 + depth / 2
        xs = spread(rect.west + 0.2 + width / 2, rect.east - 0.2 - width / 2, 0.2)
        zs = spread(rect.south + 0.2 + width / 2, rect.north - 0.2 - width / 2, 0.2)
        spots = {
            "N": [(x, rect.north - inset, 180) for x in xs],
            "E": [(rect.east - inset, z, 270) for z in zs[::-1]],
            "S": [(x, rect.south + inset, 0) for x in xs[::-1]],
            "W": [(rect.west + inset, z, 90) for z in zs[::-1]],
        }
        for x, z, yaw in (spot for side in sides for spot in spots[side]):
            footprint = Rect.around(0, 0, width / 2, depth / 2).placed(x, z, yaw)
            hidden = hidden_by(footprint, height) if height > LOW_WALL + 0.3 else []
            hides_a_prop = any(patch.meets(prop.footprint) for patch in hidden for prop in self.level.props)
            if not hides_a_prop and not any(footprint.meets(other) for other in self.taken):
                self.taken.append(footprint.grown(0.35))
                if height > 0.5:
                    self.solids.append({"tag": "InteractObject"} | solid(footprint.grown(-0.08), 1))
                return x, z, yaw
        return None

    def _furnish(self, uses, wanted):
        """`wanted` pairs a model with the sides that it may stand at; answers the models that found a place."""
        return [
            (name, spot)
            for room in self.level.rooms
            if room.use in uses
            for name, sides in wanted
            if (spot := self._spot(room, name, sides))
        ]

    def styles(self):
        """The hall's furnishings, once for each style that can be bought."""
        pieces = self._furnish(
            ("hall", "office"),
            [
                ("decor/piano", "NE"),
                ("decor/hall_1_floor_lamp", "EN"),
                ("decor/hall_1_sofa", "EN"),
                ("decor/hall_1_plant", "WNE"),
                ("decor/hall_1_planter", "WE"),
                ("decor/hall_1_planter", "EW"),
                ("decor/hall_1_plant", "ESW"),
                ("decor/hall_1_floor_lamp", "W"),
            ],
        )
        pieces.append(("decor/hall_1_menu_board", (self.level.door + 2, -0.6, 200)))
        pieces += [
            ("decor/hall_1_rug", (table.x, table.z, 0, 0, 1.25 if table.kind.template.endswith("4") else 1))
            for table in self.level.held_by("Tables")
        ]
        pieces += [
            ("decor/hall_1_planter", (self.level.door + x, -0.45, 180)) for x in (-2.4, -5.4) if self.level.door + x > 1
        ]
        self.solids += [
            solid(Rect.around(x, z, 0.7, 0.25), 1) for name, (x, z, *_) in pieces if "planter" in name and z < 0
        ]
        self.solids.append(solid(Rect.around(self.level.door + 2, -0.5, 0.3, 0.4), 1))
        for style, feature in enumerate(FEATURES, 1):
            yield group(
                f"HallStyle{style}",
                [model(name.replace("_1_", f"_{style}_").replace("piano", feature), *spot) for name, spot in pieces],
            ) | ({} if style == 1 else {"active": False})

    def fixtures(self):
        theme = self.level.theme
        pieces = self._furnish(
            ("kitchen",), [(f"decor/kitchen_1_{name}", sides) for name, sides in KITCHEN_FIXTURES.items()]
        )
        pieces += self._furnish(("terrace",), [(name, sides) for name in theme.potted for sides in ("NE", "WS")])
        pieces += self._furnish(("garden",), [(name, sides) for name in theme.yard for sides in ("NEW", "WE")])
        return [model(name, *spot) for name, spot in pieces]


def clutter(level, way):
    """What lies about in a room until its barrier is paid away, in the barrier's own space."""
    rect = way.closes.rect.placed(-way.x, -way.z).placed(0, 0, -way.yaw).grown(-0.6)
    spots = itertools.product(spread(rect.west, rect.east, 3.6), spread(rect.south, rect.north, 3.4))
    stands = [
        stand.footprint.grown(0.8).placed(-way.x, -way.z).placed(0, 0, -way.yaw) for stand in level.held_by("Delivery")
    ]
    spots = [spot for spot in spots if not any(stand.holds(*spot) for stand in stands)]
    heaps = itertools.cycle(
        ["cafe/covered_pile", "cafe/crate_stack", "town/barrel", "cafe/crate_stack", "cafe/traffic_cone"]
    )
    return [model(heap, x, z, index * 67) for index, ((x, z), heap) in enumerate(zip(spots, heaps))]


def sign_place(level, runs):
    """x, z and height. The name sign looks over a tall north wall, the kitchen's by choice, or else stands by the street."""
    walls = [run for run in runs if run.tall and run.along_x and run.end - run.start >= 5]
    if not walls:
        return level.forecourt.west - 3.6, 0.8, 0
    wall = max(walls, key=lambda run: (run.kind == "kitchen", run.end - run.start))
    return (wall.start + wall.end) / 2, wall.line + 0.75, SIGN_LIFT
