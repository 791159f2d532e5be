"""A new user's first disc, made with the real program as a user makes it:
first start and the wizard, photos (one of them a phone's HEIC) added by
typing a path into the chooser,
one photo's effect changed, Save As, the program closed and the project
reopened, a DVD folder made ("All Done!"), Exit. Every step checks what the
window shows and what is on disk. Beside it a probe measures how long the
window went without answering; a pause above MAX_PAUSE seconds in any step
fails the test.
    user_journey.py DATA_DIR SOURCE_DIR [RESULT_JSON]"""
import json
import os
import signal
import subprocess
import sys
import time

import pyatspi

import desktop_session as ui

MAX_PAUSE = 1.0
APP = "Quendra DVD Slideshow"

program = os.environ["QUENDRA_E2E_PROGRAM"]
data, sources = sys.argv[1], sys.argv[2]
result_json = sys.argv[3] if len(sys.argv) > 3 else None
home = os.environ["HOME"]
sample = ui.make_sample_project(sources, home)
spring = os.path.join(os.path.dirname(sample), "Spring")
# A phone's photo beside them: HEIC, as an iPhone saves it.
subprocess.run(["convert", os.path.join(spring, "photo4.jpg"), "-resize", "50%", os.path.join(spring, "phone.heic")],
               check=True)
project = os.path.join(home, "My first disc.ids")
output = os.path.join(home, "discs")
step_file = os.path.join(home, "probe-step")
pauses_file = os.path.join(home, "probe-pauses.json")


def set_step(name):
    """Names the step the probe measures now; with E2E_SHOTS set, the screen
    as the step before left it is kept there as a picture."""
    shots = os.environ.get("E2E_SHOTS")
    if shots and name != "-":
        subprocess.run(["import", "-window", "root", os.path.join(shots, f"before {name}.png")], check=False)
    with open(step_file, "w", encoding="utf-8") as file:
        file.write(name)
    print(f"step: {name}", flush=True)


def wait_until(condition, timeout, what):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            if condition():
                return
        except Exception:  # a widget that went away while being read
            pass
        time.sleep(0.2)
    raise AssertionError(what)


def find_where(node, test):
    """The first accessible below `node` for which `test` holds, or None."""
    try:
        if test(node):
            return node
        for index in range(node.childCount):
            found = find_where(node.getChildAtIndex(index), test)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def wait_showing(app, name, role, timeout=20):
    found = []
    wait_until(lambda: found.append(find_where(
        app, lambda n: n.name == name and n.getRoleName() == role and showing(n))) or found[-1] is not None,
        timeout, f"no \"{name}\" ({role}) is shown")
    return found[-1]


def act(accessible):
    """Presses a button or menu item. A command that opens a modal dialog
    may hold the answer back until the dialog closes; that is not an error."""
    try:
        accessible.queryAction().doAction(0)
    except Exception as error:
        if not any(word in str(error) for word in ("Timeout", "NoReply", "not receive a reply")):
            raise


def menu_command(app, menu, item):
    act(wait_for_menu_item(app, menu, item))


def wait_for_menu_item(app, menu, item):
    bar = ui.wait_for(app, "Main menu", "menu bar")
    top = ui.find(bar, menu, "menu item")
    assert top is not None, f"no \"{menu}\" menu"
    found = find_where(top, lambda n: n.getRoleName() == "menu item" and n.name.replace("&", "") == item)
    assert found is not None, f"no \"{item}\" in the \"{menu}\" menu"
    return found


def child_names(node):
    return [node.getChildAtIndex(i).name for i in range(node.childCount)]


def photo_names(app):
    # An item may be read as "file name, effect": the file name comes first.
    return [name.split(",")[0] for name in child_names(ui.wait_for(app, "Photos", "list"))]


def choose_in_file_dialog(app, title, *typed):
    """Types each text into the chooser's name field ("File name:", or
    "Directory:" for a folder), then Enter, as a user who knows the path does."""
    dialog = wait_showing(app, title, "dialog")
    fields = []
    wait_until(lambda: fields.append(find_where(dialog, lambda n: n.getRoleName() == "text" and n.name in (
        "File name:", "Directory:") and n.getState().contains(pyatspi.STATE_FOCUSED))) or fields[-1] is not None,
               10, f"the \"{title}\" chooser's name field has no focus")
    for text in typed:
        ui.type_text(text)
        ui.key("Return")
        time.sleep(0.8)
    wait_until(lambda: not showing(dialog), 15, f"the \"{title}\" chooser did not close")


def start(*arguments):
    return subprocess.Popen([program, *arguments], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def window_title(app):
    frame = find_where(app, lambda n: n.getRoleName() == "frame")
    return frame.name if frame is not None else ""


def project_keys():
    with open(project, encoding="utf-8") as file:
        return dict(line.rstrip("\n").split("=", 1) for line in file if "=" in line)


set_step("-")
probe = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(ui.__file__), "answer_probe.py"), APP,
                          step_file, pauses_file])
running = None
try:
    # 1. The first start shows the wizard; "New Project" leaves no album.
    running = start()
    app = ui.application(APP, timeout=90)
    set_step("first start and the wizard")
    wizard = wait_showing(app, "Wizard", "dialog", timeout=30)
    act(wait_showing(wizard, "New Project", "push button"))
    wait_until(lambda: not showing(wizard), 10, "the wizard did not close after \"New Project\"")
    wait_until(lambda: ui.wait_for(app, "Albums", "list").childCount == 0, 10, "a new project is not empty")

    # 2. Photos added by typing their folder and names into the chooser.
    set_step("add photos through the chooser")
    # "Add Photo" opens its menu under the button with "Add Pictures" active:
    # Enter takes it.
    act(wait_showing(app, "Add Photo", "push button"))
    time.sleep(1)
    ui.key("Return")
    choose_in_file_dialog(app, "Add Pictures", spring, '"photo1.jpg" "photo2.jpg" "phone.heic"')
    wait_until(lambda: photo_names(app) == ["photo1.jpg", "photo2.jpg", "phone.heic"], 30,
               "the three chosen photos are not in the album")
    assert ui.wait_for(app, "Albums", "list").childCount == 1, "the photos did not make one new album"

    # 3. The second photo's effect becomes "Zoom Out".
    set_step("change a photo's effect")
    ui.click(ui.find(ui.wait_for(app, "Photos", "list"), "photo2.jpg", "list item") or
             ui.wait_for(app, "Photos", "list").getChildAtIndex(1))
    act(wait_showing(app, "Effect", "push button"))
    effect_dialog = wait_showing(app, "Photo Effect", "dialog")
    effects = wait_showing(effect_dialog, "Effects", "list")
    # The list opens at the photo's own effect; the user types the name to get there.
    selected = find_where(effects, lambda n: n.getRoleName() == "list item" and
                          n.getState().contains(pyatspi.STATE_SELECTED))
    assert selected is not None, "the effect list does not mark the photo's effect"
    ui.click(selected)
    ui.type_text("Zoom Out")
    wait_until(lambda: find_where(effects, lambda n: n.name == "Zoom Out" and n.getState().contains(
        pyatspi.STATE_SELECTED)) is not None, 10, "typing \"Zoom Out\" did not select it")
    act(wait_showing(effect_dialog, "OK", "push button"))
    wait_until(lambda: not showing(effect_dialog), 10, "the effect dialog did not close on OK")

    # 4. Save As, by typing the new file's path.
    set_step("save as")
    menu_command(app, "File", "Save as...")
    choose_in_file_dialog(app, "Save As", project)
    wait_until(lambda: os.path.isfile(project), 10, "Save As wrote no project file")
    keys = project_keys()
    assert keys.get("Count") == "1", f"the saved project does not hold one album: {keys.get('Count')}"
    assert [keys.get(f"Photo{i}") for i in range(3)] == \
        [os.path.join(spring, name) for name in ("photo1.jpg", "photo2.jpg", "phone.heic")], \
        "the saved photos are not the chosen ones"
    assert keys.get("Trans1") == "6", f"the second photo's effect was saved as {keys.get('Trans1')}, not Zoom Out"
    wait_until(lambda: "My first disc" in window_title(app), 10,
               f"the window title does not name the saved project: {window_title(app)!r}")

    # 5. Closed without a question (nothing is unsaved) and reopened through the wizard.
    set_step("exit and reopen")
    menu_command(app, "File", "Exit")
    wait_until(lambda: running.poll() is not None, 15, "Exit did not end the program (was a question asked?)")
    assert running.returncode == 0, f"the program ended with {running.returncode}"
    set_step("-")
    running = start()
    app = ui.application(APP, timeout=90)
    set_step("reopen through the wizard")
    wizard = wait_showing(app, "Wizard", "dialog", timeout=30)
    act(wait_showing(wizard, "Open Project", "push button"))
    choose_in_file_dialog(app, "Open", project)
    wait_until(lambda: photo_names(app) == ["photo1.jpg", "photo2.jpg", "phone.heic"], 20,
               "the reopened project does not show its three photos")

    # 6. A DVD folder, until "All Done!".
    set_step("make a DVD folder")
    act(wait_showing(app, "3 Burn", "push button"))
    export_type = wait_showing(app, "Export Type", "panel")
    combo = find_where(export_type, lambda n: n.getRoleName() == "combo box")
    ui.click(combo)
    wait_until(lambda: find_where(combo, lambda n: n.name.strip() == "Make DVD Folder or ISO" and showing(n)),
               10, "the export type list did not open")
    ui.click(find_where(combo, lambda n: n.name.strip() == "Make DVD Folder or ISO"))
    wait_until(lambda: combo.name.strip() == "Make DVD Folder or ISO", 10, "the export type was not chosen")
    os.makedirs(output)
    act(wait_showing(app, "Browse Output Folder", "push button"))
    choose_in_file_dialog(app, "Please choose directory", output)
    wait_until(lambda: wait_showing(app, "Output Folder", "text").queryText().getText(0, -1) == output, 10,
               "the chosen output folder is not shown")
    act(wait_showing(app, "Start", "push button"))
    done = []
    wait_until(lambda: done.append(find_where(app, lambda n: n.name.startswith("All Done!") and showing(n)))
               or done[-1] is not None, 600, "the run did not end with \"All Done!\"")
    made = [os.path.join(root, name) for root, _, names in os.walk(output) for name in names]
    ifos = [path for path in made if path.endswith("VIDEO_TS.IFO")]
    assert ifos, f"no VIDEO_TS.IFO in the output folder: {made}; the program said {done[-1].name!r}"
    video_ts = os.path.dirname(ifos[0])
    for name in ("VTS_01_0.IFO", "VTS_01_1.VOB"):
        assert os.path.getsize(os.path.join(video_ts, name)) > 0, f"{name} is missing or empty"
    act(wait_showing(app, "OK", "push button"))

    # 7. Exit.
    set_step("exit")
    menu_command(app, "File", "Exit")
    wait_until(lambda: running.poll() is not None, 15, "Exit did not end the program")
    assert running.returncode == 0, f"the program ended with {running.returncode}"
    set_step("-")
finally:
    if running is not None and running.poll() is None:
        running.send_signal(signal.SIGKILL)
    probe.terminate()
    probe.wait()

with open(pauses_file, encoding="utf-8") as file:
    pauses = json.load(file)
if result_json:
    with open(result_json, "w", encoding="utf-8") as file:
        json.dump(pauses, file, indent=1)
print("longest pause of the window per step (s):")
for step, pause in pauses.items():
    print(f"  {pause:6.3f}  {step}")
slow = {step: pause for step, pause in pauses.items() if pause > MAX_PAUSE}
assert not slow, f"the window did not answer for more than {MAX_PAUSE} s: {slow}"
print("a new user's first disc: every step passed")
