// The drill fills the screen it is on, from a phone to the classroom board: one scale for the
// whole backdrop, refitted when the viewport changes (a zoom after loading, a turned phone), both
// windows whole at every size, a dragged window kept where the child put it and within reach.
// Real clicks, taps, typing and drags; one page per screen.
import { assert, assertEqual, loadSite, openPage, withServer } from "./harness.mjs";
import { Drill } from "./drill.mjs";
import { kScreens, measureFit, settled, viewportOf } from "./fit.mjs";
import { layoutFaults } from "./geometry.mjs";

// WCAG 2.2's minimum target size, in CSS pixels.
const kSmallestTarget = 24;
// On the board: typed digits and the verdict as shares of the screen's height.
const kBoardDigits = 0.032;
const kBoardVerdict = 0.065;
// Zoomed in after loading, the share of the screen the exercise window still takes: today
// 0.934 on the phone in portrait and the tablet, 0.804 elsewhere, in both browsers; each limit
// 0.014 below.
const kZoomedCover = {
    "phone portrait": 0.92,
    "phone landscape": 0.79,
    tablet: 0.92,
    laptop: 0.79,
    board: 0.79,
    "board 4K": 0.79,
};
// Of a title bar, what always stays on the stage (frame/WindowPlacement.h, kGrabMargin).
const kGrab = 32;

function assertWhole(fit, what) {
    for (const [name, window] of Object.entries(fit.windows)) {
        assert(
            window.whole,
            `${what}: ${name} at ${window.left},${window.top} to ${window.right},${window.bottom} ` +
                `in ${fit.viewport.width} x ${fit.viewport.height}`,
        );
    }
    assertEqual(Object.keys(fit.windows).sort(), ["Formcan", "Formcen"], `${what}: windows shown`);
}

const placeOf = (page, name) =>
    page.evaluate((window) => {
        const section = document.querySelector(`section[data-name=${window}]`);
        const stage = document.getElementById("stage");
        return {
            left: section.offsetLeft,
            top: section.offsetTop,
            width: stage.clientWidth,
            height: stage.clientHeight,
        };
    }, name);

export default [
    {
        name: "on every screen after a verdict both windows are whole and the drill fills it",
        // Phone screens: WebKitGTK gives no viewport narrower than 447 px.
        browsers: ["chromium", "firefox"],
        async run({ browser, site }) {
            await withServer(site, async (origin) => {
                for (const screen of kScreens) {
                    const { page, faults } = await openPage(browser, origin, screen);
                    try {
                        await page.setViewport(viewportOf(screen));
                        // The windows' own fit: the keypad, which takes its share of a touch
                        // screen, has its own test (keypad.test.mjs).
                        await loadSite(page, origin, { keypad: false });
                        await new Drill(page).exercise("SpeedButton1", "5", "7", "12");
                        await settled(page);
                        // Only the tablet's targets have an aim here (the bench reports every screen's).
                        const fit = await measureFit(page, {
                            targets: screen.name === "tablet",
                            touch: screen.touch,
                        });
                        assertWhole(fit, screen.name);
                        assertEqual(await layoutFaults(page), [], `${screen.name}: layout`);
                        assert(
                            fit.cover >= screen.cover,
                            `${screen.name}: the exercise window takes ${fit.cover.toFixed(3)}`,
                        );
                        if (screen.name === "board") {
                            assert(fit.digits >= kBoardDigits, `board: digits ${fit.digits.toFixed(4)}`);
                            assert(fit.verdict >= kBoardVerdict, `board: verdict ${fit.verdict.toFixed(4)}`);
                        }
                        if (screen.name === "tablet") {
                            assert(
                                fit.smallest.side >= kSmallestTarget,
                                `tablet: ${fit.smallest.name} answers ${fit.smallest.side} px square`,
                            );
                        }
                        // Zoomed in after loading: the viewport halves in CSS pixels.
                        await page.setViewport(viewportOf(screen, 0.5));
                        await settled(page);
                        const zoomed = await measureFit(page, { targets: false });
                        assertWhole(zoomed, `${screen.name} zoomed in`);
                        assert(
                            zoomed.cover >= kZoomedCover[screen.name],
                            `${screen.name} zoomed in: the exercise window takes ${zoomed.cover.toFixed(3)}`,
                        );
                        assertEqual(await layoutFaults(page), [], `${screen.name} zoomed in: layout`);
                        assertEqual(faults, [], `${screen.name}: faults`);
                    } finally {
                        await page.close();
                    }
                }
            });
        },
    },
    {
        name: "a dragged window keeps its place when the screen turns, within reach of its title bar",
        // Phone screens: WebKitGTK gives no viewport narrower than 447 px.
        browsers: ["chromium", "firefox"],
        async run({ browser, site }) {
            await withServer(site, async (origin) => {
                const [phone, , , laptop] = kScreens;
                const { page, faults } = await openPage(browser, origin, laptop);
                try {
                    await loadSite(page, origin);
                    const drill = new Drill(page);
                    await drill.exercise("SpeedButton1", "5", "7", "12");
                    await drill.drag("Formcan", 100, -60);
                    const dragged = await placeOf(page, "Formcan");
                    assert(dragged.left > 200 && dragged.top < 108, `dragged to ${dragged.left},${dragged.top}`);

                    // Turned to a phone's shape in portrait (a change of mobile emulation would
                    // reload the page): the backdrop is now narrow and tall.
                    await page.setViewport({ width: phone.width, height: phone.height });
                    await settled(page);
                    const turned = await placeOf(page, "Formcan");
                    assertEqual([turned.left, turned.top], [dragged.left, dragged.top], "dragged window after turning");
                    const exercise = await placeOf(page, "Formcen");
                    assertEqual(
                        [exercise.left, exercise.top],
                        [Math.floor((exercise.width - 702) / 2), Math.floor((exercise.height - 375) / 2)],
                        "the exercise window, never moved, centred on the new backdrop",
                    );

                    // Dragged to the bottom of the tall backdrop (the pointer stays on the
                    // screen), then turned back: its title bar comes back within reach.
                    await drill.drag("Formcan", 0, 590);
                    const low = await placeOf(page, "Formcan");
                    assert(low.top > 491, `dragged down to ${low.top} of ${low.height}`);
                    await page.setViewport({ width: laptop.width, height: laptop.height });
                    await settled(page);
                    const back = await placeOf(page, "Formcan");
                    assertEqual([back.left, back.top], [low.left, back.height - kGrab], "title bar within reach");
                    // Grabbed there and brought up, the window works as before.
                    await drill.drag("Formcan", 0, -730);
                    await drill.click("Formcan", "Button1");
                    const closed = await drill.state();
                    assertEqual(closed.windows.Formcan, null, "the result window after its button");
                    assertEqual(faults, [], "faults");
                } finally {
                    await page.close();
                }
            });
        },
    },
];
