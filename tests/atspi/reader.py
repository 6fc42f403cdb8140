#!/usr/bin/python3
# A screen reader's view of the program, through AT-SPI: starts the program
# on a line in the X server of DISPLAY, reads its tree from outside, chooses
# the first project, presses Upload and the result box's OK, then Close,
# as a reader's user does with the reader's own commands. Prints what it
# found, a line each, for the test to compare:
#
#   projects: Conveyor, Press
#   buttons: Upload, Close
#   progress: connect.bat: waiting for the panel (2 s)
#   announced: connect.bat: waiting for the panel (5 s), by the focused push button Cancel
#   result: HMI uploaded successfully.
#   exit: 0
#
# While the upload runs, it reads the description of the waiting box's
# Cancel, which has the focus: so the program tells a reader how the work
# goes; once it has read a
# line of the script there, it makes the file SEEN, for which the test's
# script waits. A reader speaks what it is told: the description's change
# must come as an event ("announced"), not only be there when asked, and
# from the object that has the focus: a reader passes over a change of
# another's. A change of the progress from any other object is printed as
# "unfocused: ...".
#
# Run inside its own D-Bus session (dbus-run-session). The accessibility
# bus is started on demand once the program runs, as a desktop starts it
# for a reader that comes later.
import os
import subprocess
import sys
import time

program, line, seen = sys.argv[1], sys.argv[2], sys.argv[3]
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
upload = subprocess.Popen([program, line], cwd=os.path.dirname(program), env=environment)
# The program's first window, the waiting box of its extraction: it runs.
subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Select HMI$"], check=True,
               stdout=subprocess.DEVNULL, timeout=120)

import pyatspi  # noqa: E402 (it starts the accessibility bus)
from gi.repository import GLib  # noqa: E402

# The description changes of the progress the program announced, as a
# reader hears them, each with whether its object had the focus.
announced = []


def heard(event):
    try:
        source = event.source
        if source is not None and "connect.bat:" in source.description:
            focused = source.getState().contains(pyatspi.STATE_FOCUSED)
            said = "%s, by the %s %s %s" % (source.description, "focused" if focused else "unfocused",
                                             source.getRoleName(), source.name)
            announced.append((said, focused))
            if not focused:
                print("unfocused: " + said, flush=True)
    except Exception:
        pass


pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description")


def pause(seconds):
    # Events come in while waiting: the main context is run meanwhile.
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.01)


def until(find, what, seconds=120):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        pause(0.2)
    print("not found: " + what, flush=True)
    upload.kill()
    sys.exit(1)


def descendants(node, role=None, name=None, depth=0):
    found = []
    if node is None or depth > 12:
        return found
    try:
        if (role is None or node.getRole() == role) and (name is None or node.name == name):
            found.append(node)
        for i in range(node.childCount):
            found += descendants(node.getChildAtIndex(i), role, name, depth + 1)
    except Exception:
        pass
    return found


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "upload":
            return app
    return None


def cells(table):
    return [cell.name for cell in descendants(table, pyatspi.ROLE_TABLE_CELL)]



def read():
    app = until(application, "the program among the desktop's applications")
    # Said again now that the program is on the desktop: its bridge asks
    # which events are listened for as it comes up, and a listener told
    # between that question and its watch for new ones goes unheard.
    pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-description")
    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description")
    table = until(lambda: next((t for t in descendants(app, pyatspi.ROLE_TABLE, "HMI projects") if len(cells(t)) >= 2),
                               None), "the project list with its projects")
    print("projects: " + ", ".join(cells(table)), flush=True)
    buttons = [b.name for b in descendants(app, pyatspi.ROLE_PUSH_BUTTON) if b.name in ("Upload", "Close")]
    print("buttons: " + ", ".join(buttons), flush=True)

    # The first project chosen through the table's rows, as a reader's user
    # chooses it.
    table.queryTable().addRowSelection(0)
    upload_button = descendants(app, pyatspi.ROLE_PUSH_BUTTON, "Upload")[0]
    until(lambda: upload_button.getState().contains(pyatspi.STATE_SENSITIVE), "Upload enabled")
    upload_button.queryAction().doAction(0)
    waiting = until(lambda: next(iter(descendants(application(), None, "Wait while we process the upload...")),
                                 None), "the upload's waiting box")
    cancel = until(lambda: next(iter(descendants(waiting, pyatspi.ROLE_PUSH_BUTTON, "Cancel")), None),
                   "the waiting box's Cancel")
    told = until(lambda: cancel.description if "connect.bat:" in cancel.description else None,
                 "the script's line in the description of the waiting box's Cancel")
    print("progress: " + told, flush=True)
    said = until(lambda: next((text for text, focused in announced if focused), None),
                 "the script's line announced as the focused object's description changed")
    print("announced: " + said, flush=True)
    open(seen, "w").close()
    box = until(lambda: next(iter(descendants(application(), None, "Upload HMI")), None), "the result box")
    texts = [label.name for label in descendants(box, pyatspi.ROLE_LABEL) if label.name]
    print("result: " + " | ".join(texts), flush=True)
    ok = until(lambda: next(iter(descendants(box, pyatspi.ROLE_PUSH_BUTTON, "OK")), None), "the box's OK")
    ok.queryAction().doAction(0)
    until(lambda: not descendants(application(), None, "Upload HMI"), "the result box gone")
    close = descendants(application(), pyatspi.ROLE_PUSH_BUTTON, "Close")[0]
    close.queryAction().doAction(0)
    print("exit: %d" % upload.wait(timeout=120), flush=True)


try:
    read()
finally:
    # Whatever went wrong, the program does not outlive the reader.
    if upload.poll() is None:
        upload.kill()
