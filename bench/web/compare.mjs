// The browser edition's windows against the desktop edition's own screenshots, pixel by pixel,
// over each window's client area (the borders differ by design: the desktop's window manager
// draws its own). Both start state and verdict come from the real-X test's pictures
// (tests/smoke, desktop-e2e: 01-start.png, 03-result.png on a 1367 x 769 screen); the browser
// edition is brought to the same states in headless Chromium at about that viewport, its
// backdrop held at scale 1. With --dense-shots, both windows again at scale 2 after 7 : 2 = 3,
// against the desktop on a screen of scale factor 2 (tests/desktop, dense_screen_scale_2:
// Formcen.png, Formcan.png, each window's client area alone).
//   node bench/web/compare.mjs --site build/web --shots build/test/tests/smoke/desktop-e2e
//       [--dense-shots build/test/tests/desktop/dense-screen-2]
//       [--limits tests/web/pixel-limits.mjs]
// Prints, per window, both client areas' places and sizes (the desktop's measured in its
// picture: the run of the window's background through the client area's bottom-right corner)
// and the pixels whose colour differs by more than the tolerance in any channel. Then each
// element of the window on its own: a small element in the wrong colour (a caption, a
// sign) is lost in a whole window's count, so every visible element's rectangle is compared
// alone, and there a pixel counts as differing only if no pixel of the other picture within
// kReach pixels has its colour: the two rasterisers place a glyph up to a few pixels apart,
// while a wrong colour has no match anywhere near.
// With --limits, a test against that table (tests/web/pixel-limits.mjs): both client areas
// exactly as it gives them, the elements compared exactly those it names, and each window's and
// each element's count at most its own figure plus the margin it states.
import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { parseArgs } from "node:util";
import { launch, loadSite, openPage, startServer } from "../../tests/web/harness.mjs";
import { Drill } from "../../tests/web/drill.mjs";

// Anti-aliased glyph edges differ between Qt's and the browser's rasterisers by up to this much
// in a channel; a wrong colour, a missing element or a shifted text differs by far more.
const kTolerance = 64;
// How far apart the two rasterisers may place the same glyph, in pixels.
const kReach = 3;
const kScreen = { width: 1366, height: 768 };
// Where the desktop's client areas start on its screen: the window manager's frame (a 1-pixel
// border and a 19-pixel title bar) around the place the program gives each window. The client
// area is looked for in the picture from there; --limits says where it must be found.
const kDesktopCorners = {
    Formcen: { x: 333, y: 217 },
    Formcan: { x: 201, y: 128 },
};
// At scale 2 the backdrop of this viewport is 800 x 500: both windows whole at their places.
const kDenseScreen = { width: 1600, height: 1000 };
const kDenseScale = 2;

const { values } = parseArgs({
    options: {
        site: { type: "string" },
        shots: { type: "string" },
        "dense-shots": { type: "string" },
        limits: { type: "string" },
    },
});
if (!values.site || !values.shots) {
    console.error("usage: compare.mjs --site FOLDER --shots DESKTOP-SCREENSHOT-FOLDER");
    process.exit(2);
}
const table = values.limits ? (await import(pathToFileURL(path.resolve(values.limits)))).default : null;
const faults = [];
const fault = (text) => {
    console.log(`  FAIL: ${text}`);
    faults.push(text);
};
const sizeText = ({ width, height }) => `${width} x ${height}`;
const rectText = ({ x, y, width, height }) => `${width} x ${height} at ${x},${y}`;
const sameRect = (a, b) => ["x", "y", "width", "height"].every((key) => a[key] === b[key]);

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
    // Both pictures are decoded and compared in the blank page: only the counts come back. With
    // PER-ELEMENT, each element's count of unmatched pixels too.
    const compare = async (page, label, window, file, corner, { perElement = false } = {}) => {
        const mine = await browserPixels(page, window);
        const rects = perElement ? await elementRects(page, window) : [];
        const desktop = fs.readFileSync(file).toString("base64");
        const found = await decoder.evaluate(
            async (own, theirs, corner, { width, height }, tolerance, reach, rects) => {
                const decode = async (base64) => {
                    const image = new Image();
                    image.src = `data:image/png;base64,${base64}`;
                    await image.decode();
                    const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight);
                    const context = canvas.getContext("2d");
                    context.drawImage(image, 0, 0);
                    return context.getImageData(0, 0, image.naturalWidth, image.naturalHeight);
                };
                // The desktop's client area as its picture shows it: the run of the colour at the
                // bottom-right corner of the place expected, along its row and its column (no
                // element reaches into that corner's row or column in either window).
                const clientIn = ({ data, width: w, height: h }) => {
                    const probe = { x: corner.x + width - 2, y: corner.y + height - 2 };
                    if (probe.x < 0 || probe.y < 0 || probe.x >= w || probe.y >= h) {
                        return { x: 0, y: 0, width: 0, height: 0 };
                    }
                    const at = (x, y) => data.slice((y * w + x) * 4, (y * w + x) * 4 + 3).join();
                    const background = at(probe.x, probe.y);
                    let { x: left, x: right } = probe;
                    let { y: top, y: bottom } = probe;
                    while (left > 0 && at(left - 1, probe.y) === background) {
                        left -= 1;
                    }
                    while (right < w - 1 && at(right + 1, probe.y) === background) {
                        right += 1;
                    }
                    while (top > 0 && at(probe.x, top - 1) === background) {
                        top -= 1;
                    }
                    while (bottom < h - 1 && at(probe.x, bottom + 1) === background) {
                        bottom += 1;
                    }
                    return { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
                };
                // The desktop's pixels over the browser's client area, from the desktop's corner.
                const cut = ({ data, width: w, height: h }, client) => {
                    const pixels = new Uint8ClampedArray(width * height * 4);
                    for (let y = 0; y < height; y += 1) {
                        for (let x = 0; x < width; x += 1) {
                            const u = client.x + x;
                            const v = client.y + y;
                            if (u < w && v < h) {
                                const from = (v * w + u) * 4;
                                pixels.set(data.subarray(from, from + 4), (y * width + x) * 4);
                            }
                        }
                    }
                    return pixels;
                };
                const near = (a, i, b, j) =>
                    Math.abs(a[i] - b[j]) <= tolerance &&
                    Math.abs(a[i + 1] - b[j + 1]) <= tolerance &&
                    Math.abs(a[i + 2] - b[j + 2]) <= tolerance;
                const differing = (a, b) => {
                    let count = 0;
                    for (let i = 0; i < a.length; i += 4) {
                        count += near(a, i, b, i) ? 0 : 1;
                    }
                    return count;
                };
                // RECT's pixels in one picture that have no pixel of their colour within REACH in
                // the other, the worse of the two directions.
                const unmatched = (a, b, rect) => {
                    const oneWay = (p, q) => {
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
                    return Math.max(oneWay(a, b), oneWay(b, a));
                };
                const ownPixels = (await decode(own)).data;
                const picture = await decode(theirs);
                const client = clientIn(picture);
                const theirPixels = cut(picture, client);
                return {
                    client,
                    differing: differing(ownPixels, theirPixels),
                    elements: rects.map((rect) => ({ ...rect, unmatched: unmatched(ownPixels, theirPixels, rect) })),
                };
            },
            mine.shot,
            desktop,
            corner,
            mine.size,
            kTolerance,
            kReach,
            rects,
        );
        const area = mine.size.width * mine.size.height;
        const limits = table?.[label]?.[window];
        console.log(
            `${label}: ${window} client ${sizeText(mine.size)}, the desktop's ${rectText(found.client)}; ` +
                `${found.differing} pixels (${((100 * found.differing) / area).toFixed(2)} %) ` +
                `differ by more than ${kTolerance}` +
                (limits ? ` (at most ${limits.differing} + ${table.margins.window})` : ""),
        );
        if (table && !limits) {
            fault(`${label}: no limits for ${window}`);
        }
        if (limits) {
            if (!sameRect({ x: 0, y: 0, ...mine.size }, { x: 0, y: 0, ...limits.client })) {
                fault(`${label}: ${window}'s client area is ${sizeText(mine.size)}, not ${sizeText(limits.client)}`);
            }
            if (!sameRect(found.client, limits.desktop)) {
                fault(
                    `${label}: the desktop's ${window} client area is ${rectText(found.client)}, ` +
                        `not ${rectText(limits.desktop)}`,
                );
            }
            const most = limits.differing + table.margins.window;
            if (found.differing > most) {
                fault(`${label}: ${found.differing} pixels of ${window} differ, more than ${most}`);
            }
        }
        for (const element of found.elements) {
            const most = limits?.elements?.[element.name];
            console.log(
                `  ${window}.${element.name} ${sizeText(element)}: ${element.unmatched} pixels unmatched` +
                    (most === undefined ? "" : ` (at most ${most} + ${table.margins.element})`),
            );
            if (most !== undefined && element.unmatched > most + table.margins.element) {
                fault(
                    `${label}: ${element.unmatched} pixels of ${window}.${element.name} unmatched, ` +
                        `more than ${most + table.margins.element}`,
                );
            }
        }
        if (limits?.elements) {
            const compared = found.elements.map((element) => element.name).sort();
            const named = Object.keys(limits.elements).sort();
            if (compared.join() !== named.join()) {
                fault(`${label}: ${window}'s elements compared are ${compared.join(" ")}, not ${named.join(" ")}`);
            }
        }
    };

    const desktopShot = (name) => path.join(values.shots, name);
    await compare(page, "start", "Formcen", desktopShot("01-start.png"), kDesktopCorners.Formcen, {
        perElement: true,
    });
    // The blank page came to the front; frames are drawn only in the one in front.
    await page.bringToFront();
    const drill = new Drill(page);
    await drill.exercise("SpeedButton1", "5", "7", "12");
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    await compare(page, "verdict", "Formcan", desktopShot("03-result.png"), kDesktopCorners.Formcan, {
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
        await compare(dense, "scale 2", "Formcan", denseShot("Formcan"), corner, { perElement: true });
        // The desktop's picture of each window is the window alone: the result window, which
        // covers part of the exercise window, is left out of this one.
        await dense.evaluate(() => {
            document.querySelector("section[data-name=Formcan]").style.visibility = "hidden";
        });
        await compare(dense, "scale 2", "Formcen", denseShot("Formcen"), corner, { perElement: true });
    } else if (table?.["scale 2"]) {
        fault("no pictures at scale 2 to compare");
    }
} finally {
    await browser.close();
    await server.stop();
}
if (faults.length > 0) {
    console.log(`${faults.length} ${faults.length === 1 ? "fault" : "faults"}:\n  ${faults.join("\n  ")}`);
} else if (table) {
    console.log("every window and element within its limit");
}
process.exit(faults.length > 0 ? 1 : 0);
