// The JavaScript half of Dom.cpp: each DOM operation the front end makes is one call from the
// WebAssembly, with texts as UTF-8 in its memory and nodes as embind's handles.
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

    jsSetAttribute__deps: ["$Emval"],
    jsSetAttribute: function (node, name, utf8, length) {
        Emval.toValue(node).setAttribute(UTF8ToString(name), UTF8ToString(utf8, length));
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

    jsSetHidden__deps: ["$Emval"],
    jsSetHidden: function (node, hidden) {
        Emval.toValue(node).hidden = !!hidden;
    },
});
