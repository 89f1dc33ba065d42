// Writes the page as the program leaves it at start, before any child acts, by running the
// compiled program itself at build time on a small in-memory document: the markup of the stage
// (the windows and their elements, from the design tables, through the front end's own code) and
// the style rules that place and colour them. The page then paints the start window before the
// program has arrived, and the program takes those elements over (src/web/Dom.cpp).
//   node web/prerender.mjs MODULE.mjs MODULE.wasm OUT.json
// OUT.json: { "markup": "...", "rules": "...", "stage": " data-room-width=\"...\" ...",
//             "pictures": { "pictures/x.png": [width, height] } }
// "stage": the attributes the program gives the stage itself, written as they stand in its tag:
// the room its windows need, so that the loader fits the backdrop to it before the program
// arrives, as it does after.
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
    static textNode(text) {
        const node = new Node("#text");
        node.text = text;
        return node;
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
    // A string goes in as a text node of its own, as the page's append takes it.
    append(...items) {
        for (const item of items) {
            const node = typeof item === "string" ? Node.textNode(item) : item;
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
    // The page's loader answers "room" by fitting the backdrop; here the backdrop is fixed.
    dispatchEvent(event) {
        dispatch(this, event.type, null, false);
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
    const position = node.parentNode.children.indexOf(node) + 1;
    return `${selectorOf(node.parentNode)} > :nth-child(${position})`;
}

// The page's Content Security Policy allows no style attribute: what the program set on each
// element goes into one style sheet of the page instead.
function serialise(node, rules, activeElement) {
    if (node.tag === "#text") {
        return escapeText(node.text);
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

const stageData = [...stage.attributes]
    .filter(([name]) => name.startsWith("data-"))
    .map(([name, value]) => ` ${name}="${escapeAttribute(value)}"`)
    .join("");
const start = { markup: `\n${markup}\n`, rules: rules.join("\n"), stage: stageData, pictures };
await writeFile(outPath, JSON.stringify(start, null, 1));
