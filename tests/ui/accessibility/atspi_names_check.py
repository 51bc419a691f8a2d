"""Reads the program's window through AT-SPI, as a screen reader does, and checks that
every field speaks by its caption after Loans > Payment, that the toolbar and its buttons
have human names, that covered placeholders are not showing, that a result reads, and
that the mortgage report reads line by line."""

import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 30.0

PAYMENT_ENTRIES = [
    "Principal (The amount borrowed)",
    "Annual interest rate (in percent)",
    "Term (Total number of payments)",
    "Number of payments per year",
]
PAYMENT_RESULT = "Amount of each payment"
PAYMENT_DESCRIPTION = "Calculate the amount of each payment required to payback a loan"
WELCOME = "Select financial transactions from the Main Menu"
BUTTONS = ["Calculate", "Retry", "Cancel", "Help", "Exit"]
PLACEHOLDERS = {"222", "333", "444", "555"}
MORTGAGE_ENTRIES = [
    "Principal (Amount borrowed)",
    "Annual Interest (in percent)",
    "Term of Loan (in months)",
    "Number of repayment / month",
]
REPORT_TITLE = "MORTGAGE - Analysis of loan repayments"

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def wait_for(probe, what, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        # Events from the program arrive through GLib's main context.
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            found = probe()
        except Exception:  # the tree changes under us while the program works
            found = None
        if found:
            return found
        time.sleep(0.2)
    check(False, "in time: " + what)
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def named(app, name, role=None, must_show=True):
    for node in walk(app):
        if node.name == name and (role is None or node.getRole() == role) \
                and (not must_show or showing(node)):
            return node
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def main():
    pid = int(sys.argv[1])
    app = wait_for(lambda: find_application(pid), "the program appears on the bus")
    if app is None:
        return 1
    window = wait_for(lambda: named(app, "Tarvello", pyatspi.ROLE_FRAME), "the main window")
    if window is None:
        return 1

    # The welcome screen: the status line reads, the placeholders do not.
    check(wait_for(lambda: named(app, WELCOME, pyatspi.ROLE_STATUS_BAR),
                   "the status line reads the welcome text") is not None,
          "status bar named with the status text")
    check(not any(n.name in PLACEHOLDERS and showing(n) for n in walk(app)),
          "placeholder captions are not showing")

    toolbar = named(app, "Commands", pyatspi.ROLE_TOOL_BAR)
    check(toolbar is not None, "toolbar named Commands")
    if toolbar is not None:
        names = [n.name for n in walk(toolbar)
                 if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(n)]
        check(names == BUTTONS, "tool buttons named " + ", ".join(BUTTONS) + f" (got {names})")

    # Loans > Payment, through the menu item's own action.
    loans = named(app, "Loans", pyatspi.ROLE_MENU_ITEM, must_show=False) \
        or named(app, "Loans", pyatspi.ROLE_MENU, must_show=False)
    payment = None
    if loans is not None:
        payment = next((n for n in walk(loans) if n.name == "Payment" and n is not loans),
                       None)
    check(payment is not None, "Loans > Payment in the menu")
    if payment is None:
        return 1
    action = payment.queryAction()
    press = next((i for i in range(action.nActions) if action.getName(i) in ("press", "Press")),
                 0)
    action.doAction(press)

    fields = []
    for caption in PAYMENT_ENTRIES + [PAYMENT_RESULT]:
        field = wait_for(lambda c=caption: named(app, c, pyatspi.ROLE_TEXT)
                         or named(app, c, pyatspi.ROLE_ENTRY),
                         f"a field named '{caption}'")
        check(field is not None, f"field named '{caption}'")
        fields.append(field)
    check(named(app, PAYMENT_DESCRIPTION, pyatspi.ROLE_LABEL) is not None,
          "description line reads")
    check(not any(n.name in PLACEHOLDERS and showing(n) for n in walk(app)),
          "no placeholder left showing")
    if None in fields:
        return 1

    # Entries typed through the accessibility interface, then Calculate: the result
    # field reads the result under its caption.
    for field, value in zip(fields, ["1000", "6", "12", "12"]):
        field.queryEditableText().setTextContents(value)
    calculate = named(app, "Calculate", pyatspi.ROLE_PUSH_BUTTON)
    check(calculate is not None, "Calculate button")
    if calculate is not None:
        # The new result is told to screen readers as an event from the result field.
        told = []

        def listen(event):
            try:
                if event.source is not None and event.source.name == PAYMENT_RESULT:
                    told.append(event.type)
            except Exception:
                pass

        kinds = ["object:property-change:accessible-value", "object:text-changed"]
        pyatspi.Registry.registerEventListener(listen, *kinds)
        calculate.queryAction().doAction(0)
        check(wait_for(lambda: text_of(fields[-1]) == "86.07", "the result 86.07") is not None,
              "result field reads 86.07")
        check(wait_for(lambda: told, "an event from the result field", timeout=10) is not None,
              f"result announced ({sorted(set(str(t) for t in told))})")
        pyatspi.Registry.deregisterEventListener(listen, *kinds)

    check_report_view(app)
    return 1 if failures else 0


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(next((i for i, n in enumerate(names) if n in ("press", "Press")), 0))


def check_report_view(app):
    """Mortgage > Mortgage, four entries, Calculate: the report reads as a list whose
    items are its lines. The list is not walked: it may hold a million lines."""
    mortgage_menu = named(app, "Mortgage", pyatspi.ROLE_MENU, must_show=False) \
        or named(app, "Mortgage", pyatspi.ROLE_MENU_ITEM, must_show=False)
    item = None
    if mortgage_menu is not None:
        item = next((n for n in walk(mortgage_menu)
                     if n.name == "Mortgage" and n is not mortgage_menu), None)
    check(item is not None, "Mortgage > Mortgage in the menu")
    if item is None:
        return
    press(item)
    entries = []
    for caption in MORTGAGE_ENTRIES:
        entry = wait_for(lambda c=caption: named(app, c, pyatspi.ROLE_TEXT)
                         or named(app, c, pyatspi.ROLE_ENTRY), f"a field named '{caption}'")
        check(entry is not None, f"mortgage field named '{caption}'")
        entries.append(entry)
    if None in entries:
        return
    for entry, value in zip(entries, ["1000", "12", "12", "1"]):
        entry.queryEditableText().setTextContents(value)
    press(named(app, "Calculate", pyatspi.ROLE_PUSH_BUTTON))
    report = wait_for(lambda: named(app, REPORT_TITLE, pyatspi.ROLE_LIST), "the report list")
    check(report is not None, "report view reads as a list named by its title")
    if report is None:
        return
    first = None
    for i in range(min(report.childCount, 8)):
        child = report.getChildAtIndex(i)
        if child is not None and child.getRole() == pyatspi.ROLE_LIST_ITEM:
            first = child
            break
    check(first is not None and first.name.strip() == REPORT_TITLE,
          f"the report's first line reads ({first.name if first else None!r})")


if __name__ == "__main__":
    code = main()
    print(f"{'FAILED' if code else 'PASSED'}: {len(failures)} failure(s)")
    sys.exit(code)
