// The JavaScript half of EventListeners.cpp: a listener is a small function that hands its event
// and its number to the program's one dispatcher, in one call into the WebAssembly.
mergeInto(LibraryManager.library, {
    jsListen__deps: ["$Emval"],
    jsListen: function (target, type, id, capture) {
        const listener = (event) => Module["_calcoloDispatch"](id, Emval.toHandle(event));
        Emval.toValue(target).addEventListener(UTF8ToString(type), listener, !!capture);
        return Emval.toHandle(listener);
    },
});
