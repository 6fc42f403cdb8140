#!/bin/sh
# Orca, Debian's screen reader, listening to the program as a technician
# hears it: starts Orca with its speech written to its debug file, and once
# it speaks, the program on a line in the X server of DISPLAY; waits for the
# program to end, prints its exit code ("exit: 0") and ends Orca. The test
# presses the keys through the X server and reads what Orca said, the lines
# "SPEECH OUTPUT: '...'" of the debug file.
#
#   orca.sh PROGRAM LINE DEBUG-FILE PREFERENCES-FOLDER
#
# Run inside its own D-Bus session (dbus-run-session): the accessibility
# bus is started as a desktop starts it for its reader.
program=$1 line=$2 debug=$3 prefs=$4
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress > /dev/null || exit 1
# Orca writes what it says to its debug file, in blocks of some kilobytes:
# it is started with that file written line by line, so that the test reads
# what it said as it says it. No speech server is started for it (no sound
# here).
SPEECHD_CMD=/bin/false /usr/bin/python3 - "$debug" "$prefs" > /dev/null 2>&1 <<'EOF' &
import builtins
import sys

debug, prefs = sys.argv[1], sys.argv[2]
opened = builtins.open


def line_by_line(file, mode="r", *arguments, **options):
    if file == debug and "w" in mode:
        options["buffering"] = 1
    return opened(file, mode, *arguments, **options)


builtins.open = line_by_line
sys.argv = ["orca", "--debug-file=" + debug, "-u", prefs]
# In a namespace of its own: Orca's names do not replace these.
exec(compile(opened("/usr/bin/orca").read(), "/usr/bin/orca", "exec"),
     {"__name__": "__main__", "__file__": "/usr/bin/orca"})
EOF
orca=$!
waited=0
until grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$debug" 2>/dev/null; do
    waited=$((waited + 1))
    [ $waited -gt 600 ] && { echo "Orca did not start"; kill $orca; exit 1; }
    sleep 0.1
done
cd "$(dirname "$program")" || exit 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" "$line"
echo "exit: $?"
kill $orca
wait $orca 2> /dev/null
exit 0
