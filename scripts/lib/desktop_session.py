"""Drives the real desktop program as a user does: through the accessibility
bus (AT-SPI) and the keyboard, under the X server and window manager the
caller started. Used by scripts/help-screenshots."""
import os
import subprocess
import time

import pyatspi


def application(name, timeout=20.0):
    """The accessible application called `name`, once it is on the bus."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    raise RuntimeError(f"{name} did not appear on the accessibility bus")


def find(node, name, role=None):
    """The first accessible below `node` with `name` (and `role`), or None."""
    try:
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
        for index in range(node.childCount):
            found = find(node.getChildAtIndex(index), name, role)
            if found is not None:
                return found
    except Exception:  # a widget that went away while being walked
        return None
    return None


def wait_for(app, name, role=None, timeout=20.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = find(app, name, role)
        if found is not None:
            return found
        time.sleep(0.2)
    raise RuntimeError(f"no \"{name}\" ({role or 'any role'}) appeared")


def wait_until(condition, timeout, what):
    """Waits until `condition()` holds; fails with `what` after `timeout` s."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if condition():
            return
        time.sleep(0.2)
    raise AssertionError(what)


def photo_names(app):
    """The file names in the grid (each photo is read as "name, effect")."""
    photos = wait_for(app, "Photos", "list")
    return [photos.getChildAtIndex(i).name.split(", ")[0] for i in range(photos.childCount)]


def photo(app, name):
    """The grid's entry of the photo called `name`."""
    photos = wait_for(app, "Photos", "list")
    for i in range(photos.childCount):
        if photos.getChildAtIndex(i).name.split(", ")[0] == name:
            return photos.getChildAtIndex(i)
    raise AssertionError(f"no photo {name} in the grid")

def press(app, name, role="push button"):
    """Presses the button called `name`, as a screen reader user does."""
    wait_for(app, name, role).queryAction().doAction(0)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def screenshot_of_active_window(path, settle=1.0):
    """The focused top-level window with its frame, as the user sees it."""
    time.sleep(settle)
    window = subprocess.run(["xdotool", "getactivewindow"], check=True, capture_output=True,
                            text=True).stdout.strip()
    subprocess.run(["import", "-frame", "-window", window, path], check=True)


def keep_screenshot(name, settle=1.0):
    """The whole screen (a menu open over the window too) into the folder
    E2E_SHOTS names, when it names one."""
    folder = os.environ.get("E2E_SHOTS", "")
    if not folder:
        return
    os.makedirs(folder, exist_ok=True)
    time.sleep(settle)
    subprocess.run(["import", "-window", "root", os.path.join(folder, name)], check=True)


def click(accessible):
    """A mouse click on the middle of `accessible`, as a user makes it (for
    widgets that offer no action of their own, such as list items)."""
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)


def make_sample_project(sources, home):
    """The sample project (two albums, the second of five photos) made by
    scripts/make-sample in the test's home; its path."""
    return subprocess.run([os.path.join(sources, "scripts", "make-sample"), os.path.join(home, "sample")],
                          check=True, capture_output=True, text=True).stdout.strip()


def settings_without_wizard(data, home):
    """The shipped settings (from the build's Data folder) as the user's own,
    with the start wizard switched off."""
    config = os.path.join(home, "config", "quendra-dvd-slideshow")
    os.makedirs(config)
    with open(os.path.join(data, "config.ini"), encoding="utf-8") as shipped:
        settings = shipped.read().replace("ShowWizard=1", "ShowWizard=0")
    with open(os.path.join(config, "config.ini"), "w", encoding="utf-8") as own:
        own.write(settings)
