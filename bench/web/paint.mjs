// How soon the browser edition shows itself, in headless Chromium:
//  1. from navigation to the exercise window painted, against a static HTML page of the same look
//     and files without WebAssembly (the page at its start, saved with its scripts taken out);
//     the two alternate, the order flipped each pair, one page with the HTTP cache and the
//     service worker out of the way; the aim: the median ratio at most 1.5;
//  2. "VAI" released to the frame that paints the verdict; the aim: median under 16 ms.
//   node bench/web/paint.mjs --site build/web [--pairs 12] [--clicks 30]
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { parseArgs } from "node:util";
import { launch, loadSite, openPage, startServer } from "../../tests/web/harness.mjs";
import { Drill } from "../../tests/web/drill.mjs";

const { values } = parseArgs({
    options: {
        site: { type: "string" },
        pairs: { type: "string", default: "12" },
        clicks: { type: "string", default: "30" },
    },
});
if (!values.site) {
    console.error("usage: paint.mjs --site FOLDER [--pairs N] [--clicks N]");
    process.exit(2);
}
const pairs = Number(values.pairs);
const clicks = Number(values.clicks);
const median = (list) => {
    const sorted = [...list].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// A copy of the site with the static page beside the real one.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "calcolo-paint-"));
fs.cpSync(path.resolve(values.site), folder, { recursive: true });

const server = await startServer(folder);
const browser = await launch("chromium");
try {
    const { page, faults } = await openPage(browser, server.origin, { width: 1024, height: 700 });
    await loadSite(page, server.origin);
    await page.evaluate(async () => {
        await document.fonts.ready;
        await Promise.all([...document.images].map((image) => image.decode().catch(() => {})));
    });
    // The same look as plain HTML: no scripts, no module, no service worker; the policy goes
    // too, as it forbids the style attributes the saved page carries.
    const staticPage = await page.evaluate(() => {
        const copy = document.documentElement.cloneNode(true);
        for (const node of copy.querySelectorAll(
            "script, link[rel=manifest], meta[http-equiv=Content-Security-Policy]",
        )) {
            node.remove();
        }
        copy.removeAttribute("data-engine");
        return `<!doctype html>\n${copy.outerHTML}`;
    });
    fs.writeFileSync(path.join(folder, "static.html"), staticPage);

    const session = await page.createCDPSession();
    await session.send("Network.enable");
    await session.send("Network.setCacheDisabled", { cacheDisabled: true });
    await session.send("Network.setBypassServiceWorker", { bypass: true });

    // Milliseconds from navigation to the first paint of the exercise window's landscape.
    const painted = async (address) => {
        await page.goto(address, { waitUntil: "load" });
        return page.evaluate(
            () =>
                new Promise((resolve) => {
                    new PerformanceObserver((list) => {
                        for (const entry of list.getEntries()) {
                            if (entry.element?.closest("section[data-name=Formcen]")) {
                                resolve(entry.renderTime || entry.loadTime);
                            }
                        }
                    }).observe({ type: "element", buffered: true });
                }),
        );
    };
    const real = `${server.origin}/index.html`;
    const plain = `${server.origin}/static.html`;
    await painted(real);
    await painted(plain);
    const times = { real: [], plain: [] };
    for (let pair = 0; pair < pairs; pair += 1) {
        const order = pair % 2 === 0 ? ["real", "plain"] : ["plain", "real"];
        for (const which of order) {
            times[which].push(await painted(which === "real" ? real : plain));
        }
    }
    const ratios = times.real.map((time, index) => time / times.plain[index]);
    console.log(`navigation to the exercise window painted, ${pairs} pairs (ms):`);
    console.log(`  WebAssembly page: ${times.real.map((t) => t.toFixed(0)).join(" ")}`);
    console.log(`  static page:      ${times.plain.map((t) => t.toFixed(0)).join(" ")}`);
    console.log(
        `  medians ${median(times.real).toFixed(0)} and ${median(times.plain).toFixed(0)}; ` +
            `ratio of medians ${(median(times.real) / median(times.plain)).toFixed(2)}, ` +
            `median of paired ratios ${median(ratios).toFixed(2)} (aim: at most 1.5)`,
    );

    // "VAI" again and again on the same answer: each time the result window judges and shows.
    await page.goto(real, { waitUntil: "load" });
    await page.waitForSelector("html[data-engine=ready]");
    const drill = new Drill(page);
    await drill.click("Formcen", "SpeedButton1");
    await drill.type("5");
    await drill.click("Formcen", "SpeedButton5");
    await drill.type("7");
    await drill.click("Formcen", "SpeedButton6");
    await drill.type("12");
    await page.evaluate(() => {
        window.verdictTimes = [];
        let released = 0;
        const go = document.querySelector("section[data-name=Formcen] [data-name=SpeedButton7]");
        document.addEventListener("pointerup", (event) => {
            if (event.target === go) {
                released = event.timeStamp;
            }
        }, true);
        // After the button's own listener has run the handler: the next frame paints the verdict.
        document.addEventListener("click", (event) => {
            if (event.target === go) {
                requestAnimationFrame(() => window.verdictTimes.push(performance.now() - released));
            }
        });
    });
    for (let click = 0; click < clicks; click += 1) {
        await drill.click("Formcen", "SpeedButton7");
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
        await drill.click("Formcan", "Button1");
    }
    const verdicts = await page.evaluate(() => window.verdictTimes);
    console.log(`"VAI" released to the frame that paints the verdict, ${verdicts.length} clicks (ms):`);
    console.log(`  ${verdicts.map((t) => t.toFixed(1)).join(" ")}`);
    console.log(`  median ${median(verdicts).toFixed(1)} (aim: under 16)`);
    if (faults.length > 0) {
        console.log(`faults: ${faults.join("; ")}`);
    }
} finally {
    await browser.close();
    await server.stop();
    fs.rmSync(folder, { recursive: true, force: true });
}
