// The page's loader: starts the program, reads out its judgements and its box, and lets the
// service worker keep the site for offline use. The stage is fitted by the page itself before
// its first paint (site/fit.js).

// What a window that judges shows once it has judged (the verdict, the answer, the remainder) is
// read out by a screen reader through the live region, once per judgement: the observer runs
// after the handler that set the texts has finished.
const announcer = document.getElementById("announcer");
const box = document.getElementById("errorbox");
const boxMessage = document.getElementById("errorbox-message");
const boxSpoken = document.getElementById("errorbox-spoken");
function announce(text) {
    // Emptied first, so that the same words said again are read again.
    announcer.textContent = "";
    setTimeout(() => {
        // Behind an open box the page is inert, its live region too: said once the box closes.
        if (box.open) {
            box.addEventListener("close", () => announce(text), { once: true });
        } else {
            announcer.textContent = text;
        }
    }, 50);
}
function announceJudgement(mutations) {
    const windows = new Set(
        mutations.map((mutation) => mutation.target.closest?.("section[data-announce]") ??
            mutation.target.parentElement?.closest("section[data-announce]")),
    );
    for (const window of windows) {
        if (!window || window.hidden) {
            continue;
        }
        const shown = [...window.querySelectorAll(".label:not([hidden])")]
            .map((label) => label.textContent)
            .join(". ");
        announce(shown);
    }
}
new MutationObserver(announceJudgement).observe(document.getElementById("stage"), {
    subtree: true,
    childList: true,
    characterData: true,
    attributes: true,
    attributeFilter: ["hidden"],
});

// The error box's message is read out once the box is open: a live region inside the box (all
// else is inert then), written just after the box appears so that both browsers announce it as
// news rather than as part of a dialog they may or may not read out on appearing.
function speakBox() {
    boxSpoken.textContent = "";
    if (box.open) {
        setTimeout(() => {
            boxSpoken.textContent = boxMessage.textContent;
        }, 50);
    }
}
new MutationObserver(speakBox).observe(box, { attributes: true, attributeFilter: ["open"] });
new MutationObserver(speakBox).observe(boxMessage, {
    subtree: true,
    childList: true,
    characterData: true,
});

document.getElementById("restart").addEventListener("click", () => location.reload());

// The worker is registered once the page's own files have come (the load event): it then copies
// them for offline use from the HTTP cache rather than fetching them a second time, and takes no
// bandwidth from the first paint.
function keepForOffline() {
    // Without it the drill still works, only not offline: nothing to tell the child.
    navigator.serviceWorker.register("sw.js").catch(() => {});
}
if ("serviceWorker" in navigator) {
    if (document.readyState === "complete") {
        keepForOffline();
    } else {
        window.addEventListener("load", keepForOffline, { once: true });
    }
}

// The program arrives once the start window, which the page shows by itself, has been painted:
// fetching and compiling it takes the processor, and on a machine of two cores that held the first
// paint back (bench/README.md). Its code and its module are then fetched side by side.
const kCode = new URL("calcolo.wasm", import.meta.url);

async function startWindowPainted() {
    // The load event: the page's own files, the start window's fonts and pictures, have come.
    if (document.readyState !== "complete") {
        await new Promise((resolve) => window.addEventListener("load", resolve, { once: true }));
    }
    // A picture that has come is decoded, and painted, a frame or two later.
    await Promise.all(
        [...document.querySelectorAll("#stage img")].map((picture) => picture.decode().catch(() => {})),
    );
    // A page in a tab the teacher has not looked at yet is painted only when it is shown: nothing
    // to wait for.
    if (!document.hidden) {
        // Called before the frame is drawn; the task after it comes once it is.
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    }
}

async function compile(code, imports) {
    const response = await code;
    if (!response.ok) {
        throw new Error(`${kCode}: ${response.status}`);
    }
    try {
        return await WebAssembly.instantiateStreaming(response.clone(), imports);
    } catch {
        // A host that sends it as some other type: compiled from its bytes instead.
        return WebAssembly.instantiate(await response.arrayBuffer(), imports);
    }
}

// Started only now, once the page's listeners are in place.
try {
    await startWindowPainted();
    const code = fetch(kCode);
    // Its failure is the program's, met where its code is awaited.
    code.catch(() => {});
    const { default: createCalcolo } = await import("./calcolo.js");
    await new Promise((resolve, reject) => {
        const instantiateWasm = (imports, receive) => {
            compile(code, imports).then(({ instance, module }) => receive(instance, module), reject);
            return {};
        };
        createCalcolo({ instantiateWasm }).then(resolve, reject);
    });
} catch (failure) {
    document.getElementById("failure").hidden = false;
    throw failure;
}
