#!/usr/bin/python3
"""A StatusNotifierWatcher and a host's calls on the items, for the tests.

  status_notifier.py watcher FILE        owns the watcher's name, says a host
                                         is there, and writes each item's
                                         service name to FILE as it registers
  status_notifier.py listen SERVICE FILE writes the name of each signal the
                                         item sends to FILE
  status_notifier.py call SERVICE METHOD X Y
  status_notifier.py tooltip SERVICE     the tip's title
  status_notifier.py pixmaps SERVICE     one line per picture: WIDTHxHEIGHT and
                                         a digest of its pixels
  status_notifier.py menu SERVICE        the item's menu as a host draws it
                                         (com.canonical.dbusmenu, after
                                         AboutToShow): one caption a line, "-"
                                         for a separator; fails without a menu
  status_notifier.py labels SERVICE      the same, read at once, as a host that
                                         does not say first that it is about to
                                         show the menu
  status_notifier.py click SERVICE LABEL sends the menu item of that caption
                                         the host's "clicked" event
  status_notifier.py items               the items registered with the watcher
                                         that owns the name (the panel's own),
                                         one bus name a line
"""
import hashlib
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
ITEM_PATH = "/StatusNotifierItem"
DBUSMENU = "com.canonical.dbusmenu"

WATCHER_XML = """<node>
 <interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
  <signal name="StatusNotifierHostRegistered"/>
 </interface>
 <interface name="org.freedesktop.DBus.Properties">
  <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  <method name="GetAll"><arg type="s" direction="in"/><arg type="a{sv}" direction="out"/></method>
 </interface>
 <interface name="org.freedesktop.DBus.Introspectable">
  <method name="Introspect"><arg type="s" direction="out"/></method>
 </interface>
</node>"""


class Watcher(dbus.service.Object):
    def __init__(self, bus, record):
        super().__init__(bus, WATCHER_PATH)
        self.items = []
        self.record = record

    @dbus.service.method(dbus.INTROSPECTABLE_IFACE, out_signature="s")
    def Introspect(self):
        return WATCHER_XML

    @dbus.service.method(WATCHER, in_signature="s", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        # An item may name its service or only its object path.
        name = sender if service.startswith("/") else service
        self.items.append(name)
        with open(self.record, "a") as out:
            out.write(name + "\n")
        self.StatusNotifierItemRegistered(name)

    @dbus.service.method(WATCHER, in_signature="s")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemUnregistered(self, service):
        pass

    @dbus.service.signal(WATCHER)
    def StatusNotifierHostRegistered(self):
        pass

    def properties(self):
        return {
            "RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
            "IsStatusNotifierHostRegistered": dbus.Boolean(True),
            "ProtocolVersion": dbus.Int32(0),
        }

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.properties()[name]

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self.properties()


def item_property(bus, service, name):
    item = bus.get_object(service, ITEM_PATH)
    return item.Get(ITEM, name, dbus_interface=dbus.PROPERTIES_IFACE)


def item_menu(bus, service):
    path = item_property(bus, service, "Menu")
    if not path or path == "/NO_DBUSMENU":
        sys.exit("the item offers no menu (Menu is %r)" % str(path))
    return bus.get_object(service, path)


def menu_entries(menu, about_to_show=True):
    """(id, caption) of the top level's entries, in order, as a host reads them
    once it has told the menu that it is about to show (or at once)."""
    if about_to_show:
        menu.AboutToShow(dbus.Int32(0), dbus_interface=DBUSMENU)
    _, (_, _, children) = menu.GetLayout(dbus.Int32(0), dbus.Int32(-1), dbus.Array([], signature="s"),
                                         dbus_interface=DBUSMENU)
    entries = []
    for entry_id, properties, _ in children:
        if not properties.get("visible", True):
            continue
        if properties.get("type") == "separator":
            entries.append((int(entry_id), "-"))
        else:
            entries.append((int(entry_id), str(properties.get("label", ""))))
    return entries


def main(argv):
    command = argv[1]
    if command == "watcher":
        DBusGMainLoop(set_as_default=True)
        bus = dbus.SessionBus()
        watcher = Watcher(bus, argv[2])
        name = dbus.service.BusName(WATCHER, bus, do_not_queue=True)
        watcher.StatusNotifierHostRegistered()
        GLib.MainLoop().run()
        del name
    elif command == "listen":
        DBusGMainLoop(set_as_default=True)
        bus = dbus.SessionBus()
        owner = argv[2] if argv[2].startswith(":") else bus.get_name_owner(argv[2])

        def heard(*args, **keywords):
            with open(argv[3], "a") as out:
                out.write(keywords["member"] + "\n")

        bus.add_signal_receiver(heard, dbus_interface=ITEM, path=ITEM_PATH, sender_keyword="sender",
                                member_keyword="member", bus_name=owner)
        with open(argv[3], "a") as out:
            out.write("listening\n")
        GLib.MainLoop().run()
    elif command == "call":
        bus = dbus.SessionBus()
        item = bus.get_object(argv[2], ITEM_PATH)
        item.get_dbus_method(argv[3], ITEM)(dbus.Int32(int(argv[4])), dbus.Int32(int(argv[5])))
    elif command == "tooltip":
        tip = item_property(dbus.SessionBus(), argv[2], "ToolTip")
        print(str(tip[2]))
    elif command == "pixmaps":
        for width, height, data in item_property(dbus.SessionBus(), argv[2], "IconPixmap"):
            pixels = bytes(data)
            if len(pixels) != 4 * width * height:
                sys.exit("a %dx%d picture carries %d bytes" % (width, height, len(pixels)))
            print("%dx%d %s" % (width, height, hashlib.sha1(pixels).hexdigest()))
    elif command == "menu":
        for _, caption in menu_entries(item_menu(dbus.SessionBus(), argv[2])):
            print(caption)
    elif command == "labels":
        for _, caption in menu_entries(item_menu(dbus.SessionBus(), argv[2]), about_to_show=False):
            print(caption)
    elif command == "items":
        bus = dbus.SessionBus()
        watcher = bus.get_object(WATCHER, WATCHER_PATH)
        for item in watcher.Get(WATCHER, "RegisteredStatusNotifierItems", dbus_interface=dbus.PROPERTIES_IFACE):
            # A watcher may keep the item's object path after its bus name.
            print(str(item).split("/", 1)[0])
    elif command == "click":
        menu = item_menu(dbus.SessionBus(), argv[2])
        found = [entry_id for entry_id, caption in menu_entries(menu) if caption == argv[3]]
        if not found:
            sys.exit("no menu item %r" % argv[3])
        menu.Event(dbus.Int32(found[0]), "clicked", dbus.String("", variant_level=1), dbus.UInt32(0),
                   dbus_interface=DBUSMENU)
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main(sys.argv)
