// Lighthouse (npm, pinned in bench/web/package.json) on the browser edition, with its mobile
// preset and simulated throttling, in Debian's Chromium: the four category scores, the largest
// paint, and the audits that did not pass. The site is served on 127.0.0.1 as a static host
// serves it, brotli-compressed where the file is not compressed already. Each run gets a fresh profile, so that it is a first
// visit. The aims: performance at least 99, accessibility, best practices and SEO 100, largest
// paint at most 1.2 s.
//   (cd bench/web && npm ci --ignore-scripts) && node bench/web/lighthouse.mjs --site build/web [--runs 3]
import fs from "node:fs";
import http from "node:http";
import { once } from "node:events";
import { parseArgs } from "node:util";
import path from "node:path";
import zlib from "node:zlib";
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import { median } from "./median.mjs";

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
            body = zlib.brotliCompressSync(body);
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
    options: { site: { type: "string" }, runs: { type: "string", default: "3" } },
});
if (!values.site) {
    console.error("usage: lighthouse.mjs --site FOLDER [--runs N]");
    process.exit(2);
}

const server = await startServer(path.resolve(values.site));
const results = [];
try {
    for (let run = 0; run < Number(values.runs); run += 1) {
        const chrome = await chromeLauncher.launch({
            chromePath: "/usr/bin/chromium",
            // As root, Chromium refuses to start with its sandbox.
            chromeFlags: ["--headless=new", "--no-sandbox"],
        });
        try {
            const { lhr } = await lighthouse(`${server.origin}/`, {
                port: chrome.port,
                output: "json",
                logLevel: "error",
            });
            const scores = Object.fromEntries(
                Object.entries(lhr.categories).map(([name, category]) => [
                    name,
                    Math.round(category.score * 100),
                ]),
            );
            const failed = Object.values(lhr.audits)
                .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== "informative")
                .map((audit) => `${audit.id} (${audit.displayValue ?? audit.score})`);
            const largestPaint = lhr.audits["largest-contentful-paint"].numericValue;
            results.push({ scores, largestPaint });
            console.log(
                `run ${run + 1}: ${Object.entries(scores)
                    .map(([name, score]) => `${name} ${score}`)
                    .join(", ")}; largest paint ${(largestPaint / 1000).toFixed(2)} s; ` +
                    `total blocking ${lhr.audits["total-blocking-time"].displayValue}; ` +
                    `max input delay ${lhr.audits["max-potential-fid"].displayValue}; ` +
                    `layout shift ${lhr.audits["cumulative-layout-shift"].displayValue}`,
            );
            if (failed.length > 0) {
                console.log(`  not passed: ${failed.join(", ")}`);
            }
            // What blocks: the main thread's long tasks as the simulation times them, by the
            // script they are charged to.
            const longTasks = lhr.audits["long-tasks"]?.details?.items ?? [];
            if (longTasks.length > 0) {
                const named = (url) => (URL.canParse(url ?? "") ? new URL(url).pathname : url ?? "the browser");
                console.log(
                    `  long tasks: ${longTasks
                        .map((task) => `${named(task.url)} at ${Math.round(task.startTime)} ms for ${Math.round(task.duration)} ms`)
                        .join("; ")}`,
                );
            }
        } finally {
            await chrome.kill();
        }
    }
} finally {
    await server.stop();
}
const names = Object.keys(results[0].scores);
console.log(
    `medians over ${results.length} runs: ` +
        names.map((name) => `${name} ${median(results.map((result) => result.scores[name]))}`).join(", ") +
        `; largest paint ${(median(results.map((result) => result.largestPaint)) / 1000).toFixed(2)} s` +
        " (aims: performance >= 99, the others 100, largest paint <= 1.2 s)",
);
