// Where the browser edition's time goes, in headless Chromium's sampling CPU profiler: while the
// page loads and the program takes the start window over, and while "VAI" is clicked again and
// again. Each sample is counted once, by the innermost frame that is not the browser's own:
//   program     the WebAssembly (the program, the frame, the front end, the C++ library);
//   call layer  emscripten's JavaScript between the two (embind's glue, its string and handle
//               conversions, the emulated exceptions' trampolines), V8's stubs between
//               JavaScript and WebAssembly, and in the WebAssembly embind's own side;
//   page        the page's own scripts (main.js);
//   browser     the DOM and the browser's native work the calls ask for, garbage collection;
// and the call layer's share of the samples that are not idle.
// Function names in the WebAssembly come only with a module linked with --profiling-funcs:
//   emcmake cmake -S . -B build/web-prof-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
//       -DCALCOLO_SITE_DIR=$PWD/build/web-prof -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs
//   node bench/web/profile.mjs --site build/web-prof [--loads 10] [--clicks 60] [--top 25]
// With STACKS=N in the environment, each function is shown with N of its callers.
import { parseArgs } from "node:util";
import { launch, openPage, startServer } from "../../tests/web/harness.mjs";
import { Drill } from "../../tests/web/drill.mjs";

const { values } = parseArgs({
    options: {
        site: { type: "string" },
        loads: { type: "string", default: "10" },
        clicks: { type: "string", default: "60" },
        top: { type: "string", default: "25" },
    },
});
if (!values.site) {
    console.error("usage: profile.mjs --site FOLDER [--loads N] [--clicks N] [--top N]");
    process.exit(2);
}

// embind's own functions inside the WebAssembly: the handles, the conversions, the wire types.
const embindSide = /emscripten::|_emval|embind|BindingType|WireType|internal::|GenericBindingType/;

function kindOf(frame) {
    const { url, functionName } = frame.callFrame;
    // The stubs V8 puts between the two.
    if (functionName === "js-to-wasm" || functionName === "wasm-to-js" || functionName.startsWith("js-to-wasm:")) {
        return "call layer";
    }
    if (url.endsWith(".wasm")) {
        return embindSide.test(functionName) ? "call layer" : "program";
    }
    if (url.endsWith("calcolo.js")) {
        return "call layer";
    }
    if (url.endsWith("main.js")) {
        return "page";
    }
    if (functionName === "(idle)") {
        return "idle";
    }
    return "browser";
}

// Sample counts by kind, and the functions with the most samples of their own.
function summarise(profiles) {
    const kinds = {};
    const functions = new Map();
    let total = 0;
    for (const profile of profiles) {
        const nodes = new Map(profile.nodes.map((node) => [node.id, node]));
        const parents = new Map();
        for (const node of profile.nodes) {
            for (const child of node.children ?? []) {
                parents.set(child, node);
            }
        }
        for (const id of profile.samples) {
            const leaf = nodes.get(id);
            let kind = kindOf(leaf);
            if (kind === "idle" || leaf.callFrame.functionName === "(program)") {
                continue;
            }
            // The browser's native work is charged to the script that asked for it.
            let asking = leaf;
            while (kind === "browser" && parents.has(asking.id)) {
                asking = parents.get(asking.id);
                const caller = kindOf(asking);
                if (caller !== "browser" && caller !== "idle") {
                    kind = `browser for the ${caller}`;
                    break;
                }
            }
            kinds[kind] = (kinds[kind] ?? 0) + 1;
            total += 1;
            let name = `${leaf.callFrame.functionName || "(anonymous)"} [${kind}]`;
            if (process.env.STACKS) {
                for (let up = parents.get(leaf.id), depth = 0; up && depth < Number(process.env.STACKS); up = parents.get(up.id), depth += 1) {
                    name += ` < ${up.callFrame.functionName.slice(0, 60)}`;
                }
            }
            functions.set(name, (functions.get(name) ?? 0) + 1);
        }
    }
    return { kinds, functions, total };
}

function show(title, { kinds, functions, total }, interval) {
    console.log(`${title}: ${total} samples of ${interval} µs, not idle`);
    for (const [kind, count] of Object.entries(kinds).sort((a, b) => b[1] - a[1])) {
        console.log(`  ${kind.padEnd(28)} ${String(count).padStart(6)}  ${((100 * count) / total).toFixed(1)} %`);
    }
    const layer = Object.entries(kinds)
        .filter(([kind]) => kind.endsWith("call layer"))
        .reduce((sum, [, count]) => sum + count, 0);
    console.log(`  call layer with the browser work it asks for: ${((100 * layer) / total).toFixed(1)} %`);
    console.log("  the busiest functions (own samples):");
    const top = [...functions.entries()].sort((a, b) => b[1] - a[1]).slice(0, Number(values.top));
    for (const [name, count] of top) {
        console.log(`    ${String(count).padStart(6)}  ${name.slice(0, process.env.STACKS ? 400 : 110)}`);
    }
}

const interval = 50;
const server = await startServer(values.site);
const browser = await launch("chromium");
try {
    const { page, faults } = await openPage(browser, server.origin, { width: 1024, height: 700 });
    const session = await page.createCDPSession();
    await session.send("Network.enable");
    await session.send("Network.setBypassServiceWorker", { bypass: true });
    await session.send("Profiler.enable");
    await session.send("Profiler.setSamplingInterval", { interval });
    const address = `${server.origin}/index.html`;
    await page.goto(address, { waitUntil: "load" });
    await page.waitForSelector("html[data-engine=ready]");

    const loads = [];
    for (let load = 0; load < Number(values.loads); load += 1) {
        await page.goto("about:blank");
        await session.send("Profiler.start");
        await page.goto(address, { waitUntil: "load" });
        await page.waitForSelector("html[data-engine=ready]");
        loads.push((await session.send("Profiler.stop")).profile);
    }
    show(`loading and taking over, ${loads.length} loads (warm)`, summarise(loads), interval);

    const drill = new Drill(page);
    await drill.exercise("SpeedButton1", "5", "7", "12");
    await drill.click("Formcan", "Button1");
    await session.send("Profiler.start");
    for (let click = 0; click < Number(values.clicks); click += 1) {
        await drill.click("Formcen", "SpeedButton7");
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
        await drill.click("Formcan", "Button1");
    }
    const verdicts = (await session.send("Profiler.stop")).profile;
    show(`"VAI" and "OK" on the verdict, ${values.clicks} times`, summarise([verdicts]), interval);
    if (faults.length > 0) {
        console.log(`faults: ${faults.join("; ")}`);
    }
} finally {
    await browser.close();
    await server.stop();
}
