// The page around the program: it loads and starts with no fault, asks nothing of any other host,
// keeps nothing of its own, works offline after one visit, fits a narrow screen, holds to its Content Security Policy, and Chromium finds it
// installable.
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
                assertEqual(found.box, "alertdialog", "role of the box");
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
            assertEqual(pictures, [86, 300, 86], "pictures offline (result window first)");
            assertEqual(faults, [], "faults");
            await page.close();
        },
    },
    {
        name: "below the exercise window's width the backdrop scales to fit",
        // WebKitGTK gives no viewport narrower than 447 px.
        browsers: ["chromium", "firefox"],
        async run({ browser, site }) {
            // Viewport width, and the backdrop's width on screen and in its own CSS pixels.
            const cases = [
                [1024, 1024, 1024],
                [702, 702, 702],
                [351, 351, 702],
            ];
            await withSite(site, async ({ origin }) => {
                for (const [viewport, onScreen, own] of cases) {
                    const { page, faults } = await openPage(browser, origin, {
                        width: viewport,
                        height: 600,
                    });
                    await loadSite(page, origin);
                    const widths = await page.evaluate(() => {
                        const stage = document.getElementById("stage");
                        return [Math.round(stage.getBoundingClientRect().width), stage.offsetWidth];
                    });
                    assertEqual(widths, [onScreen, own], `backdrop at ${viewport} px`);
                    const scrolls = await page.evaluate(
                        () => document.documentElement.scrollWidth > innerWidth,
                    );
                    assert(!scrolls, `the page scrolls sideways at ${viewport} px`);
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
