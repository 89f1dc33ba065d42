// The browser edition's windows against the desktop edition's own screenshots, pixel by pixel,
// over each window's client area (the borders differ by design: the desktop's window manager
// draws its own). Both start state and verdict come from the real-X test's pictures
// (tests/smoke, desktop-e2e: 01-start.png, 03-result.png on a 1366 x 768 screen); the browser
// edition is brought to the same states in headless Chromium at the same viewport, its backdrop
// held at scale 1. With --dense-shots, both windows again at scale 2 after 7 : 2 = 3, against
// the desktop on a screen of scale factor 2 (tests/desktop, dense_screen_scale_2: Formcen.png,
// Formcan.png, each window's client area alone).
//   node bench/web/compare.mjs --site build/web --shots build/test/tests/smoke/desktop-e2e
//       [--start-at-most PERCENT] [--verdict-at-most PERCENT]
//       [--dense-shots build/test/tests/desktop/dense-screen-2 [--dense-at-most PERCENT]]
// Prints, per window, the share of pixels whose colour differs by more than the tolerance in
// any channel. Then, at scale 1, each element of the window on its own: a small element in the
// wrong colour (a caption, a sign) is lost in a whole window's share, so every visible element's
// rectangle is compared alone, and there a pixel counts as differing only if no pixel of the
// other picture within kReach pixels has its colour: the two rasterisers place a glyph up to a
// few pixels apart, while a wrong colour has no match anywhere near.
//   [--element-at-most PERCENT]
import fs from "node:fs";
import path from "node:path";
import { parseArgs } from "node:util";
import { launch, loadSite, openPage, startServer } from "../../tests/web/harness.mjs";
import { Drill } from "../../tests/web/drill.mjs";

// Anti-aliased glyph edges differ between Qt's and the browser's rasterisers by up to this much
// in a channel; a wrong colour, a missing element or a shifted text differs by far more.
const kTolerance = 64;
// How far apart the two rasterisers may place the same glyph, in pixels.
const kReach = 3;
const kScreen = { width: 1366, height: 768 };
// Where the desktop's window manager put each client area on that screen (its borders: a 1-pixel
// border and a 19-pixel title bar), and the client size all three share.
const kDesktopClients = {
    Formcen: { x: 333, y: 217 },
    Formcan: { x: 201, y: 127 },
};
// At scale 2 the backdrop of this viewport is 800 x 500: both windows whole at their places.
const kDenseScreen = { width: 1600, height: 1000 };
const kDenseScale = 2;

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
        "dense-shots": { type: "string" },
        "dense-at-most": { type: "string" },
    },
});
const limitOf = (option) => (values[option] !== undefined ? Number(values[option]) : null);
const limits = {
    start: limitOf("start-at-most"),
    verdict: limitOf("verdict-at-most"),
    "scale 2": limitOf("dense-at-most"),
};
const elementLimit = limitOf("element-at-most");
let tooFar = false;
if (!values.site || !values.shots) {
    console.error("usage: compare.mjs --site FOLDER --shots DESKTOP-SCREENSHOT-FOLDER");
    process.exit(2);
}

const server = await startServer(path.resolve(values.site));
const browser = await launch("chromium");
try {
    const { page } = await openPage(browser, server.origin, kScreen);
    await loadSite(page, server.origin, { scale: 1 });
    await page.evaluate(() => document.fonts.ready);

    // PNGs are decoded in a blank page of their own: the site's policy refuses data: pictures.
    const decoder = await browser.newPage();
    const browserPixels = async (page, window) => {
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
    // Every element shown in WINDOW's client area, its rectangle within the client area.
    const elementRects = (page, window) =>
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
    // Both pictures are decoded and compared in the blank page: only the shares come back. With
    // RECTS, each element's share of unmatched pixels too, at the best corner.
    const compare = async (page, label, window, file, origin, { perElement = false } = {}) => {
        const mine = await browserPixels(page, window);
        const rects = perElement ? await elementRects(page, window) : [];
        const desktop = fs.readFileSync(file).toString("base64");
        const best = await decoder.evaluate(
            async (own, theirs, corner, { width, height }, tolerance, reach, rects) => {
                const pixels = async (base64, x, y) => {
                    const image = new Image();
                    image.src = `data:image/png;base64,${base64}`;
                    await image.decode();
                    const canvas = new OffscreenCanvas(width, height);
                    const context = canvas.getContext("2d");
                    context.drawImage(image, -x, -y);
                    return context.getImageData(0, 0, width, height).data;
                };
                const near = (a, i, b, j) =>
                    Math.abs(a[i] - b[j]) <= tolerance &&
                    Math.abs(a[i + 1] - b[j + 1]) <= tolerance &&
                    Math.abs(a[i + 2] - b[j + 2]) <= tolerance;
                const differingShare = (a, b) => {
                    let differing = 0;
                    for (let i = 0; i < a.length; i += 4) {
                        differing += near(a, i, b, i) ? 0 : 1;
                    }
                    return (100 * differing) / (a.length / 4);
                };
                // The share of RECT's pixels in one picture that have no pixel of their colour
                // within REACH in the other, the worse of the two directions.
                const unmatchedShare = (a, b, rect) => {
                    const unmatched = (p, q) => {
                        let count = 0;
                        for (let y = rect.y; y < rect.y + rect.height; y += 1) {
                            for (let x = rect.x; x < rect.x + rect.width; x += 1) {
                                const i = (y * width + x) * 4;
                                let found = false;
                                for (let dy = -reach; dy <= reach && !found; dy += 1) {
                                    for (let dx = -reach; dx <= reach && !found; dx += 1) {
                                        const u = x + dx;
                                        const v = y + dy;
                                        if (u >= 0 && v >= 0 && u < width && v < height) {
                                            found = near(p, i, q, (v * width + u) * 4);
                                        }
                                    }
                                }
                                count += found ? 0 : 1;
                            }
                        }
                        return count;
                    };
                    const all = rect.width * rect.height;
                    return all === 0 ? 0 : (100 * Math.max(unmatched(a, b), unmatched(b, a))) / all;
                };
                const ownPixels = await pixels(own, 0, 0);
                // The client area's corner on the desktop's screen as measured, and a pixel
                // around it, in case the window manager's border is a pixel off: the best match
                // counts.
                let found = null;
                for (let dy = -1; dy <= 1; dy += 1) {
                    for (let dx = -1; dx <= 1; dx += 1) {
                        const theirPixels = await pixels(theirs, corner.x + dx, corner.y + dy);
                        const share = differingShare(ownPixels, theirPixels);
                        if (found === null || share < found.share) {
                            found = { share, dx, dy, theirPixels };
                        }
                    }
                }
                const elements = rects.map((rect) => ({
                    ...rect,
                    share: unmatchedShare(ownPixels, found.theirPixels, rect),
                }));
                return { share: found.share, dx: found.dx, dy: found.dy, elements };
            },
            mine.shot,
            desktop,
            origin,
            mine.size,
            kTolerance,
            kReach,
            rects,
        );
        console.log(
            `${label}: ${window} client ${mine.size.width} x ${mine.size.height}, ` +
                `${best.share.toFixed(2)} % of pixels differ by more than ${kTolerance} ` +
                `(desktop corner moved by ${best.dx},${best.dy})`,
        );
        if (limits[label] !== null && best.share > limits[label]) {
            console.log(`  more than ${limits[label]} %`);
            tooFar = true;
        }
        for (const element of best.elements) {
            const over = elementLimit !== null && element.share > elementLimit;
            console.log(
                `  ${window}.${element.name} ${element.width} x ${element.height}: ` +
                    `${element.share.toFixed(2)} % of pixels unmatched` +
                    (over ? `, more than ${elementLimit} %` : ""),
            );
            tooFar ||= over;
        }
    };

    const desktopShot = (name) => path.join(values.shots, name);
    await compare(page, "start", "Formcen", desktopShot("01-start.png"), kDesktopClients.Formcen, {
        perElement: true,
    });
    // The blank page came to the front; frames are drawn only in the one in front.
    await page.bringToFront();
    const drill = new Drill(page);
    await drill.exercise("SpeedButton1", "5", "7", "12");
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    await compare(page, "verdict", "Formcan", desktopShot("03-result.png"), kDesktopClients.Formcan, {
        perElement: true,
    });

    if (values["dense-shots"]) {
        const { page: dense } = await openPage(browser, server.origin, kDenseScreen);
        await loadSite(dense, server.origin, { scale: kDenseScale });
        await dense.evaluate(() => document.fonts.ready);
        await dense.bringToFront();
        await new Drill(dense).exercise("SpeedButton4", "7", "2", "3");
        await dense.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
        const denseShot = (window) => path.join(values["dense-shots"], `${window}.png`);
        const corner = { x: 0, y: 0 };
        await compare(dense, "scale 2", "Formcan", denseShot("Formcan"), corner);
        // The desktop's picture of each window is the window alone: the result window, which
        // covers part of the exercise window, is left out of this one.
        await dense.evaluate(() => {
            document.querySelector("section[data-name=Formcan]").style.visibility = "hidden";
        });
        await compare(dense, "scale 2", "Formcen", denseShot("Formcen"), corner);
    }
} finally {
    await browser.close();
    await server.stop();
}
process.exit(tooFar ? 1 : 0);
