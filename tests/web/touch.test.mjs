// A phone or a small tablet: the backdrop scales down to show both windows whole; taps act as
// clicks; an entry field asks for no system keyboard, the drill's own keypad showing (its keys are
// keypad.test.mjs's), and the keyboard still types; buttons do not wait for a double tap to zoom.
import { assert, assertEqual, loadSite, openPage, startServer } from "./harness.mjs";
import { Drill } from "./drill.mjs";

const kPhone = { width: 360, height: 740 };

async function tap(page, window, name) {
    const handle = await page.$(`section[data-name=${window}] [data-name=${name}]`);
    const box = await handle.boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

export default [
    {
        name: "on a phone the exercise window fits and taps work the drill",
        // WebKitGTK has neither touch input nor a viewport narrower than 447 px.
        browsers: ["chromium", "firefox"],
        async run({ browser, site }) {
            const server = await startServer(site);
            const { page, faults } = await openPage(browser, server.origin, kPhone);
            try {
                await page.setViewport({ ...kPhone, hasTouch: true, isMobile: true });
                await loadSite(page, server.origin);
                const fit = await page.evaluate(() => {
                    const window = document.querySelector("section[data-name=Formcen]");
                    const box = window.getBoundingClientRect();
                    return [Math.round(box.left), Math.round(box.right), document.documentElement.scrollWidth];
                });
                // The backdrop is 752 wide, the exercise window 702 of it in the middle.
                assertEqual(fit, [12, 348, 360], "the exercise window across the screen, no scrolling");

                await tap(page, "Formcen", "SpeedButton1");
                await page.keyboard.type("5");
                await tap(page, "Formcen", "SpeedButton5");
                await page.keyboard.type("7");
                await tap(page, "Formcen", "SpeedButton6");
                await page.keyboard.type("12");
                await tap(page, "Formcen", "SpeedButton7");
                const drill = new Drill(page);
                assertEqual(await drill.shows("Formcan"), true, "the result window on show after the taps");
                const state = await drill.state();
                assertEqual(state.windows.Formcan.elements.Label1, "BRAVISSIMO", "the verdict after taps");

                // The keypad shows: at the start where the screen's pointer is coarse (Chromium),
                // else after the first tap (Firefox, whose pointer stays fine).
                await page.waitForSelector("#keypad:not([hidden])", { timeout: 3000 });
                const touch = await page.evaluate(() => ({
                    inputmode: document.querySelector("[data-name=Edit1]").getAttribute("inputmode"),
                    actions: [...document.querySelectorAll("section.window button")].map(
                        (button) => getComputedStyle(button).touchAction,
                    ),
                }));
                assertEqual(touch.inputmode, "none", "keyboard of an entry field, the keypad showing");
                assert(
                    touch.actions.every((action) => action === "manipulation"),
                    `touch-action of the buttons: ${touch.actions.join(", ")}`,
                );
                assertEqual(faults, [], "faults");
            } finally {
                await page.close();
                await server.stop();
            }
        },
    },
];
