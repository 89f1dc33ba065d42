// The drill with the keypad, on the six screens a finger meets, from a phone to a 4K board
// (headless Chromium with touch): the road 7 - 9 = -2 tapped on the keypad alone, a screenshot of
// each screen after the verdict, and the figures of each: the windows' scale, the smallest key,
// and the shares of the screen the windows and the keypad take.
//   node bench/web/keypad.mjs --site build/web [--out build/keypad]
import fs from "node:fs";
import path from "node:path";
import { parseArgs } from "node:util";
import { launch, openPage, startServer } from "../../tests/web/harness.mjs";
import { settled } from "../../tests/web/fit.mjs";

const { values } = parseArgs({
    options: { site: { type: "string" }, out: { type: "string" } },
});
if (!values.site) {
    console.error("usage: keypad.mjs --site FOLDER [--out FOLDER]");
    process.exit(2);
}
const out = path.resolve(values.out ?? "build/keypad");
fs.mkdirSync(out, { recursive: true });

const kScreens = [
    { name: "phone upright", width: 360, height: 640 },
    { name: "phone sideways", width: 640, height: 360 },
    { name: "tablet upright", width: 768, height: 1024 },
    { name: "tablet sideways", width: 1024, height: 768 },
    { name: "board", width: 1920, height: 1080 },
    { name: "board 4K", width: 3840, height: 2160 },
];

async function tapAt(page, selector) {
    const box = await (await page.$(selector)).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

const tapButton = (page, window, name) =>
    tapAt(page, `section[data-name=${window}] [data-name=${name}]`);
const tapKey = (page, name) => tapAt(page, `#keypad [aria-label="${name}"]`);

const percent = (share) => `${(100 * share).toFixed(1)} %`;
const rows = [];

const server = await startServer(path.resolve(values.site));
const browser = await launch("chromium");
try {
    for (const screen of kScreens) {
        const { page } = await openPage(browser, server.origin, screen);
        await page.setViewport({ ...screen, hasTouch: true, isMobile: true });
        await page.goto(`${server.origin}/`, { waitUntil: "load" });
        await page.waitForSelector("html[data-engine=ready]", { timeout: 20000 });
        await page.waitForSelector("#keypad:not([hidden])", { timeout: 5000 });
        await page.evaluate(() => document.fonts.ready);
        await tapButton(page, "Formcen", "SpeedButton2");
        await tapKey(page, "7");
        await tapButton(page, "Formcen", "SpeedButton5");
        await tapKey(page, "9");
        await tapButton(page, "Formcen", "SpeedButton6");
        for (const key of ["meno", "3", "cancella", "2"]) {
            await tapKey(page, key);
        }
        await tapButton(page, "Formcen", "SpeedButton7");
        await page.waitForSelector("section[data-name=Formcan]:not([hidden])");
        await settled(page);
        const figures = await page.evaluate(() => {
            const stage = document.getElementById("stage");
            const scale = stage.getBoundingClientRect().width / stage.offsetWidth;
            const shown = (box) =>
                Math.max(0, Math.min(box.right, innerWidth) - Math.max(box.left, 0)) *
                Math.max(0, Math.min(box.bottom, innerHeight) - Math.max(box.top, 0));
            const windows = [...document.querySelectorAll("section.window:not([hidden])")].map(
                (window) => window.getBoundingClientRect(),
            );
            // The two windows overlap by design: their union, counted on a grid of screen pixels.
            let covered = 0;
            for (let y = 0.5; y < innerHeight; y += 1) {
                for (let x = 0.5; x < innerWidth; x += 1) {
                    if (windows.some((box) => x >= box.left && x < box.right && y >= box.top && y < box.bottom)) {
                        covered += 1;
                    }
                }
            }
            const keys = [...document.querySelectorAll("#keypad button")].map((key) =>
                key.getBoundingClientRect(),
            );
            const keypad = document.getElementById("keypad").getBoundingClientRect();
            return {
                scale,
                smallestKey: Math.min(...keys.map((key) => Math.min(key.width, key.height))),
                windows: covered / (innerWidth * innerHeight),
                keypad: shown(keypad) / (innerWidth * innerHeight),
                verdict: document.querySelector("section[data-name=Formcan] [data-name=Label1]").textContent,
            };
        });
        await page.screenshot({ path: path.join(out, `${screen.width}x${screen.height}.png`) });
        rows.push([
            `${screen.name} ${screen.width}x${screen.height}`,
            figures.scale.toFixed(3),
            figures.smallestKey.toFixed(1),
            percent(figures.windows),
            percent(figures.keypad),
            figures.verdict,
        ]);
        await page.close();
    }
} finally {
    await browser.close();
    await server.stop();
}

const head = ["screen", "windows' scale", "smallest key, CSS px", "windows' share", "keypad's share", "verdict"];
console.log([head, head.map(() => "---"), ...rows].map((row) => `| ${row.join(" | ")} |`).join("\n"));
console.log(`\nscreenshots in ${out}`);
