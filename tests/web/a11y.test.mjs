// Accessibility in the page: axe-core finds no violation at the start, after a verdict and with
// the box open, in either browser, but for the contrast of colour pairs the design itself fixes;
// and the verdict, answer and remainder are read out through the live region.
import fs from "node:fs";
import { createRequire } from "node:module";
import { assertEqual, loadSite, openPage, startServer } from "./harness.mjs";
import { Drill } from "./drill.mjs";

// Evaluated through the browser's automation channel, which the page's Content Security Policy
// (scripts from the site only) does not govern, unlike a script element.
const axeSource = fs.readFileSync(
    createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
    "utf8",
);

// Text and background colours the design fixes, whose contrast is below what axe asks.
const kDesignContrast = new Set([
    // The window's yellow text on the silver an operand field turns once confirmed.
    "#ffff00 on #c0c0c0",
]);

async function violations(page) {
    await page.evaluate(axeSource);
    const found = await page.evaluate(async () => {
        const results = await window.axe.run(document, { resultTypes: ["violations"] });
        return results.violations.map((violation) => ({
            id: violation.id,
            nodes: violation.nodes.map((node) => ({
                target: node.target.join(" "),
                colours: node.any[0]?.data?.fgColor
                    ? `${node.any[0].data.fgColor} on ${node.any[0].data.bgColor}`
                    : null,
            })),
        }));
    });
    return found
        .map((violation) => ({
            ...violation,
            nodes: violation.nodes.filter(
                (node) => !(violation.id === "color-contrast" && kDesignContrast.has(node.colours)),
            ),
        }))
        .filter((violation) => violation.nodes.length > 0);
}

async function withDrill(browser, site, body) {
    const server = await startServer(site);
    const { page, faults } = await openPage(browser, server.origin, { width: 1024, height: 700 });
    try {
        await loadSite(page, server.origin);
        await body(new Drill(page), page);
        assertEqual(faults, [], "faults");
    } finally {
        await page.close();
        await server.stop();
    }
}

const announced = (page) =>
    page.waitForFunction(() => document.getElementById("announcer").textContent !== "", {
        timeout: 2000,
    }).then(() => page.evaluate(() => document.getElementById("announcer").textContent));

export default [
    {
        name: "axe finds nothing at the start, after a verdict, with the box open",
        async run({ browser, site }) {
            await withDrill(browser, site, async (drill, page) => {
                assertEqual(await violations(page), [], "at the start");
                // Every element of the exercise window on show, none covered.
                await drill.click("Formcen", "SpeedButton4");
                await drill.type("7");
                await drill.click("Formcen", "SpeedButton5");
                await drill.type("2");
                await drill.click("Formcen", "SpeedButton6");
                await drill.type("3");
                assertEqual(await violations(page), [], "during an exercise");
                await drill.click("Formcen", "SpeedButton7");
                assertEqual(await violations(page), [], "after a verdict");
                await drill.click("Formcan", "Button1");
                await drill.click("Formcen", "Button2");
                await drill.exercise("SpeedButton4", "7", "0", "3");
                assertEqual(await violations(page), [], "with the box open");
            });
        },
    },
    {
        name: "the verdict, the answer and the remainder are read out when the result window judges",
        async run({ browser, site }) {
            await withDrill(browser, site, async (drill, page) => {
                await drill.exercise("SpeedButton4", "7", "2", "3");
                assertEqual(
                    await announced(page),
                    "BRAVISSIMO. 3. è il risultato giusto !. ed il resto è: 1",
                    "a right division",
                );
                await drill.click("Formcan", "Button1");
                await drill.click("Formcen", "Button2");
                await drill.exercise("SpeedButton1", "2", "2", "5");
                assertEqual(await announced(page), "ATTENZIONE. 5. non è corretto!", "a wrong sum");
            });
        },
    },
];
