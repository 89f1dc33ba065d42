// Recorders at the page's speech synthesis, put into every document of a page before its own
// scripts run (puppeteer's evaluateOnNewDocument; in WebKit, the proxy's first script), and what
// they saw. The test machine's headless browsers have no voice to speak with (Chromium lists
// none), so what the page asks to be said is recorded at a stand-in for `speechSynthesis`, with
// the voices a test gives it; a watch, for a page that must not touch speech at all, notes every
// reading of the speech interfaces instead.

// A device with Italian voices, one of them on the device itself, and an English one.
export const kItalianDevice = [
    { name: "Italiano in rete", lang: "it-IT", localService: false },
    { name: "Italiano", lang: "it-IT", localService: true },
    { name: "English", lang: "en-GB", localService: true },
];
export const kEnglishDevice = [{ name: "English", lang: "en-US", localService: true }];

// Runs in the page. `late`: the voices are listed only a moment after the first request, and a
// "voiceschanged" says so (as Chromium and Firefox do); otherwise at once, and never told of
// (as WebKit does). No voices at all: a browser without speech synthesis.
function standIn({ voices, late }) {
    const record = (window.__speech = { calls: [], shown: [] });
    if (voices === null) {
        for (const name of ["speechSynthesis", "SpeechSynthesisUtterance"]) {
            Object.defineProperty(window, name, { configurable: true, value: undefined });
        }
        return;
    }
    const listed = voices.map((voice) => ({ ...voice, voiceURI: voice.name, default: false }));
    const synthesis = new EventTarget();
    let ready = !late;
    let asked = false;
    const now = () => performance.now();
    Object.assign(synthesis, {
        speaking: false,
        pending: false,
        paused: false,
        onvoiceschanged: null,
        getVoices() {
            if (!ready && !asked) {
                asked = true;
                setTimeout(() => {
                    ready = true;
                    synthesis.dispatchEvent(new Event("voiceschanged"));
                }, 30);
            }
            return ready ? [...listed] : [];
        },
        speak(utterance) {
            record.calls.push({
                call: "speak",
                time: now(),
                text: utterance.text,
                lang: utterance.lang,
                voice: utterance.voice?.name ?? null,
            });
        },
        cancel() {
            record.calls.push({ call: "cancel", time: now() });
        },
        pause() {},
        resume() {},
    });
    class Utterance extends EventTarget {
        constructor(text = "") {
            super();
            Object.assign(this, { text, lang: "", voice: null, rate: 1, pitch: 1, volume: 1 });
        }
    }
    Object.defineProperty(window, "speechSynthesis", { configurable: true, get: () => synthesis });
    Object.defineProperty(window, "SpeechSynthesisUtterance", {
        configurable: true,
        writable: true,
        value: Utterance,
    });
    // When each text of the windows changed or was shown or hidden, by the page's own clock: the
    // observer runs as soon as the handler that changed it has returned.
    new MutationObserver((mutations) => {
        const time = now();
        for (const mutation of mutations) {
            const target = mutation.target;
            const element = target.nodeType === Node.TEXT_NODE ? target.parentElement : target;
            if (element?.closest?.("section.window [data-name]")) {
                record.shown.push({ time, text: element.textContent });
            }
        }
    }).observe(document, {
        subtree: true,
        childList: true,
        characterData: true,
        attributes: true,
        attributeFilter: ["hidden"],
    });
}

// Runs in the page: every reading of the speech interfaces from the window, each noted by name.
function watch() {
    const touched = (window.__speechTouched = []);
    for (const name of ["speechSynthesis", "SpeechSynthesisUtterance", "SpeechSynthesisVoice"]) {
        let owner = window;
        while (owner && !Object.getOwnPropertyDescriptor(owner, name)) {
            owner = Object.getPrototypeOf(owner);
        }
        const original = owner ? Object.getOwnPropertyDescriptor(owner, name) : null;
        Object.defineProperty(window, name, {
            configurable: true,
            get() {
                touched.push(name);
                return original?.get ? original.get.call(window) : original?.value;
            },
        });
    }
}

export async function recordSpeech(page, { voices = kItalianDevice, late = true } = {}) {
    await page.evaluateOnNewDocument(standIn, { voices, late });
}

export async function watchSpeech(page) {
    await page.evaluateOnNewDocument(watch);
}

// What the page asked of the stand-in: each "speak" and "cancel", in order, with its time; and
// each change of a window's text, with its time.
export async function speechRecord(page) {
    return page.evaluate(() => window.__speech);
}

export async function speechTouched(page) {
    return page.evaluate(() => window.__speechTouched);
}

// The last words the page asked to be said, as the scenario table checks them.
export async function spoken(page) {
    const { calls } = await speechRecord(page);
    return calls.filter((call) => call.call === "speak").map(({ text, lang }) => ({ text, language: lang }));
}
