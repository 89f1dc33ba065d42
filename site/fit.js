// Fits the stage to the screen and keeps it fitted. The build writes this into the page at the
// start of the stage (site/assemble.py), so that it runs before the first paint: the start window
// is painted at its final scale, with no shift when the program arrives. The windows are not there
// yet, so the size it reads costs a layout of nearly nothing.
(() => {
    const root = document.documentElement;
    const stage = document.getElementById("stage");

    // "?scale=1" (or any other positive number) holds the stage at that scale whatever the
    // screen: pixel for pixel as the desktop draws it at that scale factor.
    const heldScale = Number(new URLSearchParams(location.search).get("scale")) || null;

    // The stage is the screen the windows were drawn for, scaled as a whole, up or down, so
    // that the room the program says its windows need at their design places fills the viewport
    // in one direction: on a board the drill is as large as the screen allows, on a phone it
    // shrinks just enough to show both windows whole. The program then keeps its windows to the
    // new stage.
    // While the drill's keypad shows, the program gives the part of the screen beside it that is
    // the windows' (data-part-*): the stage is fitted into that part alone, in the same way.
    function fitStage() {
        const width = root.clientWidth;
        const height = root.clientHeight;
        const part = stage.dataset.partWidth ? stage.dataset : null;
        const partWidth = part ? Number(part.partWidth) : width;
        const partHeight = part ? Number(part.partHeight) : height;
        const roomWidth = Number(stage.dataset.roomWidth) || partWidth;
        const roomHeight = Number(stage.dataset.roomHeight) || partHeight;
        const fitted = heldScale ?? Math.min(partWidth / roomWidth, partHeight / roomHeight);
        // A page with no size yet (a tab opened in the background) keeps the design's.
        const scale = Number.isFinite(fitted) && fitted > 0 ? fitted : 1;
        root.style.setProperty("--stage-scale", String(scale));
        // In whole pixels of its own, as the program reads its size (clientWidth): a window the
        // page centres on it stands where the program centres it, not a pixel off.
        root.style.setProperty("--stage-width", `${Math.round(partWidth / scale)}px`);
        root.style.setProperty("--stage-height", `${Math.round(partHeight / scale)}px`);
        if (part) {
            root.style.setProperty("--stage-left", `${Number(part.partLeft) || 0}px`);
            root.style.setProperty("--stage-top", `${Number(part.partTop) || 0}px`);
        } else {
            root.style.removeProperty("--stage-left");
            root.style.removeProperty("--stage-top");
        }
        // The screen it was fitted on, which the program places the keypad on.
        stage.dataset.screenWidth = String(width);
        stage.dataset.screenHeight = String(height);
        stage.dispatchEvent(new Event("fitted"));
    }

    // A zoom or a move to a screen of another density changes the resolution, not always the size.
    function refitOnNewResolution() {
        matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener(
            "change",
            () => {
                fitStage();
                refitOnNewResolution();
            },
            { once: true },
        );
    }

    fitStage();
    stage.addEventListener("room", fitStage);
    addEventListener("resize", fitStage);
    addEventListener("orientationchange", fitStage);
    refitOnNewResolution();
})();
