// What the viewport shows of the drill, measured in the page as the child sees it: where each
// window lies on the screen, how much of it the exercise window takes, how tall the typed digits
// and the verdict are; and, by real presses, the smallest element a finger can press. The fit
// test and the bench (bench/web/fit.mjs) read the same figures.

// The screens the drill must fill: phones both ways, a tablet, a laptop, two classroom boards.
export const kScreens = [
    { name: "phone portrait", width: 360, height: 640, touch: true, cover: 0.9 },
    { name: "phone landscape", width: 640, height: 360, touch: true, cover: 0.6 },
    { name: "tablet", width: 768, height: 1024, touch: true, cover: 0.9 },
    { name: "laptop", width: 1366, height: 768, touch: false, cover: 0.6 },
    { name: "board", width: 1920, height: 1080, touch: false, cover: 0.6 },
    { name: "board 4K", width: 3840, height: 2160, touch: false, cover: 0.6 },
];

export function viewportOf(screen, share = 1) {
    return {
        width: Math.round(screen.width * share),
        height: Math.round(screen.height * share),
        hasTouch: screen.touch,
        isMobile: screen.touch,
    };
}

// After a change of the viewport, once the page has handled its resize and painted.
export async function settled(page) {
    await page.evaluate(
        () =>
            new Promise((resolve) =>
                requestAnimationFrame(() => requestAnimationFrame(() => resolve())),
            ),
    );
}

// With targets, also every element a finger presses (measureTargets: touch says whether the
// screen is pressed by a finger), and the smallest.
export async function measureFit(page, { targets = true, touch } = {}) {
    const fit = await page.evaluate(() => {
        const viewport = { width: innerWidth, height: innerHeight };
        const stage = document.getElementById("stage");
        const scale = stage.getBoundingClientRect().width / stage.offsetWidth;
        const rectOf = (node) => {
            const box = node.getBoundingClientRect();
            return { left: box.left, top: box.top, right: box.right, bottom: box.bottom };
        };
        const windows = {};
        for (const section of document.querySelectorAll("section.window:not([hidden])")) {
            const rect = rectOf(section);
            windows[section.dataset.name] = {
                ...rect,
                whole:
                    rect.left >= -0.5 &&
                    rect.top >= -0.5 &&
                    rect.right <= viewport.width + 0.5 &&
                    rect.bottom <= viewport.height + 0.5,
            };
        }
        // The ink of a text as the element's font draws it, in screen pixels.
        const context = document.createElement("canvas").getContext("2d");
        const inkHeight = (node, text) => {
            const style = getComputedStyle(node);
            context.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
            const ink = context.measureText(text);
            return (ink.actualBoundingBoxAscent + ink.actualBoundingBoxDescent) * scale;
        };
        const answer = document.querySelector("section[data-name=Formcen] [data-name=Edit3]");
        const verdict = document.querySelector("section[data-name=Formcan] [data-name=Label1]");
        const exercise = windows.Formcen;
        return {
            viewport,
            scale,
            windows,
            cover: exercise
                ? Math.max(
                      (exercise.right - exercise.left) / viewport.width,
                      (exercise.bottom - exercise.top) / viewport.height,
                  )
                : 0,
            digits: answer ? inkHeight(answer, answer.value || "0") / viewport.height : 0,
            verdict: verdict && !verdict.hidden ? inkHeight(verdict, verdict.textContent) / viewport.height : 0,
            coarse: matchMedia("(pointer: coarse)").matches,
        };
    });
    if (targets) {
        fit.targets = await measureTargets(page, { touch });
        fit.smallest = fit.targets.reduce(
            (least, target) => (least === null || target.side < least.side ? target : least),
            null,
        );
    }
    return fit;
}

// Every element a finger presses, by what answers a press: the side of the largest square around
// its middle whose corners, each pressed in turn (a tap under a finger, a click under a mouse),
// all reach it, grown from its middle until a press misses it. The close boxes count only under a
// finger, where they answer around themselves (style.css). Each is measured in its own window:
// the other, which may cover it, lets presses through meanwhile. Nothing pressed reaches the
// program: the page's window takes every press first and keeps it, the focus too.
export async function measureTargets(page, { touch } = {}) {
    const targets = await page.evaluate(() => {
        const coarse = matchMedia("(pointer: coarse)").matches;
        const nodes = [...document.querySelectorAll("section.window:not([hidden])")]
            .flatMap((section) => [...section.querySelectorAll("button:not([hidden]), input:not([hidden])")])
            .filter((node) => coarse || !node.classList.contains("close-box"));
        const reached = [];
        const keep = (event) => {
            if (event.type === "pointerdown" || event.type === "click") {
                reached.push({ type: event.type, target: event.target });
            }
            // No focus, no selection, no action.
            if (event.type === "mousedown" || event.type === "click") {
                event.preventDefault();
            }
            event.stopImmediatePropagation();
        };
        const types = [
            "pointerdown", "pointerup", "pointermove", "pointercancel", "pointerover", "pointerout",
            "pointerenter", "pointerleave", "gotpointercapture", "lostpointercapture", "touchstart",
            "touchend", "touchmove", "touchcancel", "mousedown", "mouseup", "mousemove", "mouseover",
            "mouseout", "mouseenter", "mouseleave", "click", "dblclick", "auxclick", "contextmenu",
        ];
        for (const type of types) {
            addEventListener(type, keep, { capture: true });
        }
        window.fitPresses = {
            nodes,
            reached,
            stop: () => types.forEach((type) => removeEventListener(type, keep, { capture: true })),
        };
        return nodes.map((node) => {
            const box = node.getBoundingClientRect();
            return {
                name: `${node.closest("section").dataset.name} ${node.dataset.name ?? node.className}`,
                width: box.width,
                height: box.height,
                x: (box.left + box.right) / 2,
                y: (box.top + box.bottom) / 2,
            };
        });
    });
    // Firefox takes taps but shows the page no touch screen: the caller knows the screen.
    const { finger, width, height } = await page.evaluate(() => ({
        finger: navigator.maxTouchPoints > 0,
        width: innerWidth,
        height: innerHeight,
    }));
    const tap = touch ?? finger;
    // Presses land on whole pixels: a square of a side in pixels has its corners on them.
    const answers = async (index, target, side) => {
        const left = Math.round(target.x - (side - 1) / 2);
        const top = Math.round(target.y - (side - 1) / 2);
        const corners = [
            [left, top],
            [left + side - 1, top],
            [left, top + side - 1],
            [left + side - 1, top + side - 1],
        ];
        // Off the screen nothing answers, and a press there would take the focus from the page.
        if (left < 0 || top < 0 || left + side > width || top + side > height) {
            return false;
        }
        for (const [x, y] of side === 1 ? corners.slice(0, 1) : corners) {
            if (tap) {
                await page.touchscreen.tap(x, y);
            } else {
                await page.mouse.click(x, y);
            }
        }
        // Every press ends in a click on whatever it landed on, a tap's a moment after it ends.
        return page.evaluate(
            async (at, count) => {
                const { nodes, reached } = window.fitPresses;
                const clicks = () => reached.filter((press) => press.type === "click").length;
                for (let frames = 0; clicks() < count && frames < 60; frames += 1) {
                    await new Promise((resolve) => requestAnimationFrame(resolve));
                }
                const pressed = reached.splice(0);
                return ["pointerdown", "click"].every((type) => {
                    const each = pressed.filter((press) => press.type === type);
                    return each.length === count && each.every((press) => nodes[at].contains(press.target));
                });
            },
            index,
            side === 1 ? 1 : 4,
        );
    };
    try {
        const measured = [];
        for (const [index, target] of targets.entries()) {
            await page.evaluate((at) => {
                const own = window.fitPresses.nodes[at].closest("section");
                for (const section of document.querySelectorAll("section.window")) {
                    section.style.pointerEvents = section === own ? "" : "none";
                }
            }, index);
            // Grown by doubling until a press misses, then the last step halved until the edge
            // is found to the pixel: a dozen squares where a pixel at a time takes fifty.
            let side = 0;
            let missed = null;
            while (missed === null) {
                const next = Math.max(1, side * 2);
                if (await answers(index, target, next)) {
                    side = next;
                } else {
                    missed = next;
                }
            }
            while (missed - side > 1) {
                const middle = Math.floor((side + missed) / 2);
                if (await answers(index, target, middle)) {
                    side = middle;
                } else {
                    missed = middle;
                }
            }
            measured.push({ name: target.name, width: target.width, height: target.height, side });
        }
        return measured;
    } finally {
        await page.evaluate(() => {
            for (const section of document.querySelectorAll("section.window")) {
                section.style.pointerEvents = "";
            }
            window.fitPresses.stop();
            delete window.fitPresses;
        });
    }
}
