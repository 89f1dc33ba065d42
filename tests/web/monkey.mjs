// Random use of the browser edition with real input: clicks on whatever element of either window
// (or on the backdrop, a title bar, a close box), typing of numbers and of junk, keys, drags of
// the windows far and wide, the box answered or pressed at, the program ended and started again.
// After every action: no uncaught exception and no console error so far, and every window on
// show can still be reached (enough of its title bar on the backdrop to grab it).
import { loadSite, openPage } from "./harness.mjs";

// Reproducible: the same seed gives the same run.
function generator(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    return {
        below: (n) => Math.floor(next() * n),
        pick: (items) => items[Math.floor(next() * items.length)],
        chance: (p) => next() < p,
    };
}

const kTexts = [
    "0", "5", "7", "12", "-3", "42", "2147483647", "-2147483648", "2147483648", "$FF", "0x10",
    "x7", "  9", "9 ", "+1", "--1", "", "abc", "è", "1.5", "<b>1</b>", "%s%n", "00012",
    "99999999999999999999", "🙂",
];
const kKeys = [
    "Tab", "Enter", " ", "Escape", "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "Backspace",
    "Delete", "Home", "End",
];
const kGrab = 32;

// Pressing Space twice on "ESCI" ends the program and starts it again: whatever the last action
// did, the page is read once the program runs in it.
const navigating = (error) => /context|navigat|detached/i.test(String(error?.message ?? error));

async function snapshot(page) {
    for (let tries = 0; ; tries += 1) {
        try {
            await page.waitForSelector("html[data-engine=ready]", { timeout: 20000 });
            return await readPage(page);
        } catch (error) {
            if (!navigating(error) || tries >= 20) {
                throw error;
            }
            await new Promise((resolve) => setTimeout(resolve, 100));
        }
    }
}

async function readPage(page) {
    return page.evaluate(() => {
        const stage = document.getElementById("stage");
        const windows = [...document.querySelectorAll("section.window")].map((section) => ({
            name: section.dataset.name,
            hidden: section.hidden,
            left: section.offsetLeft,
            top: section.offsetTop,
            width: section.offsetWidth,
        }));
        const targets = [...document.querySelectorAll("section.window:not([hidden]) [data-name]")]
            .filter((node) => !node.hidden)
            .map((node) => `${node.closest("section").dataset.name} ${node.dataset.name}`);
        return {
            stageWidth: stage.clientWidth,
            stageHeight: stage.clientHeight,
            windows,
            targets,
            box: document.getElementById("errorbox").open,
            ended: !document.getElementById("ended").hidden,
        };
    });
}

// The middle of what the selector finds, or of the part of it within the viewport (a window
// dragged half off the backdrop); null if none of it is.
async function centre(page, selector, viewport) {
    const handle = await page.$(selector);
    const box = handle ? await handle.boundingBox() : null;
    if (!box) {
        return null;
    }
    const left = Math.max(0, box.x);
    const top = Math.max(0, box.y);
    const right = Math.min(viewport.width - 1, box.x + box.width);
    const bottom = Math.min(viewport.height - 1, box.y + box.height);
    if (right <= left || bottom <= top) {
        return null;
    }
    return { x: (left + right) / 2, y: (top + bottom) / 2, left };
}

// Browsers refuse a pointer outside the viewport.
const within = (value, limit) => Math.min(limit - 1, Math.max(0, value));

// Runs `actions` random actions on a loaded page; returns the faults met, with the action each
// came after.
export async function monkey(page, faults, { actions, seed, viewport }) {
    const random = generator(seed);
    const problems = [];
    const history = [];
    let reported = 0;
    for (let done = 0; done < actions; done += 1) {
        const state = await snapshot(page);
        let action;
        try {
            if (state.ended) {
                action = "restart";
                await Promise.all([
                    page.waitForNavigation({ waitUntil: "load" }),
                    page.click("#restart"),
                ]);
                await page.waitForSelector("html[data-engine=ready]", { timeout: 20000 });
            } else if (state.box && random.chance(0.7)) {
                action = "box OK";
                const ok = await centre(page, "#errorbox-ok", viewport);
                await page.mouse.click(ok.x, ok.y);
            } else {
                const kind = random.below(10);
                if (kind < 4 && state.targets.length > 0) {
                    const [window, name] = random.pick(state.targets).split(" ");
                    action = `click ${window}.${name}`;
                    const target = await centre(
                        page,
                        `section[data-name=${window}] [data-name=${name}]`,
                        viewport,
                    );
                    if (target) {
                        await page.mouse.click(target.x, target.y);
                    }
                } else if (kind < 6) {
                    const text = random.pick(kTexts);
                    action = `type ${JSON.stringify(text)}`;
                    await page.keyboard.type(text);
                } else if (kind < 8) {
                    const key = random.pick(kKeys);
                    const shift = key === "Tab" && random.chance(0.3);
                    action = `press ${shift ? "Shift+" : ""}${key}`;
                    if (shift) {
                        await page.keyboard.down("Shift");
                    }
                    await page.keyboard.press(key);
                    if (shift) {
                        await page.keyboard.up("Shift");
                    }
                } else {
                    const shown = state.windows.filter((window) => !window.hidden);
                    const window = shown.length > 0 ? random.pick(shown) : null;
                    const caption =
                        window &&
                        (await centre(page, `section[data-name=${window.name}] .caption`, viewport));
                    const choice = random.below(4);
                    if (caption && choice === 0) {
                        action = `drag ${window.name}`;
                        const x = caption.left + 4;
                        const y = caption.y;
                        await page.mouse.move(x, y);
                        await page.mouse.down();
                        await page.mouse.move(
                            within(x + random.below(2 * viewport.width) - viewport.width, viewport.width),
                            within(y + random.below(2 * viewport.height) - viewport.height, viewport.height),
                            { steps: 3 },
                        );
                        await page.mouse.up();
                    } else if (caption && choice === 1) {
                        action = `click window ${window.name}`;
                        await page.mouse.click(caption.left + 4, caption.y);
                    } else if (window && choice === 2 && random.chance(0.3)) {
                        action = `close window ${window.name}`;
                        const close = await centre(
                            page,
                            `section[data-name=${window.name}] .close-box`,
                            viewport,
                        );
                        if (close) {
                            await page.mouse.click(close.x, close.y);
                        }
                    } else {
                        const x = random.below(viewport.width);
                        const y = random.below(viewport.height);
                        action = `click at ${x},${y}`;
                        await page.mouse.click(x, y);
                    }
                }
            }
        } catch (error) {
            // The action started the program again (Space on "ESCI", then on the button to
            // start again): the page reloaded under it.
            if (!navigating(error)) {
                throw error;
            }
        }
        history.push(action);
        const after = await snapshot(page);
        for (const window of after.windows.filter((each) => !each.hidden)) {
            const grabbable =
                window.top >= 0 &&
                window.top <= after.stageHeight - kGrab &&
                window.left + window.width >= kGrab &&
                window.left <= after.stageWidth - kGrab;
            if (!grabbable) {
                problems.push(`after ${done + 1} (${action}): ${window.name} out of reach at ${window.left},${window.top}`);
            }
        }
        if (!after.ended && !after.box && !after.windows.some((window) => !window.hidden)) {
            problems.push(`after ${done + 1} (${action}): no window and no way on`);
        }
        while (reported < faults.length) {
            problems.push(`after ${done + 1} (${action}): ${faults[reported]}`);
            reported += 1;
        }
        if (problems.length > 0) {
            problems.push(`the actions before: ${history.slice(-12).join("; ")}`);
            return problems;
        }
    }
    return problems;
}

export async function monkeyRun(browser, server, { actions, seed }) {
    const viewport = { width: 1024, height: 700 };
    const { page, faults } = await openPage(browser, server.origin, viewport);
    try {
        await loadSite(page, server.origin);
        return await monkey(page, faults, { actions, seed, viewport });
    } finally {
        await page.close();
    }
}
