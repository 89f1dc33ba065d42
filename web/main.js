// The page's loader: fits the backdrop to the screen, starts the program and lets the service
// worker keep the site for offline use.
import createCalcolo from "./calcolo.js";

// The exercise window's outer width: on a narrower screen the whole backdrop scales down to show
// it entire, as a child cannot scroll a window into view while working in it.
const kNarrowestUnscaled = 702;

const root = document.documentElement;

function fitBackdrop() {
    const width = root.clientWidth;
    const scale = Math.min(1, width / kNarrowestUnscaled);
    root.style.setProperty("--stage-scale", String(scale));
    root.style.setProperty("--stage-width", `${width / scale}px`);
    root.style.setProperty("--stage-height", `${root.clientHeight / scale}px`);
}

fitBackdrop();
window.addEventListener("resize", fitBackdrop);

// What a window that judges shows once it has judged (the verdict, the answer, the remainder) is
// read out by a screen reader through the live region, once per judgement: the observer runs
// after the handler that set the texts has finished.
const announcer = document.getElementById("announcer");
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
        // Emptied first, so that the same words said again are read again.
        announcer.textContent = "";
        setTimeout(() => {
            announcer.textContent = shown;
        }, 50);
    }
}
new MutationObserver(announceJudgement).observe(document.getElementById("stage"), {
    subtree: true,
    childList: true,
    characterData: true,
    attributes: true,
    attributeFilter: ["hidden"],
});

document.getElementById("restart").addEventListener("click", () => location.reload());

if ("serviceWorker" in navigator) {
    // Without it the drill still works, only not offline: nothing to tell the child.
    navigator.serviceWorker.register("sw.js").catch(() => {});
}

// The program's code, fetched with the very request the page's preload of it makes (index.html):
// same origin, no CORS, credentials included. Only then does WebKit use what it preloaded; the
// request emscripten would make differs from a preload in WebKit's eyes, whatever the preload
// says, and the file came twice.
const kCode = new URL("calcolo.wasm", import.meta.url);

async function compile(imports) {
    const response = await fetch(kCode, { mode: "no-cors", credentials: "include" });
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

try {
    await new Promise((resolve, reject) => {
        const instantiateWasm = (imports, receive) => {
            compile(imports).then(({ instance, module }) => receive(instance, module), reject);
            return {};
        };
        createCalcolo({ instantiateWasm }).then(resolve, reject);
    });
} catch (failure) {
    document.getElementById("failure").hidden = false;
    throw failure;
}
