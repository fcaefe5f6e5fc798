"""The ground plan's geometry. x runs east and z north; the street lies south of z = 0."""
import math
from typing import NamedTuple

CAMERA_YAW, CAMERA_PITCH = math.radians(32.07), math.radians(50)
AHEAD = math.sin(CAMERA_YAW), math.cos(CAMERA_YAW)


class Rect(NamedTuple):
    west: float
    south: float
    east: float
    north: float

    @staticmethod
    def around(x, z, half_width, half_depth=None):
        half_depth = half_width if half_depth is None else half_depth
        return Rect(x - half_width, z - half_depth, x + half_width, z + half_depth)

    @staticmethod
    def covering(rects):
        west, south, east, north = zip(*rects)
        return Rect(min(west), min(south), max(east), max(north))

    @property
    def width(self):
        return self.east - self.west

    @property
    def depth(self):
        return self.north - self.south

    @property
    def centre(self):
        return (self.west + self.east) / 2, (self.south + self.north) / 2

    def grown(self, margin):
        return Rect(self.west - margin, self.south - margin, self.east + margin, self.north + margin)

    def placed(self, x, z, yaw=0):
        """Turned about the origin by whole quarters, then moved."""
        corners = turned(self.west, self.south, yaw), turned(self.east, self.north, yaw)
        return Rect.covering([(x + dx, z + dz, x + dx, z + dz) for dx, dz in corners])

    def holds(self, x, z):
        return self.west <= x <= self.east and self.south <= z <= self.north

    def meets(self, other):
        return (
            self.west < other.east and other.west < self.east and self.south < other.north and other.south < self.north
        )

    def distance(self, x, z):
        return math.hypot(max(self.west - x, 0, x - self.east), max(self.south - z, 0, z - self.north))


def turned(x, z, yaw):
    sin, cos = math.sin(math.radians(yaw)), math.cos(math.radians(yaw))
    return x * cos + z * sin, z * cos - x * sin


def hidden_by(footprint, height):
    """The ground that a thing of this height covers from the game's camera."""
    reach = height / math.tan(CAMERA_PITCH)
    return [footprint.placed(AHEAD[0] * reach * share, AHEAD[1] * reach * share) for share in (0.3, 0.6, 0.85)]


def in_view(x, z, hero_x, hero_z):
    """Whether a spot can be on the screen, upright or on its side, with the hero standing there."""
    side, ahead = turned(x - hero_x, z - hero_z, -math.degrees(CAMERA_YAW))
    return (abs(side) < 7.5 and -11 < ahead < 15) or (abs(side) < 11 and -8 < ahead < 9)


def spread(start, end, step):
    """The middles of equal stretches of about `step` between two ends."""
    count = max(1, round((end - start) / step))
    return [start + (end - start) * (index + 0.5) / count for index in range(count)]
