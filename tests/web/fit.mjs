// What the viewport shows of the drill, measured in the page as the child sees it: where each
// window lies on the screen, how much of it the exercise window takes, how tall the typed digits
// and the verdict are, and the smallest element a finger can press. The fit test and the bench
// (bench/web/fit.mjs) read the same figures.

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

export async function measureFit(page) {
    return page.evaluate(() => {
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
        // Every element a finger presses, the close boxes by the area that answers a press:
        // the largest square around its middle whose corners all land on it (in its own window,
        // which the other may cover).
        // Only under a finger does a close box answer around itself (style.css).
        const coarse = matchMedia("(pointer: coarse)").matches;
        const targets = [...document.querySelectorAll("section.window:not([hidden])")].flatMap(
            (section) => [...section.querySelectorAll("button:not([hidden]), input:not([hidden])")],
        ).filter((node) => coarse || !node.classList.contains("close-box"));
        const answersAround = (node, half) => {
            const box = node.getBoundingClientRect();
            const x = (box.left + box.right) / 2;
            const y = (box.top + box.bottom) / 2;
            return [
                [-1, -1],
                [1, -1],
                [-1, 1],
                [1, 1],
            ].every(([dx, dy]) => {
                const window = node.closest("section");
                const hit = document
                    .elementsFromPoint(x + dx * half, y + dy * half)
                    .find((element) => window.contains(element));
                return hit === node || node.contains(hit);
            });
        };
        const pressable = (node) => {
            const box = node.getBoundingClientRect();
            let side = Math.floor(Math.min(box.width, box.height));
            while (answersAround(node, (side + 1) / 2 - 0.5)) {
                side += 1;
            }
            const window = node.closest("section").dataset.name;
            return {
                name: `${window} ${node.dataset.name ?? node.className}`,
                width: box.width,
                height: box.height,
                side,
            };
        };
        const pressed = targets.map(pressable);
        const smallest = pressed.reduce(
            (least, target) => (least === null || target.side < least.side ? target : least),
            null,
        );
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
            smallest,
            targets: pressed,
            coarse,
        };
    });
}
