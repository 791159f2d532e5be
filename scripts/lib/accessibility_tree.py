"""The accessibility tree of a running program as a screen reader sees it,
read from the accessibility bus (AT-SPI), and the interactive controls in it
that have no name: a control without a name is read out only by its role or
its value ("push button", "Max")."""
import pyatspi

# The roles a user acts on, as AT-SPI names them.
# (Table cells are left out: an empty cell, a folder's size in a file list,
# is a value, read with its column's header.)
INTERACTIVE_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "spin button", "text",
    "entry", "password text", "list", "list box", "list item", "table", "tree table",
    "menu", "menu item", "check menu item", "radio menu item", "slider", "page tab", "scroll bar",
}


def _children(node):
    try:
        count = node.childCount
    except Exception:  # a widget that went away while being walked
        return []
    children = []
    for index in range(count):
        try:
            child = node.getChildAtIndex(index)
        except Exception:
            child = None
        if child is not None:
            children.append(child)
    return children


def _label(node):
    """The name of what labels `node` (a caption linked to it), or ""."""
    try:
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for index in range(relation.getNTargets()):
                    target = relation.getTarget(index)
                    if target is not None and target.name:
                        return target.name
    except Exception:
        pass
    return ""


def _describe(node):
    """(role, name, state); the name is what a screen reader reads as the
    control's name. Qt names a combo box on Linux by its current value and
    gives its caption through the "labelled by" relation, so a combo box
    is named by that relation only."""
    try:
        role, state = node.getRoleName(), node.getState()
        name = node.name or ""
        if role == "combo box":
            label = _label(node)
            name = f"{label}: {name}" if label else ""
        elif not name.strip():
            name = _label(node)
        return role, name, state
    except Exception:
        return None


def walk(node, depth=0, path=()):
    """(depth, role, name, showing, path) for `node` and everything below it."""
    described = _describe(node)
    if described is None:
        return
    role, name, state = described
    here = path + (f"{role} \"{name}\"",)
    showing = state.contains(pyatspi.STATE_SHOWING)
    yield depth, role, name, showing, here
    # The items of a long list are alike: the first ones stand for the rest.
    children = _children(node)
    if role in ("list", "table", "tree table") and len(children) > 50:
        children = children[:50]
    for child in children:
        yield from walk(child, depth + 1, here)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name:
            return app
    return None


def unnamed_controls(root):
    """The interactive controls below `root` without a name, each as the
    path of roles and names that leads to it."""
    unnamed = []
    for _depth, role, name, _showing, path in walk(root):
        if role in INTERACTIVE_ROLES and not name.strip():
            # Scroll bars name themselves by orientation in some styles only;
            # Qt's have no name and a screen reader reads their value: left out.
            if role == "scroll bar":
                continue
            # An item out of sight (scrolled away, or in a view the dialog
            # does not show) may be one a model is still filling in.
            if role == "list item" and not _showing:
                continue
            unnamed.append(" > ".join(path))
    return unnamed


def dump(root, out):
    for depth, role, name, showing, _path in walk(root):
        mark = "" if showing else "  (hidden)"
        flag = "   <-- NO NAME" if role in INTERACTIVE_ROLES and role != "scroll bar" and not name.strip() else ""
        out.write(f"{'  ' * depth}{role} \"{name}\"{mark}{flag}\n")
