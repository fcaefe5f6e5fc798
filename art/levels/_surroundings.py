"""Everything outside the cafe: the street, the neighbours, the greenery and the passers-by."""
import itertools
import random

from _objects import components, group, model, place, size_of, solid, surface
from _plan import PAVEMENT_WIDTH
from _space import Rect, hidden_by, in_view, spread

ROAD_WIDTH = 5.5
#: How far the ground reaches beyond the cafe, and how far scenery may.
HORIZON, SIGHT = 60, 16
BEACH_DEPTH = 6


class Surroundings:
    def __init__(self, level, sign):
        self.level, self.theme = level, level.theme
        self.random = random.Random(level.number)
        self.world = level.lot.grown(HORIZON)
        self.pavement = self._strip(-PAVEMENT_WIDTH, 0)
        self.road = self._strip(self.pavement.south - ROAD_WIDTH, self.pavement.south)
        self.far_pavement = self._strip(self.road.south - 1.5, self.road.south)
        self.sea = self._strip(level.lot.north + BEACH_DEPTH, self.world.north) if self.theme.sea else None
        self.lane = level.lane and self.sea and level.lane._replace(north=self.sea.south + 9) or level.lane

        self.played = [room.rect for room in level.rooms] + [level.gate_court, level.forecourt]
        self.kept_in_sight = self.played + [Rect.around(*sign, 2.4, 0.8)]
        self.taken = [rect.grown(0.3) for rect in self.kept_in_sight]
        # Nothing is worth planting where the sign would cover it.
        self.taken += hidden_by(self.kept_in_sight[-1], 3)
        self.taken += [rect for rect in (self._strip(self.far_pavement.south, 0), self.sea, self.lane) if rect]
        self.viewpoints = [
            (x, z)
            for rect in self.played
            for x in spread(rect.west - 1, rect.east + 1, 2)
            for z in spread(rect.south - 1, rect.north + 1, 2)
        ]
        near = Rect.covering(self.played).grown(SIGHT)
        self.spots = [
            (x, z)
            for x in spread(near.west, near.east, 0.7)
            for z in spread(near.south, near.north, 0.7)
            if not any(rect.holds(x, z) for rect in self.taken) and self._seen(x, z)
        ]
        self.random.shuffle(self.spots)
        self.green = self._find_green()

    def _strip(self, south, north):
        return Rect(self.world.west, south, self.world.east, north)

    def _seen(self, x, z):
        return any(in_view(x, z, *hero) for hero in self.viewpoints)

    def _distance(self, x, z):
        return min(rect.distance(x, z) for rect in self.played)

    def _hides(self, footprint, height):
        return height > 1.2 and any(
            patch.meets(rect) for patch in hidden_by(footprint, height) for rect in self.kept_in_sight
        )

    def _claim(self, footprint, height=0):
        if any(footprint.meets(other) for other in self.taken) or self._hides(footprint, height):
            return False
        self.taken.append(footprint)
        return True

    def _find_green(self):
        """A clearing close to the kitchen, for the locals to stroll on."""
        x, z = self.level.hero
        for spot in sorted(self.spots, key=lambda spot: abs(spot[0] - x) + abs(spot[1] - z)):
            green = Rect.around(*spot, 2, 1.7)
            behind_wall = any(room.indoors and room.rect.placed(1.5, 2).meets(green) for room in self.level.rooms)
            if spot[1] > 0 and not behind_wall and self._claim(green):
                return green

    def ground(self):
        theme = self.theme
        yield surface(self.world, theme.ground, -0.045)
        yield surface(self.road, "road", -0.03)
        for rect in (self.pavement, self.far_pavement, self.level.gate_court):
            yield surface(rect, theme.paving, -0.015)
        if self.sea:
            yield surface(self.sea, "water", -0.03)
        if self.lane:
            yield surface(self.lane, "decking" if self.sea else "road", -0.015)

    def street(self):
        level, middle = self.level, self.road.centre[1]
        west, east = level.lot.west - SIGHT, max(level.lot.east, level.forecourt.east) + SIGHT
        for z in (self.road.north, self.road.south):
            yield model("boundaries/kerb", self.world.centre[0], z, 0, -0.03, [self.world.width, 1, 1])
        yield model("boundaries/crossing", level.door, middle, 90, -0.02)
        for x in spread(west, east, 3):
            if abs(x - level.door) > 2.4 and self._seen(x, middle):
                yield model("boundaries/road_dash", x, middle, 0, -0.02, [1.4, 1, 1])
        for index, (x, car) in enumerate(zip(spread(west, east, 8), itertools.cycle(self.theme.cars))):
            side = 1 if index % 2 else -1
            if abs(x - level.door) > 3.5 and self._seen(x, middle):
                yield model(car, x, middle + side * 1.6, -90 * side)
        for x in spread(west, east, 7):
            if abs(x - level.door + 1) > 3 and self._seen(x, self.road.north):
                yield model("town/street_lamp", x, self.road.north + 0.25) | {"layer": "Wall"} | components(
                    BoxCollider={"Center": [0, 1.5, 0], "Size": [0.4, 3, 0.4]}
                )

    def gate_court(self):
        court = self.level.gate_court
        for x in spread(court.west, court.east, 1.25):
            yield model(f"boundaries/{self.theme.fence}", x, court.north, scale=[1.375, 1, 1])
        for z in spread(court.south, court.north, 1.5):
            yield model(f"boundaries/{self.theme.fence}", court.east, z, 270, scale=[1.5, 1, 1])
        yield model("town/bunting_line", court.centre[0], court.north + 0.3, scale=[1.3, 1, 1])

    def limits(self):
        """The unseen sides of the forecourt. They stop the hero alone: everybody else comes and goes by the street."""
        front, court = self.level.forecourt, self.level.gate_court
        sides = [
            Rect(front.west, front.south - 0.3, front.east, front.south + 0.3),
            Rect(front.west - 0.5, front.south, front.west, 0),
            Rect(court.east - 0.1, front.south, court.east + 0.4, court.north),
            Rect(court.west, court.north - 0.1, court.east, court.north + 0.4),
        ]
        return [solid(side, 1, NavIgnore={}) for side in sides]

    def walkable(self):
        x, _ = self.level.street_end
        front = self.level.forecourt
        return self.played[:-1] + [self.green, front._replace(west=min(front.west, x) - 2, east=max(front.east, x) + 2)]

    def _set_piece(self, parts, spots):
        sizes = [size_of(name) for name, *_ in parts]
        footprint = Rect.covering(
            Rect.around(x, z, max(size[0], size[2]) / 2) for (_, x, z, _), size in zip(parts, sizes)
        )
        for x, z in spots:
            if self._claim(footprint.placed(x, z), max(size[1] for size in sizes)):
                return [model(name, x + dx, z + dz, yaw) for name, dx, dz, yaw in parts], (x, z)
        return [], None

    def landmarks(self):
        """The theme's set pieces, close to the cafe and apart from each other."""
        close = [spot for spot in self.spots if spot[1] > 0 and self._distance(*spot) < 5]
        for parts in self.theme.set_pieces:
            models, spot = self._set_piece(parts, close)
            yield from models
            if spot:
                close = [other for other in close if Rect.around(*spot, 0).distance(*other) > 6.5]
        if self.sea:
            for x in spread(self.level.lot.west, self.level.lot.east + 10, 11):
                if not self.lane.grown(2).holds(x, self.sea.south):
                    yield model(
                        "town/boat",
                        x,
                        self.sea.south + self.random.uniform(2, 4),
                        self.random.randrange(150, 210),
                        -0.1,
                    )

    def houses(self):
        """Neighbours along the street on both sides, and a row behind the cafe."""
        if not self.theme.houses:
            return
        names = itertools.cycle(self.theme.houses)
        name = next(names)
        lot = self.level.lot
        for x in spread(lot.west - SIGHT, lot.east + SIGHT, 0.5):
            behind = max(
                [rect.north for rect in self.played if rect.west - 3 < x < rect.east + 4], default=lot.north - 4
            )
            for z in (3.2, behind + (3.6 if self.sea else 6)):
                width, height, depth = size_of(name)
                if self._seen(x, z - 2) and self._claim(Rect.around(x, z, width / 2 + 0.7, depth / 2 + 0.3), height):
                    yield model(name, x, z)
                    name = next(names)

    def _scatter(self, names, room, spacing, farthest):
        spots = [spot for spot in self.spots if self._distance(*spot) < farthest]
        wanted = round(len(spots) * 0.7**2 / room)
        self.random.shuffle(spots)
        for x, z in spots:
            name = self.random.choice(names)
            width, height, _ = size_of(name)
            if wanted and self._claim(Rect.around(x, z, width * spacing), height):
                wanted -= 1
                natural = name.startswith("nature/") and "sunflowers" not in name
                yield model(
                    name,
                    x,
                    z,
                    self.random.randrange(360) if natural else self.random.choice((180, 270)),
                    -0.02,
                    round(self.random.uniform(0.85, 1.15), 1) if natural else 1,
                )

    def _beds(self):
        """Kerbed beds on a grid, each with a tree, or a bush where a tree would be in the way, and some with a bench."""
        theme, near = self.theme, self.level.lot.grown(SIGHT)
        for z, x in itertools.product(spread(0, near.north, 1.3), spread(near.west, near.east, 1.3)):
            bed = Rect.around(x, z, 1.5, 1)
            if not (self._seen(x, z) and self._claim(bed.grown(0.9))):
                continue
            yield surface(bed, theme.beds, -0.015)
            yield from [
                model("boundaries/kerb", x, side, 0, -0.03, [bed.width + 0.2, 1, 1]) for side in (bed.south, bed.north)
            ]
            yield from [
                model("boundaries/kerb", side, z, 90, -0.03, [bed.depth - 0.2, 1, 1]) for side in (bed.west, bed.east)
            ]
            tree = self.random.choice(theme.trees)
            plant = (
                self.random.choice(theme.bushes)
                if self._hides(bed, size_of(tree)[1]) or self.random.random() < 0.3
                else tree
            )
            yield model(plant, x + 0.5, z + 0.2)
            yield model(self.random.choice(theme.litter[:3]), x - 0.85, z - 0.3)
            if self.random.random() < 0.4:
                yield model("town/bench", x, bed.south - 0.5)

    def greenery(self):
        if self.theme.beds:
            yield from self._beds()
            return
        yield from self._scatter(self.theme.trees, self.theme.tree_room * 0.7, 0.42, SIGHT)
        yield from self._scatter(self.theme.bushes, 16, 0.5, 9)
        yield from self._scatter(self.theme.litter, 7 if len(self.theme.litter) > 3 else 22, 0.55, 8)

    def figures(self):
        front, green = self.level.forecourt, self.green.grown(-0.7)
        corners = list(itertools.product((green.west, green.east), (green.south, green.north)))
        stroll = [(x, front.south + 0.9) for x in spread(front.west, front.east, 4)]
        yield group("GreenDots", [place(*spot) for spot in corners])
        yield group("StreetDots", [place(*spot) for spot in stroll])
        walkers = [(name, spot, "GreenDots") for name, spot in zip(self.theme.locals, corners)]
        walkers.append((f"characters/client_{self.level.number % 8 + 1}", stroll[0], "StreetDots"))
        for name, spot, dots in walkers:
            person = name.startswith("characters/")
            controller = {
                "characters": "greeter" if dots == "StreetDots" else "dancer",
                "animals": "animal",
                "pets": "stray",
            }
            clip = "models/characters/clips.glb#dance" if person else f"models/{name}.glb#idle"
            yield model(name, *spot) | components(
                Animator={"Controller": f"config/animators/{controller[name.split('/')[0]]}"},
                NavAgent={"Speed": 1.3 if person else 0.9},
                AnimRandomizer={"_animator": ".", "_agent": ".", "_clip": clip, "_dots": f"{dots}/*"},
            )

    def objects(self):
        return [
            group("Ground", self.ground()),
            group("Street", [*self.street(), *self.gate_court()]),
            group("Footing", [solid(rect, 1, -1) for rect in self.walkable()]),
            group("Limits", self.limits()),
            group("Landmarks", self.landmarks()),
            group("Houses", self.houses()),
            group("Greenery", self.greenery()),
            group("Figures", self.figures()),
        ]
