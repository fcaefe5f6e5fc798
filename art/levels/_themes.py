"""The ten neighbourhoods. A set piece is a list of (model, x, z, yaw) about its own middle."""
from dataclasses import dataclass


def _in(folder, names):
    return [f"{folder}/{name}" for name in names.split()]


def _piece(*parts):
    return [(name, x, z, yaw[0] if yaw else 180) for name, x, z, *yaw in parts]


def _alone(name):
    return _piece((name, 0, 0))


@dataclass
class Theme:
    ground: str
    fence: str
    houses: list
    trees: list
    bushes: list
    litter: list
    set_pieces: list
    #: Who strolls about behind the cafe.
    locals: list
    lawn: str = "grass"
    path: str = "path"
    paving: str = "pavement"
    terrace: str = "decking"
    cars: tuple = ("town/car_red", "town/car_mint", "town/car_blue")
    #: What stands along the sides of gardens and of terraces.
    yard: tuple = ("nature/flowers_warm", "town/barrel", "nature/flowers_pink")
    potted: tuple = ("decor/hall_1_planter", "decor/hall_1_plant")
    #: Square metres of open ground to a tree.
    tree_room: float = 30
    #: In town everything green grows in tidy beds of this ground.
    beds: str = None
    sea: bool = False
    sunlight: dict = None


FLOWERS = _in("nature", "flowers_warm flowers_pink flowers_cool grass_tuft grass_tuft grass_tuft")
POND = _piece(("nature/pond", 0, 0), ("town/bench", 0, 2.1), ("nature/flowers_cool", -2.2, 1), ("nature/rocks", 2.3, 1))
PICNIC = _piece(("town/picnic_blanket", 0, 0, 200), ("town/parasol_yellow", 1, 1.1), ("town/beach_ball", -1.3, -0.4))
FOUNTAIN = _piece(
    ("town/fountain", 0, 0), ("town/bench", 0, 2.4), ("town/bench", 2.4, 0, 270), ("town/street_lamp", 2.2, 2.2)
)
MARKET = _piece(
    ("town/stall_red", -1.4, 0),
    ("town/stall_green", 1.4, 0),
    ("town/bunting_line", 0, 1.2),
    ("town/crate", 3.1, -0.3, 20),
)
HAY = _piece(("town/hay_roll", -0.8, 0, 160), ("town/hay_roll", 0.7, 0.4, 210), ("town/barrel", 0.2, -0.9))
SUNFLOWERS = _piece(*[("nature/sunflowers", x * 1.3, z) for x in (-1, 0, 1) for z in (-0.5, 0.5)])
PUMPKINS = _piece(
    ("nature/pumpkin", -0.7, 0),
    ("nature/pumpkin", 0.2, -0.5, 40),
    ("town/hay_roll", 0.6, 0.7),
    ("nature/pumpkin", 1.3, -0.3, 90),
)


def _sunbathing(parasol):
    return _piece((f"town/parasol_{parasol}", 0, 0.6), ("town/lounger", -0.8, -0.3), ("town/lounger", 0.8, -0.3))


SUBURB = Theme(
    "grass",
    "picket_fence",
    _in("town", "house_pink house_yellow house_blue house_cream"),
    _in("nature", "tree tree_light"),
    _in("nature", "bush bush_flowers bush_roses"),
    FLOWERS,
    [PICNIC, POND, _piece(("town/bench", 0, 0), ("town/mailbox", 1.3, 0), ("nature/flowers_pink", -1.4, 0))],
    ["pets/puppy", "characters/client_3"],
)
PARK = Theme(
    "grass",
    "hedge",
    [],
    _in("nature", "poplar tree_light poplar tree"),
    _in("nature", "bush_roses bush_flowers"),
    FLOWERS,
    [POND, PICNIC, FOUNTAIN, PICNIC, POND, _alone("town/stall_green")],
    ["pets/kitten", "characters/client_5"],
    tree_room=22,
)
FARM = Theme(
    "grass_dry",
    "ranch_fence",
    _in("town", "barn house_cream"),
    _in("nature", "tree poplar"),
    _in("nature", "bush sunflowers"),
    _in("nature", "grass_tuft_dry grass_tuft flowers_warm"),
    [_alone("town/windmill"), _piece(("town/tractor", 0, 0, 230)), SUNFLOWERS, HAY, SUNFLOWERS, HAY, POND],
    ["animals/hen", "animals/cow", "characters/farmer"],
    paving="cobbles",
    cars=("town/tractor", "town/car_red"),
    yard=("town/hay_roll", "town/barrel", "nature/flowers_warm"),
    tree_room=45,
)
SQUARE = Theme(
    "cobbles",
    "iron_fence",
    _in("town", "shop_mint house_yellow shop_peach house_pink"),
    _in("nature", "tree_light poplar"),
    _in("nature", "bush_roses bush_flowers"),
    FLOWERS,
    [FOUNTAIN, MARKET, MARKET, FOUNTAIN, MARKET],
    ["characters/client_2", "pets/puppy"],
    beds="grass",
)
SEASIDE = Theme(
    "sand",
    "rope_fence",
    _in("town", "beach_hut_red beach_hut_blue"),
    ["nature/palm"],
    ["nature/rocks", "nature/bush"],
    _in("nature", "starfish grass_tuft_dry grass_tuft_dry grass_tuft_dry"),
    [
        _alone("town/lighthouse"),
        _sunbathing("red"),
        _sunbathing("teal"),
        _alone("town/sandcastle"),
        _sunbathing("yellow"),
        _alone("town/sandcastle"),
        _sunbathing("red"),
    ],
    ["pets/turtle", "characters/client_6"],
    path="decking",
    paving="decking",
    potted=("decor/hall_3_planter", "decor/hall_3_plant"),
    tree_room=45,
    sea=True,
)
AUTUMN = Theme(
    "grass_autumn",
    "stone_wall",
    _in("town", "house_cream barn house_yellow"),
    _in("nature", "tree_orange tree_red tree_yellow poplar_autumn"),
    _in("nature", "bush_autumn bush_autumn bush_autumn rocks stump"),
    _in("nature", "fallen_leaves fallen_leaves mushrooms grass_tuft_dry"),
    [PUMPKINS, POND, PUMPKINS, HAY, PUMPKINS],
    ["pets/puppy", "characters/client_7"],
    lawn="grass_dry",
    paving="cobbles",
    yard=("nature/pumpkin", "town/barrel", "nature/mushrooms"),
    tree_room=20,
    sunlight={"Sun": "#e6c699"},
)
DESERT = Theme(
    "sand_desert",
    "ranch_fence",
    ["town/adobe"],
    _in("nature", "cactus cactus palm"),
    _in("nature", "rocks_desert cactus_round"),
    _in("nature", "grass_tuft_dry grass_tuft_dry cactus_round"),
    [
        _alone("nature/mesa"),
        _piece(("nature/pond", 0, 0), ("nature/palm", 1.8, 1.8), ("nature/palm", -1.5, 2, 60)),
        MARKET,
        _alone("nature/mesa"),
        _alone("nature/mesa"),
    ],
    ["pets/turtle", "characters/client_4"],
    lawn="grass_dry",
    paving="cobbles",
    terrace="cobbles",
    yard=("nature/cactus_round", "town/barrel"),
    potted=("nature/cactus_round", "decor/hall_3_planter"),
    tree_room=36,
)
BLOSSOM = Theme(
    "grass_blossom",
    "bamboo_fence",
    ["town/pagoda"],
    _in("nature", "tree_cherry tree_cherry tree_cherry bamboo"),
    _in("nature", "bush_roses rocks") + ["town/stone_lantern"],
    _in("nature", "fallen_petals fallen_petals flowers_pink grass_tuft"),
    [
        _piece(("town/garden_gate", 0, 0), ("town/stone_lantern", -2.2, -0.4), ("town/stone_lantern", 2.2, -0.4)),
        POND,
        PICNIC,
        POND,
    ],
    ["pets/panda", "characters/client_8"],
    path="cobbles",
    paving="cobbles",
    yard=("town/stone_lantern", "nature/flowers_pink"),
    potted=("town/stone_lantern", "decor/hall_2_planter"),
    tree_room=15,
)
SNOW = Theme(
    "snow",
    "hedge_snow",
    ["town/house_snow"],
    _in("nature", "fir_snow fir_snow tree_snow"),
    _in("nature", "snowdrift snowdrift rocks"),
    ["nature/grass_tuft_dry"],
    [
        _alone("town/snowman"),
        MARKET,
        _piece(("town/snowman", -1.4, 0), ("town/bench", 0.6, 0), ("town/street_lamp", 1.9, 0.2)),
        _alone("town/snowman"),
        _alone("town/snowman"),
    ],
    ["pets/puppy", "characters/client_1"],
    lawn="snow",
    path="cobbles",
    paving="cobbles",
    yard=("town/crate", "town/barrel"),
    potted=("town/barrel", "town/bench"),
    tree_room=22,
    sunlight={"Sun": "#c9c2b4"},
)
CITY = Theme(
    "pavement",
    "iron_fence",
    _in("town", "block_brick shop_peach block_blue shop_mint"),
    _in("nature", "poplar tree_light"),
    _in("nature", "bush bush_roses"),
    FLOWERS,
    [FOUNTAIN, MARKET, _piece(("town/taxi", -1.1, 0), ("town/car_blue", 1.1, 0.2)), FOUNTAIN, MARKET],
    ["characters/client_2", "pets/kitten"],
    paving="cobbles",
    cars=("town/taxi", "town/car_blue", "town/taxi", "town/car_red"),
    potted=("decor/hall_4_planter", "decor/hall_4_plant"),
    beds="grass",
)
