"""The controls of the program's windows as the accessibility layer (AT-SPI) reports them from
outside the running program: their roles, names and rectangles on the screen. The layer needs a
session bus; the tests that use it run under dbus-run-session (see CMakeLists.txt)."""

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from desktop_window import wait_for  # noqa: E402


class Control:
    def __init__(self, accessible):
        self.accessible = accessible
        self.role = accessible.get_role_name()
        self.name = accessible.get_name()

    @property
    def rect(self):
        """Where it is drawn on the screen: x, y, width, height."""
        extents = self.accessible.get_extents(Atspi.CoordType.SCREEN)
        return extents.x, extents.y, extents.width, extents.height

    def __repr__(self):
        return f"{self.role} {self.name!r} at {self.rect}"

    def children(self):
        return [Control(self.accessible.get_child_at_index(i)) for i in range(self.accessible.get_child_count())]

    def descendants(self):
        for child in self.children():
            yield child
            yield from child.descendants()

    def focused(self):
        return self.accessible.get_state_set().contains(Atspi.StateType.FOCUSED)

    def showing(self):
        return self.accessible.get_state_set().contains(Atspi.StateType.SHOWING)

    def holds_focus(self):
        """Whether the control or one of its parts has the keyboard's focus."""
        return self.focused() or any(part.focused() for part in self.descendants())

    def text(self):
        """The text it shows, as the accessibility layer reads it."""
        return Atspi.Text.get_text(self.accessible, 0, -1)

    def character_rects(self):
        """The rectangles of the first and the last character of its text, as it is drawn."""
        count = Atspi.Text.get_character_count(self.accessible)
        rects = (Atspi.Text.get_character_extents(self.accessible, i, Atspi.CoordType.SCREEN)
                 for i in sorted({0, count - 1}))
        return [(r.x, r.y, r.width, r.height) for r in rects] if count else []


def application(pid):
    """The program's accessible application, once it has registered."""
    def find():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return Control(app)
        return None
    return wait_for(find, "the program on the accessibility bus")


def top_window(app, name):
    return wait_for(lambda: next((w for w in app.children() if w.name == name), None), f"the window {name}")


def control_panel(window, name):
    """The panel that holds the window's controls: the one with a control of that name."""
    return wait_for(lambda: next((c for c in window.descendants() if any(k.name == name for k in c.children())),
                                 None), f"the controls of {window.name}")
