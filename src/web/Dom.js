// The JavaScript half of Dom.cpp: each DOM operation here is one call from the WebAssembly, with
// texts as UTF-8 in its memory and nodes (and events) as embind's handles.
mergeInto(LibraryManager.library, {
    // A new element, or the next of the page's own elements of that kind, as the page was built
    // (site/prerender.mjs writes the start window into the page from the same code), taken over
    // in the order the program creates them. An element of no class (a label's underlined
    // character) is named by its tag alone.
    jsCreate__deps: ["$Emval"],
    jsCreate: function (tagName, className) {
        const tag = UTF8ToString(tagName);
        const kind = UTF8ToString(className);
        if (!Module.prerendered) {
            Module.prerendered = new Map();
            // The page's start focus is the program's to give, as it starts: given again, it
            // tells the window it is active.
            const active = document.activeElement;
            if (active && document.getElementById("stage").contains(active)) {
                active.blur();
            }
        }
        const selector = "#stage " + tag + (kind ? "." + kind : "");
        let prerendered = Module.prerendered.get(selector);
        if (!prerendered) {
            prerendered = { nodes: document.querySelectorAll(selector), taken: 0 };
            Module.prerendered.set(selector, prerendered);
        }
        const node =
            prerendered.taken < prerendered.nodes.length
                ? prerendered.nodes[prerendered.taken++]
                : document.createElement(tag);
        node.className = kind;
        return Emval.toHandle(node);
    },

    // An element taken over stays where it is.
    jsAppend__deps: ["$Emval"],
    jsAppend: function (parent, child) {
        const into = Emval.toValue(parent);
        const node = Emval.toValue(child);
        if (node.parentNode !== into) {
            into.append(node);
        }
    },

    // The text node a node already has keeps it: WebKit drops a click whose press landed on a
    // text node replaced before the release (a button whose caption a verdict changes as it is
    // pressed).
    // Never a null other: what a focus event names as where the focus comes from may be none.
    jsContains__deps: ["$Emval"],
    jsContains: function (node, other) {
        const inside = Emval.toValue(other);
        return inside !== null && inside !== undefined && Emval.toValue(node).contains(inside);
    },

    jsSetText__deps: ["$Emval"],
    jsSetText: function (target, utf8, length) {
        const textNode = 3;
        const node = Emval.toValue(target);
        const text = UTF8ToString(utf8, length);
        const first = node.firstChild;
        if (first && first.nodeType === textNode && !first.nextSibling) {
            first.data = text;
        } else {
            node.textContent = text;
        }
    },

    // The page's address, its storage and its screen, read through the browser's window: the
    // document the program starts on at build time (site/build-document.mjs) has none of them,
    // and is a mouse-only screen with nothing stored and nothing in its address. Storage may
    // throw (turned off, a private window, full): then nothing is kept.
    // "1" on, "0" off: 1 and 0; anything else (nothing there) -1.
    jsAddressOnOff: function (name) {
        const search = window.location ? window.location.search : "";
        return ["0", "1"].indexOf(new URLSearchParams(search).get(UTF8ToString(name)));
    },

    jsStoredOnOff: function (key) {
        try {
            const stored = window.localStorage ? window.localStorage.getItem(UTF8ToString(key)) : null;
            return ["0", "1"].indexOf(stored);
        } catch (refused) {
            return -1;
        }
    },

    jsStoreOnOff: function (key, on) {
        try {
            if (window.localStorage) {
                window.localStorage.setItem(UTF8ToString(key), on ? "1" : "0");
            }
        } catch (refused) {
            // Not kept: the choice lasts as long as the page.
        }
    },

    jsMediaMatches: function (query) {
        return window.matchMedia ? window.matchMedia(UTF8ToString(query)).matches : false;
    },

    jsSetNumberAttribute__deps: ["$Emval"],
    jsSetNumberAttribute: function (node, name, value) {
        Emval.toValue(node).setAttribute(UTF8ToString(name), String(value));
    },

    jsRemoveAttribute__deps: ["$Emval"],
    jsRemoveAttribute: function (node, name) {
        Emval.toValue(node).removeAttribute(UTF8ToString(name));
    },

    jsByFingerOrPen__deps: ["$Emval"],
    jsByFingerOrPen: function (event) {
        const type = Emval.toValue(event).pointerType;
        return type === "touch" || type === "pen";
    },

    jsSetAttribute__deps: ["$Emval"],
    jsSetAttribute: function (node, name, utf8, length) {
        Emval.toValue(node).setAttribute(UTF8ToString(name), UTF8ToString(utf8, length));
    },

    // 0 where the node has no such attribute.
    jsNumberAttribute__deps: ["$Emval"],
    jsNumberAttribute: function (node, name) {
        return Number(Emval.toValue(node).getAttribute(UTF8ToString(name)));
    },

    // Through the style object, which the page's Content Security Policy allows, unlike a style
    // attribute written as text.
    jsSetStyle__deps: ["$Emval"],
    jsSetStyle: function (node, property, utf8, length) {
        Emval.toValue(node).style.setProperty(UTF8ToString(property), UTF8ToString(utf8, length));
    },

    jsSetPixels__deps: ["$Emval"],
    jsSetPixels: function (node, property, pixels) {
        Emval.toValue(node).style.setProperty(UTF8ToString(property), pixels + "px");
    },

    jsSetNumberStyle__deps: ["$Emval"],
    jsSetNumberStyle: function (node, property, value) {
        Emval.toValue(node).style.setProperty(UTF8ToString(property), String(value));
    },

    jsPlace__deps: ["$Emval"],
    jsPlace: function (node, left, top, width, height) {
        const style = Emval.toValue(node).style;
        style.setProperty("left", left + "px");
        style.setProperty("top", top + "px");
        style.setProperty("width", width + "px");
        style.setProperty("height", height + "px");
    },

    // Size, weight, slant and colour in one call: every element with a font of its own sets all four.
    jsSetFont__deps: ["$Emval"],
    jsSetFont: function (node, pixels, bold, italic, colour, length) {
        const style = Emval.toValue(node).style;
        style.setProperty("font-size", pixels + "px");
        style.setProperty("font-weight", bold ? "bold" : "normal");
        style.setProperty("font-style", italic ? "italic" : "normal");
        style.setProperty("color", UTF8ToString(colour, length));
    },

    jsSetClass__deps: ["$Emval"],
    jsSetClass: function (node, className, present) {
        Emval.toValue(node).classList.toggle(UTF8ToString(className), !!present);
    },

    jsHasClass__deps: ["$Emval"],
    jsHasClass: function (node, className) {
        return Emval.toValue(node).classList.contains(UTF8ToString(className));
    },

    jsSetHidden__deps: ["$Emval"],
    jsSetHidden: function (node, hidden) {
        Emval.toValue(node).hidden = !!hidden;
    },

    jsSetDraggable__deps: ["$Emval"],
    jsSetDraggable: function (node, draggable) {
        Emval.toValue(node).draggable = !!draggable;
    },

    // Its drawn width over its own: a transform scales what is drawn, not the node's own pixels.
    jsScaleOnScreen__deps: ["$Emval"],
    jsScaleOnScreen: function (target) {
        const node = Emval.toValue(target);
        const onScreen = node.getBoundingClientRect().width;
        const own = node.offsetWidth;
        return own > 0 && onScreen > 0 ? onScreen / own : 1;
    },

    jsDispatch__deps: ["$Emval"],
    jsDispatch: function (node, type) {
        Emval.toValue(node).dispatchEvent(new Event(UTF8ToString(type)));
    },

    jsDispatchLater__deps: ["$Emval"],
    jsDispatchLater: function (target, type, milliseconds) {
        const node = Emval.toValue(target);
        const name = UTF8ToString(type);
        setTimeout(() => node.dispatchEvent(new Event(name)), milliseconds);
    },

    // The browser's own editing commands are the keyboard's typing, with the field's rules, its
    // input events and its undo: Chromium, Firefox and WebKit all carry them out in a text field.
    jsTypeInFocusedField__deps: ["$Emval"],
    jsTypeInFocusedField: function (target, utf8, length) {
        if (document.activeElement !== Emval.toValue(target)) {
            return;
        }
        const text = UTF8ToString(utf8, length);
        if (text) {
            document.execCommand("insertText", false, text);
        } else {
            document.execCommand("delete");
        }
    },

    jsHasFocus__deps: ["$Emval"],
    jsHasFocus: function (node) {
        return document.activeElement === Emval.toValue(node);
    },

    // No element has the focus while the page starts, or while the body has it in some browsers.
    jsContainsFocus__deps: ["$Emval"],
    jsContainsFocus: function (node) {
        const active = document.activeElement;
        return active !== null && Emval.toValue(node).contains(active);
    },

    jsSetValue__deps: ["$Emval"],
    jsSetValue: function (field, utf8, length) {
        Emval.toValue(field).value = UTF8ToString(utf8, length);
    },

    // The direction as Dom.h numbers it: none, forward, backward.
    jsSelection__deps: ["$Emval"],
    jsSelection: function (target, start, end) {
        const field = Emval.toValue(target);
        {{{ makeSetValue("start", 0, "field.selectionStart || 0", "i32") }}};
        {{{ makeSetValue("end", 0, "field.selectionEnd || 0", "i32") }}};
        return Math.max(0, ["none", "forward", "backward"].indexOf(field.selectionDirection));
    },

    jsSetSelection__deps: ["$Emval"],
    jsSetSelection: function (field, start, end, direction) {
        Emval.toValue(field).setSelectionRange(start, end, ["none", "forward", "backward"][direction]);
    },

    // The bits Dom.cpp reads: Shift 1, Ctrl 2, Alt 4, Meta 8.
    jsModifiers__deps: ["$Emval"],
    jsModifiers: function (target) {
        const event = Emval.toValue(target);
        return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0);
    },

    jsCapturePointer__deps: ["$Emval"],
    jsCapturePointer: function (node, event) {
        Emval.toValue(node).setPointerCapture(Emval.toValue(event).pointerId);
    },
});
