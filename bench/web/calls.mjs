// How many calls the program makes from its WebAssembly into JavaScript while it starts, in
// headless Chromium: a page script wraps every import of the module before it is instantiated and
// counts each call, by import and by the innermost WebAssembly frames, until the program has
// started. Each call is a crossing of the C++/JavaScript boundary, and on a first visit each runs
// cold. Names come only with a module linked with --profiling (as profile.mjs says, with
// -DCMAKE_EXE_LINKER_FLAGS=--profiling), and the import's own name only with its loader left
// unminified (build/web-prof-cmake/src/web/calcolo.js copied over the site's).
//   node bench/web/calls.mjs --site build/web-prof [--top 30] [--frames 2]
import { parseArgs } from "node:util";
import { launch, loadSite, openPage, startServer } from "../../tests/web/harness.mjs";

const { values } = parseArgs({
    options: {
        site: { type: "string" },
        top: { type: "string", default: "30" },
        frames: { type: "string", default: "2" },
    },
});
if (!values.site) {
    console.error("usage: calls.mjs --site FOLDER [--top N] [--frames N]");
    process.exit(2);
}

// Runs in the page before its own scripts.
function countCalls(frames) {
    window.callSites = {};
    const instantiate = WebAssembly.instantiateStreaming;
    const wrapped = (imports) => {
        for (const module of Object.values(imports)) {
            for (const [name, imported] of Object.entries(module)) {
                if (typeof imported !== "function") {
                    continue;
                }
                module[name] = function (...args) {
                    if (document.documentElement.dataset.engine !== "ready") {
                        const callers = new Error().stack
                            .split("\n")
                            .filter((line) => line.includes("wasm"))
                            .slice(0, frames)
                            .map((line) => line.trim().replace(/^at /, "").replace(/ ?\(.*$/, "").slice(0, 70));
                        const site = `${imported.name || name} | ${callers.join(" < ")}`;
                        window.callSites[site] = (window.callSites[site] ?? 0) + 1;
                    }
                    return imported.apply(this, args);
                };
            }
        }
        return imports;
    };
    WebAssembly.instantiateStreaming = (source, imports) => instantiate(source, wrapped(imports));
}

const server = await startServer(values.site);
const browser = await launch("chromium");
try {
    const { page } = await openPage(browser, server.origin, { width: 1024, height: 700 });
    await page.evaluateOnNewDocument(countCalls, Number(values.frames));
    await loadSite(page, server.origin);
    const sites = Object.entries(await page.evaluate(() => window.callSites)).sort((a, b) => b[1] - a[1]);
    const total = sites.reduce((sum, [, count]) => sum + count, 0);
    console.log(`calls from the WebAssembly into JavaScript until the program has started: ${total}`);
    for (const [site, count] of sites.slice(0, Number(values.top))) {
        console.log(`  ${String(count).padStart(6)}  ${site}`);
    }
} finally {
    await browser.close();
    await server.stop();
}
