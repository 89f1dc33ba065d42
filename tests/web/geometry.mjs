// Where the page really put things, whatever its texts say: each window on show has a client area
// of some size inside its border, and each element on show (and, while it is open, the box's stop
// icon, message and "OK") has some size and lies within its window's client area. A layout that
// collapses or spills in one engine fails here in that engine, though the texts read the same.
// A label starts within the client area but its text may run on past the right or bottom edge,
// as the design lets it (the answer 2147483647 in the result window): the window then scrolls.

// Run in the page; the problems found, each naming the window and element.
function findLayoutFaults() {
    // Rounding of fractional pixels, no more.
    const slack = 0.5;
    const faults = [];
    const edges = (node) => {
        const box = node.getBoundingClientRect();
        return { left: box.left, top: box.top, right: box.right, bottom: box.bottom };
    };
    const point = (x, y) => `${Math.round(x)},${Math.round(y)}`;
    const shown = (box) => `${point(box.left, box.top)} to ${point(box.right, box.bottom)}`;
    const check = (what, node, container, isText) => {
        const box = edges(node);
        const flat = box.right - box.left <= 0 || box.bottom - box.top <= 0;
        // A label with no text takes no room, as on the desktop.
        if (flat && !(isText && node.textContent === "")) {
            faults.push(`${what} has no size (${shown(box)})`);
            return;
        }
        const outer = edges(container);
        const inside =
            box.left >= outer.left - slack &&
            box.top >= outer.top - slack &&
            (isText ? box.left < outer.right : box.right <= outer.right + slack) &&
            (isText ? box.top < outer.bottom : box.bottom <= outer.bottom + slack);
        if (!inside) {
            faults.push(`${what} at ${shown(box)} lies outside ${shown(outer)}`);
        }
    };
    for (const window of document.querySelectorAll("section.window:not([hidden])")) {
        const name = window.dataset.name;
        const client = window.querySelector(".client");
        check(`${name}'s client area`, client, window, false);
        for (const element of client.querySelectorAll("[data-name]")) {
            if (element.closest("[hidden]") === null) {
                check(`${name}.${element.dataset.name}`, element, client, element.matches(".label"));
            }
        }
    }
    const box = document.getElementById("errorbox");
    if (box.open) {
        const client = box.querySelector(".client");
        check("the box's client area", client, box, false);
        for (const [what, selector] of [
            ["stop icon", ".stop-icon"],
            ["message", "#errorbox-message"],
            ["OK", "#errorbox-ok"],
        ]) {
            check(`the box's ${what}`, box.querySelector(selector), client, false);
        }
    }
    return faults;
}

export function layoutFaults(page) {
    return page.evaluate(findLayoutFaults);
}
