// What the program's start is made of on a first visit, in headless Chromium's trace: each load in
// a fresh browser context (nothing cached, nothing compiled), as Lighthouse loads the page. The
// start is one task of the page's thread (the WebAssembly instantiated, emscripten's start, main()
// and the windows taken over); the bench prints, per load and as means, its length and its time
// by the trace's own event names, each event counted without the events inside it, and how many
// WebAssembly functions the engine compiled on their first call (V8 compiles a module's functions
// lazily, on the thread that calls them). The trace itself slows what it watches: its lengths
// compare with each other, not with program-time.mjs.
//   node bench/web/start-trace.mjs --site build/web [--loads 5] [--top 12]
import { parseArgs } from "node:util";
import { launch, loadSite, startServer } from "../../tests/web/harness.mjs";

const { values } = parseArgs({
    options: {
        site: { type: "string" },
        loads: { type: "string", default: "5" },
        top: { type: "string", default: "12" },
    },
});
if (!values.site) {
    console.error("usage: start-trace.mjs --site FOLDER [--loads N] [--top N]");
    process.exit(2);
}
const loads = Number(values.loads);
const top = Number(values.top);

const kCategories = [
    "devtools.timeline",
    "disabled-by-default-devtools.timeline",
    "v8",
    "v8.execute",
    "disabled-by-default-v8.compile",
    "v8.wasm",
    "disabled-by-default-v8.wasm.detailed",
];
const kLazyCompile = "wasm.CompileLazy";
const kInstantiated = new Set(["wasm.SyncInstantiate", "v8.wasm.instantiate"]);

// The events of one thread, each with its time less that of the events inside it.
function selfTimes(events) {
    const open = [];
    const inside = new Map();
    for (const event of events) {
        while (open.length > 0 && open.at(-1).ts + open.at(-1).dur <= event.ts) {
            open.pop();
        }
        if (open.length > 0) {
            inside.set(open.at(-1), (inside.get(open.at(-1)) ?? 0) + event.dur);
        }
        open.push(event);
    }
    const byName = new Map();
    for (const event of events) {
        const own = event.dur - (inside.get(event) ?? 0);
        byName.set(event.name, (byName.get(event.name) ?? 0) + own);
    }
    return byName;
}

// The start task of one traced load, or null. A browser context may hold more than one renderer
// (a blank page's among them): the page's thread is the one that instantiates the WebAssembly.
function startOf(traceEvents) {
    const complete = traceEvents.filter((event) => event.ph === "X" && event.dur !== undefined);
    const instantiation = complete.find((event) => kInstantiated.has(event.name));
    if (!instantiation) {
        return null;
    }
    const onPageThread = (event) =>
        event.pid === instantiation.pid && event.tid === instantiation.tid;
    const events = complete.filter(onPageThread).sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    const within = (task) => (event) =>
        event !== task && event.ts >= task.ts && event.ts + event.dur <= task.ts + task.dur;
    const task = events.find((event) => event.name === "RunTask" && within(event)(instantiation));
    if (!task) {
        return null;
    }
    const inTask = events.filter(within(task));
    return {
        length: task.dur / 1000,
        lazilyCompiled: inTask.filter((event) => event.name === kLazyCompile).length,
        byName: selfTimes(inTask),
    };
}

const milliseconds = (microseconds) => (microseconds / 1000).toFixed(1);
const server = await startServer(values.site);
const browser = await launch("chromium");
try {
    const starts = [];
    for (let load = 1; load <= loads; load += 1) {
        const context = await browser.createBrowserContext();
        let trace;
        try {
            const page = await context.newPage();
            await page.setViewport({ width: 1024, height: 768 });
            await page.tracing.start({ categories: kCategories });
            await loadSite(page, server.origin);
            trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString("utf8"));
        } finally {
            await context.close();
        }
        const start = startOf(trace.traceEvents);
        if (!start) {
            // The trace lost events.
            console.log(`load ${load}: no task of the page's thread instantiated the WebAssembly`);
            continue;
        }
        starts.push(start);
        const largest = [...start.byName].sort((a, b) => b[1] - a[1]).slice(0, top);
        console.log(
            `load ${load}: the start ${start.length.toFixed(1)} ms, ` +
                `${start.lazilyCompiled} functions compiled on first call; ` +
                largest.map(([name, time]) => `${name} ${milliseconds(time)}`).join(", "),
        );
    }
    const means = new Map();
    for (const start of starts) {
        for (const [name, time] of start.byName) {
            means.set(name, (means.get(name) ?? 0) + time / starts.length);
        }
    }
    const mean = (pick) => starts.reduce((sum, start) => sum + pick(start), 0) / starts.length;
    console.log(
        `means of ${starts.length} loads: the start ${mean((start) => start.length).toFixed(1)} ms, ` +
            `${mean((start) => start.lazilyCompiled).toFixed(0)} functions compiled on first call`,
    );
    for (const [name, time] of [...means].sort((a, b) => b[1] - a[1]).slice(0, top)) {
        console.log(`  ${milliseconds(time).padStart(6)} ms  ${name}`);
    }
} finally {
    await browser.close();
    await server.stop();
}
