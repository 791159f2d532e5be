"""The effect dialog in the real program: on the sample project a photo gets
the "Custom" camera move (its end frame dragged with the mouse), the "Wipe
Left" transition and a display time of its own; OK, then Save writes them to
the project file, and Ctrl+Z takes them back in one step. Screenshots of the
dialog are kept when E2E_SHOTS names a folder."""
import configparser
import os
import subprocess
import sys
import time

import desktop_session as ui

program = os.environ["QUENDRA_E2E_PROGRAM"]
data = sys.argv[1]     # the build's Data folder
sources = sys.argv[2]  # the source tree, for scripts/make-sample
home = os.environ["HOME"]
shots = os.environ.get("E2E_SHOTS", "")
project = ui.make_sample_project(sources, home)
ui.settings_without_wizard(data, home)


def shot(name):
    if not shots:
        return
    os.makedirs(shots, exist_ok=True)
    try:
        ui.screenshot_of_active_window(os.path.join(shots, name))
    except subprocess.CalledProcessError:  # no window has the focus just now
        subprocess.run(["import", "-window", "root", os.path.join(shots, name)], check=True)


def photo_keys():
    """The second album's keys of its second photo, as the saved file has them."""
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    with open(project, encoding="utf-8") as file:
        parser.read_string(file.read())
    return {key: value for key, value in parser["Slides1"].items() if key.endswith("1") and not key.startswith("Text")}


def drag(fr, to):
    subprocess.run(["xdotool", "mousemove", "--sync", str(fr[0]), str(fr[1]), "mousedown", "1"], check=True)
    for step in range(1, 9):
        x = fr[0] + (to[0] - fr[0]) * step // 8
        y = fr[1] + (to[1] - fr[1]) * step // 8
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
        time.sleep(0.03)
    subprocess.run(["xdotool", "mouseup", "1"], check=True)


running = subprocess.Popen([program, project], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    app = ui.application("Quendra DVD Slideshow")
    ui.wait_until(lambda: len(ui.photo_names(app)) == 5, 20, "the second album's photos are not shown")
    ui.click(ui.photo(app, "photo2.jpg"))
    ui.click(ui.wait_for(app, "Effect", "push button"))
    effects = ui.wait_for(app, "Effects", "list")
    assert ui.find(effects, "Custom", "list item") is not None, "the effect list has no Custom entry"
    ui.click(effects)
    ui.key("End")  # "Custom" is the last entry
    frames = ui.wait_for(app, "Camera frames")
    time.sleep(1.5)  # the slide is composed off the window's thread
    shot("effect-dialog-custom-opened.png")
    extents = frames.queryComponent().getExtents(ui.pyatspi.DESKTOP_COORDS)
    # The end frame starts at 15 % .. 85 % of the slide: dragged by its middle
    # towards the lower right, it stops at the edge.
    middle = (extents.x + extents.width // 2, extents.y + extents.height // 2)
    drag(middle, (middle[0] + extents.width // 4, middle[1] + extents.height // 4))
    described = frames.description
    assert "End: 70% of the photo, left 30%, top 30%" in described, described

    ui.click(ui.wait_for(app, "Cross-fade", "combo box"))  # read by its value
    time.sleep(0.5)
    ui.key("Down", "Down", "Return")
    ui.click(ui.wait_for(app, "Own display time:", "check box"))
    ui.click(ui.wait_for(app, "Display time", "spin button"))
    ui.key("ctrl+a")
    ui.type_text("4.5")
    ui.key("Tab")  # the time is taken when the focus leaves the field
    shot("effect-dialog-custom.png")
    ui.click(ui.wait_for(app, "OK", "push button"))
    ui.wait_until(lambda: "Custom" in ui.photo(app, "photo2.jpg").name, 10, "the grid does not show Custom")
    ui.wait_until(lambda: ui.photo(app, "photo2.jpg").name.endswith("4.5 s"), 10, "the grid does not show the time")
    shot("photos-page-own-time.png")

    ui.click(ui.photo(app, "photo1.jpg"))  # the main window has the keyboard again

    ui.key("ctrl+s")
    ui.wait_until(lambda: "CameraEnd1" in photo_keys(), 10, "Save did not write the camera move")
    keys = photo_keys()
    assert keys["Trans1"] == "0", keys
    assert keys["Transition1"] == "2", keys
    assert keys["PhotoTime1"] == "4.5", keys
    assert keys["CameraStart1"] == "0,0,1", keys
    assert keys["CameraEnd1"] == "0.3,0.3,0.7", keys

    ui.key("ctrl+z")
    ui.wait_until(lambda: "Custom" not in ui.photo(app, "photo2.jpg").name, 10, "Ctrl+Z kept the effect")
    ui.key("ctrl+s")
    ui.wait_until(lambda: "CameraEnd1" not in photo_keys(), 10, "the undone move is still saved")
    assert "Transition1" not in photo_keys() and "PhotoTime1" not in photo_keys(), photo_keys()
    print("the effect dialog's custom move, transition and time are kept, saved and undone")
finally:
    running.kill()
    running.wait()
