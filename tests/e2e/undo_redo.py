"""Undo and redo in the real program: on the sample project a photo is
deleted, Ctrl+Z brings it back, the "Edit" menu then offers "Redo Delete
Photo" (a screenshot of the open menu is kept when E2E_SHOTS names a folder),
Ctrl+Y deletes it again and Ctrl+Shift+Z after a Ctrl+Z as well; the title
carries the changed mark until the project is back at its saved state.
On the "2 Menu" page a button moved with the arrow keys is "Undo Move
Button" in the "Edit" menu, and Ctrl+Z puts it back: the menu looks as it
did before, pixel for pixel."""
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





def window_title():
    window = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True).stdout.strip()
    return subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True).stdout.strip()


five = ["photo1.jpg", "photo2.jpg", "photo3.jpg", "photo4.jpg", "photo5.jpg"]
running = subprocess.Popen([program, project], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    app = ui.application("Quendra DVD Slideshow")
    ui.wait_until(lambda: ui.photo_names(app) == five, 20, "the second album's five photos are not shown")
    ui.click(ui.photo(app, "photo2.jpg"))
    ui.key("Delete")
    ui.wait_until(lambda: ui.photo_names(app) == [n for n in five if n != "photo2.jpg"], 10, "Delete did nothing")
    ui.wait_until(lambda: window_title().endswith(" *"), 10, "the title has no changed mark")

    ui.key("ctrl+z")
    ui.wait_until(lambda: ui.photo_names(app) == five, 10, "Ctrl+Z did not bring the photo back")
    ui.wait_until(lambda: not window_title().endswith(" *"), 10, "the mark stays at the saved state")

    ui.key("alt+e")
    ui.wait_for(app, "Redo Delete Photo", "menu item")
    ui.keep_screenshot("edit-menu.png")
    ui.key("Escape")

    ui.key("ctrl+y")
    ui.wait_until(lambda: len(ui.photo_names(app)) == 4, 10, "Ctrl+Y did not delete the photo again")
    ui.key("ctrl+z")
    ui.wait_until(lambda: len(ui.photo_names(app)) == 5, 10, "the second Ctrl+Z did nothing")
    ui.key("ctrl+shift+z")
    ui.wait_until(lambda: len(ui.photo_names(app)) == 4, 10, "Ctrl+Shift+Z did not redo")

    ui.press(app, "2 Menu")
    disc_menu = ui.wait_for(app, "Disc menu")
    time.sleep(1.5)  # the button pictures arrive from their worker
    def menu_picture(name):
        # Looked up afresh: the page's widgets are new on the bus after it was left.
        extents = ui.wait_for(app, "Disc menu").queryComponent().getExtents(ui.pyatspi.DESKTOP_COORDS)
        path = os.path.join(shots or home, name)
        subprocess.run(["import", "-window", "root", "-crop",
                        f"{extents.width}x{extents.height}+{extents.x}+{extents.y}", path], check=True)
        with open(path, "rb") as picture:
            return picture.read()
    before = menu_picture("menu-before.png")
    disc_menu.queryComponent().grabFocus()
    time.sleep(0.5)
    for _ in range(8):
        ui.key("shift+Right")
    time.sleep(0.5)
    moved = menu_picture("menu-moved.png")
    if moved == before:
        raise AssertionError("the arrow keys did not move the menu button")
    ui.key("alt+e")
    ui.wait_for(app, "Undo Move Button", "menu item")
    ui.keep_screenshot("edit-menu-move-button.png")
    ui.key("Escape")
    ui.key("ctrl+z")
    ui.key("alt+e")
    ui.wait_for(app, "Redo Move Button", "menu item")
    ui.keep_screenshot("edit-menu-after-undo.png")
    ui.key("Escape")
    # Away from the page and back (no button selected by the keyboard then):
    # the menu is drawn from the albums again, as it was before the move.
    ui.press(app, "1 Photos")
    ui.wait_for(app, "Photos", "list")
    time.sleep(1.0)  # the accessibility bus catches up with the page change
    ui.press(app, "2 Menu")
    ui.wait_until(lambda: menu_picture("menu-undone.png") == before, 10, "Ctrl+Z did not put the button back")
    print("undo and redo work through the keyboard and the Edit menu, on the photos and the menu page")
finally:
    running.kill()
    running.wait()
