// The drill on the screens it must fill, from a phone to a 4K classroom board (headless
// Chromium, phones and the tablet with touch): a screenshot of each after a verdict
// (5 + 7 = 12), and the figures of each: the backdrop's scale, how much of the screen the
// exercise window takes, the typed digits' and the verdict's ink as shares of the screen's
// height, whether both windows are whole, again after the viewport halves (a zoom-in after
// loading), and the smallest target a finger can press. Last, every target on a phone.
//   node bench/web/fit.mjs --site build/web [--out build/fit]
import fs from "node:fs";
import path from "node:path";
import { parseArgs } from "node:util";
import { launch, loadSite, openPage, startServer } from "../../tests/web/harness.mjs";
import { Drill } from "../../tests/web/drill.mjs";
import { kScreens, measureFit, settled, viewportOf } from "../../tests/web/fit.mjs";

const { values } = parseArgs({
    options: { site: { type: "string" }, out: { type: "string" } },
});
if (!values.site) {
    console.error("usage: fit.mjs --site FOLDER [--out FOLDER]");
    process.exit(2);
}
const out = path.resolve(values.out ?? "build/fit");
fs.mkdirSync(out, { recursive: true });

const percent = (share) => `${(100 * share).toFixed(2)} %`;
const whole = (fit) => (Object.values(fit.windows).every((window) => window.whole) ? "yes" : "NO");
const rows = [];
const phoneTargets = {};

const server = await startServer(path.resolve(values.site));
const browser = await launch("chromium");
try {
    for (const screen of kScreens) {
        const { page } = await openPage(browser, server.origin, screen);
        await page.setViewport(viewportOf(screen));
        // The windows' own fit, as the suite checks it; with the keypad: keypad.mjs.
        await loadSite(page, server.origin, { keypad: false });
        await page.evaluate(() => document.fonts.ready);
        await new Drill(page).exercise("SpeedButton1", "5", "7", "12");
        await settled(page);
        const fit = await measureFit(page);
        const file = path.join(out, `${screen.width}x${screen.height}.png`);
        await page.screenshot({ path: file });
        const exercise = fit.windows.Formcen;
        if (screen.name.startsWith("phone")) {
            phoneTargets[screen.name] = fit.targets;
        }
        await page.setViewport(viewportOf(screen, 0.5));
        await settled(page);
        const halved = await measureFit(page);
        rows.push([
            `${screen.name} ${screen.width}x${screen.height}`,
            fit.scale.toFixed(3),
            percent((exercise.right - exercise.left) / screen.width),
            percent((exercise.bottom - exercise.top) / screen.height),
            `${percent(fit.digits)} (${(fit.digits * screen.height).toFixed(1)} px)`,
            `${percent(fit.verdict)} (${(fit.verdict * screen.height).toFixed(1)} px)`,
            whole(fit),
            whole(halved),
            `${fit.smallest.side} (${fit.smallest.name})`,
        ]);
        await page.close();
    }
} finally {
    await browser.close();
    await server.stop();
}

const table = (head, body) =>
    [head, head.map(() => "---"), ...body].map((row) => `| ${row.join(" | ")} |`).join("\n");
console.log(
    table(
        [
            "screen",
            "scale",
            "exercise window: width",
            "height",
            "typed digits",
            "verdict",
            "both whole",
            "whole at half size",
            "smallest target, CSS px",
        ],
        rows,
    ),
);
for (const [name, targets] of Object.entries(phoneTargets)) {
    console.log(`\n${name}: what a finger presses, CSS px (width x height; side of the square that answers)`);
    console.log(
        table(
            ["target", "size", "answers"],
            targets.map((target) => [
                target.name,
                `${target.width.toFixed(1)} x ${target.height.toFixed(1)}`,
                String(target.side),
            ]),
        ),
    );
}
console.log(`\nscreenshots in ${out}`);
