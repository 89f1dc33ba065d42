// The voice of the page: what it asks the browser to say along two whole exercises, when and in
// which language; that with the voice off the page never touches the speech interfaces; the
// teacher's switch; a device with no Italian voice; and, where the engine has an Italian voice on
// this machine, one utterance really spoken to its end. What is said is recorded at a stand-in for
// speechSynthesis (tests/web/speech.mjs): the headless browsers here have no voice to hear.
import fs from "node:fs";
import { assert, assertEqual, loadSite, openPage, Skipped, startServer } from "./harness.mjs";
import { Drill } from "./drill.mjs";
import {
    kEnglishDevice,
    recordSpeech,
    speechRecord,
    speechTouched,
    watchSpeech,
} from "./speech.mjs";

// Each exercise as the child does it, and what is to be said at each of its steps, in order,
// written out from what the windows show then: with the text on the page that it follows.
const kRoads = [
    {
        name: "7 − 9 = −2",
        operation: "SpeedButton2",
        typed: ["7", "9", "-2"],
        said: [
            {
                text: "sai dirmi il risultato della seguente sottrazione? inserire il minuendo:",
                follows: "inserire il minuendo:",
            },
            { text: "meno. inserire il sottraendo", follows: "inserire il sottraendo" },
            { text: "uguale. qual è il risultato?", follows: "qual è il risultato?" },
            { text: "BRAVISSIMO. meno 2. è il risultato giusto !", follows: "è il risultato giusto !" },
        ],
    },
    {
        name: "7 : 2 = 3",
        operation: "SpeedButton4",
        typed: ["7", "2", "3"],
        said: [
            {
                text: "sai dirmi il risultato della seguente divisione? inserire il dividendo:",
                follows: "inserire il dividendo:",
            },
            { text: "diviso. inserire il divisore", follows: "inserire il divisore" },
            { text: "uguale. qual è il risultato?", follows: "qual è il risultato?" },
            {
                text: "BRAVISSIMO. 3. è il risultato giusto ! ed il resto è: 1",
                follows: "ed il resto è: 1",
            },
        ],
    },
];

// How long after its text has appeared a child may wait for the words, at most.
const kWithinMs = 100;
// The Italian voice of the device's own among those the stand-in lists (speech.mjs).
const kLocalItalian = "Italiano";
const kNoItalianVoice = "nessuna voce italiana";
// How long the page is given to do what is waited for.
const kWaitMs = 5000;
// A prompt of a few seconds, spoken on a loaded machine.
const kHeardWithinMs = 20000;

async function withPage(browser, site, body) {
    const server = await startServer(site);
    const { page, faults } = await openPage(browser, server.origin);
    try {
        await body(page, server.origin);
        assertEqual(faults, [], "faults");
    } finally {
        await page.close();
        await server.stop();
    }
}

async function switchState(page) {
    return page.$eval("#voice-switch", (button) => ({
        shown: !button.closest("[hidden]"),
        pressed: button.getAttribute("aria-pressed"),
        unavailable: button.getAttribute("aria-disabled") === "true",
        description: button.title,
    }));
}

function findNode(node, wanted) {
    if (!node || wanted(node)) {
        return node ?? null;
    }
    for (const child of node.children ?? []) {
        const found = findNode(child, wanted);
        if (found) {
            return found;
        }
    }
    return null;
}

async function speeches(page) {
    return (await speechRecord(page)).calls.filter((call) => call.call === "speak");
}

// Every step of the road at once: the speech, its order, its language and voice, the cancel
// before it, and how soon after its text appeared.
function checkRoad(road, record) {
    const { calls, shown } = record;
    const speaks = calls.filter((call) => call.call === "speak");
    assertEqual(
        speaks.map((call) => call.text),
        road.said.map((step) => step.text),
        `${road.name}: what was said, in order`,
    );
    assertEqual(
        speaks.map((call) => [call.lang, call.voice]),
        speaks.map(() => ["it", kLocalItalian]),
        `${road.name}: the language and voice of each`,
    );
    calls.forEach((call, index) => {
        if (call.call === "speak") {
            const before = calls[index - 1]?.call;
            assertEqual(before, "cancel", `${road.name}: what came before "${call.text}"`);
        }
    });
    road.said.forEach((step, index) => {
        const speak = speaks[index];
        const appeared = shown.filter(
            (change) => change.text === step.follows && change.time <= speak.time + kWithinMs,
        );
        assert(
            appeared.length > 0,
            `${road.name}: "${step.follows}" never appeared before "${step.text}" was said`,
        );
        const late = speak.time - appeared.at(-1).time;
        assert(
            Math.abs(late) <= kWithinMs,
            `${road.name}: "${step.text}" said ${late.toFixed(1)} ms after "${step.follows}" appeared`,
        );
    });
}

export default [
    {
        name:
            "the voice says each prompt, the operation and the verdict as they appear, in Italian, " +
            "each in place of the last",
        async run({ browser, site }) {
            for (const road of kRoads) {
                await withPage(browser, site, async (page, origin) => {
                    await recordSpeech(page);
                    await loadSite(page, origin, { voice: true });
                    await new Drill(page).exercise(road.operation, ...road.typed);
                    // Said late, the words would still be waited for, and be found late.
                    const allSaid = (count) =>
                        window.__speech.calls.filter((call) => call.call === "speak").length >= count;
                    await page
                        .waitForFunction(allSaid, { timeout: kWaitMs }, road.said.length)
                        .catch(() => {});
                    checkRoad(road, await speechRecord(page));
                });
            }
        },
    },
    {
        name: "with the voice off the page never touches speech: by default, and with ?voce=0",
        async run({ browser, site }) {
            for (const voice of [undefined, false]) {
                await withPage(browser, site, async (page, origin) => {
                    await watchSpeech(page);
                    await loadSite(page, origin, { voice });
                    const road = kRoads[0];
                    await new Drill(page).exercise(road.operation, ...road.typed);
                    const what = voice === undefined ? "by default" : "?voce=0";
                    assertEqual((await switchState(page)).pressed, "false", `the switch ${what}`);
                    assertEqual(await speechTouched(page), [], `speech touched ${what}`);
                });
            }
        },
    },
    {
        name: "the voice switch turns the voice on, is remembered on the device, and ?voce=0 beats it",
        async run({ browser, site }) {
            const server = await startServer(site);
            const { page, faults } = await openPage(browser, server.origin);
            let forced = null;
            try {
                await recordSpeech(page);
                await loadSite(page, server.origin);
                const drill = new Drill(page);
                assertEqual(
                    await switchState(page),
                    { shown: true, pressed: "false", unavailable: false, description: "" },
                    "at first",
                );
                await drill.click("Formcen", "SpeedButton1");
                assertEqual((await speechRecord(page)).calls, [], "what the page asked of speech while off");

                await page.click("#voice-switch");
                assertEqual((await switchState(page)).pressed, "true", "turned on");
                await drill.click("Formcen", "SpeedButton2");
                assertEqual(
                    (await speeches(page)).map((call) => call.text),
                    ["sai dirmi il risultato della seguente sottrazione? inserire il minuendo:"],
                    "said once turned on",
                );

                await page.reload({ waitUntil: "load" });
                await page.waitForSelector("html[data-engine=ready]", { timeout: 20000 });
                assertEqual((await switchState(page)).pressed, "true", "after a reload");
                await drill.click("Formcen", "SpeedButton4");
                assertEqual(
                    (await speeches(page)).map((call) => call.text),
                    ["sai dirmi il risultato della seguente divisione? inserire il dividendo:"],
                    "said after a reload",
                );

                assertEqual(faults, [], "faults");
                // The next page from the server, not from the service worker's copy: in WebKit
                // the proxy puts a page's recorders in as it passes the page on.
                await page.evaluate(async () => {
                    const workers = await navigator.serviceWorker.getRegistrations();
                    await Promise.all(workers.map((worker) => worker.unregister()));
                    await Promise.all((await caches.keys()).map((name) => caches.delete(name)));
                });
                await page.close();

                // Another page of the same site on the same device.
                let forcedFaults;
                ({ page: forced, faults: forcedFaults } = await openPage(browser, server.origin));
                await watchSpeech(forced);
                await loadSite(forced, server.origin, { voice: false });
                const forcedOff = (await switchState(forced)).pressed;
                assertEqual(forcedOff, "false", "?voce=0 on a device that has it on");
                await new Drill(forced).click("Formcen", "SpeedButton1");
                assertEqual(await speechTouched(forced), [], "speech touched with ?voce=0");
                assertEqual(forcedFaults, [], "faults with ?voce=0");
            } finally {
                await (forced ?? page).close();
                await server.stop();
            }
        },
    },
    {
        name: "on a device with no Italian voice the switch says so and stays off",
        async run({ browser, browserName, site }) {
            const rows = [
                // As Chromium and Firefox list their voices: late, and say so.
                { name: "voices listed late, turned on by the address", late: true, address: true },
                // As WebKit does: at once, and never a word of it.
                { name: "voices listed at once, turned on by the switch", late: false, address: false },
                // A web view without speech synthesis.
                { name: "no speech in the browser, turned on by the switch", voices: null, address: false },
            ];
            for (const row of rows) {
                await withPage(browser, site, async (page, origin) => {
                    const voices = row.voices === undefined ? kEnglishDevice : row.voices;
                    await recordSpeech(page, { voices, late: row.late });
                    await loadSite(page, origin, row.address ? { voice: true } : {});
                    if (!row.address) {
                        await page.click("#voice-switch");
                    }
                    const off = () =>
                        document.getElementById("voice-switch").getAttribute("aria-pressed") === "false";
                    await page.waitForFunction(off, { timeout: kWaitMs }).catch(() => {});
                    const state = await switchState(page);
                    const shows = [state.pressed, state.unavailable];
                    assertEqual(shows, ["false", true], `${row.name}: the switch`);
                    assert(
                        state.description.includes(kNoItalianVoice),
                        `${row.name}: the switch's description is "${state.description}"`,
                    );
                    // What a screen reader is given (only Chromium's tree can be read here).
                    if (browserName === "chromium") {
                        const tree = await page.accessibility.snapshot({ interestingOnly: false });
                        const heard = findNode(tree, (node) => node.name === "Voce");
                        assert(
                            heard?.description?.includes(kNoItalianVoice),
                            `${row.name}: the switch is heard as ${JSON.stringify(heard)}`,
                        );
                    }

                    await page.click("#voice-switch");
                    assertEqual((await switchState(page)).pressed, "false", `${row.name}: pressed again`);
                    await new Drill(page).click("Formcen", "SpeedButton1");
                    assertEqual(await speeches(page), [], `${row.name}: what was said`);
                });
            }
        },
    },
    {
        name: "where the engine has an Italian voice, a prompt is really spoken to its end",
        async run({ browser, browserName, site }) {
            await withPage(browser, site, async (page, origin) => {
                // Each utterance the page speaks, and what came of it.
                await page.evaluateOnNewDocument(() => {
                    const heard = (window.__heard = []);
                    if (!window.SpeechSynthesis) {
                        return;
                    }
                    const speak = SpeechSynthesis.prototype.speak;
                    SpeechSynthesis.prototype.speak = function (utterance) {
                        const entry = {
                            text: utterance.text,
                            lang: utterance.lang,
                            voice: utterance.voice?.lang ?? null,
                            events: [],
                        };
                        heard.push(entry);
                        for (const type of ["start", "end", "error"]) {
                            const note = (event) => entry.events.push(event.error ?? type);
                            utterance.addEventListener(type, note);
                        }
                        return speak.call(this, utterance);
                    };
                });
                await loadSite(page, origin, { voice: true });
                const italian = await page.evaluate(
                    () =>
                        new Promise((resolve) => {
                            if (!window.speechSynthesis) {
                                resolve(false);
                                return;
                            }
                            const has = () =>
                                speechSynthesis.getVoices().some((voice) => /^it\b/i.test(voice.lang));
                            speechSynthesis.addEventListener("voiceschanged", () => has() && resolve(true));
                            setTimeout(() => resolve(has()), 3000);
                        }),
                );
                if (!italian) {
                    throw new Skipped(`${browserName} lists no Italian voice on this machine`);
                }
                await new Drill(page).click("Formcen", "SpeedButton1");
                await page
                    .waitForFunction(() => window.__heard[0]?.events.some((event) => event !== "start"), {
                        timeout: kHeardWithinMs,
                    })
                    .catch(() => {});
                const [first] = await page.evaluate(() => window.__heard);
                // The voice module of speech-dispatcher (Firefox's voices) waits for a sound device
                // that a machine without one never gives it.
                if (first?.events.join() === "start" && !fs.existsSync("/dev/snd")) {
                    throw new Skipped(
                        `${browserName} began to speak, but with no sound device here it never ends`,
                    );
                }
                assertEqual(
                    [first?.text, first?.lang, first?.voice?.slice(0, 2), first?.events],
                    [
                        "sai dirmi il risultato della seguente addizione? inserire il primo addendo:",
                        "it",
                        "it",
                        ["start", "end"],
                    ],
                    "the utterance and what came of it",
                );
            });
        },
    },
];
