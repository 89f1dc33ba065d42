// The browser edition's own work, two builds side by side in headless Chromium, taking turns
// load by load and click by click (the order flipped each round), each site on its own server:
//   start   from the WebAssembly compiled and instantiated to the program started (the start
//           window taken over and listening): emscripten's start, main() and every call it
//           makes into the page, the layouts those calls force included; on a return visit
//           (the browser's caches warm, its compiled code kept) and on a first visit (each in a
//           fresh browser context: nothing cached, every function run for the first time, as
//           Lighthouse loads the page);
//   "VAI"   from the click's dispatch to the end of its handlers (the verdict written, the result
//           window shown and given the focus), and from the release to the next animation
//           frame, as paint.mjs times it.
// Medians of the rounds; the ratio says how the second build compares with the first. Without
// network or frame timing in them, these move far less with the machine's load than paint.mjs.
//   node bench/web/program-time.mjs --site build/web-before --site build/web [--rounds 30]
import { parseArgs } from "node:util";
import { launch, loadSite, openPage, startServer } from "../../tests/web/harness.mjs";
import { Drill } from "../../tests/web/drill.mjs";
import { median } from "./median.mjs";

const { values } = parseArgs({
    options: {
        site: { type: "string", multiple: true },
        rounds: { type: "string", default: "30" },
    },
});
if (!values.site || values.site.length !== 2) {
    console.error("usage: program-time.mjs --site BEFORE --site AFTER [--rounds N]");
    process.exit(2);
}
const rounds = Number(values.rounds);

// Runs in the page before its own scripts.
function watchStart() {
    const instantiate = WebAssembly.instantiateStreaming;
    WebAssembly.instantiateStreaming = (...args) =>
        instantiate(...args).then((result) => {
            window.compiledAt = performance.now();
            return result;
        });
    new MutationObserver((_, observer) => {
        if (document.documentElement.dataset.engine === "ready") {
            window.startedAt = performance.now();
            observer.disconnect();
        }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-engine"] });
}

// Runs in the page: times each click on "VAI", its handlers and the next frame.
function watchVerdicts() {
    window.handlerTimes = [];
    window.frameTimes = [];
    const go = document.querySelector("section[data-name=Formcen] [data-name=SpeedButton7]");
    let released = 0;
    let dispatched = 0;
    window.addEventListener("pointerup", (event) => {
        if (event.target === go) {
            released = event.timeStamp;
        }
    }, true);
    window.addEventListener("click", (event) => {
        if (event.target === go) {
            dispatched = performance.now();
        }
    }, true);
    window.addEventListener("click", (event) => {
        if (event.target === go) {
            window.handlerTimes.push(performance.now() - dispatched);
            requestAnimationFrame(() => window.frameTimes.push(performance.now() - released));
        }
    });
}

const servers = await Promise.all(values.site.map((site) => startServer(site)));
const browser = await launch("chromium");
try {
    const sides = [];
    for (const server of servers) {
        const { page, faults } = await openPage(browser, server.origin, { width: 1024, height: 700 });
        await page.evaluateOnNewDocument(watchStart);
        sides.push({ page, faults, origin: server.origin, starts: [], firstStarts: [] });
    }
    const turns = (round) => (round % 2 === 0 ? sides : [...sides].reverse());
    for (let round = 0; round < rounds; round += 1) {
        for (const side of turns(round)) {
            const context = await browser.createBrowserContext();
            try {
                const page = await context.newPage();
                await page.setViewport({ width: 1024, height: 700 });
                await page.evaluateOnNewDocument(watchStart);
                await loadSite(page, side.origin);
                side.firstStarts.push(await page.evaluate(() => window.startedAt - window.compiledAt));
            } finally {
                await context.close();
            }
        }
    }
    for (let round = 0; round < rounds; round += 1) {
        for (const side of turns(round)) {
            await side.page.bringToFront();
            await loadSite(side.page, side.origin);
            side.starts.push(await side.page.evaluate(() => window.startedAt - window.compiledAt));
        }
    }
    for (const side of sides) {
        side.drill = new Drill(side.page);
        await side.drill.exercise("SpeedButton1", "5", "7", "12");
        await side.drill.click("Formcan", "Button1");
        await side.page.evaluate(watchVerdicts);
    }
    for (let round = 0; round < rounds; round += 1) {
        for (const side of turns(round)) {
            await side.page.bringToFront();
            await side.drill.click("Formcen", "SpeedButton7");
            await side.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
            await side.drill.click("Formcan", "Button1");
        }
    }
    for (const side of sides) {
        side.handlers = await side.page.evaluate(() => window.handlerTimes);
        side.frames = await side.page.evaluate(() => window.frameTimes);
    }
    const show = (what, pick) => {
        const [before, after] = sides.map((side) => median(pick(side)));
        console.log(
            `  ${what.padEnd(44)} ${before.toFixed(1).padStart(6)} ${after.toFixed(1).padStart(6)}` +
                `   ratio ${(after / before).toFixed(2)}`,
        );
    };
    console.log(`medians of ${rounds} rounds (ms)${" ".repeat(32)}first second`);
    show("start, first visit: compiled to started", (side) => side.firstStarts);
    show("start, return visit: compiled to started", (side) => side.starts);
    show('"VAI": its handlers', (side) => side.handlers);
    show('"VAI": released to the next frame', (side) => side.frames);
    for (const side of sides) {
        if (side.faults.length > 0) {
            console.log(`faults (${side.origin}): ${side.faults.join("; ")}`);
        }
    }
} finally {
    await browser.close();
    await Promise.all(servers.map((server) => server.stop()));
}
