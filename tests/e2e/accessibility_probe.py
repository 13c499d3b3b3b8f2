"""Reads Miravel through the accessibility bus, as a screen reader would.

Usage: accessibility_probe.py STEP [ARGS]
  dump                  prints the program's accessible tree
  month                 checks the month calendar's table, today's cell and
                        the status panels
  keys KEY...           presses the keys (xdotool) and checks that the focus
                        event names the day the first key moves to, and that
                        the status panel announces it
  annual YEAR           checks a day cell of the annual window's year
  options               checks the options dialog's painted buttons
  text NAME...          asks each named text box for its text at, before and
                        after every offset by every boundary; each answer
                        must come, and be a piece of the box's text
Exits 1 with a line starting "FAIL:" when a check fails.
"""
import datetime
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def application(seconds=30):
    for _ in range(seconds * 10):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Miravel":
                return app
        time.sleep(0.1)
    fail("Miravel is not on the accessibility bus")


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(node, role, name=None):
    for child in descendants(node):
        if child.getRole() == role and (name is None or child.name == name):
            return child
    return None


def states(node):
    return {pyatspi.stateToString(state) for state in node.getState().getStates()}


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def spoken(day):
    # The long date form of the C locale, which the test runs in.
    return day.strftime("%A, %-d %B %Y")


def dump(node, depth=0):
    shown = sorted(s for s in states(node) if s not in ("enabled", "sensitive", "showing", "visible", "focusable", "selectable", "read-only"))
    try:
        text = text_of(node)
    except NotImplementedError:
        text = ""
    print("%s[%s] %r%s%s%s" % ("  " * depth, node.getRoleName(), node.name,
                               " desc=%r" % node.description if node.description else "",
                               " text=%r" % text if text else "", " " + ",".join(shown) if shown else ""))
    for index in range(node.childCount):
        dump(node.getChildAtIndex(index), depth + 1)


def month_table(app):
    calendar = find(app, pyatspi.ROLE_PANEL, "Month calendar")
    if calendar is None:
        fail("no 'Month calendar'")
    table = find(calendar, pyatspi.ROLE_TABLE)
    if table is None:
        fail("the month calendar has no table")
    return calendar, table


def day_cells(table):
    return [c for c in descendants(table) if c.getRole() == pyatspi.ROLE_TABLE_CELL]


def status_panel(app, what):
    """The status panel described as showing that; it is named by its text."""
    bar = find(app, pyatspi.ROLE_STATUS_BAR)
    if bar is None:
        fail("no status bar")
    panel = next((p for p in descendants(bar) if p.getRole() == pyatspi.ROLE_LABEL and p.description == what), None)
    if panel is None:
        fail("no status panel described as %r" % what)
    if panel.name != text_of(panel):
        fail("the panel %r is named %r, not by its text %r" % (what, panel.name, text_of(panel)))
    return panel


def check_status(app, day):
    selected = text_of(status_panel(app, "Selected date"))
    if selected != day.strftime("%Y-%m-%d"):
        fail("'Selected date' reads %r, expected %s" % (selected, day.isoformat()))
    day_and_week = text_of(status_panel(app, "Day and week"))
    expected = "D:%03d" % day.timetuple().tm_yday
    if not day_and_week.startswith(expected):
        fail("'Day and week' reads %r, expected it to start with %r" % (day_and_week, expected))
    print("ok: status panels read %r and %r" % (selected, day_and_week))


def check_frame(app, title):
    window = next((w for w in app if w is not None and w.name == title), None)
    if window is None:
        fail("no window titled %r among %r" % (title, [w.name for w in app if w is not None]))
    if window.getRole() != pyatspi.ROLE_FRAME:
        fail("the window %r is a %s, not a frame" % (title, window.getRoleName()))
    print("ok: the window %r is a frame" % title)
    return window


def check_month(app):
    check_frame(app, "Miravel")
    calendar, table = month_table(app)
    rows = table.queryTable().nRows
    cells = day_cells(table)
    if rows != 6 or len(cells) != 42:
        fail("the table has %d rows and %d day cells, expected 6 and 42" % (rows, len(cells)))
    today = datetime.date.today()
    todays = [c for c in cells if "is default" in states(c)]
    if len(todays) != 1:
        fail("%d cells are marked as today" % len(todays))
    if todays[0].name != spoken(today) or "Today" not in todays[0].description:
        fail("today's cell reads %r (%r), expected %r" % (todays[0].name, todays[0].description, spoken(today)))
    if "focused" not in states(todays[0]):
        fail("today's cell is not focused: %s" % sorted(states(todays[0])))
    # The table's children are the column headers, then the cells row by row.
    columns = table.queryTable().nColumns
    column = (todays[0].getIndexInParent() - columns) % columns
    heading = table.queryTable().getColumnDescription(column)
    if heading != today.strftime("%A"):
        fail("today's column is headed %r" % heading)
    names = [b.name for b in descendants(calendar) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    for wanted in ("Go to previous year", "Go to previous month", "Go to next month", "Go to next year"):
        if wanted not in names:
            fail("no header button %r among %r" % (wanted, names))
    caption = find(calendar, pyatspi.ROLE_LABEL)
    if caption is None or str(today.year) not in caption.name:
        fail("the caption reads %r" % (caption.name if caption else None))
    print("ok: a table of 6 rows with 42 day cells; today's cell reads %r, focused" % todays[0].name)
    check_status(app, today)


def heard_focus(keys):
    """Presses the keys; returns the names of what took the focus and the
    texts announced, as (source name, text) pairs."""
    focused = []
    announced = []

    def heard(event):
        if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            focused.append(event.source.name)
        elif event.type.startswith("object:text-changed:insert"):
            announced.append((event.source.description, event.any_data))

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused", "object:text-changed:insert")
    subprocess.run(["xdotool", "key", "--delay", "150"] + keys, check=True)
    GLib.timeout_add(3000, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(heard, "object:state-changed:focused", "object:text-changed:insert")
    return focused, announced


STEPS = {"Right": datetime.timedelta(days=1), "Left": datetime.timedelta(days=-1),
         "Down": datetime.timedelta(days=7), "Up": datetime.timedelta(days=-7)}


def press_keys(app, keys):
    expected_day = datetime.date.today() + STEPS[keys[0]]
    focused, announced = heard_focus(keys)
    if spoken(expected_day) not in focused:
        fail("after %s no focus event named %r; heard %r" % (keys[0], spoken(expected_day), focused))
    print("ok: %s moves the focus to %r, announced by a focus event" % (keys[0], spoken(expected_day)))
    if ("Selected date", expected_day.strftime("%Y-%m-%d")) not in announced:
        fail("'Selected date' did not announce %s; heard %r" % (expected_day.isoformat(), announced))
    print("ok: 'Selected date' announces %s" % expected_day.isoformat())
    _, table = month_table(app)
    moved = [c for c in day_cells(table) if "focused" in states(c)]
    if len(moved) != 1 or moved[0].name != spoken(expected_day) or "selected" not in states(moved[0]):
        fail("the focused cell is %r" % [(c.name, sorted(states(c))) for c in moved])
    check_status(app, expected_day)


def check_annual(app, year):
    window = check_frame(app, "%s Annual Calendar" % year)
    year_calendar = find(window, pyatspi.ROLE_PANEL, "Year %s" % year)
    if year_calendar is None:
        fail("the annual window has no 'Year %s'" % year)
    month = find(year_calendar, pyatspi.ROLE_LIST, "February %s" % year)
    if month is None:
        fail("no list of the days of February %s" % year)
    days = [c for c in descendants(month) if c.getRole() == pyatspi.ROLE_LIST_ITEM]
    first = datetime.date(int(year), 2, 1)
    expected_count = ((first.replace(month=3) - first).days)
    if len(days) != expected_count or days[0].name != spoken(first):
        fail("February %s holds %d days, the first %r" % (year, len(days), days[0].name if days else None))
    print("ok: the annual window lists %d days of February %s, the first %r" % (len(days), year, days[0].name))

    # Shift+Tab from "<" reaches the year calendar, whose keyboard day
    # starts on today; Right moves it on a day.
    today = datetime.date.today()
    if today.year != int(year):
        return
    focused, _ = heard_focus(["shift+Tab", "Right"])
    tomorrow = today + STEPS["Right"]
    if spoken(today) not in focused or spoken(tomorrow) not in focused:
        fail("the year calendar's focus went over %r, expected %r then %r" % (focused, spoken(today), spoken(tomorrow)))
    print("ok: in the year calendar the focus goes to %r, then with Right to %r" % (spoken(today), spoken(tomorrow)))


def check_options(app):
    dialog = next((w for w in descendants(app) if w.name == "Options"), None)
    if dialog is None:
        fail("no Options dialog")
    buttons = {b.name: states(b) for b in descendants(dialog) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    # Both weekend days are excluded from the start: their toggles (check
    # boxes on the bus) are checked.
    toggles = {b.name: states(b) for b in descendants(dialog) if b.getRole() == pyatspi.ROLE_CHECK_BOX}
    for name in ("Sat", "Sun"):
        if name not in toggles or "checked" not in toggles[name] or "focusable" not in toggles[name]:
            fail("%r is not a checked, focusable check box: %r (check boxes %r)" % (name, toggles.get(name),
                                                                                  sorted(toggles)))
    for name in ("Done", "Add", "Rmv", "Today", "Weekends"):
        if name not in buttons or "focusable" not in buttons[name]:
            fail("no focusable button %r among %r" % (name, sorted(buttons)))
    radios = {r.name: states(r) for r in descendants(dialog) if r.getRole() == pyatspi.ROLE_RADIO_BUTTON}
    checked = [name for name, st in radios.items() if name.startswith("Tray icon") and "checked" in st]
    if len(checked) != 1:
        fail("the tray icon pictures are checked as %r" % checked)
    print("ok: Sat and Sun read as checked check boxes, the tray icon style %r as checked" % checked[0])


BOUNDARIES = {"char": pyatspi.TEXT_BOUNDARY_CHAR,
              "word start": pyatspi.TEXT_BOUNDARY_WORD_START, "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
              "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
              "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
              "line start": pyatspi.TEXT_BOUNDARY_LINE_START, "line end": pyatspi.TEXT_BOUNDARY_LINE_END}


def check_text(app, names):
    for name in names:
        box = next((b for b in descendants(app) if b.name == name and "Text" in pyatspi.listInterfaces(b)
                    and b.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT)), None)
        if box is None:
            fail("no text box named %r" % name)
        text = box.queryText()
        length = text.characterCount
        whole = text.getText(0, length)
        asked = 0
        started = time.monotonic()
        for kind, boundary in BOUNDARIES.items():
            for offset in range(-1, length + 2):
                for question in ("getTextAtOffset", "getTextBeforeOffset", "getTextAfterOffset"):
                    try:
                        answer, start, end = getattr(text, question)(offset, boundary)
                    except Exception as error:  # a box that hangs ends here, when the bus gives up
                        fail("%r: %s(%d, %s) raised %s" % (name, question, offset, kind, error))
                    asked += 1
                    if not (0 <= start <= end <= length) or answer != whole[start:end]:
                        fail("%r: %s(%d, %s) gave %r at %d..%d of %r" % (name, question, offset, kind, answer,
                                                                         start, end, whole))
        print("ok: %r (%r) answered all %d questions in %.1f s" % (name, whole, asked, time.monotonic() - started))


def main():
    step = sys.argv[1]
    app = application()
    if step == "dump":
        dump(app)
    elif step == "month":
        check_month(app)
    elif step == "keys":
        press_keys(app, sys.argv[2:])
    elif step == "options":
        check_options(app)
    elif step == "annual":
        check_annual(app, sys.argv[2])
    elif step == "text":
        check_text(app, sys.argv[2:])
    else:
        fail("unknown step " + step)


main()
