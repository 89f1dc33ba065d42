// The drill's own keypad: the whole drill with taps alone on six touch screens, from a phone to a
// 4K board (Chromium with touch input, no key event at all), with clicks in Firefox and WebKit;
// on each screen every key at least the smallest a finger hits surely there, windows and keypad
// whole on the screen and apart, after the verdict, a rotation and a resize; the field keeping
// the focus through every key. No keypad on a screen with a mouse alone until its first touch.
// The teacher's switch hides and shows it, remembered on the device, and the address forces it.
import { assert, assertEqual, loadSite, openPage, withServer } from "./harness.mjs";
import { settled } from "./fit.mjs";

// Each screen with the smallest key a finger hits surely on it (44 on a phone held upright, 40
// sideways, 48 on a tablet, 64 from 1280 wide), turned a quarter, and shrunk to 0.8 of itself
// (a window made smaller on a board). Shrunk, a phone held upright is 288 wide: on a screen held
// upright narrower than 360 (the smallest phones, 320) the windows above the keypad come up so near
// the top that the teacher's switches in the corner reach the exercise window's title bar; the
// keypad and the windows still stand whole and apart.
const kScreens = [
    { width: 360, height: 640, mobile: true, key: 44, turnedKey: 40, shrunkKey: 44 },
    { width: 640, height: 360, mobile: true, key: 40, turnedKey: 44, shrunkKey: 40 },
    { width: 768, height: 1024, mobile: true, key: 48, turnedKey: 48, shrunkKey: 48 },
    { width: 1024, height: 768, mobile: true, key: 48, turnedKey: 48, shrunkKey: 48 },
    { width: 1920, height: 1080, mobile: false, key: 64, turnedKey: 48, shrunkKey: 64 },
    { width: 3840, height: 2160, mobile: false, key: 64, turnedKey: 64, shrunkKey: 64 },
];
const kLaptop = { width: 1366, height: 768 };
// From this width on the switches stay clear of the windows.
const kSwitchesClear = 360;

// The keypad's twelve keys as a screen reader names them, in their order on the keypad.
const kKeyNames = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "meno", "0", "cancella"];

// What the page shows of the keypad, the windows and the switches, in the viewport's pixels; the
// focus, the fields' keyboards, and how many key events the page has had.
function layout(page) {
    return page.evaluate(() => {
        const rect = (node) => {
            const box = node.getBoundingClientRect();
            return { left: box.left, top: box.top, right: box.right, bottom: box.bottom };
        };
        const keypad = document.getElementById("keypad");
        const windows = {};
        for (const section of document.querySelectorAll("section.window:not([hidden])")) {
            windows[section.dataset.name] = rect(section);
        }
        return {
            viewport: { width: innerWidth, height: innerHeight },
            keypad: keypad.hidden ? null : rect(keypad),
            keys: [...keypad.querySelectorAll(".key")].map((key) => ({
                name: key.getAttribute("aria-label"),
                ...rect(key),
            })),
            windows,
            switches: [...document.querySelectorAll("#switches:not([hidden]) .switch")].map(rect),
            focus: document.activeElement?.id ?? null,
            inputmodes: [...document.querySelectorAll("section.window input")].map((field) =>
                field.getAttribute("inputmode"),
            ),
            keyEvents: window.__keyEvents ?? 0,
        };
    });
}

const overlap = (a, b) =>
    Math.min(a.right, b.right) > Math.max(a.left, b.left) + 0.5 &&
    Math.min(a.bottom, b.bottom) > Math.max(a.top, b.top) + 0.5;
const whole = (box, viewport) =>
    box.left >= -0.5 &&
    box.top >= -0.5 &&
    box.right <= viewport.width + 0.5 &&
    box.bottom <= viewport.height + 0.5;
const text = (box) => `${Math.round(box.left)},${Math.round(box.top)} to ${Math.round(box.right)},${Math.round(box.bottom)}`;

// The keypad shown with its twelve keys, each at least `smallest` square; keypad and windows whole
// on the screen, apart; the switches over neither (unless told not to look).
function assertLaidOut(shown, smallest, what, { switches = true } = {}) {
    const where = `${what} (${shown.viewport.width} x ${shown.viewport.height})`;
    assert(shown.keypad !== null, `${where}: no keypad`);
    assertEqual(shown.keys.map((key) => key.name), kKeyNames, `${where}: the keys`);
    for (const key of shown.keys) {
        const side = Math.min(key.right - key.left, key.bottom - key.top);
        assert(side >= smallest - 0.01, `${where}: key ${key.name} is ${side.toFixed(2)} px, under ${smallest}`);
    }
    assert(whole(shown.keypad, shown.viewport), `${where}: the keypad at ${text(shown.keypad)}`);
    for (const [name, window] of Object.entries(shown.windows)) {
        assert(whole(window, shown.viewport), `${where}: ${name} at ${text(window)}`);
        assert(!overlap(window, shown.keypad), `${where}: ${name} at ${text(window)} under the keypad at ${text(shown.keypad)}`);
        for (const button of switches ? shown.switches : []) {
            assert(!overlap(window, button), `${where}: a switch at ${text(button)} over ${name}`);
        }
    }
    for (const button of shown.switches) {
        assert(!overlap(shown.keypad, button), `${where}: a switch at ${text(button)} over the keypad`);
    }
}

async function centreOf(page, selector) {
    const handle = await page.$(selector);
    const box = handle ? await handle.boundingBox() : null;
    if (!box) {
        throw new Error(`${selector} is not on screen`);
    }
    return [box.x + box.width / 2, box.y + box.height / 2];
}

// A finger's tap, or a mouse's click where the browser has no touch input.
async function press(page, selector, touch) {
    const [x, y] = await centreOf(page, selector);
    if (touch) {
        await page.touchscreen.tap(x, y);
    } else {
        await page.mouse.click(x, y);
    }
}

const button = (name) => `section[data-name=Formcen] [data-name=${name}]`;
const key = (name) => `#keypad .key[aria-label="${name}"]`;

// Counts every key event the page gets from here on.
const countKeyEvents = (page) =>
    page.evaluate(() => {
        window.__keyEvents = 0;
        for (const type of ["keydown", "keypress", "keyup"]) {
            document.addEventListener(type, () => (window.__keyEvents += 1), true);
        }
    });

// 7 - 9 = -2, the operation and the confirmations pressed in the window, every digit and the
// minus on the keypad, a wrong digit rubbed out: after each key, the field it typed in keeps the
// focus and shows what the keyboard would have typed. The verdict: BRAVISSIMO.
async function tapTheRoad(page, touch, what) {
    const road = [
        ["button", "SpeedButton2", "Formcen-Edit1", ""],
        ["key", "7", "Formcen-Edit1", "7"],
        ["button", "SpeedButton5", "Formcen-Edit2", ""],
        ["key", "9", "Formcen-Edit2", "9"],
        ["button", "SpeedButton6", "Formcen-Edit3", ""],
        ["key", "meno", "Formcen-Edit3", "-"],
        ["key", "3", "Formcen-Edit3", "-3"],
        ["key", "cancella", "Formcen-Edit3", "-"],
        ["key", "2", "Formcen-Edit3", "-2"],
    ];
    for (const [kind, name, field, typed] of road) {
        await press(page, kind === "key" ? key(name) : button(name), touch);
        const found = await page.evaluate(() => ({
            focus: document.activeElement?.id ?? null,
            value: document.activeElement?.value ?? null,
        }));
        const expected = { focus: field, value: kind === "key" ? typed : found.value };
        assertEqual(found, expected, `${what}: after ${kind} ${name}`);
    }
    await press(page, button("SpeedButton7"), touch);
    await page.waitForFunction(
        () => !document.querySelector("section[data-name=Formcan]").hidden,
        { timeout: 5000 },
    );
    const verdict = await page.evaluate(
        () => document.querySelector("section[data-name=Formcan] [data-name=Label1]").textContent,
    );
    assertEqual(verdict, "BRAVISSIMO", `${what}: the verdict`);
}

const keypadShown = (page) =>
    page.evaluate(() => !document.getElementById("keypad").hidden);

export default [
    {
        name: "on six touch screens the drill is done with taps alone, keypad and windows whole and apart",
        // Touch input, and phones' viewports: Chromium's alone.
        browsers: ["chromium"],
        async run({ browser, site }) {
            await withServer(site, async (origin) => {
                for (const screen of kScreens) {
                    const what = `${screen.width} x ${screen.height}`;
                    const viewport = { width: screen.width, height: screen.height };
                    const { page, faults } = await openPage(browser, origin, viewport);
                    try {
                        const touchScreen = { hasTouch: true, isMobile: screen.mobile };
                        await page.setViewport({ ...viewport, ...touchScreen });
                        await loadSite(page, origin);
                        await page.evaluate(() => document.fonts.ready);
                        await countKeyEvents(page);
                        const atStart = await layout(page);
                        assertLaidOut(atStart, screen.key, `${what} at the start`);
                        assertEqual(atStart.inputmodes, ["none", "none", "none"], `${what}: the fields' keyboard`);

                        await tapTheRoad(page, true, what);
                        await settled(page);
                        const judged = await layout(page);
                        assertLaidOut(judged, screen.key, `${what} after the verdict`);
                        assertEqual(Object.keys(judged.windows).sort(), ["Formcan", "Formcen"], `${what}: windows`);
                        assertEqual(judged.keyEvents, 0, `${what}: key events`);

                        await page.setViewport({ width: screen.height, height: screen.width, ...touchScreen });
                        await settled(page);
                        assertLaidOut(await layout(page), screen.turnedKey, `${what} turned`);
                        const shrunk = { width: Math.round(screen.width * 0.8), height: Math.round(screen.height * 0.8) };
                        await page.setViewport({ ...shrunk, ...touchScreen });
                        await settled(page);
                        assertLaidOut(await layout(page), screen.shrunkKey, `${what} shrunk`, {
                            switches: shrunk.width >= kSwitchesClear,
                        });
                        assertEqual(faults, [], `${what}: faults`);
                    } finally {
                        await page.close();
                    }
                }
            });
        },
    },
    {
        name: "with the keypad forced on, clicks on its keys do the drill and the field keeps the focus",
        browsers: ["firefox", "webkit"],
        async run({ browser, site }) {
            await withServer(site, async (origin) => {
                const { page, faults } = await openPage(browser, origin, { width: 1024, height: 768 });
                try {
                    await page.setViewport({ width: 1024, height: 768 });
                    await loadSite(page, origin, { keypad: true });
                    await countKeyEvents(page);
                    assertLaidOut(await layout(page), 48, "at the start");
                    await tapTheRoad(page, false, "clicked");
                    await settled(page);
                    const judged = await layout(page);
                    assertLaidOut(judged, 48, "after the verdict");
                    assertEqual(judged.keyEvents, 0, "key events");
                    assertEqual(faults, [], "faults");
                } finally {
                    await page.close();
                }
            });
        },
    },
    {
        name: "a key does nothing with no field focused, and the keyboard types beside it",
        browsers: ["chromium", "firefox", "webkit"],
        async run({ browser, site }) {
            await withServer(site, async (origin) => {
                const { page, faults } = await openPage(browser, origin, { width: 1024, height: 768 });
                try {
                    await loadSite(page, origin, { keypad: true });
                    const state = () =>
                        page.evaluate(() => ({
                            focus: document.activeElement?.id ?? null,
                            values: [...document.querySelectorAll("section.window input")].map((field) => field.value),
                            active: document.querySelector("section.window.active")?.dataset.name ?? null,
                        }));
                    // At the start the focus is on ESCI: a key types nowhere and takes nothing.
                    const before = await state();
                    await press(page, key("5"), false);
                    assertEqual(await state(), before, "a key with ESCI focused");
                    // The keyboard and the keypad in turn, into one field.
                    await press(page, button("SpeedButton1"), false);
                    await page.keyboard.type("1");
                    await press(page, key("2"), false);
                    await page.keyboard.type("3");
                    await press(page, key("cancella"), false);
                    const typed = await state();
                    assertEqual([typed.focus, typed.values[0]], ["Formcen-Edit1", "12"], "keyboard and keypad");
                    // The result window judging has the focus: a key neither types in the exercise
                    // window's field nor makes that window active.
                    for (const [name, typedText] of [["SpeedButton5", "4"], ["SpeedButton6", "16"], ["SpeedButton7", ""]]) {
                        await press(page, button(name), false);
                        await page.keyboard.type(typedText);
                    }
                    await page.waitForFunction(() => document.querySelector("section.window.active")?.dataset.name === "Formcan");
                    const judging = await state();
                    await press(page, key("7"), false);
                    assertEqual(await state(), judging, "a key while the result window is active");
                    assertEqual(faults, [], "faults");
                } finally {
                    await page.close();
                }
            });
        },
    },
    {
        name: "on a screen with a mouse alone no keypad shows until the first touch, which still lands",
        browsers: ["chromium"],
        async run({ browser, site }) {
            await withServer(site, async (origin) => {
                const { page, faults } = await openPage(browser, origin, kLaptop);
                try {
                    await loadSite(page, origin);
                    // The stage fitted to the whole screen, as with no keypad at all.
                    const fittedToPart = await page.evaluate(() => [
                        document.documentElement.style.getPropertyValue("--stage-left"),
                        document.getElementById("stage").hasAttribute("data-part-width"),
                    ]);
                    assertEqual(fittedToPart, ["", false], "the stage's fit before a touch");
                    const atStart = await layout(page);
                    assertEqual([atStart.keypad, atStart.keys.length], [null, 0], "the keypad before a touch");
                    assertEqual(atStart.inputmodes, ["numeric", "numeric", "numeric"], "the fields' keyboard");
                    // A mouse click is no touch.
                    await press(page, button("SpeedButton1"), false);
                    await new Promise((resolve) => setTimeout(resolve, 500));
                    assertEqual(await keypadShown(page), false, "the keypad after a click");

                    // Touch input turned on without reloading the page (as a touch board's first
                    // touch comes): the tap lands on "-" as the screen stood, then the keypad shows.
                    const session = await page.createCDPSession();
                    await session.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 1 });
                    await press(page, button("SpeedButton2"), true);
                    const tapped = await page.evaluate(() => document.activeElement?.id);
                    assertEqual(tapped, "Formcen-Edit1", "the field the first tap's operation focuses");
                    await page.waitForSelector("#keypad:not([hidden])", { timeout: 3000 });
                    await settled(page);
                    assertLaidOut(await layout(page), 64, "after the first touch");
                    // It stays, mouse or finger, and types.
                    await press(page, key("8"), false);
                    await press(page, key("4"), true);
                    const typed = await page.evaluate(() => [document.activeElement?.id, document.activeElement?.value]);
                    assertEqual(typed, ["Formcen-Edit1", "84"], "typed on the keypad after the first touch");
                    assertEqual(await keypadShown(page), true, "the keypad stays");
                    assertEqual(faults, [], "faults");
                } finally {
                    await page.close();
                }
            });
        },
    },
    {
        name: "the teacher's switch hides and shows the keypad, remembered on the device; the address forces it",
        browsers: ["chromium", "firefox", "webkit"],
        async run({ browser, site, browserName }) {
            await withServer(site, async (origin) => {
                const tablet = { width: 768, height: 1024 };
                const { page, faults } = await openPage(browser, origin, tablet);
                try {
                    if (browserName === "chromium") {
                        await page.setViewport({ ...tablet, hasTouch: true, isMobile: true });
                    }
                    const touch = browserName === "chromium";
                    // Firefox and WebKit have no touch screen here: the address shows the keypad at
                    // first.
                    await loadSite(page, origin, touch ? {} : { keypad: true });
                    const switchState = () =>
                        page.evaluate(() => {
                            const toggle = document.getElementById("keypad-switch");
                            return {
                                pressed: toggle.getAttribute("aria-pressed"),
                                keypad: !document.getElementById("keypad").hidden,
                                inputmode: document.querySelector("[data-name=Edit1]").getAttribute("inputmode"),
                                stageWidth: document.getElementById("stage").getBoundingClientRect().width,
                            };
                        });
                    const shown = await switchState();
                    assertEqual([shown.pressed, shown.keypad, shown.inputmode], ["true", true, "none"], "at first");
                    assertLaidOut(await layout(page), 48, "at first");
                    const open = await page.evaluate(() => document.activeElement?.id);

                    await press(page, "#keypad-switch", touch);
                    await settled(page);
                    const hidden = await switchState();
                    assertEqual([hidden.pressed, hidden.keypad, hidden.inputmode], ["false", false, "numeric"], "turned off");
                    // The windows' stage takes the whole screen again: 768 wide.
                    assertEqual(Math.round(hidden.stageWidth), 768, "the stage without the keypad");
                    assertEqual(await page.evaluate(() => document.activeElement?.id), open, "the focus, after the switch");

                    if (touch) {
                        await page.reload({ waitUntil: "load" });
                        await page.waitForSelector("html[data-engine=ready]");
                        const reloaded = await switchState();
                        assertEqual([reloaded.pressed, reloaded.keypad], ["false", false], "off, remembered over a reload");
                        await press(page, "#keypad-switch", touch);
                        await page.reload({ waitUntil: "load" });
                        await page.waitForSelector("html[data-engine=ready]");
                        const again = await switchState();
                        assertEqual([again.pressed, again.keypad], ["true", true], "on, remembered over a reload");
                    } else {
                        // Forced by the address, the press holds for the page: the device
                        // remembers nothing.
                        assertEqual(await page.evaluate(() => localStorage.length), 0, "stored under a forced keypad");
                        await loadSite(page, origin);
                        assertEqual((await switchState()).keypad, false, "no keypad on a mouse's screen");
                        await press(page, "#keypad-switch", touch);
                        await loadSite(page, origin);
                        const again = await switchState();
                        assertEqual([again.pressed, again.keypad], ["true", true], "turned on, remembered over a reload");
                    }
                    // Remembered on, the address still says no.
                    await loadSite(page, origin, { keypad: false });
                    const forced = await switchState();
                    assertEqual([forced.pressed, forced.keypad, forced.inputmode], ["false", false, "numeric"], "?tastierino=0");
                    assertEqual(faults, [], "faults");
                } finally {
                    await page.close();
                }
            });
        },
    },
];
