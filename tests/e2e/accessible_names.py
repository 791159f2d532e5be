"""Every control a user acts on has a name a screen reader can read: the
real program is started on the sample project, each page of the main window
and each dialog is opened as a user opens it (through the accessibility bus
and the keyboard), and the accessibility tree is searched for interactive
controls (buttons, check boxes, combo boxes, spin boxes, text fields, lists,
menu items, sliders, radio buttons, tabs) without a name; fails on any. The
Add menu is announced as it opens, under its button, and the commands chosen
from the menu bar through the accessibility bus return at once."""
import os
import subprocess
import sys
import time

import accessibility_tree
import desktop_session as ui
import pyatspi
from gi.repository import GLib

program = os.environ["QUENDRA_E2E_PROGRAM"]
data = sys.argv[1]     # the build's Data folder
sources = sys.argv[2]  # the source tree, for scripts/make-sample
home = os.environ["HOME"]
project = ui.make_sample_project(sources, home)

# The shipped settings without the start wizard (it is opened from the menu).
ui.settings_without_wizard(data, home)

found = {}  # the path of each unnamed control -> where it was seen first


def check(app, where):
    unnamed = [path for path in accessibility_tree.unnamed_controls(app) if path not in found]
    for path in unnamed:
        found[path] = where
    print(f"{where}: {len(unnamed)} new unnamed control(s)", flush=True)
    for path in unnamed:
        print("  " + path, flush=True)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


wait_until = ui.wait_until


def shown_window(app, name, role="dialog", timeout=20):
    def find():
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is not None and window.name == name and window.getRoleName() == role and showing(window):
                return window
        return None
    try:
        wait_until(lambda: find() is not None, timeout, f"the \"{name}\" {role} did not show")
    except AssertionError:
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            print("  window:", window.getRoleName(), repr(window.name), showing(window), flush=True)
        raise
    time.sleep(0.5)  # its contents settle
    return find()


def close(app, window, how):
    how()
    wait_until(lambda: not showing(window), 10, f"\"{window.name}\" did not close")


def menu_command(app, menu, command):
    """Chooses `command` of the menu bar's `menu` through its accessible action."""
    bar = ui.wait_for(app, "Main menu", "menu bar")
    ui.find(bar, menu, "menu item").queryAction().doAction(0)
    ui.wait_for(bar, command, "menu item").queryAction().doAction(0)


def popup_from(open_it, name, timeout=10):
    """The popup menu `name` that `open_it` opens. Qt leaves popups out of the
    application's children; a screen reader meets them through their events,
    and so does this."""
    found = []

    def on_event(event):
        try:
            if event.source.getRoleName() == "popup menu" and event.source.name == name and event.detail1:
                found.append(event.source)
                pyatspi.Registry.stop()
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing")
    GLib.timeout_add(300, lambda: open_it() and False)
    GLib.timeout_add(timeout * 1000, lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, "object:state-changed:showing")
    if not found:
        raise AssertionError(f"no \"{name}\" menu was announced")
    return found[0]


def dialog_from(app, open_it, name, closing=lambda: ui.key("Escape")):
    open_it()
    dialog = shown_window(app, name)
    check(app, f"dialog \"{name}\"")
    close(app, dialog, closing)


process = subprocess.Popen([program, project], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    app = ui.application("Quendra DVD Slideshow", timeout=60)
    photos = ui.wait_for(app, "Photos", "list")
    wait_until(lambda: photos.childCount == 5, 20, "the sample's second album is not shown")
    check(app, "page \"1 Photos\"")

    # "Add Photo" opens the Add menu under itself, its entries named.
    add_photo = ui.wait_for(app, "Add Photo", "push button")
    add_menu = popup_from(lambda: add_photo.queryAction().doAction(0), "Add")
    button = add_photo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    menu = add_menu.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(f"Add Photo at {button.x},{button.y} {button.width}x{button.height}; "
          f"its menu at {menu.x},{menu.y}", flush=True)
    assert abs(menu.x - button.x) <= 2 and abs(menu.y - (button.y + button.height)) <= 2, \
        "the Add menu does not open under its button"
    entries = [add_menu.getChildAtIndex(i).name for i in range(add_menu.childCount)]
    assert entries == ["Add Pictures", "Add Directory"], entries
    ui.key("Escape")
    wait_until(lambda: not showing(add_menu), 10, "the Add menu did not close")

    ui.click(photos.getChildAtIndex(0))
    for command, name in (("Effect", "Photo Effect"), ("Adjust", "Adjust"), ("Text", "Text"), ("Music", "Music")):
        dialog_from(app, lambda: ui.press(app, command), name)

    dialog_from(app, lambda: menu_command(app, "Edit", "Options..."), "Options")
    dialog_from(app, lambda: menu_command(app, "Edit", "Wizard..."), "Wizard")
    dialog_from(app, lambda: menu_command(app, "File", "Load Slideshow"), "Open")
    dialog_from(app, lambda: menu_command(app, "File", "Save as..."), "Save As")
    # The colour chooser of "Back Color", over the settings.
    menu_command(app, "Edit", "Options...")
    options = shown_window(app, "Options")
    dialog_from(app, lambda: ui.press(app, "Back Color:"), "Back Color")
    close(app, options, lambda: ui.find(options, "Cancel", "push button").queryAction().doAction(0))

    ui.press(app, "2 Menu")
    ui.wait_for(app, "Menu pictures", "list")
    time.sleep(1)
    check(app, "page \"2 Menu\"")
    menu_page = ui.wait_for(app, "Reset").parent
    for command, name in (("Music", "Music"), ("Text", "Text"), ("Adjust", "Adjust")):
        dialog_from(app, lambda: ui.find(menu_page, command, "push button").queryAction().doAction(0), name)

    # "Edit Text" of the first album button: the keyboard on the menu's
    # buttons, Enter.
    disc_menu = ui.wait_for(app, "Disc menu")
    disc_menu.queryComponent().grabFocus()
    wait_until(lambda: disc_menu.getState().contains(pyatspi.STATE_FOCUSED), 10, "the disc menu took no focus")
    dialog_from(app, lambda: ui.key("Return"), "Edit Text")

    ui.press(app, "3 Burn")
    ui.wait_for(app, "Start", "push button")
    time.sleep(1)
    check(app, "page \"3 Burn\"")
finally:
    process.kill()
    process.wait()

print(f"\n{len(found)} interactive control(s) without a name")
for path, where in found.items():
    print(f"  [{where}] {path}")
sys.exit(1 if found else 0)
