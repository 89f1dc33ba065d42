// The page around the program: it loads and starts with no fault, asks nothing of any other host,
// keeps nothing of its own, works offline after one visit, leaves pages beside it alone, fits any
// screen, holds to its Content Security Policy, and Chromium finds it installable.
import { cp, mkdir, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { Drill } from "./drill.mjs";
import { assert, assertEqual, loadSite, openPage, startServer } from "./harness.mjs";

// Starts a server of its own for the test, so that its origin, service worker and cache are
// fresh, and stops it whatever happens.
async function withSite(site, body) {
    const server = await startServer(site);
    try {
        return await body(server);
    } finally {
        await server.stop();
    }
}

async function serviceWorkerInControl(page) {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {
        timeout: 20000,
    });
}

const kArtwork = path.join(path.dirname(fileURLToPath(import.meta.url)), "..", "..", "resources");

// The artwork as drawn (binary PPM, 8 bits a channel): its size and its pixels as RGB bytes.
async function readArtwork(name) {
    const data = await readFile(path.join(kArtwork, name));
    const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(data.subarray(0, 64).toString("latin1"));
    const [width, height] = [Number(header[1]), Number(header[2])];
    return { width, height, pixels: data.subarray(header[0].length) };
}

// Chromium now and then rasterises the dotted focus rectangle at a fractional scale in other
// shades of grey (up to 23 of 255 seen), with nothing moved. A window or text off by even a
// fraction of a pixel changes its edges by far more.
const kShadingJitter = 40;

// The largest difference of any colour channel of any pixel between two screenshots of the same
// size, decoded by the browser in a blank page of its own.
async function largestChange(browser, first, second) {
    const page = await browser.newPage();
    try {
        return await page.evaluate(
            async (...encoded) => {
                const pixels = await Promise.all(
                    encoded.map(async (text) => {
                        const bytes = Uint8Array.from(atob(text), (letter) => letter.charCodeAt(0));
                        const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
                        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
                        const context = canvas.getContext("2d");
                        context.drawImage(bitmap, 0, 0);
                        return context.getImageData(0, 0, bitmap.width, bitmap.height).data;
                    }),
                );
                if (pixels[0].length !== pixels[1].length) {
                    return 255;
                }
                let largest = 0;
                for (let at = 0; at < pixels[0].length; at += 1) {
                    largest = Math.max(largest, Math.abs(pixels[0][at] - pixels[1][at]));
                }
                return largest;
            },
            Buffer.from(first).toString("base64"),
            Buffer.from(second).toString("base64"),
        );
    } finally {
        await page.close();
    }
}

export default [
    {
        name: "the page starts with no fault, no other host, nothing stored",
        async run({ browser, site }) {
            await withSite(site, async ({ origin }) => {
                const { page, faults } = await openPage(browser, origin);
                await loadSite(page, origin);
                await serviceWorkerInControl(page);
                const found = await page.evaluate(async () => {
                    await document.fonts.ready;
                    const faces = ["normal 400", "normal 700", "italic 400", "italic 700"];
                    const loaded = await Promise.all(
                        faces.map(async (face) => {
                            const [style, weight] = face.split(" ");
                            const fonts = await document.fonts.load(
                                `${style} ${weight} 13px "Calcolo Sans"`,
                                "è",
                            );
                            return fonts.length;
                        }),
                    );
                    const databases = indexedDB.databases ? await indexedDB.databases() : [];
                    return {
                        lang: document.documentElement.lang,
                        main: document.querySelectorAll("main").length,
                        heading: document.querySelector("h1")?.textContent,
                        live: document.querySelector("[aria-live]")?.getAttribute("aria-live"),
                        box: document.querySelector("dialog")?.getAttribute("role"),
                        loaded,
                        cookie: document.cookie,
                        stored: localStorage.length + sessionStorage.length + databases.length,
                    };
                });
                assertEqual(found.lang, "it", "language of the page");
                assertEqual(found.main, 1, "main landmarks");
                assertEqual(found.heading, "Calcolo mentale", "heading");
                assertEqual(found.live, "polite", "live region");
                assertEqual(found.box, null, "role of the box: a dialog's own");
                assertEqual(found.loaded, [1, 1, 1, 1], "faces of Liberation Sans loaded");
                assertEqual(found.cookie, "", "cookies");
                assertEqual(found.stored, 0, "web storage and databases");
                assertEqual(faults, [], "faults");
                await page.close();
            });
        },
    },
    {
        name: "after one visit the drill starts and works with the server stopped",
        async run({ browser, site }) {
            const server = await startServer(site);
            const { page, faults } = await openPage(browser, server.origin);
            try {
                await loadSite(page, server.origin);
                await serviceWorkerInControl(page);
            } finally {
                await server.stop();
            }
            await page.reload({ waitUntil: "load" });
            await page.waitForSelector("html[data-engine=ready]", { timeout: 20000 });
            const fontsLoaded = await page.evaluate(async () => {
                const fonts = await document.fonts.load('bold 13px "Calcolo Sans"', "è");
                return fonts.length;
            });
            assertEqual(fontsLoaded, 1, "bold face loaded offline");
            const drill = new Drill(page);
            await drill.exercise("SpeedButton4", "7", "2", "3");
            const shown = await drill.state();
            assertEqual(
                shown.windows.Formcan.elements,
                {
                    Label1: "BRAVISSIMO",
                    Label2: "3",
                    Label3: "è il risultato giusto !",
                    Label4: "ed il resto è: 1",
                    Image1: "",
                    Button1: "ESCI",
                },
                "a division worked offline",
            );
            const pictures = await page.evaluate(() =>
                [...document.querySelectorAll("img.picture")].map((img) => img.naturalWidth),
            );
            assertEqual(pictures, [297, 86, 86], "pictures offline (exercise window first)");
            assertEqual(faults, [], "faults");
            await page.close();
        },
    },
    {
        name: "the start window shows before any script of the site and does not change as it takes over",
        // Holding the scripts back needs puppeteer's request interception, which WebDriver lacks.
        browsers: ["chromium", "firefox"],
        async run({ browser, site }) {
            // A screen wider than the windows' room, and a phone's, on which the backdrop shrinks:
            // it must be painted at its final scale from the first.
            const screens = [
                { width: 1024, height: 768 },
                { width: 360, height: 640 },
            ];
            for (const screen of screens) {
                // A site of its own each time: a service worker in control would answer the
                // scripts without the requests being held.
                await withSite(site, async ({ origin }) => {
                    const what = `${screen.width} x ${screen.height}`;
                    const { page, faults } = await openPage(browser, origin, screen);
                    // Every script file (the loader, the module) is held back until the page
                    // without them has been looked at: what it shows then is its first paint.
                    const held = [];
                    let released = false;
                    await page.setRequestInterception(true);
                    page.on("request", (request) => {
                        if (!released && /\.js$/.test(new URL(request.url()).pathname)) {
                            held.push(request);
                        } else {
                            request.continue();
                        }
                    });
                    // A held module script holds back the end of parsing too: not awaited yet.
                    const loaded = page.goto(`${origin}/`, { waitUntil: "load" });
                    // Once the page has been parsed to its end (not the blank page before it),
                    // laid out with its faces, and its pictures are in.
                    await page.waitForFunction(
                        async () => {
                            if (document.getElementById("errorbox") === null) {
                                return false;
                            }
                            await new Promise((resolve) =>
                                requestAnimationFrame(() => requestAnimationFrame(resolve)),
                            );
                            // Not document.fonts.status: Firefox has it "loading" until the
                            // scripts held back have run.
                            return (
                                [...document.fonts].every((face) => face.status !== "loading") &&
                                [...document.images].every((image) => image.complete)
                            );
                        },
                        { timeout: 20000 },
                    );
                    const before = await page.evaluate(() => {
                        const window = document.querySelector('section[data-name="Formcen"]');
                        window.prerendered = true;
                        return {
                            engine: document.documentElement.dataset.engine ?? null,
                            shown: [...document.querySelectorAll("section.window:not([hidden])")].map(
                                (section) => section.dataset.name,
                            ),
                        };
                    });
                    assertEqual(before, { engine: null, shown: ["Formcen"] }, `the page alone, ${what}`);
                    const alone = await page.screenshot();

                    released = true;
                    for (const request of held) {
                        await request.continue();
                    }
                    await loaded;
                    await page.waitForSelector("html[data-engine=ready]", { timeout: 20000 });
                    await page.evaluate(
                        () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
                    );
                    const after = await page.evaluate(() => ({
                        windows: document.querySelectorAll("#stage section.window").length,
                        takenOver: document.querySelector('section[data-name="Formcen"]').prerendered === true,
                        focus: document.activeElement.id,
                        active: document.querySelector('section[data-name="Formcen"]').classList.contains("active"),
                    }));
                    assertEqual(
                        after,
                        { windows: 2, takenOver: true, focus: "Formcen-Button1", active: true },
                        `after the program took over, ${what}`,
                    );
                    // The teacher's switches come with the program, in the corner the windows leave
                    // free: all else is as the page painted it alone.
                    const switches = await page.evaluate(() => {
                        const corner = document.getElementById("switches");
                        corner.style.visibility = "hidden";
                        return !corner.hidden;
                    });
                    assertEqual(switches, true, `the switches with the program, ${what}`);
                    const withProgram = await page.screenshot();
                    const change = await largestChange(browser, alone, withProgram);
                    assert(
                        change <= kShadingJitter,
                        `the page changed as the program took over, ${what}: by ${change} of 255`,
                    );
                    assertEqual(faults, [], "faults");
                    await page.close();
                });
            }
        },
    },
    {
        name: "the page names what its first paint needs, and describes itself",
        async run({ browser, site }) {
            await withSite(site, async ({ origin }) => {
                const { page, faults } = await openPage(browser, origin);
                await loadSite(page, origin);
                const found = await page.evaluate(async () => {
                    await document.fonts.ready;
                    const preloaded = (kind) =>
                        [...document.querySelectorAll(`link[rel=preload][as=${kind}]`)]
                            .map((link) => new URL(link.href).pathname)
                            .sort();
                    const faces = [...document.styleSheets]
                        .flatMap((sheet) => [...sheet.cssRules])
                        .filter(
                            (rule) =>
                                rule instanceof CSSFontFaceRule &&
                                rule.style.getPropertyValue("font-family").includes("Calcolo Sans"),
                        );
                    const bold = (weight) => (weight === "bold" || Number(weight) >= 600 ? "bold" : "normal");
                    const fileOf = new Map(
                        faces.map((rule) => [
                            `${bold(rule.style.getPropertyValue("font-weight"))} ${rule.style.getPropertyValue("font-style")}`,
                            /fonts\/[\w-]+\.woff2/.exec(rule.style.getPropertyValue("src"))[0],
                        ]),
                    );
                    // The faces of the text the start window shows.
                    const used = [
                        ...new Set(
                            [...document.querySelectorAll("#stage *")]
                                .filter(
                                    (element) =>
                                        element.getClientRects().length > 0 &&
                                        [...element.childNodes].some(
                                            (node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim(),
                                        ),
                                )
                                .map((element) => {
                                    const style = getComputedStyle(element);
                                    return `/${fileOf.get(`${bold(style.fontWeight)} ${style.fontStyle}`)}`;
                                }),
                        ),
                    ].sort();
                    const shownPictures = [
                        ...document.querySelectorAll("section.window:not([hidden]) img"),
                    ]
                        .map((image) => new URL(image.src).pathname)
                        .sort();
                    return {
                        fonts: preloaded("font"),
                        used,
                        pictures: preloaded("image"),
                        shownPictures,
                        display: faces.map((rule) => rule.style.getPropertyValue("font-display")),
                        blockingStyles: document.querySelectorAll("link[rel=stylesheet]").length,
                        description:
                            document.querySelector("meta[name=description]")?.content.length ?? 0,
                    };
                });
                assertEqual(found.fonts, found.used, "faces preloaded and faces the start window uses");
                assertEqual(found.pictures, found.shownPictures, "pictures preloaded and shown");
                assertEqual(
                    found.display,
                    ["fallback", "fallback", "fallback", "fallback"],
                    "font-display of each face",
                );
                assertEqual(found.blockingStyles, 0, "style sheets fetched before the first paint");
                assert(found.description > 50, "no description of the page");
                assertEqual(faults, [], "faults");
                await page.close();
            });
        },
    },
    {
        name: "each picture the page shows decodes to the artwork's own pixels",
        async run({ browser, site }) {
            await withSite(site, async ({ origin }) => {
                const { page, faults } = await openPage(browser, origin);
                await loadSite(page, origin);
                const served = await page.evaluate(async () => {
                    const found = new Map();
                    for (const image of document.querySelectorAll("img.picture")) {
                        await image.decode();
                        const canvas = document.createElement("canvas");
                        canvas.width = image.naturalWidth;
                        canvas.height = image.naturalHeight;
                        const context = canvas.getContext("2d");
                        context.drawImage(image, 0, 0);
                        const rgba = context.getImageData(0, 0, canvas.width, canvas.height).data;
                        let binary = "";
                        for (let at = 0; at < rgba.length; at += 0x8000) {
                            binary += String.fromCharCode(...rgba.subarray(at, at + 0x8000));
                        }
                        const name = new URL(image.src).pathname.split("/").pop();
                        found.set(name, {
                            width: canvas.width,
                            height: canvas.height,
                            rgba: btoa(binary),
                        });
                    }
                    return Object.fromEntries(found);
                });
                assert(Object.keys(served).length === 2, `pictures: ${Object.keys(served)}`);
                for (const [name, picture] of Object.entries(served)) {
                    picture.rgba = Buffer.from(picture.rgba, "base64");
                    const artwork = await readArtwork(name.replace(/\.\w+$/, ".ppm"));
                    assert(
                        picture.width <= artwork.width && picture.height <= artwork.height,
                        `${name} is larger than its artwork`,
                    );
                    let different = 0;
                    for (let y = 0; y < picture.height; y += 1) {
                        for (let x = 0; x < picture.width; x += 1) {
                            const at = (y * picture.width + x) * 4;
                            const from = (y * artwork.width + x) * 3;
                            const same =
                                picture.rgba[at] === artwork.pixels[from] &&
                                picture.rgba[at + 1] === artwork.pixels[from + 1] &&
                                picture.rgba[at + 2] === artwork.pixels[from + 2] &&
                                picture.rgba[at + 3] === 255;
                            different += same ? 0 : 1;
                        }
                    }
                    assertEqual(different, 0, `pixels of ${name} unlike the artwork`);
                }
                assertEqual(faults, [], "faults");
                await page.close();
            });
        },
    },
    {
        name: "a page beside the site is left to the network after a visit",
        // WebDriver tells no response's status.
        browsers: ["chromium", "firefox"],
        async run({ browser, site }) {
            // A copy of the site with a teacher's pages beside it and below it.
            const folder = await mkdtemp(path.join(os.tmpdir(), "calcolo-sibling-"));
            try {
                await cp(site, folder, { recursive: true });
                await mkdir(path.join(folder, "altro"));
                const sibling = (title) =>
                    `<!doctype html><html lang="it"><head><meta charset="utf-8">` +
                    `<title>${title}</title></head><body><h1>${title}</h1></body></html>`;
                await writeFile(path.join(folder, "istruzioni.html"), sibling("Istruzioni"));
                await writeFile(path.join(folder, "altro", "pagina.html"), sibling("Altro"));
                await withSite(folder, async (server) => {
                    const { page } = await openPage(browser, server.origin);
                    await loadSite(page, server.origin);
                    await serviceWorkerInControl(page);
                    // Address, and what the page then holds: its own heading and HTTP status.
                    const cases = [
                        ["/istruzioni.html", { heading: "Istruzioni", status: 200 }],
                        ["/altro/pagina.html", { heading: "Altro", status: 200 }],
                        ["/manca.html", { heading: "Error response", status: 404 }],
                    ];
                    for (const [address, expected] of cases) {
                        const response = await page.goto(`${server.origin}${address}`, {
                            waitUntil: "load",
                        });
                        const shown = {
                            heading: await page.evaluate(
                                () => document.querySelector("h1")?.textContent,
                            ),
                            status: response.status(),
                        };
                        assertEqual(shown, expected, address);
                        assert(
                            server.requests.some((request) => request.path === address),
                            `${address} never reached the server`,
                        );
                    }
                    // The drill itself is still the worker's to answer.
                    await page.goto(`${server.origin}/`, { waitUntil: "load" });
                    await page.waitForSelector("html[data-engine=ready]", { timeout: 20000 });
                    await page.close();
                });
            } finally {
                await rm(folder, { recursive: true, force: true });
            }
        },
    },
    {
        name: "the backdrop scales to fit the windows' room, or holds the scale asked for",
        // WebKitGTK gives no viewport narrower than 447 px.
        browsers: ["chromium", "firefox"],
        async run({ browser, site }) {
            // Both windows at their design places with 8 pixels to spare need a backdrop of
            // 752 x 491: the result window's right edge (200 + 544) and bottom (108 + 375).
            // Viewport, scale asked for, and the backdrop's width on screen and in its own pixels.
            const cases = [
                [{ width: 1024, height: 600 }, undefined, 1024, 838],
                [{ width: 351, height: 600 }, undefined, 351, 752],
                [{ width: 1504, height: 982 }, undefined, 1504, 752],
                [{ width: 1024, height: 600 }, 1, 1024, 1024],
                [{ width: 1024, height: 600 }, 2, 1024, 512],
            ];
            await withSite(site, async ({ origin }) => {
                for (const [viewport, scale, onScreen, own] of cases) {
                    const { page, faults } = await openPage(browser, origin, viewport);
                    await loadSite(page, origin, { scale });
                    const widths = await page.evaluate(() => {
                        const stage = document.getElementById("stage");
                        return [Math.round(stage.getBoundingClientRect().width), stage.offsetWidth];
                    });
                    const what = `backdrop at ${viewport.width} x ${viewport.height}, scale ${scale}`;
                    assertEqual(widths, [onScreen, own], what);
                    const scrolls = await page.evaluate(
                        () => document.documentElement.scrollWidth > innerWidth,
                    );
                    assert(!scrolls, `the page scrolls sideways: ${what}`);
                    assertEqual(faults, [], "faults");
                    await page.close();
                }
            });
        },
    },
    {
        name: "the Content Security Policy stops inline scripts and other hosts",
        async run({ browser, site }) {
            await withSite(site, async ({ origin }) => {
                const { page } = await openPage(browser, origin);
                await loadSite(page, origin);
                const outcome = await page.evaluate(async () => {
                    const violations = [];
                    document.addEventListener("securitypolicyviolation", (event) =>
                        violations.push(event.effectiveDirective ?? event.violatedDirective),
                    );
                    const script = document.createElement("script");
                    script.textContent = "window.inlineRan = true;";
                    document.body.append(script);
                    const picture = new Image();
                    const pictureSettled = new Promise((resolve) => {
                        picture.onload = () => resolve("loaded");
                        picture.onerror = () => resolve("blocked");
                    });
                    picture.src = "http://127.0.0.2:9/elsewhere.png";
                    const pictureOutcome = await pictureSettled;
                    await new Promise((resolve) => setTimeout(resolve, 100));
                    return {
                        inlineRan: window.inlineRan === true,
                        picture: pictureOutcome,
                        violations: violations.sort(),
                    };
                });
                assertEqual(outcome.inlineRan, false, "inline script ran");
                assertEqual(outcome.picture, "blocked", "picture from another host");
                assertEqual(outcome.violations, ["img-src", "script-src-elem"], "violations");
                await page.close();
            });
        },
    },
    {
        // On a machine of two cores, fetching and compiling the program beside the first paint
        // held it back by a fifth. The page waits for its load event (its own files, the start
        // window's fonts and pictures), then for the pictures decoded and a frame drawn.
        name: "the program is fetched only once the page's own files have come",
        async run({ browser, site }) {
            await withSite(site, async ({ origin }) => {
                const { page, faults } = await openPage(browser, origin);
                await loadSite(page, origin);
                const found = await page.evaluate(() => {
                    const fetched = (name) =>
                        performance
                            .getEntriesByType("resource")
                            .find((entry) => new URL(entry.name).pathname.endsWith(name))?.startTime;
                    return {
                        loaded: performance.getEntriesByType("navigation")[0].loadEventEnd,
                        module: fetched("/calcolo.js"),
                        code: fetched("/calcolo.wasm"),
                        named: document.querySelectorAll(
                            "link[rel=modulepreload], link[rel=preload][as=fetch]",
                        ).length,
                    };
                });
                assertEqual(found.named, 0, "preloads of the program in the page");
                assert(found.module >= found.loaded, `module fetched at ${found.module} ms, page loaded at ${found.loaded} ms`);
                assert(found.code >= found.loaded, `code fetched at ${found.code} ms, page loaded at ${found.loaded} ms`);
                assertEqual(faults, [], "faults");
                await page.close();
            });
        },
    },
    {
        name: "Chromium finds the site installable",
        browsers: ["chromium"],
        async run({ browser, site }) {
            await withSite(site, async ({ origin }) => {
                const { page, faults } = await openPage(browser, origin);
                await loadSite(page, origin);
                await serviceWorkerInControl(page);
                const session = await page.createCDPSession();
                const { errors, url } = await session.send("Page.getAppManifest");
                assertEqual(errors, [], "manifest errors");
                assertEqual(url, `${origin}/manifest.webmanifest`, "manifest address");
                const { installabilityErrors } = await session.send(
                    "Page.getInstallabilityErrors",
                );
                assertEqual(installabilityErrors, [], "installability errors");
                assertEqual(faults, [], "faults");
                await page.close();
            });
        },
    },
];
