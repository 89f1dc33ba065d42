// How soon the browser edition shows itself, in headless Chromium:
//  1. from navigation to the exercise window painted, against a static HTML page of the same look
//     and files without WebAssembly (the page at its start, saved with its scripts taken out);
//     the two alternate, the order flipped each pair, one page with the service worker out of the
//     way, first cold (no HTTP cache) then warm (the HTTP cache kept); the aim: the median ratio
//     at most 1.1; and from navigation to the moment a click on "+" is acted on (the program has
//     started and listens) against the static page's paint, the aim at most 1.5;
//  2. "VAI" released to the verdict painted, against a static page that only puts in what the
//     program changes and paints the same verdict (checked pixel for pixel); the aim: the ratio of
//     medians at most 1.2.
//   node bench/web/paint.mjs --site build/web [--pairs 12] [--clicks 30]
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { parseArgs } from "node:util";
import { launch, loadSite, openPage, startServer } from "../../tests/web/harness.mjs";
import { Drill } from "../../tests/web/drill.mjs";
import { median } from "./median.mjs";
import { staticCopyOf } from "./static-copy.mjs";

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

// A copy of the site with the static page beside the real one.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "calcolo-paint-"));
fs.cpSync(path.resolve(values.site), folder, { recursive: true });

const server = await startServer(folder);
const browser = await launch("chromium");
try {
    const { page, faults } = await openPage(browser, server.origin, { width: 1024, height: 700 });
    await loadSite(page, server.origin);
    fs.writeFileSync(path.join(folder, "static.html"), await staticCopyOf(page));

    const session = await page.createCDPSession();
    await session.send("Network.enable");
    await session.send("Network.setBypassServiceWorker", { bypass: true });
    // When the program has started: from then on a click on "+" is acted on.
    await page.evaluateOnNewDocument(() => {
        new MutationObserver((_, observer) => {
            if (document.documentElement.dataset.engine === "ready") {
                window.calcoloReady = performance.now();
                observer.disconnect();
            }
        }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-engine"] });
    });

    // Milliseconds from navigation to the first paint of the exercise window's landscape, and to
    // the program having started (the real page only).
    const painted = async (address) => {
        await page.goto(address, { waitUntil: "load" });
        return page.evaluate(
            (waitForProgram) =>
                new Promise((resolve) => {
                    new PerformanceObserver((list) => {
                        for (const entry of list.getEntries()) {
                            if (entry.element?.closest("section[data-name=Formcen]")) {
                                const paint = entry.renderTime || entry.loadTime;
                                if (!waitForProgram) {
                                    resolve({ paint });
                                    return;
                                }
                                const started = () =>
                                    window.calcoloReady === undefined
                                        ? setTimeout(started, 5)
                                        : resolve({ paint, ready: window.calcoloReady });
                                started();
                            }
                        }
                    }).observe({ type: "element", buffered: true });
                }),
            address.endsWith("index.html"),
        );
    };
    const real = `${server.origin}/index.html`;
    const plain = `${server.origin}/static.html`;
    for (const warm of [false, true]) {
        await session.send("Network.setCacheDisabled", { cacheDisabled: !warm });
        await painted(real);
        await painted(plain);
        const times = { real: [], ready: [], plain: [] };
        for (let pair = 0; pair < pairs; pair += 1) {
            const order = pair % 2 === 0 ? ["real", "plain"] : ["plain", "real"];
            for (const which of order) {
                const measured = await painted(which === "real" ? real : plain);
                times[which].push(measured.paint);
                if (which === "real") {
                    times.ready.push(measured.ready);
                }
            }
        }
        const ratios = times.real.map((time, index) => time / times.plain[index]);
        const show = (list) => list.map((time) => time.toFixed(0)).join(" ");
        console.log(`${warm ? "warm" : "cold"}: navigation to the exercise window painted, ${pairs} pairs (ms):`);
        console.log(`  WebAssembly page: ${show(times.real)}`);
        console.log(`  its program ready: ${show(times.ready)}`);
        console.log(`  static page:      ${show(times.plain)}`);
        console.log(
            `  medians ${median(times.real).toFixed(0)} and ${median(times.plain).toFixed(0)}; ` +
                `ratio of medians ${(median(times.real) / median(times.plain)).toFixed(2)}, ` +
                `median of paired ratios ${median(ratios).toFixed(2)} (aim: at most 1.1)`,
        );
        console.log(
            `  "+" acted on from ${median(times.ready).toFixed(0)} ms: ` +
                `${(median(times.ready) / median(times.plain)).toFixed(2)} x the static paint (aim: at most 1.5)`,
        );
    }

    // "VAI" again and again on the same answer: each time the result window judges and shows.
    // Beside it, in a second tab, the same page saved just before "VAI" with a script that only
    // puts in what the program changes (texts, what shows, which window is active and on top,
    // the focus on the result window's button), so that it paints the very same verdict: the
    // two take turns click by click.
    await page.goto(real, { waitUntil: "load" });
    await page.waitForSelector("html[data-engine=ready]");
    const drill = new Drill(page);
    await drill.click("Formcen", "SpeedButton1");
    await drill.type("5");
    await drill.click("Formcen", "SpeedButton5");
    await drill.type("7");
    await drill.click("Formcen", "SpeedButton6");
    await drill.type("12");
    // Every element of the stage as the program leaves it; the stage keeps its elements throughout.
    // Its script (the backdrop's fitting) is not in the static copy.
    const stageState = () =>
        [...document.querySelectorAll("#stage *:not(script)")].map((node) => ({
            className: node.getAttribute("class"),
            style: node.getAttribute("style"),
            hidden: node.hidden,
            text: node.children.length === 0 ? node.textContent : null,
            focused: node === document.activeElement,
        }));
    const beforeVerdict = await staticCopyOf(page);
    const before = await page.evaluate(stageState);
    await drill.click("Formcen", "SpeedButton7");
    const after = await page.evaluate(stageState);
    await drill.click("Formcan", "Button1");
    const changes = after
        .map((state, index) => ({ index, ...state }))
        .filter((state, index) => JSON.stringify(state) !== JSON.stringify({ index, ...before[index] }));
    const undo = changes.map(({ index }) => ({ index, ...before[index] }));
    // The focus starts where the program had it (in the answer's field): where the focus was
    // decides whether the button it moves to draws its focus rectangle.
    const swap = `
        const changes = ${JSON.stringify(changes)};
        const undo = ${JSON.stringify(undo)};
        const nodes = [...document.querySelectorAll("#stage *:not(script)")];
        const put = (state) => {
            const node = nodes[state.index];
            node.setAttribute("class", state.className);
            node.setAttribute("style", state.style);
            node.hidden = state.hidden;
            if (typeof state.text === "string" && node.textContent !== state.text) {
                node.textContent = state.text;
            }
            if (state.focused) {
                node.focus();
            }
        };
        undo.filter((state) => state.focused).forEach(put);
        const go = document.querySelector("section[data-name=Formcen] [data-name=SpeedButton7]");
        // A speed button never takes the focus, in the program as here.
        go.addEventListener("mousedown", (event) => event.preventDefault());
        go.addEventListener("click", () => changes.forEach(put));
        document.querySelector("section[data-name=Formcan] [data-name=Button1]")
            .addEventListener("click", () => undo.forEach(put));`;
    fs.writeFileSync(path.join(folder, "swap.js"), swap);
    fs.writeFileSync(
        path.join(folder, "swap.html"),
        beforeVerdict.replace("</body>", '<script src="swap.js"></script></body>'),
    );
    const { page: swapPage } = await openPage(browser, server.origin, { width: 1024, height: 700 });
    await swapPage.goto(`${server.origin}/swap.html`, { waitUntil: "load" });
    const swapDrill = new Drill(swapPage);

    // The two verdicts must be the same picture, or the static one is no yardstick.
    const verdictShot = async (which, driver) => {
        await which.bringToFront();
        await driver.click("Formcen", "SpeedButton7");
        await which.evaluate(async () => {
            await document.fonts.ready;
            await Promise.all([...document.images].map((image) => image.decode().catch(() => {})));
            await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        });
        const shot = await which.screenshot({ type: "png" });
        await driver.click("Formcan", "Button1");
        return shot;
    };
    const programShot = await verdictShot(page, drill);
    const swapShot = await verdictShot(swapPage, swapDrill);
    if (process.env.SHOTS) {
        fs.writeFileSync(`${process.env.SHOTS}-program.png`, programShot);
        fs.writeFileSync(`${process.env.SHOTS}-swap.png`, swapShot);
    }
    const sameLook = programShot.equals(swapShot);
    console.log(`the static swap paints the program's verdict pixel for pixel: ${sameLook ? "yes" : "NO"}`);

    // From the release to the frame that shows the verdict (its animation frame callback, before
    // its style and layout), and to that frame painted (a message posted from the callback is
    // taken after the frame's rendering).
    const timed = () => {
        window.verdictTimes = { frame: [], painted: [] };
        let released = 0;
        const go = document.querySelector("section[data-name=Formcen] [data-name=SpeedButton7]");
        document.addEventListener(
            "pointerup",
            (event) => {
                if (event.target === go) {
                    released = event.timeStamp;
                }
            },
            true,
        );
        const afterRendering = new MessageChannel();
        afterRendering.port1.onmessage = () => window.verdictTimes.painted.push(performance.now() - released);
        document.addEventListener("click", (event) => {
            if (event.target === go) {
                requestAnimationFrame(() => {
                    window.verdictTimes.frame.push(performance.now() - released);
                    afterRendering.port2.postMessage(null);
                });
            }
        });
    };
    await page.evaluate(timed);
    await swapPage.evaluate(timed);
    for (let click = 0; click < clicks; click += 1) {
        const order = click % 2 === 0 ? [[page, drill], [swapPage, swapDrill]] : [[swapPage, swapDrill], [page, drill]];
        for (const [which, driver] of order) {
            await which.bringToFront();
            await driver.click("Formcen", "SpeedButton7");
            await which.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
            await driver.click("Formcan", "Button1");
        }
    }
    const verdicts = await page.evaluate(() => window.verdictTimes);
    const swapped = await swapPage.evaluate(() => window.verdictTimes);
    const show = (list) => list.map((time) => time.toFixed(1)).join(" ");
    console.log(`"VAI" released to the verdict, ${verdicts.painted.length} clicks (ms):`);
    console.log(`  program, painted:     ${show(verdicts.painted)}`);
    console.log(`  static swap, painted: ${show(swapped.painted)}`);
    console.log(
        `  to its frame: medians ${median(verdicts.frame).toFixed(1)} and ${median(swapped.frame).toFixed(1)}; ` +
            `ratio ${(median(verdicts.frame) / median(swapped.frame)).toFixed(2)}`,
    );
    console.log(
        `  to the frame painted: medians ${median(verdicts.painted).toFixed(1)} and ${median(swapped.painted).toFixed(1)}; ` +
            `ratio ${(median(verdicts.painted) / median(swapped.painted)).toFixed(2)} (aim: at most 1.2)`,
    );
    if (faults.length > 0) {
        console.log(`faults: ${faults.join("; ")}`);
    }
} finally {
    await browser.close();
    await server.stop();
    fs.rmSync(folder, { recursive: true, force: true });
}
