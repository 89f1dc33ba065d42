#!/usr/bin/python3
"""The page as assistive technology sees it, through the accessibility bus.

Usage: page-on-bus.py BROWSER centre NAME [ROLE]
       page-on-bus.py BROWSER reads NAME TEXT

"centre" prints the screen point in the middle of the element named NAME
(of role ROLE: "button", "text", "dialog"), where a test clicks it; "reads"
is true if the entry field named NAME holds TEXT. Only what is showing
counts: a hidden element keeps no place on the screen.
"""

import sys

import pyatspi

APPLICATIONS = {"chromium": ("chromium",), "firefox": ("firefox", "firefox-esr")}
ROLES = {
    "button": pyatspi.ROLE_PUSH_BUTTON,
    "text": pyatspi.ROLE_ENTRY,
    "dialog": pyatspi.ROLE_DIALOG,
}


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(node, name, roles):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None or not showing(child):
            continue
        if child.name == name and (not roles or child.getRole() in roles):
            return child
        found = find(child, name, roles)
        if found is not None:
            return found
    return None


def document(browser):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or (app.name or "").lower() not in APPLICATIONS[browser]:
            continue
        found = pyatspi.findDescendant(
            app, lambda node: node.getRole() == pyatspi.ROLE_DOCUMENT_WEB and showing(node)
        )
        if found is not None:
            return found
    return None


def main():
    browser, what, name = sys.argv[1:4]
    page = document(browser)
    if page is None:
        return 1
    if what == "centre":
        roles = [ROLES[sys.argv[4]]] if len(sys.argv) > 4 else []
        if sys.argv[4:5] == ["text"]:
            roles.append(pyatspi.ROLE_TEXT)
        element = find(page, name, roles)
        if element is None:
            return 1
        box = element.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        # An element of a page still being laid out has no place on the screen yet.
        if box.x < 0 or box.y < 0 or box.width <= 0 or box.height <= 0:
            return 1
        print(box.x + box.width // 2, box.y + box.height // 2)
        return 0
    element = find(page, name, [pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT])
    if element is None:
        return 1
    return 0 if element.queryText().getText(0, -1) == sys.argv[4] else 1


if __name__ == "__main__":
    sys.exit(main())
