#!/usr/bin/python3
"""Reads a Wayland client's protocol log (WAYLAND_DEBUG=client) for the tests.

  wayland_log.py popups LOG          one line per pop-up surface the client
                                     made, in order: the title of the window
                                     it belongs to, its anchor point in that
                                     window, and "inside" or "outside" that
                                     window's geometry, e.g. "Miravel 128 120
                                     inside"; "(none)" for a pop-up without a
                                     parent window
  wayland_log.py pointer LOG TITLE   where the pointer last was on the window
                                     of that title, in its surface's pixels
                                     ("X Y"), while it is still there; nothing
                                     otherwise
  wayland_log.py focused LOG TITLE   succeeds while the window of that title
                                     holds the keyboard
"""
import re
import sys

NUMBER = r"(-?[0-9.]+)"


class Log:
    def __init__(self, path):
        self.toplevel_surface = {}  # xdg_toplevel -> xdg_surface
        self.xdg_of_wl = {}  # wl_surface -> xdg_surface
        self.title = {}  # xdg_surface -> title
        self.geometry = {}  # xdg_surface -> (x, y, width, height)
        self.anchor = {}  # xdg_positioner -> (x, y, width, height)
        self.popups = []
        self.pointer_surface = None
        self.pointer = None
        self.keyboard_surface = None
        with open(path, errors="replace") as log:
            for line in log:
                self.read(line)

    def read(self, line):
        found = re.search(r"-> xdg_wm_base@\d+\.get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\)", line)
        if found:
            self.xdg_of_wl[found[2]] = found[1]
            self.title.pop(found[1], None)
            return
        found = re.search(r"-> xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\)", line)
        if found:
            self.toplevel_surface[found[2]] = found[1]
            return
        found = re.search(r'-> xdg_toplevel@(\d+)\.set_title\("(.*)"\)', line)
        if found and found[1] in self.toplevel_surface:
            self.title[self.toplevel_surface[found[1]]] = found[2]
            return
        found = re.search(r"-> xdg_surface@(\d+)\.set_window_geometry\((-?\d+), (-?\d+), (-?\d+), (-?\d+)\)", line)
        if found:
            self.geometry[found[1]] = tuple(int(value) for value in found.groups()[1:])
            return
        found = re.search(r"-> xdg_positioner@(\d+)\.set_anchor_rect\((-?\d+), (-?\d+), (-?\d+), (-?\d+)\)", line)
        if found:
            self.anchor[found[1]] = tuple(int(value) for value in found.groups()[1:])
            return
        found = re.search(r"-> xdg_surface@\d+\.get_popup\(new id xdg_popup@\d+, (?:xdg_surface@(\d+)|nil), "
                          r"xdg_positioner@(\d+)\)", line)
        if found:
            self.popups.append(self.describe_popup(found[1], found[2]))
            return
        found = re.search(r" wl_pointer@\d+\.enter\(\d+, wl_surface@(\d+), " + NUMBER + ", " + NUMBER + r"\)", line)
        if found:
            self.pointer_surface = found[1]
            self.pointer = (float(found[2]), float(found[3]))
            return
        if re.search(r" wl_pointer@\d+\.leave\(", line):
            self.pointer_surface = None
            return
        found = re.search(r" wl_pointer@\d+\.motion\(\d+, " + NUMBER + ", " + NUMBER + r"\)", line)
        if found:
            self.pointer = (float(found[1]), float(found[2]))
            return
        found = re.search(r" wl_keyboard@\d+\.enter\(\d+, wl_surface@(\d+),", line)
        if found:
            self.keyboard_surface = found[1]
            return
        if re.search(r" wl_keyboard@\d+\.leave\(", line):
            self.keyboard_surface = None

    def describe_popup(self, parent, positioner):
        x, y, _, _ = self.anchor.get(positioner, (0, 0, 0, 0))
        if parent is None:
            return "(none) %d %d outside" % (x, y)
        left, top, width, height = self.geometry.get(parent, (0, 0, 0, 0))
        inside = left <= x < left + width and top <= y < top + height
        return "%s %d %d %s" % (self.title.get(parent, "(untitled)"), x, y, "inside" if inside else "outside")

    def titled(self, wl_surface):
        return self.title.get(self.xdg_of_wl.get(wl_surface))


def main(argv):
    log = Log(argv[2])
    if argv[1] == "popups":
        for popup in log.popups:
            print(popup)
    elif argv[1] == "pointer":
        if log.pointer_surface is not None and log.titled(log.pointer_surface) == argv[3]:
            print("%d %d" % log.pointer)
    elif argv[1] == "focused":
        sys.exit(0 if log.keyboard_surface is not None and log.titled(log.keyboard_surface) == argv[3] else 1)
    else:
        sys.exit("unknown command " + argv[1])


if __name__ == "__main__":
    main(sys.argv)
