// The document the program starts on when the site is built (site/prerender.mjs): as much of a
// page as the browser front end's calls at start reach (src/web/Dom.h, Dom.js, EventListeners.js),
// elements with their attributes, styles, classes and text, ids, and the focus with its events,
// which give a window its active look. Nothing is laid out: the stage's size is given.

export class Node {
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
        // A field's selection, which the front end keeps as the field loses the focus.
        this.selectionStart = 0;
        this.selectionEnd = 0;
        this.selectionDirection = "none";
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
    removeAttribute(name) {
        this.attributes.delete(name);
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
export class Document extends Node {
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

export class TextNode {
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

// The page as it stands before the program starts: the stage of the given size in its own
// pixels, and the page's own elements the program finds by id.
export function pageBeforeProgram(stageSize) {
    const document = new Document();
    const stage = document.element("div", "stage");
    stage.clientWidth = stageSize;
    stage.clientHeight = stageSize;
    stage.offsetWidth = stageSize;
    // The teacher's switches and the keypad's place are there too: at build time the screen has
    // no touch, nothing is stored and the address says nothing, so no keypad shows.
    const pageIds = [
        "ended", "restart", "errorbox", "errorbox-caption", "errorbox-message", "errorbox-ok",
        "switches", "keypad-switch", "voice-switch", "keypad",
    ];
    const tags = { errorbox: "dialog", "keypad-switch": "button", "voice-switch": "button" };
    for (const id of pageIds) {
        document.element(tags[id] ?? "div", id);
    }
    return { document, stage };
}
