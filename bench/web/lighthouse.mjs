// Lighthouse (npm, pinned in bench/web/package.json) on the browser edition, with its mobile
// preset and simulated throttling, in Debian's Chromium: the four category scores, the largest
// paint, and the audits that did not pass. The site is served on 127.0.0.1 as a static host
// serves it, brotli-compressed where the file is not compressed already. Each run gets a fresh
// profile, so that it is a first visit. The aims: performance at least 99, accessibility, best
// practices and SEO 100, largest paint at most 1.2 s.
//   Beside it, run for run and in turns, the yardstick of paint.mjs: the same page saved as plain
// HTML once the program has started (static-copy.mjs), in the viewport Lighthouse's phone has.
// What this machine's processor and the simulated link allow a page of that look to score.
//   (cd bench/web && npm ci --ignore-scripts) && node bench/web/lighthouse.mjs --site build/web [--runs 3]
import fs from "node:fs";
import os from "node:os";
import http from "node:http";
import { once } from "node:events";
import { parseArgs } from "node:util";
import path from "node:path";
import zlib from "node:zlib";
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import { launch, loadSite } from "../../tests/web/harness.mjs";
import { median } from "./median.mjs";
import { staticCopyOf } from "./static-copy.mjs";

const kTypes = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".css": "text/css",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".woff2": "font/woff2",
    ".png": "image/png",
    ".webp": "image/webp",
};
const kCompressedAlready = new Set([".png", ".webp", ".woff2"]);

// A static host: the site's files, brotli-compressed for a browser that takes it.
async function startServer(site) {
    // Compressed once, as a host that keeps its files compressed: no compressing in the time the
    // page waits for its answer.
    const compressed = new Map();
    const server = http.createServer((request, response) => {
        const relative = decodeURIComponent(new URL(request.url, "http://host").pathname);
        const file = path.join(site, relative.endsWith("/") ? `${relative}index.html` : relative);
        if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        const extension = path.extname(file);
        let body = fs.readFileSync(file);
        const headers = { "Content-Type": kTypes[extension] ?? "application/octet-stream" };
        if (!kCompressedAlready.has(extension) && /\bbr\b/.test(request.headers["accept-encoding"] ?? "")) {
            if (!compressed.has(file)) {
                compressed.set(file, zlib.brotliCompressSync(body));
            }
            body = compressed.get(file);
            headers["Content-Encoding"] = "br";
        }
        response.writeHead(200, headers).end(body);
    });
    server.listen(0, "127.0.0.1");
    await once(server, "listening");
    return {
        origin: `http://127.0.0.1:${server.address().port}`,
        stop: () => new Promise((resolve) => server.close(resolve)),
    };
}

const { values } = parseArgs({
    // The drill's address asks what else (?tastierino=1: the keypad shown whatever Lighthouse's
    // phone reports of its pointer).
    options: { site: { type: "string" }, runs: { type: "string", default: "3" }, query: { type: "string", default: "" } },
});
if (!values.site) {
    console.error("usage: lighthouse.mjs --site FOLDER [--runs N] [--query ?tastierino=1]");
    process.exit(2);
}

// Lighthouse's phone (its mobile preset's screen).
const kPhone = { width: 412, height: 823, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true };

// A copy of the site with the static page beside the real one, saved on Lighthouse's phone.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "calcolo-lighthouse-"));
fs.cpSync(path.resolve(values.site), folder, { recursive: true });
const server = await startServer(folder);
{
    const browser = await launch("chromium");
    try {
        const page = await browser.newPage();
        await page.setViewport(kPhone);
        await loadSite(page, server.origin);
        fs.writeFileSync(path.join(folder, "static.html"), await staticCopyOf(page));
    } finally {
        await browser.close();
    }
}

// One Lighthouse run on a fresh profile: the scores, the largest paint, and what held it back.
async function audit(address) {
    const chrome = await chromeLauncher.launch({
        chromePath: "/usr/bin/chromium",
        // As root, Chromium refuses to start with its sandbox.
        chromeFlags: ["--headless=new", "--no-sandbox"],
    });
    try {
        const { lhr } = await lighthouse(address, { port: chrome.port, output: "json", logLevel: "error" });
        const scores = Object.fromEntries(
            Object.entries(lhr.categories).map(([name, category]) => [name, Math.round(category.score * 100)]),
        );
        const failed = Object.values(lhr.audits)
            .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== "informative")
            .map((audit) => `${audit.id} (${audit.displayValue ?? audit.score})`);
        // What blocks: the main thread's long tasks as the simulation times them, by the script
        // they are charged to.
        const named = (url) => (URL.canParse(url ?? "") ? new URL(url).pathname : url ?? "the browser");
        const longTasks = (lhr.audits["long-tasks"]?.details?.items ?? []).map(
            (task) => `${named(task.url)} at ${Math.round(task.startTime)} ms for ${Math.round(task.duration)} ms`,
        );
        return {
            scores,
            largestPaint: lhr.audits["largest-contentful-paint"].numericValue,
            blocking: lhr.audits["total-blocking-time"].numericValue,
            line:
                `${Object.entries(scores)
                    .map(([name, score]) => `${name} ${score}`)
                    .join(", ")}; largest paint ${(lhr.audits["largest-contentful-paint"].numericValue / 1000).toFixed(2)} s; ` +
                `total blocking ${lhr.audits["total-blocking-time"].displayValue}; ` +
                `max input delay ${lhr.audits["max-potential-fid"].displayValue}; ` +
                `layout shift ${lhr.audits["cumulative-layout-shift"].displayValue}`,
            failed,
            longTasks,
        };
    } finally {
        await chrome.kill();
    }
}

const pages = { drill: `${server.origin}/${values.query}`, static: `${server.origin}/static.html` };
const results = { drill: [], static: [] };
try {
    for (let run = 0; run < Number(values.runs); run += 1) {
        const order = run % 2 === 0 ? ["drill", "static"] : ["static", "drill"];
        for (const which of order) {
            const result = await audit(pages[which]);
            results[which].push(result);
            console.log(`run ${run + 1}, ${which === "drill" ? "the drill " : "static page"}: ${result.line}`);
            if (which === "drill" && result.failed.length > 0) {
                console.log(`  not passed: ${result.failed.join(", ")}`);
            }
            if (result.longTasks.length > 0) {
                console.log(`  long tasks: ${result.longTasks.join("; ")}`);
            }
        }
    }
} finally {
    await server.stop();
    fs.rmSync(folder, { recursive: true, force: true });
}
for (const which of ["drill", "static"]) {
    const list = results[which];
    const names = Object.keys(list[0].scores);
    console.log(
        `${which === "drill" ? "the drill" : "the static page"}, medians over ${list.length} runs: ` +
            names.map((name) => `${name} ${median(list.map((result) => result.scores[name]))}`).join(", ") +
            `; largest paint ${(median(list.map((result) => result.largestPaint)) / 1000).toFixed(2)} s` +
            `; total blocking ${Math.round(median(list.map((result) => result.blocking)))} ms` +
            (which === "drill" ? " (aims: performance >= 99, the others 100, largest paint <= 1.2 s)" : ""),
    );
}
