"""The people, and the one file of clips that they all play."""
from figures.body import SKELETON
from figures.motions import MOTIONS, idle
from figures.people import everyone
from lib.output import save_sheet
from lib.rig import Figure

cast = everyone()
for figure in cast + [Figure("clips", SKELETON, motions=MOTIONS)]:
    figure.save("characters")

save_sheet("characters", {figure.name: figure.posed(idle(0)) for figure in cast})
save_sheet("clips", {f"{motion.name} {t}": cast[0].posed(motion.pose(t)) for motion in MOTIONS for t in (0.25, 0.55)},
           cell=200, columns=9, yaw=50, pitch=15)
