// The browser front end's element kinds, window frame and box, on the throwaway design of
// tests/web/elements/ElementsPage.cpp, driven with real mouse and key events. The page plays the
// program through window.elements; what the front end reports comes back from takeReported().
import { assert, assertEqual, openPage, startServer } from "./harness.mjs";

async function withElements(browser, elementsSite, body) {
    const server = await startServer(elementsSite);
    const { page, faults } = await openPage(browser, server.origin);
    try {
        await page.goto(`${server.origin}/elements.html`, { waitUntil: "load" });
        await page.waitForSelector("html[data-engine=ready]", { timeout: 20000 });
        await body(page);
        assertEqual(faults, [], "faults");
    } finally {
        await page.close();
        await server.stop();
    }
}

const reported = (page) => page.evaluate(() => window.elements.takeReported());
// What the front end reports until the last line expected has come, for events the browser
// dispatches a moment later (a dialog's close).
async function reportedUntil(page, last) {
    const lines = [];
    for (let tries = 0; tries < 50 && lines.at(-1) !== last; tries += 1) {
        lines.push(...(await reported(page)));
        if (lines.at(-1) !== last) {
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
    }
    return lines;
}
const play = (page, call, ...args) =>
    page.evaluate((name, values) => window.elements[name](...values), call, args);
const focused = (page) =>
    page.evaluate(() => {
        const active = document.activeElement;
        return active?.dataset?.name ?? active?.tagName ?? null;
    });
const selection = (page, name) =>
    page.evaluate((element) => {
        const field = document.querySelector(`[data-name=${element}]`);
        return [field.selectionStart, field.selectionEnd, field.value.length];
    }, name);

async function centreOf(page, name) {
    const box = await (await page.$(`[data-name=${name}]`)).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

async function clickOn(page, name) {
    const { x, y } = await centreOf(page, name);
    await page.mouse.click(x, y);
}

export default [
    {
        name: "a speed button clicks on release inside and never takes the focus",
        async run({ browser, elementsSite }) {
            await withElements(browser, elementsSite, async (page) => {
                await play(page, "giveFocus", "Edit1");
                await reported(page);
                await clickOn(page, "SpeedButton1");
                assertEqual(await reported(page), ["press", "click SpeedButton1"], "a click");
                assertEqual(await focused(page), "Edit1", "focus after the click");

                // Pressed on it, released outside: no click.
                const button = await centreOf(page, "SpeedButton1");
                await page.mouse.move(button.x, button.y);
                await page.mouse.down();
                await page.mouse.move(button.x + 60, button.y + 60, { steps: 3 });
                await page.mouse.up();
                // Pressed outside, released on it: no click either.
                await page.mouse.move(button.x + 60, button.y + 60);
                await page.mouse.down();
                await page.mouse.move(button.x, button.y, { steps: 3 });
                await page.mouse.up();
                assertEqual(await reported(page), ["press", "press"], "presses without a click");
                assertEqual(await focused(page), "Edit1", "focus after the presses");
            });
        },
    },
    {
        name: "a push button clicks on the mouse, Enter (main or keypad) and Space, not Shift+Enter",
        async run({ browser, browserName, elementsSite }) {
            // Key presses with the focus on Button1, and whether each clicks it.
            // puppeteer cannot send the keypad's Enter to Firefox ("Unknown key").
            const keypad = browserName !== "firefox";
            const keys = [
                [["Enter"], true],
                ...(keypad ? [[["NumpadEnter"], true]] : []),
                [[" "], true],
                [["Shift", "Enter"], false],
                [["Control", "Enter"], false],
                [["Alt", "Enter"], false],
                [["Escape"], false],
                [["a"], false],
            ];
            await withElements(browser, elementsSite, async (page) => {
                // The first focus in the page comes from no window: the window reports it.
                await clickOn(page, "Button1");
                assertEqual(
                    await reported(page),
                    ["press", "focus in", "click Button1"],
                    "a mouse click",
                );
                assertEqual(await focused(page), "Button1", "focus after the mouse click");
                for (const [chord, clicks] of keys) {
                    await play(page, "giveFocus", "Button1");
                    for (const key of chord) {
                        await page.keyboard.down(key);
                    }
                    for (const key of [...chord].reverse()) {
                        await page.keyboard.up(key);
                    }
                    assertEqual(
                        await reported(page),
                        clicks ? ["click Button1"] : [],
                        `keys ${chord.join("+")}`,
                    );
                }
            });
            return { skipped: keypad ? [] : ["keys NumpadEnter: puppeteer cannot send them to Firefox"] };
        },
    },
    {
        name: "an entry field selects all on Tab and from the program, places the caret on a click",
        async run({ browser, elementsSite }) {
            await withElements(browser, elementsSite, async (page) => {
                await play(page, "giveFocus", "Edit1");
                assertEqual(await selection(page, "Edit1"), [0, 3, 3], "given by the program");

                await page.keyboard.press("Tab"); // Button1
                await page.keyboard.press("Tab"); // Edit2
                assertEqual(await focused(page), "Edit2", "after two Tabs");
                assertEqual(await selection(page, "Edit2"), [0, 4, 4], "reached by Tab");

                const field = await (await page.$("[data-name=Edit1]")).boundingBox();
                await page.mouse.click(field.x + field.width - 4, field.y + field.height / 2);
                const [start, end] = await selection(page, "Edit1");
                assert(start === end, `a click selected ${start}..${end}`);

                // Focus given back by the window as it becomes active again, the focus having left
                // it: the field that last had it takes it again, with the caret where the child
                // left it. Edit2 is not the first in tab order, which the window would give a
                // focus of its own.
                for (const [name, length] of [["Edit1", 3], ["Edit2", 4]]) {
                    await clickOn(page, name);
                    await page.keyboard.press("Home");
                    await page.keyboard.press("ArrowRight");
                    assertEqual(await selection(page, name), [1, 1, length], `caret moved by keys in ${name}`);
                    await page.evaluate(() => document.activeElement.blur());
                    assertEqual(await focused(page), "BODY", `focus out of the window from ${name}`);
                    await play(page, "restoreFocus");
                    assertEqual(await focused(page), name, `focus given back to ${name}`);
                    assertEqual(await selection(page, name), [1, 1, length], `focus given back in ${name}`);
                }

                // Enter and Escape in a field change nothing and click nothing.
                await page.keyboard.press("Enter");
                await page.keyboard.press("Escape");
                assertEqual(await play(page, "text", "Edit2"), "4567", "text after Enter, Escape");
                assertEqual(await focused(page), "Edit2", "focus after Enter, Escape");
            });
        },
    },
    {
        name: "Tab, Shift+Tab and the arrows on push buttons cycle in tab order within the window",
        async run({ browser, elementsSite }) {
            // From the focused element, a key, and where the focus goes.
            const moves = [
                ["Edit1", ["Tab"], "Button1"],
                ["Button1", ["Tab"], "Edit2"],
                ["Edit2", ["Tab"], "Button2"],
                ["Button2", ["Tab"], "Edit1"],
                ["Edit1", ["Shift", "Tab"], "Button2"],
                ["Edit2", ["Shift", "Tab"], "Button1"],
                ["Button1", ["ArrowRight"], "Edit2"],
                ["Button1", ["ArrowDown"], "Edit2"],
                ["Button1", ["ArrowLeft"], "Edit1"],
                ["Button1", ["ArrowUp"], "Edit1"],
                ["Button2", ["ArrowRight"], "Edit1"],
                ["Edit1", ["ArrowRight"], "Edit1"],
                ["Edit1", ["ArrowDown"], "Edit1"],
            ];
            await withElements(browser, elementsSite, async (page) => {
                for (const [from, chord, to] of moves) {
                    await play(page, "giveFocus", from);
                    for (const key of chord) {
                        await page.keyboard.down(key);
                    }
                    for (const key of [...chord].reverse()) {
                        await page.keyboard.up(key);
                    }
                    assertEqual(await focused(page), to, `${chord.join("+")} from ${from}`);
                }
                // A hidden element drops out of the order; hiding the focused one leaves the
                // focus on its window.
                await play(page, "giveFocus", "Button1");
                await play(page, "setVisible", "Button1", false);
                assertEqual(await focused(page), "Prova", "focus after hiding the focused button");
                await page.keyboard.press("Tab");
                assertEqual(await focused(page), "Edit1", "Tab from the window");
                await page.keyboard.press("Tab");
                assertEqual(await focused(page), "Edit2", "Tab past the hidden button");
            });
        },
    },
    {
        name: "typed text shows literally in a label and in the box",
        async run({ browser, elementsSite }) {
            const typed = "<img src=x onerror=alert(1)>";
            await withElements(browser, elementsSite, async (page) => {
                await play(page, "giveFocus", "Edit1");
                await page.keyboard.type(typed);
                const text = await play(page, "text", "Edit1");
                assertEqual(text, typed, "the field's text");
                await play(page, "setText", "Label1", text);
                await play(page, "showBox", `'${text}' is not a valid integer value.`);
                const shown = await page.evaluate(() => ({
                    label: document.querySelector("[data-name=Label1]").textContent,
                    box: document.getElementById("errorbox-message").textContent,
                    images: document.querySelectorAll("#stage img:not(.picture), dialog img").length,
                }));
                assertEqual(
                    shown,
                    {
                        label: typed,
                        box: `'${typed}' is not a valid integer value.`,
                        images: 0,
                    },
                    "what shows",
                );
            });
        },
    },
    {
        name: "the box closes on OK, Enter or Space, never on Escape, and keeps Tab on OK",
        async run({ browser, elementsSite }) {
            const closers = [["Enter"], [" "], ["mouse"]];
            await withElements(browser, elementsSite, async (page) => {
                for (const [closer] of closers) {
                    await play(page, "giveFocus", "Edit2");
                    await page.evaluate(() =>
                        document.querySelector("[data-name=Edit2]").setSelectionRange(1, 1),
                    );
                    await reported(page);
                    await play(page, "showBox", "Division by zero.");
                    for (const key of ["Escape", "Escape", "Escape", "Tab", "Tab"]) {
                        await page.keyboard.press(key);
                    }
                    const state = await page.evaluate(() => ({
                        open: document.getElementById("errorbox").open,
                        focus: document.activeElement.id,
                    }));
                    assertEqual(state, { open: true, focus: "errorbox-ok" }, "after Escape, Tab");
                    // Behind the box, a click reaches nothing: it comes to the page, but no element
                    // reports it (what is reported below ends with the box closing).
                    await page.evaluate(() => {
                        window.pressedBehind = null;
                        window.addEventListener(
                            "mousedown",
                            (event) => {
                                window.pressedBehind = event.target.dataset?.name ?? event.target.tagName;
                            },
                            { capture: true, once: true },
                        );
                    });
                    await clickOn(page, "Button2");
                    const pressed = await page.evaluate(() => window.pressedBehind);
                    assert(pressed !== null && pressed !== "Button2", `the click behind the box reached ${pressed}`);
                    if (closer === "mouse") {
                        const ok = await (await page.$("#errorbox-ok")).boundingBox();
                        await page.mouse.click(ok.x + ok.width / 2, ok.y + ok.height / 2);
                    } else {
                        await page.keyboard.press(closer);
                    }
                    assertEqual(
                        await page.evaluate(() => document.getElementById("errorbox").open),
                        false,
                        `open after ${closer}`,
                    );
                    // The focus is back before the box reports closing.
                    assertEqual(
                        await reportedUntil(page, "box closed"),
                        ["focus in", "box closed"],
                        `reported after ${closer}`,
                    );
                    assertEqual(await focused(page), "Edit2", `focus after ${closer}`);
                    assertEqual(await selection(page, "Edit2"), [1, 1, 4], `selection after ${closer}`);
                }
            });
        },
    },
    {
        name: "a label sizes to its text; scroll bars show exactly while an element reaches past",
        async run({ browser, elementsSite }) {
            await withElements(browser, elementsSite, async (page) => {
                const measure = () =>
                    page.evaluate(() => {
                        const label = document.querySelector("[data-name=Label1]");
                        const client = label.parentElement;
                        return {
                            width: label.offsetWidth,
                            scrolls:
                                client.scrollWidth > client.clientWidth ||
                                client.scrollHeight > client.clientHeight,
                        };
                    });
                await play(page, "setText", "Label1", "Et");
                const short = await measure();
                await play(page, "setText", "Label1", "Etichetta lunga lunga lunga lunga lunga lunga lunga lunga lunga");
                const long = await measure();
                await play(page, "setText", "Label1", "Et");
                const again = await measure();
                assert(long.width > short.width * 5, `widths ${short.width} and ${long.width}`);
                assertEqual(
                    [short.scrolls, long.scrolls, again.scrolls],
                    [false, true, false],
                    "scroll bars: short, long, short again",
                );
            });
        },
    },
    {
        name: "the title bar's drag reports where the window goes; the close box asks to close",
        async run({ browser, elementsSite }) {
            await withElements(browser, elementsSite, async (page) => {
                const place = () =>
                    page.evaluate(() => {
                        const window = document.querySelector("section[data-name=Prova]");
                        return [window.offsetLeft, window.offsetTop];
                    });
                assertEqual(await place(), [40, 30], "at the start");
                const caption = await (await page.$("#Prova-caption")).boundingBox();
                await page.mouse.move(caption.x + 10, caption.y + 5);
                await page.mouse.down();
                await page.mouse.move(caption.x + 60, caption.y + 35, { steps: 5 });
                await page.mouse.up();
                assertEqual(await place(), [90, 60], "after the drag");
                const drags = (await reported(page)).filter((line) => line.startsWith("drag "));
                assertEqual(drags.at(-1), "drag 90,60", "the drag's last report");
                const close = await (await page.$("section[data-name=Prova] .close-box")).boundingBox();
                await page.mouse.click(close.x + close.width / 2, close.y + close.height / 2);
                assertEqual(await reported(page), ["press", "close"], "the close box");
            });
        },
    },
];
