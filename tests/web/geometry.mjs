// Where the page really put things, whatever its texts say: each window on show has a client area
// of some size inside its border, and each element on show (and, while it is open, the box's stop
// icon, message and "OK") has some size and lies within its window's client area. A layout that
// collapses or spills in one engine fails here in that engine, though the texts read the same.
// A label starts within the client area but its text may run on past the right or bottom edge,
// as the design lets it (the answer 2147483647 in the result window): the window then scrolls.
// Each element on show also stands where the design puts it, in its window's client area at the
// backdrop's scale: an element moved by a pixel reads the same and lies inside, and only Chromium
// compares pixels.

// The design's places (src/exercise/FormcenDesign.cpp, src/result/FormcanDesign.cpp), copied
// here rather than read from the page: window, element, left, top, and the size where the design
// fixes it. A label sizes itself to its text, so only its corner is placed; an entry field takes
// its width from the design and its height from its font.
const kDesignPlaces = [
    ["Formcen", "Label7", 560, 128],
    ["Formcen", "Label11", 480, 192],
    ["Formcen", "SpeedButton1", 16, 192, 25, 25],
    ["Formcen", "SpeedButton2", 16, 224, 25, 25],
    ["Formcen", "SpeedButton3", 16, 256, 25, 25],
    ["Formcen", "SpeedButton4", 16, 288, 25, 25],
    ["Formcen", "Label1", 48, 200],
    ["Formcen", "Label2", 48, 232],
    ["Formcen", "Label3", 48, 264],
    ["Formcen", "Label4", 48, 296],
    ["Formcen", "Image1", 8, 0, 297, 161],
    ["Formcen", "Labdi", 344, 48],
    ["Formcen", "Label5", 320, 96],
    ["Formcen", "Label6", 312, 144],
    ["Formcen", "Label8", 296, 184],
    ["Formcen", "Label9", 560, 176],
    ["Formcen", "SpeedButton5", 608, 128, 41, 33],
    ["Formcen", "SpeedButton6", 608, 176, 41, 33],
    ["Formcen", "SpeedButton7", 608, 240, 41, 33],
    ["Formcen", "Label10", 312, 248],
    ["Formcen", "Image2", 600, 8, 81, 57],
    ["Formcen", "Edit1", 496, 128, 57],
    ["Formcen", "Edit2", 496, 176, 57],
    ["Formcen", "Edit3", 496, 232, 57],
    ["Formcen", "Button1", 456, 312, 75, 25],
    ["Formcen", "Button2", 368, 312, 75, 25],
    ["Formcan", "Label1", 168, 48],
    ["Formcan", "Label2", 240, 144],
    ["Formcan", "Label3", 88, 240],
    ["Formcan", "Label4", 96, 320],
    ["Formcan", "Image1", 40, 32, 89, 129],
    ["Formcan", "Button1", 432, 312, 75, 25],
];

// Run in the page; the problems found, each naming the window and element.
function findLayoutFaults(designPlaces) {
    // Rounding of fractional pixels, no more.
    const slack = 0.5;
    const faults = [];
    const stage = document.getElementById("stage");
    const scale = stage.getBoundingClientRect().width / stage.offsetWidth;
    const places = new Map(designPlaces.map(([window, name, ...place]) => [`${window}.${name}`, place]));
    // In the design's pixels, as the table has them.
    const design = (value) => String(Math.round(value * 10) / 10);
    const placed = (left, top, width, height) =>
        `${design(left)},${design(top)}` +
        (width === undefined ? "" : ` ${design(width)} x ${height === undefined ? "any" : design(height)}`);
    // Against the design's corner (and size) in the client area, measured on the screen.
    const checkPlace = (what, node, client) => {
        const place = places.get(what);
        if (place === undefined) {
            faults.push(`${what} has no place in the design's table`);
            return;
        }
        const [left, top, width, height] = place;
        const outer = client.getBoundingClientRect();
        const box = node.getBoundingClientRect();
        // The client area's own edge and scrolling move its elements with it.
        const x = (box.left - outer.left) / scale - client.clientLeft + client.scrollLeft;
        const y = (box.top - outer.top) / scale - client.clientTop + client.scrollTop;
        const off = (actual, wanted) => wanted !== undefined && Math.abs(actual - wanted) * scale > slack;
        if (
            off(x, left) ||
            off(y, top) ||
            off(box.width / scale, width) ||
            off(box.height / scale, height)
        ) {
            faults.push(
                `${what} at ${placed(x, y, box.width / scale, box.height / scale)} in its client area, ` +
                    `the design's ${placed(left, top, width, height)} (scale ${scale.toFixed(3)})`,
            );
        }
    };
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
                checkPlace(`${name}.${element.dataset.name}`, element, client);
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
    return page.evaluate(findLayoutFaults, kDesignPlaces);
}
