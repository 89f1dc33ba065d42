// A first visit in WebKit as a child's iPad makes it: MiniBrowser on its own, not under
// automation, with a profile of its own and so a disk cache, as Safari has (under WebDriver it
// keeps nothing between its processes, and the service worker must fetch every file again).
// Each file of the site comes from the server once, the page's preloads included, and WebKit's
// console, which it writes out only when nothing drives it, shows nothing at all: no error, no
// warning of a preload unused.
import { spawn } from "node:child_process";
import { once } from "node:events";
import fs from "node:fs";
import path from "node:path";
import { assertEqual, startServer } from "./harness.mjs";
import { freshHome, miniBrowserPath, startXvfb } from "./webkit.mjs";

// WebKit reports a preload unused a few seconds after the page's load event.
const kAfterLastRequest = 4000;
const kTimeout = 60000;

// The files the service worker keeps: every file a visit needs, as server paths.
function siteFiles(site) {
    const worker = fs.readFileSync(path.join(site, "sw.js"), "utf8");
    const list = JSON.parse(/const SITE_FILES = (\[.*\]);/.exec(worker)[1]);
    return list.map((file) => new URL(file, "http://host/").pathname);
}

async function firstVisit(site) {
    const server = await startServer(site);
    const xvfb = await startXvfb();
    const home = freshHome();
    // Despite the option's name, the console comes out on standard error.
    const browser = spawn(
        miniBrowserPath(),
        ["--enable-write-console-messages-to-stdout=true", `${server.origin}/`],
        { env: { ...process.env, ...home.env, DISPLAY: xvfb.display }, stdio: ["ignore", "ignore", "pipe"] },
    );
    let consoleOutput = "";
    browser.stderr.on("data", (chunk) => {
        consoleOutput += chunk;
    });
    try {
        const wanted = siteFiles(site);
        const started = Date.now();
        let seen = 0;
        let quietSince = Date.now();
        for (;;) {
            if (server.requests.length !== seen) {
                seen = server.requests.length;
                quietSince = Date.now();
            }
            const asked = new Set(server.requests.map((request) => request.path));
            if (wanted.every((file) => asked.has(file)) && Date.now() - quietSince > kAfterLastRequest) {
                break;
            }
            if (browser.exitCode !== null || Date.now() - started > kTimeout) {
                throw new Error(`the visit did not finish: ${[...asked].join(" ")}`);
            }
            await new Promise((resolve) => setTimeout(resolve, 100));
        }
        return { requests: [...server.requests], consoleOutput };
    } finally {
        // What it wrote last comes once its output has closed, after it has ended.
        const closed = once(browser, "close");
        if (browser.exitCode === null) {
            process.kill(browser.pid, "SIGTERM");
        }
        await closed;
        await xvfb.stop();
        home.remove();
        await server.stop();
    }
}

export default [
    {
        name: "a first visit fetches each file once, and WebKit's console stays empty",
        browsers: ["webkit"],
        async run({ site }) {
            const { requests, consoleOutput } = await firstVisit(site);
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
            assertEqual(
                consoleOutput.split("\n").filter((line) => line.startsWith("CONSOLE")),
                [],
                "WebKit's console",
            );
        },
    },
];
