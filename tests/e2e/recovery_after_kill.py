"""An edit survives a kill -9: the program is started on a project, a photo
is deleted, the program is killed; started again it offers "Restore unsaved
changes?", and Yes brings the project back with the photo deleted and marked
as not saved."""
import os
import signal
import subprocess
import sys
import time

import desktop_session as ui

program = os.environ["QUENDRA_E2E_PROGRAM"]
data = sys.argv[1]     # the build's Data folder
sources = sys.argv[2]  # the source tree, for scripts/make-sample
home = os.environ["HOME"]
# The sample project: two albums, the second (shown at start) of five photos.
project = ui.make_sample_project(sources, home)

# The shipped settings without the start wizard.
ui.settings_without_wizard(data, home)
recovery = os.path.join(home, "state", "quendra-dvd-slideshow", "recovery", "unsaved.ids")


def start(*arguments):
    return subprocess.Popen([program, *arguments], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)





first = start(project)
app = ui.application("Quendra DVD Slideshow")
ui.wait_until(lambda: len(ui.photo_names(app)) == 5, 20, "the second album's five photos are not shown")
ui.click(ui.photo(app, "photo1.jpg"))
ui.press(app, "Delete Photo")
ui.wait_until(lambda: ui.photo_names(app) == ["photo2.jpg", "photo3.jpg", "photo4.jpg", "photo5.jpg"], 10,
           "Delete Photo did not delete the selected photo")
ui.wait_until(lambda: os.path.isfile(recovery), 15, "no recovery copy was written after the edit")
first.send_signal(signal.SIGKILL)
first.wait()

second = start()
app = ui.application("Quendra DVD Slideshow")
question = ui.wait_for(app, "Yes", "push button", timeout=20)
question.queryAction().doAction(0)
ui.wait_until(lambda: any("recovered" in app.getChildAtIndex(i).name for i in range(app.childCount)), 20,
           "the restored project's title does not say it is recovered")
albums = ui.wait_for(app, "Albums", "list")
ui.click(albums.getChildAtIndex(1))
ui.wait_until(lambda: ui.photo_names(app) == ["photo2.jpg", "photo3.jpg", "photo4.jpg", "photo5.jpg"], 20,
           "the restored project does not hold the edit")
second.send_signal(signal.SIGKILL)
second.wait()
print("recovery after kill -9: the edit came back")
