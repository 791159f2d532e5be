"""Measures how long the desktop program's window goes without answering.

Run as a process of its own beside a test that drives the program:
    python3 answer_probe.py APP_NAME STEP_FILE RESULT_FILE
Every 50 ms it asks the program's main window for its extents over the
accessibility bus. Qt answers such a call on the program's UI thread, so
the time between two answers is how long that thread did not take events.
The driving test writes the name of its current step into STEP_FILE (an
empty file, or one that starts with "-", means "not measured", e.g. while
the program is being restarted); RESULT_FILE gets, after every answer, a
JSON object of each step's longest pause in seconds. Timeouts of single
calls are not failures: the next answer closes the pause."""
import json
import os
import sys
import time

import pyatspi

INTERVAL = 0.05


def current_step(step_file):
    try:
        with open(step_file, encoding="utf-8") as file:
            step = file.read().strip()
    except OSError:
        return ""
    return "" if step.startswith("-") else step


def main_window(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name and app.childCount > 0:
            return app.getChildAtIndex(0)
    return None


def write_atomically(path, data):
    with open(path + ".new", "w", encoding="utf-8") as file:
        json.dump(data, file, indent=1, sort_keys=True)
    os.replace(path + ".new", path)


def run(app_name, step_file, result_file):
    longest = {}
    window = None
    last_answer = None
    last_step = ""
    while True:
        step = current_step(step_file)
        if step != last_step:
            last_answer = None  # a pause is measured within one step
            last_step = step
        if not step:
            window = None
            time.sleep(INTERVAL)
            continue
        try:
            if window is None:
                window = main_window(app_name)
                last_answer = None
            if window is not None:
                window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                now = time.monotonic()
                if last_answer is not None:
                    pause = now - last_answer
                    if pause > longest.get(step, 0.0):
                        longest[step] = round(pause, 3)
                        write_atomically(result_file, longest)
                else:
                    longest.setdefault(step, 0.0)
                    write_atomically(result_file, longest)
                last_answer = now
        except Exception as error:  # a timeout, or the window went away
            if not any(word in str(error) for word in ("Timeout", "NoReply", "not receive a reply")):
                window = None
        time.sleep(INTERVAL)


if __name__ == "__main__":
    run(*sys.argv[1:4])
