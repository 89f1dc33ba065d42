// The whole drill in the browser edition, driven as a child drives it: the start, each road to a
// verdict, the failures and their box, judging again on a click back, closing the result window
// and ending the program. Every expectation is the literal text the windows show.
import { assert, assertEqual, loadSite, openPage, startServer } from "./harness.mjs";
import { Drill } from "./drill.mjs";

const kViewport = { width: 1024, height: 700 };

async function withDrill(browser, site, body) {
    const server = await startServer(site);
    const { page, faults } = await openPage(browser, server.origin, kViewport);
    try {
        // At the design's own scale, so that places and drags read in the design's pixels.
        await loadSite(page, server.origin, { scale: 1 });
        await body(new Drill(page), page);
        assertEqual(faults, [], "faults");
    } finally {
        await page.close();
        await server.stop();
    }
}

const visible = (state, window) => state.windows[window]?.elements ?? null;

export default [
    {
        name: "the start: the exercise window centred and active, ESCI with the focus",
        async run({ browser, site }) {
            await withDrill(browser, site, async (drill) => {
                const state = await drill.state();
                const formcen = state.windows.Formcen;
                assertEqual(
                    [formcen.left, formcen.top, formcen.width, formcen.height],
                    [(1024 - 702) / 2, Math.floor((700 - 375) / 2), 702, 375],
                    "exercise window's place and outer size",
                );
                assertEqual(state.windows.Formcan, null, "result window");
                assertEqual([state.focusWindow, state.focus], ["Formcen", "Button1"], "focus");
                assertEqual(formcen.activeLook, true, "exercise window looks active");
                assertEqual(
                    Object.keys(formcen.elements).sort(),
                    [
                        "Button1", "Button2", "Image1", "Image2", "Labdi", "Label1", "Label2",
                        "Label3", "Label4", "SpeedButton1", "SpeedButton2", "SpeedButton3",
                        "SpeedButton4",
                    ],
                    "visible elements",
                );
                assertEqual(formcen.elements.Button1, "ESCI", "ESCI");
            });
        },
    },
    {
        name: "each operation right and wrong, with the remainder of a division",
        async run({ browser, site }) {
            // Operation button, operands, answer, and what the result window says.
            const cases = [
                ["SpeedButton1", "5", "7", "12", ["BRAVISSIMO", "12", "è il risultato giusto !"], "ESCI"],
                ["SpeedButton1", "5", "7", "13", ["ATTENZIONE", "13", "non è corretto!"], "RIPROVA"],
                ["SpeedButton2", "3", "10", "-7", ["BRAVISSIMO", "-7", "è il risultato giusto !"], "ESCI"],
                ["SpeedButton3", "$10", "3", "48", ["BRAVISSIMO", "48", "è il risultato giusto !"], "ESCI"],
                [
                    "SpeedButton4", "-7", "2", "-3",
                    ["BRAVISSIMO", "-3", "è il risultato giusto !", "ed il resto è: -1"], "ESCI",
                ],
                ["SpeedButton4", "7", "2", "4", ["ATTENZIONE", "4", "non è corretto!"], "RIPROVA"],
            ];
            await withDrill(browser, site, async (drill, page) => {
                for (const [operation, first, second, answer, verdict, button] of cases) {
                    await drill.exercise(operation, first, second, answer);
                    const state = await drill.state();
                    const formcan = state.windows.Formcan;
                    assert(formcan !== null, `${operation} ${first} ${second}: no result window`);
                    assertEqual([formcan.left, formcan.top], [200, 108], "result window's place");
                    const shown = ["Label1", "Label2", "Label3", "Label4"]
                        .filter((name) => name in formcan.elements)
                        .map((name) => formcan.elements[name]);
                    assertEqual(shown, verdict, `${operation} ${first} ${second} = ${answer}`);
                    assertEqual(formcan.elements.Button1, button, "result window's button");
                    assertEqual([state.focusWindow, state.focus], ["Formcan", "Button1"], "focus");
                    // Its button closes it; the exercise window has the focus back on the answer.
                    await page.keyboard.press("Enter");
                    const after = await drill.state();
                    assertEqual(after.windows.Formcan, null, "result window after its button");
                    assertEqual([after.focusWindow, after.focus], ["Formcen", "Edit3"], "focus back");
                    assertEqual(after.selected, "", "answer not selected again");
                    await drill.click("Formcen", "Button2"); // Cancella
                }
            });
        },
    },
    {
        name: "VAI failures show the box with the exact message; Escape leaves it, OK closes it",
        async run({ browser, site }) {
            // Operation, operands, answer, the box's message, and the window active after it.
            const cases = [
                ["SpeedButton4", "7", "0", "1", "Division by zero.", "Formcen"],
                ["SpeedButton4", "-2147483648", "-1", "1", "Integer overflow.", "Formcen"],
                ["SpeedButton1", "12a", "1", "1", "'12a' is not a valid integer value.", "Formcen"],
                ["SpeedButton1", "è", "1", "1", "'è' is not a valid integer value.", "Formcen"],
                [
                    "SpeedButton1", "1", "1", "<img src=x onerror=alert(1)>",
                    "'<img src=x onerror=alert(1)>' is not a valid integer value.", "Formcan",
                ],
            ];
            await withDrill(browser, site, async (drill, page) => {
                for (const [operation, first, second, answer, message, activeAfter] of cases) {
                    await drill.exercise(operation, first, second, answer);
                    for (const key of ["Escape", "Escape", "Escape", "Tab"]) {
                        await drill.press(key);
                    }
                    const state = await drill.state();
                    assertEqual(
                        state.box,
                        { caption: "calcolo-mentale", message },
                        `${operation} ${first} ${second} = ${answer}`,
                    );
                    assertEqual(state.focus, "errorbox-ok", "focus in the box");
                    await drill.press("Enter");
                    await page.waitForFunction(() => !document.getElementById("errorbox").open);
                    const after = await drill.state();
                    assertEqual(after.focusWindow, activeAfter, "active window after the box");
                    if (activeAfter === "Formcan") {
                        // The failing verdict showed the answer literally, and ran no second time.
                        assertEqual(
                            visible(after, "Formcan"),
                            { Label2: answer, Image1: "", Button1: "CHIUDI" },
                            "result window after the failed verdict",
                        );
                        await drill.click("Formcan", "Button1");
                    }
                    await drill.click("Formcen", "Button2");
                }
            });
        },
    },
    {
        name: "a click back on the result window judges the answer again",
        async run({ browser, site }) {
            await withDrill(browser, site, async (drill, page) => {
                const formcanDom = () =>
                    page.evaluate(() => {
                        const section = document.querySelector("section[data-name=Formcan]");
                        const text = (name) => section.querySelector(`[data-name=${name}]`).textContent;
                        return [text("Label1"), text("Label2"), text("Button1")];
                    });
                await drill.exercise("SpeedButton3", "6", "7", "41");
                assertEqual(await formcanDom(), ["ATTENZIONE", "41", "RIPROVA"], "first verdict");
                // Aside, so that its button shows beside the exercise window.
                await drill.drag("Formcan", 280, 0);
                let state = await drill.state();
                assertEqual([state.windows.Formcan.left, state.windows.Formcan.top], [480, 108], "dragged");

                await drill.click("Formcen"); // its title bar
                state = await drill.state();
                assertEqual([state.focusWindow, state.focus, state.selected], ["Formcen", "Edit3", ""], "back");
                await drill.press("End");
                await drill.press("Backspace");
                await drill.type("2");
                assertEqual(await formcanDom(), ["ATTENZIONE", "41", "RIPROVA"], "before the click back");
                await drill.click("Formcan");
                assertEqual(await formcanDom(), ["BRAVISSIMO", "42", "ESCI"], "after the click back");

                // A press on its button while it is inactive: judged first, then the button acts.
                await drill.click("Formcen");
                await drill.press("Backspace");
                await drill.type("3");
                await drill.click("Formcan", "Button1");
                state = await drill.state();
                assertEqual(state.windows.Formcan, null, "closed by its button");
                assertEqual(await formcanDom(), ["ATTENZIONE", "43", "RIPROVA"], "judged before");
                assertEqual([state.focusWindow, state.focus], ["Formcen", "Edit3"], "focus after");
            });
        },
    },
    {
        name: "the result window's close box hides it; ESCI ends the program; the page restarts",
        async run({ browser, site }) {
            await withDrill(browser, site, async (drill, page) => {
                await drill.exercise("SpeedButton1", "1", "1", "2");
                const close = await page.$("section[data-name=Formcan] .close-box");
                const box = await close.boundingBox();
                await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
                let state = await drill.state();
                assertEqual(state.windows.Formcan, null, "after the close box");
                assertEqual([state.focusWindow, state.focus], ["Formcen", "Edit3"], "focus back");

                await drill.exercise("SpeedButton1", "1", "1", "2");
                assertEqual(await drill.shows("Formcan"), true, "the result window on show before ESCI");
                await drill.click("Formcen", "Button1"); // ESCI, with the result window open
                state = await drill.state();
                assertEqual(
                    [state.windows.Formcen, state.windows.Formcan, state.ended, state.focus],
                    [null, null, true, "restart"],
                    "after ESCI",
                );
                await Promise.all([
                    page.waitForNavigation({ waitUntil: "load" }),
                    page.keyboard.press("Enter"),
                ]);
                await page.waitForSelector("html[data-engine=ready]");
                state = await drill.state();
                assertEqual([state.focusWindow, state.focus, state.ended], ["Formcen", "Button1", false], "restarted");
            });
        },
    },
    {
        name: "coming back from another tab does not judge again",
        // It waits in the page for the blur while another window opens: WebDriver runs one
        // command at a time, and the scenario table's "leave and return" covers WebKit.
        browsers: ["chromium", "firefox"],
        async run({ browser, site }) {
            await withDrill(browser, site, async (drill, page) => {
                await drill.exercise("SpeedButton1", "5", "7", "12");
                await page.waitForFunction(
                    () => document.getElementById("announcer").textContent.startsWith("BRAVISSIMO"),
                );
                // A judgement would read the verdict out again, replacing this.
                await page.evaluate(() => {
                    document.getElementById("announcer").textContent = "prima";
                });
                const blurred = page.evaluate(
                    () => new Promise((resolve) => window.addEventListener("blur", () => resolve(true), { once: true })),
                );
                const other = await browser.newPage();
                await other.bringToFront();
                assertEqual(await blurred, true, "the page lost the focus");
                // A judgement would come as the page gets the focus back; a turn of the page's event
                // loop after that, it would have come.
                await page.evaluate(() => {
                    window.refocused = false;
                    const turn = () => setTimeout(() => (window.refocused = true), 0);
                    window.addEventListener("focus", turn, { once: true });
                });
                await page.bringToFront();
                await other.close();
                await page.waitForFunction(() => window.refocused, { timeout: 5000 });
                const state = await drill.state();
                assertEqual([state.focusWindow, state.focus], ["Formcan", "Button1"], "focus back");
                assertEqual(
                    await page.evaluate(() => document.getElementById("announcer").textContent),
                    "prima",
                    "nothing judged again",
                );
            });
        },
    },
    {
        name: "access keys: Alt+A, Alt+O twice and Alt+V work a whole addition",
        async run({ browser, site }) {
            const chord = async (page, letter) => {
                await page.keyboard.down("Alt");
                await page.keyboard.press(letter);
                await page.keyboard.up("Alt");
            };
            await withDrill(browser, site, async (drill, page) => {
                await chord(page, "a");
                let state = await drill.state();
                assertEqual(
                    [state.focus, state.selected, visible(state, "Formcen").Label5],
                    ["Edit1", "0", "sai dirmi il risultato della seguente addizione?"],
                    "after Alt+A",
                );
                await drill.type("5");
                await chord(page, "o");
                await drill.type("7");
                await chord(page, "o");
                await drill.type("12");
                await chord(page, "v");
                state = await drill.state();
                assertEqual(visible(state, "Formcan").Label1, "BRAVISSIMO", "after Alt+V");
                // A key no button of the active window has does nothing.
                await chord(page, "q");
                await chord(page, "a");
                state = await drill.state();
                assertEqual(
                    [state.focusWindow, state.focus, visible(state, "Formcan").Label1],
                    ["Formcan", "Button1", "BRAVISSIMO"],
                    "after Alt+Q and Alt+A in the result window",
                );
            });
        },
    },
];
