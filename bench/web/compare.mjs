// The browser edition's windows against the desktop edition's own screenshots, pixel by pixel,
// over each window's client area (the frames differ by design: the desktop's window manager
// draws its own). Both start state and verdict come from the real-X test's pictures
// (tests/smoke, desktop-e2e: 01-start.png, 03-result.png on a 1366 x 768 screen); the browser
// edition is brought to the same states in headless Chromium at the same viewport.
//   node bench/web/compare.mjs --site build/web --shots build/test/tests/smoke/desktop-e2e
//       [--start-at-most PERCENT] [--verdict-at-most PERCENT]
// Prints, per window, the share of pixels whose colour differs by more than the tolerance in
// any channel. Then each element of the window on its own: a small element in the wrong colour
// (a caption, a sign) is lost in a whole window's share, so every visible element's rectangle is
// compared alone, and there a pixel counts as differing only if no pixel of the other picture
// within kReach pixels has its colour: the two rasterisers place a glyph up to a few pixels
// apart, while a wrong colour has no match anywhere near.
//   [--element-at-most PERCENT]
import fs from "node:fs";
import path from "node:path";
import { parseArgs } from "node:util";
import { launch, loadSite, openPage, startServer } from "../../tests/web/harness.mjs";
import { Drill } from "../../tests/web/drill.mjs";

// Anti-aliased glyph edges differ between Qt's and the browser's rasterisers by up to this much
// in a channel; a wrong colour, a missing element or a shifted text differs by far more.
const kTolerance = 64;
const kScreen = { width: 1366, height: 768 };
const kReach = 3;
// Where the desktop's window manager put each client area on that screen (its frames: a 1-pixel
// border and a 19-pixel title bar), and the client size all three share.
const kDesktopClients = {
    Formcen: { x: 333, y: 217 },
    Formcan: { x: 201, y: 127 },
};

const { values } = parseArgs({
    options: {
        site: { type: "string" },
        shots: { type: "string" },
        // As a test: fails when a window differs in more than these shares of its pixels
        // (per cent), at the start and at the verdict.
        "start-at-most": { type: "string" },
        "verdict-at-most": { type: "string" },
        // Fails when any one element differs in more than this share of its pixels (per cent).
        "element-at-most": { type: "string" },
    },
});
const limits = {
    start: values["start-at-most"] !== undefined ? Number(values["start-at-most"]) : null,
    verdict: values["verdict-at-most"] !== undefined ? Number(values["verdict-at-most"]) : null,
    element: values["element-at-most"] !== undefined ? Number(values["element-at-most"]) : null,
};
let tooFar = false;
if (!values.site || !values.shots) {
    console.error("usage: compare.mjs --site FOLDER --shots DESKTOP-SCREENSHOT-FOLDER");
    process.exit(2);
}

const server = await startServer(path.resolve(values.site));
const browser = await launch("chromium");
try {
    const { page } = await openPage(browser, server.origin, kScreen);
    await loadSite(page, server.origin);
    await page.evaluate(() => document.fonts.ready);

    // PNGs are decoded in a blank page of their own: the site's policy refuses data: pictures.
    const decoder = await browser.newPage();
    const desktopPixels = async (file, rect) => {
        const data = `data:image/png;base64,${fs.readFileSync(file).toString("base64")}`;
        return decoder.evaluate(
            async (url, { x, y, width, height }) => {
                const image = new Image();
                image.src = url;
                await image.decode();
                const canvas = new OffscreenCanvas(width, height);
                const context = canvas.getContext("2d");
                context.drawImage(image, -x, -y);
                return [...context.getImageData(0, 0, width, height).data];
            },
            data,
            rect,
        );
    };
    const browserPixels = async (window) => {
        const client = await (await page.$(`section[data-name=${window}] .client`)).boundingBox();
        const shot = await page.screenshot({
            clip: { x: client.x, y: client.y, width: client.width, height: client.height },
            encoding: "base64",
        });
        return {
            size: { width: Math.round(client.width), height: Math.round(client.height) },
            shot,
        };
    };
    const differingShare = (own, theirs) => {
        let differing = 0;
        for (let i = 0; i < own.length; i += 4) {
            const far =
                Math.abs(own[i] - theirs[i]) > kTolerance ||
                Math.abs(own[i + 1] - theirs[i + 1]) > kTolerance ||
                Math.abs(own[i + 2] - theirs[i + 2]) > kTolerance;
            differing += far ? 1 : 0;
        }
        return (100 * differing) / (own.length / 4);
    };
    // The share of RECT's pixels in one picture that have no pixel of their colour within kReach
    // in the other, the worse of the two directions. Pictures are RGBA rows of WIDTH pixels.
    const unmatchedShare = (own, theirs, width, rect) => {
        const near = (a, i, b, j) =>
            Math.abs(a[i] - b[j]) <= kTolerance &&
            Math.abs(a[i + 1] - b[j + 1]) <= kTolerance &&
            Math.abs(a[i + 2] - b[j + 2]) <= kTolerance;
        const height = own.length / 4 / width;
        const unmatched = (a, b) => {
            let count = 0;
            for (let y = rect.y; y < rect.y + rect.height; y += 1) {
                for (let x = rect.x; x < rect.x + rect.width; x += 1) {
                    const i = (y * width + x) * 4;
                    let found = false;
                    for (let dy = -kReach; dy <= kReach && !found; dy += 1) {
                        for (let dx = -kReach; dx <= kReach && !found; dx += 1) {
                            const u = x + dx;
                            const v = y + dy;
                            if (u >= 0 && v >= 0 && u < width && v < height) {
                                found = near(a, i, b, (v * width + u) * 4);
                            }
                        }
                    }
                    count += found ? 0 : 1;
                }
            }
            return count;
        };
        const pixels = rect.width * rect.height;
        const worse = Math.max(unmatched(own, theirs), unmatched(theirs, own));
        return pixels === 0 ? 0 : (100 * worse) / pixels;
    };
    // Every element shown in WINDOW's client area, its rectangle within the client area.
    const elementRects = (window) =>
        page.$$eval(`section[data-name=${window}] .client [data-name]`, (nodes) =>
            nodes
                .filter((node) => !node.hidden && node.getClientRects().length > 0)
                .map((node) => {
                    const client = node.closest(".client").getBoundingClientRect();
                    const box = node.getBoundingClientRect();
                    // Clipped to the client area, as the window clips it.
                    const x = Math.max(0, Math.round(box.left - client.left));
                    const y = Math.max(0, Math.round(box.top - client.top));
                    const right = Math.min(Math.round(box.right - client.left), Math.floor(client.width));
                    const bottom = Math.min(Math.round(box.bottom - client.top), Math.floor(client.height));
                    return {
                        name: node.dataset.name,
                        x,
                        y,
                        width: Math.max(0, right - x),
                        height: Math.max(0, bottom - y),
                    };
                }),
        );
    const compare = async (label, window, file) => {
        const mine = await browserPixels(window);
        const own = await decoder.evaluate(
            async (base64, { width, height }) => {
                const image = new Image();
                image.src = `data:image/png;base64,${base64}`;
                await image.decode();
                const canvas = new OffscreenCanvas(width, height);
                const context = canvas.getContext("2d");
                context.drawImage(image, 0, 0);
                return [...context.getImageData(0, 0, width, height).data];
            },
            mine.shot,
            mine.size,
        );
        // The client area's corner on the desktop's screen as measured, and a pixel around it,
        // in case the window manager's frame is a pixel off: the best match counts.
        let best = null;
        for (let dy = -1; dy <= 1; dy += 1) {
            for (let dx = -1; dx <= 1; dx += 1) {
                const origin = kDesktopClients[window];
                const rect = { x: origin.x + dx, y: origin.y + dy, ...mine.size };
                const share = differingShare(own, await desktopPixels(file, rect));
                if (best === null || share < best.share) {
                    best = { share, dx, dy };
                }
            }
        }
        console.log(
            `${label}: ${window} client ${mine.size.width} x ${mine.size.height}, ` +
                `${best.share.toFixed(2)} % of pixels differ by more than ${kTolerance} ` +
                `(desktop corner moved by ${best.dx},${best.dy})`,
        );
        if (limits[label] !== null && best.share > limits[label]) {
            console.log(`  more than ${limits[label]} %`);
            tooFar = true;
        }
        const origin = kDesktopClients[window];
        const theirs = await desktopPixels(file, {
            x: origin.x + best.dx,
            y: origin.y + best.dy,
            ...mine.size,
        });
        for (const rect of await elementRects(window)) {
            const share = unmatchedShare(own, theirs, mine.size.width, rect);
            const over = limits.element !== null && share > limits.element;
            const verdict = over ? `, more than ${limits.element} %` : "";
            console.log(
                `  ${window}.${rect.name} ${rect.width} x ${rect.height}: ` +
                    `${share.toFixed(2)} % of pixels unmatched${verdict}`,
            );
            tooFar ||= over;
        }
    };

    await compare("start", "Formcen", path.join(values.shots, "01-start.png"));
    // The blank page came to the front; frames are drawn only in the one in front.
    await page.bringToFront();
    const drill = new Drill(page);
    await drill.exercise("SpeedButton1", "5", "7", "12");
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    await compare("verdict", "Formcan", path.join(values.shots, "03-result.png"));
} finally {
    await browser.close();
    await server.stop();
}
process.exit(tooFar ? 1 : 0);
