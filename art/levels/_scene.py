"""Turns a level's description into its scene, laid over the shared level template."""
from _building import Furnisher, boundaries, clutter, floor_tags, floors, runs_of, sign_place, sites
from _objects import components, group, place, save_json, solid
from _space import Rect
from _surroundings import Surroundings

#: Level by level, the entry of config/clients that says how often clients come.
CLIENT_PACE = ["settings"] * 3 + ["busy"] * 3 + ["packed"] * 4
HALL_STYLES = "Default", "Diner", "Seaside", "Royal"


def _prop(prop, **more):
    return {"name": prop.name, "template": prop.kind.template} | place(prop.x, prop.z) | more


def _hall_styles(furnisher):
    """One set of furnishings for each hall style on sale, and what switches between them."""
    sets = list(furnisher.styles())
    objects = [{"name": style, "obj": furnishings["name"]} for style, furnishings in zip(HALL_STYLES, sets)]
    return group("HallStyles", sets) | components(
        CustomizationHandler={"CafeConfig": "config/styles", "Objects": objects}
    )


def _farm(level):
    """The helper tells collect zones apart by name, so a crop's second plot renames its own."""
    seen = set()
    for prop in level.held_by("Farm"):
        if prop.kind.template in seen:
            zone = (
                "".join(word.title() for word in prop.kind.template.split("/")[-1].split("_") if word != "plot")
                + "Collect"
            )
            yield _prop(
                prop,
                **components(VegetableProductMakerView={"CollectTrigger": zone + "2"}),
                overrides={zone: {"name": zone + "2"}},
            )
        else:
            yield _prop(prop)
        seen.add(prop.kind.template)


def _zones(level):
    """A closed room's floor gets its tags only once it is open, which keeps rewards and wanderers out of it."""
    for index, way in enumerate(level.barriers, 1):
        yield {"name": f"Zone{index}", "template": "templates/cafe/blocked_zone"} | place(way.x, way.z, way.yaw) | {
            "components": {"ABaseZoneView": {"_actionKey": f"Zone{index}"}},
            "overrides": {
                "Unlock": {"rotation": [0, -way.yaw % 360, 0]},
                "Barrier": {"children": clutter(level, way)},
                "Behind": {"children": floor_tags(way.closes, way.x, way.z, way.yaw)},
            },
        }


def _areas(level):
    def area(view, **more):
        return {"components": {view: {"Level": level.number}}} | more

    areas = {
        "Hall": area("CafeHallControllerView"),
        "Tables": {"children": [_prop(prop) for prop in level.held_by("Tables")]},
        "Kitchen": area("KitchenControllerView", children=[_prop(prop) for prop in level.held_by("Kitchen")]),
        "Farm": area("FarmViewController", children=list(_farm(level))),
        "Zones": area("ZoneControllerView", children=list(_zones(level))),
        "Clients": components(ClientControllerView={"settings": f"config/clients#{CLIENT_PACE[level.number - 1]}"}),
        "Unlocks": components(
            UnlockObjectHandleView={
                "UnlockedInStart": level.owned,
                "UnlockSteps": [{"UnlockableVies": step} for step in level.steps],
            }
        ),
    }
    for stand in level.held_by("Delivery"):
        areas["Delivery"] = place(stand.x, stand.z) | components(DeliveryView={"_level": level.number})
        areas["Delivery/Lane"] = place(0, 2.9, 90)
    return areas


def _places(level, sign):
    (register,), (trash_can,) = level.held_by("Register"), level.held_by("TrashCan")
    staff_x, staff_z = level.staff
    return {
        "HeroPoint": place(*level.hero, 180),
        "StartMoney": place(*level.money),
        "Register": place(register.x, register.z),
        "TrashCan": place(trash_can.x, trash_can.z),
        **{f"Queue{index + 1}": place(0.3, -1 - index * 0.95) for index in range(4)},
        "Door": place(level.door, 0),
        "Sign": place(*sign[:2], y=sign[2]),
        "NextLevel": place(*level.gate_court.centre),
        "ClientSpawn": place(*level.street_end),
        "HaterSpawn": place(*level.street_end),
        "HaterStop": place(*level.hero),
        "GuardPost": place(level.door, 1),
        "WaiterHome": place(staff_x, staff_z),
        "HelperHome": place(staff_x - 1.5, staff_z),
    }


def _teach_the_basics(level, overrides):
    """The first tutorial's arrow leads from dot to dot. Of two with one key it takes the later in the scene, so the
    start money comes before the trees for as long as it lies there. An arrow only appears at the screen's edge: the
    street, which is out of sight, brings it out."""

    def dot(key, x=0, z=0):
        return {"name": f"{key}Dot"} | place(x, z, y=0.3) | components(TutorialDot={"_key": key})

    plot, juicer, table, register = (level.held_by(holder)[0] for holder in ("Farm", "Kitchen", "Tables", "Register"))
    overrides["Unlocks"]["components"]["UnlokerEnabler"] = {"Unloker": f"{juicer.name}/Unlock"}
    overrides["Unlocks"]["children"] = [
        dot("Street", *level.street_end),
        dot("Tray", plot.x, plot.z - 2.3),
        dot("Pull", juicer.x, juicer.z - 1.4),
        dot("Order", table.x, table.z),
        dot("Cash", register.x, register.z + 1.4),
    ]
    overrides["StartMoney/Bag"] = {"children": [dot("Tray")]}


def save_level(level):
    runs = runs_of(level)
    sign = sign_place(level, runs)
    furnisher, outside = Furnisher(level, runs), Surroundings(level, sign[:2])
    walkable = Rect.covering(outside.walkable()).grown(1)
    closed = [way.closes for way in level.barriers]

    overrides = {
        "Navigation": place(*walkable.centre) | components(NavSurface={"Size": [walkable.width, walkable.depth]})
    }
    overrides |= _places(level, sign) | _areas(level)
    if level.number == 1:
        _teach_the_basics(level, overrides)
    children = [
        *[_prop(prop) for prop in level.held_by("Desks")],
        {"name": "Exit", "tag": "Exit"}
        | place(level.door, -1, y=1)
        | components(BoxCollider={"Size": [3, 2, 1], "IsTrigger": True}),
        group("Floors", floors(level)),
        group("Sites", sites(level)),
        group(
            "FloorTags",
            [tag for room in level.rooms if all(room is not other for other in closed) for tag in floor_tags(room)],
        ),
        *boundaries(level, runs),
        _hall_styles(furnisher),
        group("Fixtures", furnisher.fixtures()),
        group("FixtureSolids", furnisher.solids),
        *outside.objects(),
    ]
    if level.theme.sunlight:
        children.append({"name": "Sun"} | components(Sunlight=level.theme.sunlight))

    template = "templates/levels/level_with_delivery" if level.lane else "templates/levels/level"
    save_json(
        f"scenes/Normal/Level_{level.number}",
        {"isLevel": True, "objects": [{"template": template, "overrides": overrides, "children": children}]},
    )
