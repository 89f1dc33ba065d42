// A first visit in WebKit as a child's iPad makes it: MiniBrowser on its own, not under
// automation, with a profile of its own and so a disk cache, as Safari has (under WebDriver it
// keeps nothing between its processes, and the service worker must fetch every file again).
// Each file of the site comes from the server once, the page's preloads included, and WebKit's
// console, which it writes out only when nothing drives it, shows nothing at all: no error, no
// warning of a preload unused. And the fault watch every browser test stands on sees a fault of
// a page's very first script, in every browser.
import { spawn } from "node:child_process";
import { once } from "node:events";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { assert, assertEqual, openPage, startServer } from "./harness.mjs";
import { freshHome, miniBrowserPath, startFirstScriptProxy, startXvfb } from "./webkit.mjs";

const kTimeout = 60000;

// The line the visit ends on, written once the service worker is ready (it has fetched every file
// it keeps) and WebKit has checked the preloads. That check runs once, 3 s after the load event
// (unusedPreloadTimeout in WebKit's CachedResourceLoader), on a timer started as the event ends:
// a timer of as long started in a task after it fires after it. WebKit writes its console in
// order, so when this line comes, all it had to say about the visit has come before it.
const kSettled = "calcolo-test: the visit has settled";
const kSettle = `
addEventListener("load", () => setTimeout(() => {
    const ready = "serviceWorker" in navigator ? navigator.serviceWorker.ready : Promise.resolve();
    ready.then(() => setTimeout(() => console.log(${JSON.stringify(kSettled)}), 3000));
}, 0));
`;

// WebKit's console lines as it writes them: "URL:LINE:COLUMN: CONSOLE LEVEL TEXT" for a message
// with a place in a script, "CONSOLE LEVEL TEXT" for one without.
function consoleLines(output) {
    return output.split("\n").filter((line) => /(^|: )CONSOLE [A-Z]+ /.test(line));
}

// The files the service worker keeps: every file a visit needs, as server paths.
function siteFiles(site) {
    const worker = fs.readFileSync(path.join(site, "sw.js"), "utf8");
    const list = JSON.parse(/const SITE_FILES = (\[.*\]);/.exec(worker)[1]);
    return list.map((file) => new URL(file, "http://host/").pathname);
}

async function firstVisit(site) {
    const server = await startServer(site);
    // The settling line comes from a script put first in the page by a proxy: nothing fetched.
    const proxy = await startFirstScriptProxy(kSettle);
    const xvfb = await startXvfb();
    const home = freshHome();
    // Despite the option's name, the console comes out on standard error.
    const browser = spawn(
        miniBrowserPath(),
        [
            "--enable-write-console-messages-to-stdout=true",
            `--proxy=${proxy.address}`,
            `${server.origin}/`,
        ],
        { env: { ...process.env, ...home.env, DISPLAY: xvfb.display }, stdio: ["ignore", "ignore", "pipe"] },
    );
    let consoleOutput = "";
    let settled;
    const settling = new Promise((resolve) => {
        settled = resolve;
    });
    browser.stderr.on("data", (chunk) => {
        consoleOutput += chunk;
        if (consoleOutput.includes(kSettled)) {
            settled();
        }
    });
    let timer;
    try {
        await Promise.race([
            settling,
            once(browser, "exit").then(() => {
                throw new Error(`MiniBrowser ended before the visit settled:\n${consoleOutput}`);
            }),
            new Promise((_, reject) => {
                const late = () => `the visit did not settle within ${kTimeout} ms:\n${consoleOutput}`;
                timer = setTimeout(() => reject(new Error(late())), kTimeout);
            }),
        ]);
        return {
            requests: [...server.requests],
            consoleLines: consoleLines(consoleOutput).filter((line) => !line.endsWith(kSettled)),
        };
    } finally {
        clearTimeout(timer);
        // What it wrote last comes once its output has closed, after it has ended.
        const closed = once(browser, "close");
        if (browser.exitCode === null) {
            process.kill(browser.pid, "SIGTERM");
        }
        await closed;
        await xvfb.stop();
        home.remove();
        await proxy.stop();
        await server.stop();
    }
}

// Faults of a page's first script, each on a page of its own under a Content Security Policy as
// strict as the site's, which refuses any inline script the page has not named (WebKit's recorder
// is one): the one fault the watch must report for each.
const kFirstScriptFaults = [
    {
        script: 'console.error("fault-watch: one console error");',
        fault: "console error: ",
        text: "one console error",
    },
    {
        script: 'throw new Error("fault-watch: thrown at the start");',
        fault: "uncaught: ",
        text: "thrown at the start",
    },
    {
        script: 'Promise.reject(new Error("fault-watch: a promise refused"));',
        fault: "uncaught: ",
        text: "a promise refused",
    },
];

function faultPages() {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "calcolo-fault-watch-"));
    // Chromium asks for one whatever the page says, and reports its absence as a console error.
    fs.writeFileSync(path.join(folder, "favicon.ico"), "");
    kFirstScriptFaults.forEach((row, index) => {
        fs.writeFileSync(path.join(folder, `start-${index}.js`), `${row.script}\n`);
        fs.writeFileSync(
            path.join(folder, `page-${index}.html`),
            `<!doctype html>
<html lang="it">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'self'; script-src 'self'">
<script src="start-${index}.js"></script>
<title>Prova</title>
</head>
<body><p>Prova</p></body>
</html>
`,
        );
    });
    return folder;
}

export default [
    {
        name: "a first visit fetches each file once, and WebKit's console stays empty",
        browsers: ["webkit"],
        async run({ site }) {
            const { requests, consoleLines: written } = await firstVisit(site);
            const counts = new Map();
            for (const request of requests) {
                counts.set(request.path, (counts.get(request.path) ?? 0) + 1);
            }
            assertEqual(
                [...counts].filter(([, count]) => count !== 1),
                [],
                "files fetched more than once",
            );
            assertEqual(
                requests.filter((request) => request.status !== 200),
                [],
                "requests not answered with the file",
            );
            const asked = new Set(requests.map((request) => request.path));
            assertEqual(
                siteFiles(site).filter((file) => !asked.has(file)),
                [],
                "files the visit never fetched",
            );
            assertEqual(written, [], "WebKit's console");
        },
    },
    {
        name: "the fault watch reports a fault of the page's first script",
        async run({ browser }) {
            const folder = faultPages();
            const server = await startServer(folder);
            try {
                for (const [index, row] of kFirstScriptFaults.entries()) {
                    const { page, faults } = await openPage(browser, server.origin);
                    try {
                        await page.goto(`${server.origin}/page-${index}.html`, { waitUntil: "load" });
                        // The browser reports what the page did before it answers this.
                        await page.evaluate(() => null);
                        const [only] = faults;
                        const reported =
                            faults.length === 1 && only.startsWith(row.fault) && only.includes(row.text);
                        assert(reported, `${row.script}: the watch reported ${JSON.stringify(faults)}`);
                    } finally {
                        await page.close();
                    }
                }
            } finally {
                await server.stop();
                fs.rmSync(folder, { recursive: true, force: true });
            }
        },
    },
];
