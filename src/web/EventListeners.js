// The JavaScript half of EventListeners.cpp: a listener is a small function that hands its event
// and its number to the program's one dispatcher, in one call into the WebAssembly.
mergeInto(LibraryManager.library, {
    jsListen__deps: ["$Emval"],
    // Hands back what removes the listener again: the program keeps no handle of the target,
    // each of which would cost a call to take and another to release.
    jsListen: function (target, type, id, capture) {
        const node = Emval.toValue(target);
        const name = UTF8ToString(type);
        const listener = (event) => Module["_calcoloDispatch"](id, Emval.toHandle(event));
        node.addEventListener(name, listener, !!capture);
        return Emval.toHandle(() => node.removeEventListener(name, listener, !!capture));
    },
});
