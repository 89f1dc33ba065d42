// Writes the page as the program leaves it at start, before any child acts, by running the
// compiled program itself at build time on a small in-memory document: the markup of the stage
// (the windows and their elements, from the design tables, through the front end's own code) and
// the style rules that place and colour them. The page then paints the start window before the
// program has arrived, and the program takes those elements over (src/web/Dom.cpp).
//   node site/prerender.mjs MODULE.mjs MODULE.wasm OUT.json
// OUT.json: { "markup": "...", "rules": "...", "pictures": { "pictures/x.png": [width, height] } }
import { readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { pathToFileURL } from "node:url";

// The stage has no size at build time. It is given one far larger than any screen, so that a
// window the program centres shows as such; the centring is then written relative to the real
// stage, and checked against what the program computed.
const kBuildStage = 1 << 20;

const kVoidTags = new Set(["img", "input"]);

class Node {
    constructor(tag) {
        this.tagName = tag.toUpperCase();
        this.tag = tag;
        this.attributes = new Map();
        this.styles = new Map();
        this.children = [];
        this.parentNode = null;
        this.listeners = [];
        this.text = "";
        this.hidden = false;
        this.disabled = false;
        this.draggable = true;
        this.value = "";
        this.classes = [];
        this.open = false;
        this.clientWidth = 0;
        this.clientHeight = 0;
        this.offsetWidth = 0;
        const node = this;
        this.style = {
            setProperty(name, value) {
                node.styles.set(name, String(value));
            },
        };
        this.classList = {
            toggle(name, present) {
                const has = node.classes.includes(name);
                const want = present === undefined ? !has : present;
                if (want && !has) {
                    node.classes.push(name);
                } else if (!want && has) {
                    node.classes = node.classes.filter((existing) => existing !== name);
                }
                return want;
            },
            contains(name) {
                return node.classes.includes(name);
            },
        };
        this.dataset = new Proxy(
            {},
            { get: (_, name) => node.attributes.get(`data-${String(name)}`) },
        );
    }
    get nodeType() {
        return 1;
    }
    get firstChild() {
        return this.children[0] ?? null;
    }
    get nextSibling() {
        return nextSiblingOf(this);
    }
    set className(value) {
        this.classes = value.split(/\s+/).filter(Boolean);
    }
    get className() {
        return this.classes.join(" ");
    }
    set textContent(value) {
        this.children = [];
        this.text = String(value);
    }
    get textContent() {
        return this.text + this.children.map((child) => child.textContent).join("");
    }
    setAttribute(name, value) {
        this.attributes.set(name, String(value));
        if (name === "id") {
            this.owner?.ids.set(String(value), this);
        }
    }
    getAttribute(name) {
        return this.attributes.get(name) ?? null;
    }
    append(...items) {
        for (const item of items) {
            // A string appended is a text node, as the page's own append makes it.
            const node = typeof item === "string" ? new TextNode(item) : item;
            node.remove();
            node.parentNode = this;
            this.children.push(node);
        }
    }
    remove() {
        if (this.parentNode) {
            const siblings = this.parentNode.children;
            siblings.splice(siblings.indexOf(this), 1);
            this.parentNode = null;
        }
    }
    contains(other) {
        for (let node = other; node; node = node.parentNode) {
            if (node === this) {
                return true;
            }
        }
        return false;
    }
    addEventListener(type, listener, capture = false) {
        this.listeners.push({ type, listener, capture: Boolean(capture) });
    }
    removeEventListener() {}
    // Nothing listens at build time: the page's loader, which refits on "room", is not there.
    dispatchEvent() {
        return true;
    }
    getBoundingClientRect() {
        return { left: 0, top: 0, width: this.offsetWidth, height: this.clientHeight };
    }
    focus() {
        this.owner.moveFocus(this);
    }
    blur() {}
    select() {}
    setSelectionRange() {}
    setPointerCapture() {}
    showModal() {
        this.open = true;
    }
    close() {
        this.open = false;
    }
    click() {}
}

// Only what the front end uses at start: elements, ids, and the focus with its events, which
// give a window its active look.
class Document extends Node {
    constructor() {
        super("#document");
        this.ids = new Map();
        this.owner = this;
        this.documentElement = this.element("html");
        this.activeElement = null;
        this.visibilityState = "visible";
    }
    element(tag, id) {
        const node = new Node(tag);
        node.owner = this;
        if (id) {
            node.setAttribute("id", id);
        }
        return node;
    }
    createElement(tag) {
        return this.element(tag);
    }
    getElementById(id) {
        return this.ids.get(id) ?? null;
    }
    // Nothing built before the program: it creates every element itself.
    querySelectorAll() {
        return [];
    }
    moveFocus(target) {
        const from = this.activeElement;
        if (from === target) {
            return;
        }
        this.activeElement = target;
        if (from) {
            dispatch(from, "blur", target, false);
            dispatch(from, "focusout", target, true);
        }
        dispatch(target, "focus", from, false);
        dispatch(target, "focusin", from, true);
    }
}

function dispatch(target, type, relatedTarget, bubbles) {
    const event = {
        type,
        target,
        relatedTarget: relatedTarget ?? null,
        preventDefault() {},
        stopPropagation() {},
    };
    const path = [];
    for (let node = target; node; node = node.parentNode) {
        path.push(node);
    }
    for (const node of [...path].reverse()) {
        for (const entry of node.listeners) {
            if (entry.type === type && entry.capture) {
                entry.listener(event);
            }
        }
    }
    for (const node of bubbles ? path : [target]) {
        for (const entry of node.listeners) {
            if (entry.type === type && !entry.capture) {
                entry.listener(event);
            }
        }
    }
}

class TextNode {
    constructor(text) {
        this.nodeType = 3;
        this.textContent = text;
        this.parentNode = null;
        this.children = [];
    }
    get data() {
        return this.textContent;
    }
    set data(text) {
        this.textContent = String(text);
    }
    get nextSibling() {
        return nextSiblingOf(this);
    }
    remove() {
        Node.prototype.remove.call(this);
    }
}

// The front end writes a text again into the text node it already has (src/web/Dom.cpp).
function nextSiblingOf(node) {
    const siblings = node.parentNode?.children ?? [];
    return siblings[siblings.indexOf(node) + 1] ?? null;
}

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

// A window the program centred on the stage stands at the build stage's centre: written as the
// same centring on whatever stage the page has, rounded down to whole pixels as the program does.
function centreOnStage(window) {
    for (const [edge, size] of [
        ["left", "width"],
        ["top", "height"],
    ]) {
        // A window not shown at start is placed by the program once it shows it.
        if (!window.styles.has(edge)) {
            continue;
        }
        const place = Number.parseInt(window.styles.get(edge), 10);
        const extent = Number.parseInt(window.styles.get(size), 10);
        if (place < kBuildStage / 4) {
            continue;
        }
        if (place !== Math.max(0, Math.floor((kBuildStage - extent) / 2))) {
            throw new Error(`${edge} ${place}: neither placed nor centred`);
        }
        window.styles.set(edge, `max(0px, round(down, (100% - ${extent}px) / 2, 1px))`);
    }
}

const [modulePath, wasmPath, outPath] = process.argv.slice(2);
const document = new Document();
const stage = document.element("div", "stage");
stage.clientWidth = kBuildStage;
stage.clientHeight = kBuildStage;
stage.offsetWidth = kBuildStage;
const pageIds = ["ended", "restart", "errorbox", "errorbox-caption", "errorbox-message", "errorbox-ok"];
for (const id of pageIds) {
    document.element(id === "errorbox" ? "dialog" : "div", id);
}
globalThis.document = document;
globalThis.window = { addEventListener() {}, removeEventListener() {} };

const { default: createCalcolo } = await import(pathToFileURL(path.resolve(modulePath)).href);
const wasmBinary = await readFile(wasmPath);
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
// The page written is the start the child meets: no box over it, and the keyboard on the exercise
// window's ESCI (written as the page's autofocus).
if (document.getElementById("errorbox").open) {
    const message = document.getElementById("errorbox-message").textContent;
    throw new Error(`the program started with its error box open: "${message}"`);
}
const kStartFocus = "Formcen-Button1";
const focused = document.activeElement;
if (focused?.getAttribute("id") !== kStartFocus) {
    const where = focused?.getAttribute("id") ?? focused?.getAttribute("data-name") ?? "nothing";
    throw new Error(`the program started with the focus in ${where}, not in ${kStartFocus}`);
}

const rules = [];
for (const window of stage.children) {
    centreOnStage(window);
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
// the backdrop to the screen before the program has arrived, as the program will.
const stageAttributes = [...stage.attributes]
    .filter(([name]) => name.startsWith("data-"))
    .map(([name, value]) => ` ${name}="${escapeAttribute(value)}"`)
    .join("");

const start = { markup: `\n${markup}\n`, stage: stageAttributes, rules: rules.join("\n"), pictures };
await writeFile(outPath, JSON.stringify(start, null, 1));
