// What a first visit to the browser edition loads: every file the server is asked for while the
// page starts in a fresh headless Chromium and its service worker fills the offline cache. Each
// file with its size as stored and as a static host would send it compressed (gzip -9 and brotli
// at its best; PNG, WebP, WOFF2 are compressed already and sent as they are). The aim: at most 300 KB.
// With --check (the test suite's web_budget) it fails where the site is over its budgets: 200 KB
// brotli in all, 160 KB for what the page itself asks for on a first visit.
//   node bench/web/first-visit.mjs --site build/web [--check]
import fs from "node:fs";
import path from "node:path";
import { parseArgs } from "node:util";
import zlib from "node:zlib";
import { launch, loadSite, openPage, startServer } from "../../tests/web/harness.mjs";

const kBudget = 300 * 1024;
const kSiteBudget = 200 * 1024;
const kFirstVisitBudget = 160 * 1024;
const kCompressedAlready = new Set([".png", ".webp", ".woff2"]);

const { values } = parseArgs({
    options: { site: { type: "string" }, check: { type: "boolean", default: false } },
});
if (!values.site) {
    console.error("usage: first-visit.mjs --site FOLDER");
    process.exit(2);
}
const site = path.resolve(values.site);

const server = await startServer(site);
const browser = await launch("chromium");
let requests;
// What the page itself asks for, before and apart from its service worker's offline cache.
const ownRequests = new Set();
try {
    const { page, faults } = await openPage(browser, server.origin);
    page.on("request", (request) => ownRequests.add(new URL(request.url()).pathname));
    await loadSite(page, server.origin);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {
        timeout: 20000,
    });
    // The service worker's cache is complete once it controls the page.
    requests = [...server.requests];
    if (faults.length > 0) {
        console.error(faults.join("\n"));
    }
} finally {
    await browser.close();
    await server.stop();
}

const files = [...new Set(requests.map((request) => request.path))].map((address) => {
    const relative = decodeURIComponent(new URL(address, "http://host").pathname).replace(/^\//, "");
    const file = path.join(site, relative === "" ? "index.html" : relative);
    const bytes = fs.readFileSync(file);
    const sentAsIs = kCompressedAlready.has(path.extname(file));
    const gzip = sentAsIs ? bytes.length : zlib.gzipSync(bytes, { level: 9 }).length;
    const brotli = sentAsIs
        ? bytes.length
        : zlib.brotliCompressSync(bytes, {
              params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 },
          }).length;
    return { address, stored: bytes.length, gzip, brotli };
});

const kb = (bytes) => (bytes / 1024).toFixed(1).padStart(7);
console.log(`${"file".padEnd(40)} ${"stored KB".padStart(9)} ${"gzip KB".padStart(9)} ${"brotli KB".padStart(9)}`);
for (const file of files.sort((a, b) => b.gzip - a.gzip)) {
    console.log(`${file.address.padEnd(40)} ${kb(file.stored)}   ${kb(file.gzip)}   ${kb(file.brotli)}`);
}
const total = (key) => files.reduce((sum, file) => sum + file[key], 0);
console.log(`${"total".padEnd(40)} ${kb(total("stored"))}   ${kb(total("gzip"))}   ${kb(total("brotli"))}`);
console.log(`requests: ${requests.length} for ${files.length} files`);
const own = files.filter((file) => ownRequests.has(file.address));
console.log(
    `the page's own requests (${own.map((file) => file.address).join(" ")}): ` +
        `${kb(own.reduce((sum, file) => sum + file.brotli, 0)).trim()} KB brotli`,
);
console.log(
    `gzip total / budget of 300 KB: ${(total("gzip") / kBudget).toFixed(2)}` +
        (total("gzip") <= kBudget ? " (within)" : " (OVER)"),
);
if (values.check) {
    const overs = [];
    const ownBrotli = own.reduce((sum, file) => sum + file.brotli, 0);
    if (ownBrotli > kFirstVisitBudget) {
        overs.push(`the page's own requests are ${kb(ownBrotli).trim()} KB brotli, over 160`);
    }
    if (total("brotli") > kSiteBudget) {
        overs.push(`the whole site is ${kb(total("brotli")).trim()} KB brotli, over 200`);
    }
    if (own.length === 0) {
        overs.push("the page asked for nothing: nothing was measured");
    }
    for (const over of overs) {
        console.log(`FAIL: ${over}`);
    }
    process.exitCode = overs.length === 0 ? 0 : 1;
}
