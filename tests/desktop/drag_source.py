"""A window of its own from which files are dragged as a file manager drags them (a URI list),
for the drop tests. Its paths are its arguments; it prints "dropped" once a drag has ended."""

import pathlib
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402

URIS = [pathlib.Path(path).as_uri() for path in sys.argv[1:]]

window = Gtk.Window(title="drag source")
window.set_default_size(160, 160)
area = Gtk.EventBox()
area.add(Gtk.Label(label="files"))
window.add(area)
area.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], Gdk.DragAction.COPY)
area.drag_source_add_uri_targets()
area.connect("drag-data-get", lambda widget, context, data, info, time: data.set_uris(URIS))
area.connect("drag-end", lambda *_: print("dropped", flush=True))
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
