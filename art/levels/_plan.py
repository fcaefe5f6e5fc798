"""What a level's description is made of: rooms, the props in them, the ways between them and the order of purchases."""
from dataclasses import dataclass, field

from _space import Rect

PAVEMENT_WIDTH = 3
BARRIER_WIDTH = 4
DOOR_WIDTH = 2.7


@dataclass(frozen=True)
class Kind:
    """`holder` is the level template's object that it belongs to; `footprint` takes in its floor pads."""

    holder: str
    template: str
    footprint: Rect


def _kinds(holder, folder, footprint, names):
    return {name: Kind(holder, f"templates/{folder}/{name}", footprint) for name in names.split()}


CROPS = "orange wheat carrot potato tomato strawberry corn apple".split()
KINDS = {
    **_kinds(
        "Kitchen",
        "props",
        Rect(-1.65, -2.1, 1.65, 1.3),
        "juicer oven milkshake_machine coffee_machine fryer "
        "omelette_stove pizza_oven cake_mixer popcorn_machine pie_oven",
    ),
    **_kinds("Farm", "props", Rect(-1.75, -3.0, 1.75, 1.8), " ".join(f"{c}_plot {c}_plot_giant" for c in CROPS)),
    **_kinds("Farm", "props", Rect(-2.3, -3.1, 2.3, 1.9), "cow_pen hen_pen"),
    **_kinds("Delivery", "props", Rect(-1.7, -2.1, 1.7, 0.8), "delivery_stand"),
    **_kinds("Tables", "cafe", Rect.around(0, 0, 1.5, 1.1), "table_2"),
    **_kinds("Tables", "cafe", Rect.around(0, 0, 1.5), "table_4"),
    **_kinds("Register", "cafe", Rect(-1.2, -4.2, 1.2, 2.2), "register"),
    **_kinds("TrashCan", "cafe", Rect(-0.7, -1.9, 1.9, 0.6), "trash_can"),
    **_kinds("Desks", "upgrades", Rect(-1.2, -2.3, 1.2, 0.65), "hero_desk props_desk"),
    **_kinds("Desks", "upgrades", Rect(-1.35, -2.3, 1.35, 0.55), "wardrobe"),
}


@dataclass
class Prop:
    name: str
    kind: Kind
    x: float
    z: float

    @property
    def footprint(self):
        return self.kind.footprint.placed(self.x, self.z)


@dataclass
class Room:
    """`use` is "hall", "kitchen" or "office" indoors, and "terrace" or "garden" in the open."""

    level: "Level"
    use: str
    rect: Rect

    @property
    def indoors(self):
        return self.use in ("hall", "kitchen", "office")

    def row(self, *items, z=None, west=None, east=None):
        """Spaces props evenly from west to east, by default along the north side. A number leaves a way that wide."""
        west = self.rect.west + 0.2 if west is None else west
        east = self.rect.east - 0.2 if east is None else east
        widths = [KINDS[item].footprint.width if item in KINDS else item for item in items]
        slack = (east - west - sum(widths)) / len(items)
        for item, width in zip(items, widths):
            if item in KINDS:
                footprint = KINDS[item].footprint
                self.level.put(
                    item, west + slack / 2 - footprint.west, self.rect.north - 0.2 - footprint.north if z is None else z
                )
            west += width + slack
        return self

    def tables(self, *rows, west=None, east=None):
        """Rows of tables by their numbers of seats, from the north; they are numbered in this order."""
        step = self.rect.depth / len(rows)
        for index, seats in enumerate(rows):
            self.row(
                *[f"table_{count}" if count else 3 for count in seats],
                z=self.rect.north - step * (index + 0.5),
                west=west,
                east=east,
            )
        return self


@dataclass
class Opening:
    """A gap in a wall or a fence. One that `closes` a room holds a barrier until it is paid for."""

    x: float
    z: float
    width: float
    along_x: bool
    closes: Room = None

    @property
    def yaw(self):
        """Turns north towards the closed room."""
        x, z = self.closes.rect.centre
        return (0 if z > self.z else 180) if self.along_x else (90 if x > self.x else 270)

    @property
    def passage(self):
        return Rect.around(0, 0, self.width / 2, 1.4).placed(self.x, self.z, 0 if self.along_x else 90)


@dataclass
class Level:
    """Props are named after their kinds: Juicer, OrangePlot, OrangePlot2, Table1. Blocked ways are Zone1, Zone2..."""

    number: int
    theme: "Theme"
    rooms: list = field(default_factory=list)
    props: list = field(default_factory=list)
    openings: list = field(default_factory=list)

    def room(self, use, *sides):
        self.rooms.append(Room(self, use, Rect(*sides)))
        return self.rooms[-1]

    def room_at(self, x, z):
        return next((room for room in self.rooms if room.rect.holds(x, z)), None)

    def put(self, kind, x, z):
        stem = "".join(word.title() for word in kind.split("_") if word not in ("2", "4", "giant"))
        count = 1 + sum(prop.name.rstrip("0123456789") == stem for prop in self.props)
        prop = Prop(stem + str(count) if count > 1 or stem == "Table" else stem, KINDS[kind], x, z)
        for other in self.props:
            assert not prop.footprint.grown(-0.01).meets(
                other.footprint
            ), f"level {self.number}: {prop.name} is on {other.name}"
        self.props.append(prop)

    def opening(self, x, z, width=3, closes=None):
        along_x = self.room_at(x, z - 0.1) is not self.room_at(x, z + 0.1)
        self.openings.append(Opening(x, z, width, along_x, closes))

    def blocked(self, room, x, z):
        self.opening(x, z, BARRIER_WIDTH, room)

    def entrance(self, door, register):
        """Where along the street front the door and the register's queue are."""
        self.door = door
        self.opening(door, 0, DOOR_WIDTH)
        self.put("register", register, 5)

    def start(self, hero, money, staff):
        """Where the hero begins, where his first money lies, and where the waiters wait."""
        self.hero, self.money, self.staff = hero, money, staff

    def unlocks(self, owned, steps):
        """Names parted by spaces; commas part the steps, whose members are on sale together."""
        self.owned, self.steps = owned.split(), [step.split() for step in steps.split(",")]

    def held_by(self, holder):
        return [prop for prop in self.props if prop.kind.holder == holder]

    @property
    def barriers(self):
        return [opening for opening in self.openings if opening.closes]

    @property
    def lot(self):
        return Rect.covering(room.rect for room in self.rooms)

    @property
    def gate_court(self):
        """The paved recess, at the east end of the street front, where the gate to the next level appears."""
        east = max(room.rect.east for room in self.rooms if room.rect.south < 4)
        return Rect(east + 0.2, 0, east + 5.7, 3)

    @property
    def forecourt(self):
        """The stretch of pavement that the hero may walk on."""
        west = min(room.rect.west for room in self.rooms if room.rect.south == 0)
        return Rect(west, -PAVEMENT_WIDTH, self.gate_court.east, 0)

    @property
    def street_end(self):
        """Where visitors come from: along the pavement, away from most of the cafe."""
        return self.door + (11 if self.door > self.lot.centre[0] else -11), -PAVEMENT_WIDTH / 2

    @property
    def lane(self):
        """The van's road, from the delivery stand northwards."""
        return next(
            (
                Rect(stand.x - 1.5, self.room_at(stand.x, stand.z).rect.north, stand.x + 1.5, self.lot.north + 30)
                for stand in self.held_by("Delivery")
            ),
            None,
        )
