// Writes the page as the program leaves it at start, before any child acts, by running the
// compiled program itself at build time on a small in-memory document (site/build-document.mjs):
// the markup of the stage (the windows and their elements, from the design tables, through the
// front end's own code) and the style rules that place and colour them. The page then paints the
// start window before the program has arrived, and the program takes those elements over
// (src/web/Dom.cpp).
//   node site/prerender.mjs MODULE.mjs MODULE.wasm OUT.json
// OUT.json: { "markup": "...", "rules": "...", "pictures": { "pictures/x.png": [width, height] } }
import { readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { Node, pageBeforeProgram, TextNode } from "./build-document.mjs";

// The stage has no size at build time: the program starts on stages of four sizes, and where it
// puts each window on them is written as the one rule that gives those places on a stage of any
// size: a share of the stage plus a number of pixels, rounded down to whole pixels as the program
// rounds, and never less than where it stands on a stage of no size. Two sizes far apart give the
// share; one of each parity, what is lost in rounding. The markup is the program's on the first,
// far larger than any screen.
const kBuildStages = [1 << 20, (1 << 20) + 1, (1 << 20) + (1 << 10), 0];
const kStartFocus = "Formcen-Button1";

const kVoidTags = new Set(["img", "input"]);

function escapeText(text) {
    return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

function escapeAttribute(text) {
    return escapeText(text).replace(/"/g, "&quot;");
}

// A selector that names the node alone: its id, or its place under the nearest node that has one
// (a window has its design name).
function selectorOf(node) {
    const id = node.attributes.get("id");
    if (id) {
        return `#${id}`;
    }
    const name = node.attributes.get("data-name");
    if (name && node.classes.includes("window")) {
        return `.window[data-name="${name}"]`;
    }
    const elements = node.parentNode.children.filter((child) => child instanceof Node);
    const position = elements.indexOf(node) + 1;
    return `${selectorOf(node.parentNode)} > :nth-child(${position})`;
}

// The page's Content Security Policy allows no style attribute: what the program set on each
// element goes into one style sheet of the page instead.
function serialise(node, rules, activeElement) {
    if (node instanceof TextNode) {
        return escapeText(node.textContent);
    }
    const attributes = [];
    if (node.classes.length > 0) {
        attributes.push(["class", node.className]);
    }
    for (const [name, value] of node.attributes) {
        attributes.push([name, value]);
    }
    if (node.tag === "input") {
        attributes.push(["value", node.value]);
    }
    if (node.tag === "img" && !node.draggable) {
        attributes.push(["draggable", "false"]);
    }
    if (node.hidden) {
        attributes.push(["hidden", ""]);
    }
    if (node.disabled) {
        attributes.push(["disabled", ""]);
    }
    if (node === activeElement) {
        attributes.push(["autofocus", ""]);
    }
    if (node.styles.size > 0) {
        const declarations = [...node.styles].map(([name, value]) => `${name}: ${value};`);
        rules.push(`${selectorOf(node)} { ${declarations.join(" ")} }`);
    }
    const written = attributes.map(([name, value]) =>
        value === "" ? ` ${name}` : ` ${name}="${escapeAttribute(value)}"`,
    );
    const opening = `<${node.tag}${written.join("")}>`;
    if (kVoidTags.has(node.tag)) {
        return opening;
    }
    const inner =
        escapeText(node.text) +
        node.children.map((child) => serialise(child, rules, activeElement)).join("");
    return `${opening}${inner}</${node.tag}>`;
}

// Where the program put a window on each build stage, as the one rule that gives those places on
// a stage of any size; a window not shown at start is placed by the program once it shows it.
function placeOnAnyStage(window, placesOnBuildStages) {
    const [large, , larger, none] = kBuildStages;
    for (const edge of ["left", "top"]) {
        const places = placesOnBuildStages.map((styles) => Number.parseInt(styles.get(edge), 10));
        if (!window.styles.has(edge) || places.some(Number.isNaN)) {
            continue;
        }
        const [atLarge, , atLarger, atNone] = places;
        const share = (atLarger - atLarge) / (larger - large);
        if (share === 0) {
            continue;
        }
        const pixels = Math.max(...kBuildStages.slice(0, 3).map((size, at) => places[at] - share * size));
        const follows = kBuildStages.every(
            (size, at) => places[at] === Math.max(atNone, Math.floor(share * size + pixels)),
        );
        if (!follows) {
            throw new Error(`${edge}: the program's places ${places.join(", ")} follow no one rule`);
        }
        const offset = pixels < 0 ? `- ${-pixels}px` : `+ ${pixels}px`;
        window.styles.set(edge, `max(${atNone}px, round(down, ${share * 100}% ${offset}, 1px))`);
    }
}

const [modulePath, wasmPath, outPath] = process.argv.slice(2);
const { default: createCalcolo } = await import(pathToFileURL(path.resolve(modulePath)).href);
const wasmBinary = await readFile(wasmPath);

// The program started on a stage of that size, checked to stand as a child finds it at start.
async function startOn(stageSize) {
    const { document, stage } = pageBeforeProgram(stageSize);
    globalThis.document = document;
    globalThis.window = { addEventListener() {}, removeEventListener() {} };
    // A failure of the program as it starts reaches only the module's quit: the page must not be
    // written from a program that stopped half way.
    await createCalcolo({
        wasmBinary,
        quit(status, failure) {
            console.error(failure);
            throw failure;
        },
    });
    if (document.documentElement.getAttribute("data-engine") !== "ready") {
        throw new Error("the program did not start");
    }
    // The page written is the start the child meets: no box over it, and the keyboard on the
    // exercise window's ESCI (written as the page's autofocus).
    if (document.getElementById("errorbox").open) {
        const message = document.getElementById("errorbox-message").textContent;
        throw new Error(`the program started with its error box open: "${message}"`);
    }
    const focused = document.activeElement;
    if (focused?.getAttribute("id") !== kStartFocus) {
        const where = focused?.getAttribute("id") ?? focused?.getAttribute("data-name") ?? "nothing";
        throw new Error(`the program started with the focus in ${where}, not in ${kStartFocus}`);
    }
    return { document, stage };
}

const started = [];
for (const size of kBuildStages) {
    started.push(await startOn(size));
}
const [{ document, stage }] = started;

const rules = [];
for (const window of stage.children) {
    const name = window.attributes.get("data-name");
    placeOnAnyStage(
        window,
        started.map((each) =>
            each.stage.children.find((other) => other.attributes.get("data-name") === name).styles,
        ),
    );
}
const markup = stage.children
    .map((child) => serialise(child, rules, document.activeElement))
    .join("\n");

// What each picture must hold: the most any element showing it shows of it, from its top left.
const pictures = {};
const visit = (node) => {
    if (node.tag === "img") {
        const source = node.attributes.get("src");
        const [width, height] = ["width", "height"].map((size) =>
            Number.parseInt(node.styles.get(size), 10),
        );
        const [shownWidth, shownHeight] = pictures[source] ?? [0, 0];
        pictures[source] = [Math.max(shownWidth, width), Math.max(shownHeight, height)];
    }
    node.children.forEach(visit);
};
stage.children.forEach(visit);

// What the program says of the stage itself (the room its windows need), so that the page fits
// the stage to the screen before the program has arrived, as the program will.
const stageAttributes = [...stage.attributes]
    .filter(([name]) => name.startsWith("data-"))
    .map(([name, value]) => ` ${name}="${escapeAttribute(value)}"`)
    .join("");

const start = { markup: `\n${markup}\n`, stage: stageAttributes, rules: rules.join("\n"), pictures };
await writeFile(outPath, JSON.stringify(start, null, 1));
