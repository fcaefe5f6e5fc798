"""The ten levels of the roadmap "Normal". A room is given by its west, south, east and north sides, in metres.

Purchases are saved by their position in a level: add props at the end of a description, never in between.
"""
import _themes as themes
from _plan import Level
from _scene import save_level


def juice_bar(level):
    level.room("hall", 0, 0, 12, 8)
    for spot in (5.6, 5.4), (2.3, 2.2), (2, 6.2):
        level.put("table_2", *spot)
    level.room("kitchen", 4, 8, 12, 13).row("juicer", 0.6, "trash_can", west=4.8)
    level.room("garden", -4, 8, 4, 15)
    for x in 1.9, -1.9:
        level.put("orange_plot", x, 13)
    level.entrance(door=7.5, register=10.3)
    level.opening(7, 8, 6)
    level.opening(4, 9.4, 2.8)
    level.start(hero=(7.5, 2.4), money=(8.3, 5.2), staff=(9, 8.8))
    level.unlocks("OrangePlot", "Juicer, Table1, Table2, OrangePlot2, Table3")


def park_bakery(level):
    level.room("hall", 0, 0, 13, 9).tables((2, 4), (2, 2), west=4.4)
    level.room("kitchen", 2, 9, 13, 14).row("trash_can", "oven", "juicer")
    level.room("garden", 13, 9, 25, 16).row("orange_plot", "wheat_plot", "orange_plot_giant")
    level.room("office", -4, 9, 2, 14).row("hero_desk", "props_desk")
    level.entrance(door=4, register=1.6)
    level.opening(7, 9, 7)
    level.opening(13, 10.3, 2.6)
    level.opening(2, 10.3, 2.6)
    level.start(hero=(4, 4), money=(4.2, 6.8), staff=(5, 9.4))
    level.unlocks("OrangePlot", "Juicer, Table1, Table2, WheatPlot, Oven, Table3, OrangePlot2 Table4")


def dairy_farm(level):
    level.room("hall", 0, 0, 13, 9).tables((2, 4), (4, 2), east=8.8)
    level.room("kitchen", 0, 9, 14, 14).row("milkshake_machine", "juicer", "oven", "trash_can")
    level.room("garden", -12, 9, 0, 16).row("wheat_plot", "orange_plot", 4)
    paddock = level.room("garden", -10, 16, 0, 23).row("carrot_plot", "cow_pen")
    level.room("office", 14, 9, 23, 14).row("hero_desk", "props_desk", "wardrobe")
    level.entrance(door=9.2, register=11.4)
    level.opening(6.5, 9, 8)
    level.opening(0, 10.3, 2.6)
    level.opening(14, 10.3, 2.6)
    level.blocked(paddock, -2, 16)
    level.start(hero=(9, 4), money=(9, 6.8), staff=(9, 9.4))
    level.unlocks(
        "OrangePlot",
        "Juicer, Table1, Table2, WheatPlot, Oven, Table3, Zone1, CarrotPlot, CowPen, MilkshakeMachine, Table4",
    )


def market_square(level):
    level.room("hall", 0, 0, 13, 9).tables((2, 4), (2, 0), east=8.8)
    terrace = level.room("terrace", -6, 0, 0, 9).tables((4,), (4,))
    level.room("kitchen", -3, 9, 14, 14).row("trash_can", "coffee_machine", "milkshake_machine", "oven", "juicer")
    level.room("garden", 14, 9, 26, 16).row(3.6, "orange_plot_giant", "wheat_plot")
    level.room("garden", 14, 16, 27, 23).row("delivery_stand", "carrot_plot", "cow_pen")
    level.room("office", -12, 9, -3, 14).row("wardrobe", "props_desk", "hero_desk")
    level.entrance(door=8.6, register=11.4)
    level.opening(6.5, 9, 9)
    level.opening(14, 10.3, 2.6)
    level.opening(16, 16)
    level.opening(-3, 10.3, 2.6)
    level.blocked(terrace, 0, 4.5)
    level.start(hero=(8, 3.5), money=(9, 6.4), staff=(4, 9.4))
    level.unlocks(
        "OrangePlot",
        "Juicer, Table1, Table2, CoffeeMachine, WheatPlot Table3, Oven, Zone1, Table4 CarrotPlot, "
        "CowPen, MilkshakeMachine, Table5",
    )


def beach_diner(level):
    level.room("hall", 0, 0, 13, 9).tables((4, 2), (4, 2), west=4.4)
    deck = level.room("terrace", 13, 0, 20, 9).tables((4,), (4,))
    level.room("kitchen", 0, 9, 20, 14).row("trash_can", "coffee_machine", "juicer", 3, "fryer", "omelette_stove")
    level.room("garden", 2, 14, 16, 21).row("delivery_stand", "orange_plot", "potato_plot_giant")
    coop = level.room("garden", 16, 14, 29, 21).row("potato_plot", "carrot_plot", "hen_pen")
    level.room("office", -9, 9, 0, 14).row("wardrobe", "props_desk", "hero_desk")
    level.entrance(door=4, register=1.6)
    level.opening(7.5, 9, 9)
    level.opening(11.4, 14)
    level.opening(0, 10.3, 2.6)
    level.blocked(coop, 16, 16)
    level.blocked(deck, 13, 4.5)
    level.start(hero=(4, 4), money=(4, 6.8), staff=(6, 9.4))
    level.unlocks(
        "PotatoPlot",
        "Fryer, Table1, Table2, CoffeeMachine, Table3 OrangePlot, Juicer, Zone1, CarrotPlot Table4, "
        "HenPen, OmeletteStove, Zone2, Table5 PotatoPlot2, Table6",
    )


def orchard_inn(level):
    level.room("hall", 0, 0, 13, 9).tables((2, 4), (2, 4), east=8.8)
    parlour = level.room("hall", -7, 0, 0, 9).tables((4,), (4,))
    level.room("kitchen", 0, 9, 21, 14).row(
        "pie_oven", "oven", "milkshake_machine", "fryer", "coffee_machine", "trash_can"
    )
    level.room("garden", -16, 9, 0, 16).row("potato_plot", "wheat_plot_giant", "apple_plot_giant", 4)
    meadow = level.room("garden", -17, 16, 0, 23).row("cow_pen", "carrot_plot", "apple_plot", "delivery_stand")
    level.room("office", 13, 4, 22, 9).row(2, "hero_desk", "props_desk")
    level.room("office", 21, 9, 25, 14).row("wardrobe")
    level.entrance(door=9.2, register=11.4)
    level.opening(6.5, 9, 9)
    level.opening(0, 10.3, 2.6)
    level.opening(14.4, 9, 2.2)
    level.opening(21, 10.3, 2.6)
    level.blocked(meadow, -2, 16)
    level.blocked(parlour, 0, 4.5)
    level.start(hero=(9, 4), money=(9, 6.8), staff=(7, 9.4))
    level.unlocks(
        "ApplePlot",
        "PieOven, Table1, Table2, WheatPlot, Oven, Table3 PotatoPlot, Fryer, Table4, Zone1, "
        "CoffeeMachine CarrotPlot, CowPen, MilkshakeMachine, Zone2, Table5 ApplePlot2, Table6",
    )


def desert_cantina(level):
    level.room("hall", 0, 0, 17, 9).tables((4, 4, 2), (0, 4, 2), west=4)
    patio = level.room("terrace", 17, 0, 24, 9).tables((4,), (4,))
    kitchen = level.room("kitchen", 6, 9, 20, 19).row("popcorn_machine", 3, "pizza_oven", z=12.7)
    kitchen.row("omelette_stove", "coffee_machine", "fryer", "trash_can")
    level.room("garden", -10, 9, 6, 16).row("potato_plot", "tomato_plot", "corn_plot_giant", 4)
    coop = level.room("garden", -11, 16, 6, 23).row(
        "hen_pen", "carrot_plot_giant", "tomato_plot_giant", "delivery_stand"
    )
    level.room("office", 20, 9, 29, 14).row("hero_desk", "props_desk", "wardrobe")
    level.entrance(door=4.6, register=1.6)
    level.opening(11.5, 9, 9)
    level.opening(6, 10.3, 2.6)
    level.opening(20, 10.3, 2.6)
    level.blocked(coop, 3.9, 16)
    level.blocked(patio, 17, 4.5)
    level.start(hero=(5, 2.6), money=(7.4, 3.4), staff=(13.6, 9.6))
    level.unlocks(
        "CornPlot",
        "PopcornMachine, Table1, Table2, TomatoPlot, PizzaOven, Table3 PotatoPlot, Fryer, Table4, Zone1, "
        "CoffeeMachine, CarrotPlot Table5, HenPen, OmeletteStove, Zone2, Table6 TomatoPlot2, Table7",
    )


def tea_garden(level):
    level.room("hall", 0, 0, 13, 9).tables((2, 4), (2, 0), east=8.8)
    veranda = level.room("terrace", -10, 0, 0, 9).tables((4, 2), (4, 2))
    level.room("kitchen", -3, 9, 20, 14).row(
        "trash_can", "omelette_stove", "juicer", 3, "cake_mixer", "milkshake_machine", "coffee_machine"
    )
    level.room("garden", 0, 14, 16, 21).row(
        "carrot_plot", "orange_plot_giant", "strawberry_plot_giant", "delivery_stand"
    )
    meadow = level.room("garden", 16, 14, 30, 21).row("strawberry_plot", "carrot_plot", "cow_pen")
    coop = level.room("garden", -10, 14, 0, 21).row("hen_pen", "orange_plot")
    level.room("office", 20, 9, 27, 14).row("hero_desk", "props_desk")
    level.room("office", -8, 9, -3, 14).row("wardrobe")
    level.entrance(door=8.6, register=11.4)
    level.opening(6.5, 9, 9)
    level.opening(8.3, 14)
    level.opening(20, 10.3, 2.6)
    level.opening(-3, 10.3, 2.6)
    level.blocked(veranda, 0, 4.5)
    level.blocked(meadow, 16, 16)
    level.blocked(coop, 0, 16)
    level.start(hero=(8, 3.5), money=(9, 6.4), staff=(5, 9.4))
    level.unlocks(
        "StrawberryPlot",
        "CakeMixer, Table1, Table2, CoffeeMachine, Table3 OrangePlot, Juicer, Zone1, Table4 CarrotPlot, "
        "Zone2, CowPen, MilkshakeMachine Table5, Zone3, HenPen, OmeletteStove Table6, StrawberryPlot2 CarrotPlot2, "
        "Table7 OrangePlot2",
    )


def winter_lodge(level):
    level.room("hall", 0, 0, 13, 9).tables((2, 4), (2, 4), east=7.8)
    lounge = level.room("hall", -10, 0, 0, 9).tables((4, 2), (4, 2))
    kitchen = level.room("kitchen", -1, 9, 14, 19).row(1.2, "cake_mixer", 2.4, "pie_oven", "oven", z=12.7)
    kitchen.row("trash_can", "coffee_machine", "fryer", "pizza_oven")
    level.room("garden", 14, 9, 27, 16).row(4, "wheat_plot_giant", "apple_plot_giant")
    beds = level.room("garden", 14, 16, 31, 23).row(
        "delivery_stand", "potato_plot_giant", "tomato_plot_giant", "tomato_plot"
    )
    berries = level.room("garden", -10, 9, -1, 16).row("apple_plot", "strawberry_plot_giant")
    level.room("office", 13, 0, 23, 5).row("hero_desk", "props_desk", "wardrobe")
    level.entrance(door=11.2, register=9)
    level.opening(6.5, 9, 11)
    level.opening(14, 10.3, 2.6)
    level.opening(13, 1.3, 2.6)
    level.blocked(beds, 16.1, 16)
    level.blocked(lounge, 0, 4.5)
    level.blocked(berries, -1, 11)
    level.start(hero=(11.4, 3.4), money=(11.5, 6.4), staff=(5.4, 9.6))
    level.unlocks(
        "ApplePlot",
        "PieOven, Table1, Table2, WheatPlot, Oven, Table3, Zone1, CoffeeMachine, PotatoPlot Table4, Fryer, "
        "TomatoPlot, PizzaOven, Zone2, Table5 Table6, Zone3, StrawberryPlot, CakeMixer Table7, ApplePlot2 TomatoPlot2, Table8",
    )


def grand_cafe(level):
    level.room("hall", 0, 0, 17, 9).tables((2, 4, 4), (2, 4, 0), east=11.8)
    terrace = level.room("terrace", -10, 0, 0, 9).tables((4, 2), (4, 0))
    kitchen = level.room("kitchen", 0, 9, 16, 19).row(1, "cake_mixer", 3, "pizza_oven", "popcorn_machine", z=12.7)
    kitchen.row("trash_can", "fryer", "coffee_machine", "milkshake_machine")
    level.room("garden", 16, 9, 29, 16).row(4, "corn_plot_giant", "tomato_plot_giant")
    meadow = level.room("garden", 16, 16, 33, 23).row("delivery_stand", "corn_plot", "carrot_plot_giant", "cow_pen")
    beds = level.room("garden", -13, 9, 0, 16).row("strawberry_plot", "potato_plot_giant", "strawberry_plot_giant")
    level.room("office", 17, 0, 27, 5).row("hero_desk", "props_desk", "wardrobe")
    level.entrance(door=15.2, register=13)
    level.opening(8.5, 9, 13)
    level.opening(16, 10.3, 2.6)
    level.opening(17, 1.3, 2.6)
    level.blocked(meadow, 18.1, 16)
    level.blocked(terrace, 0, 4.5)
    level.blocked(beds, 0, 11)
    level.start(hero=(15.4, 3.4), money=(15.4, 6.4), staff=(7.6, 9.6))
    level.unlocks(
        "CornPlot",
        "PopcornMachine, Table1, Table2, TomatoPlot, PizzaOven, Table3, Zone1, CoffeeMachine Table4, "
        "CarrotPlot Table5, CowPen, MilkshakeMachine, Zone2, Table6 CornPlot2, Zone3, StrawberryPlot2, "
        "CakeMixer Table7, PotatoPlot, Fryer StrawberryPlot, Table8",
    )


ROADMAP = [
    (juice_bar, themes.SUBURB),
    (park_bakery, themes.PARK),
    (dairy_farm, themes.FARM),
    (market_square, themes.SQUARE),
    (beach_diner, themes.SEASIDE),
    (orchard_inn, themes.AUTUMN),
    (desert_cantina, themes.DESERT),
    (tea_garden, themes.BLOSSOM),
    (winter_lodge, themes.SNOW),
    (grand_cafe, themes.CITY),
]


def describe_all():
    for number, (describe, theme) in enumerate(ROADMAP, 1):
        level = Level(number, theme)
        describe(level)
        yield level


if __name__ == "__main__":
    for described in describe_all():
        save_level(described)
