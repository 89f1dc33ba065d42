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
                let state = await drill.state();
                assertEqual(
                    [state.windows.Formcan?.elements.Label1, state.focusWindow, state.box],
                    ["BRAVISSIMO", "Formcan", null],
                    "the result window judging",
                );
                assertEqual(await violations(page), [], "after a verdict");
                await drill.click("Formcan", "Button1");
                await drill.click("Formcen", "Button2");
                await drill.exercise("SpeedButton4", "7", "0", "3");
                state = await drill.state();
                assertEqual(state.box?.message, "Division by zero.", "the box open");
                assertEqual(await violations(page), [], "with the box open");
            });
        },
    },
    {
        name: "axe finds nothing with the keypad shown, the switches and the keys named",
        async run({ browser, site }) {
            const server = await startServer(site);
            const { page, faults } = await openPage(browser, server.origin, { width: 1024, height: 700 });
            try {
                await loadSite(page, server.origin, { keypad: true });
                assertEqual(await violations(page), [], "the keypad shown at the start");
                const drill = new Drill(page);
                // The exercise as far as the answer, every digit from the keypad.
                const tap = (name) => page.click(`#keypad [aria-label="${name}"]`);
                await drill.click("Formcen", "SpeedButton4");
                await tap("7");
                await drill.click("Formcen", "SpeedButton5");
                await tap("2");
                await drill.click("Formcen", "SpeedButton6");
                await tap("4");
                await tap("cancella");
                await tap("3");
                assertEqual(await violations(page), [], "the keypad typing in a field");
                const named = await page.evaluate(() => ({
                    keypad: document.getElementById("keypad").getAttribute("aria-label"),
                    switches: [...document.querySelectorAll("#switches button")].map((button) => [
                        button.getAttribute("aria-label"),
                        button.getAttribute("aria-pressed"),
                    ]),
                }));
                assertEqual(
                    named,
                    { keypad: "Tastierino", switches: [["Tastierino", "true"], ["Voce", "false"]] },
                    "the keypad's and the switches' names",
                );
                assertEqual(faults, [], "faults");
            } finally {
                await page.close();
                await server.stop();
            }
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
    {
        name: "every element has the role and Italian name of the desktop's table",
        browsers: ["chromium"],
        async run({ browser, site }) {
            // The desktop's accessibility table after 5 + 7 = 12 (tests/desktop/AccessibilityTest),
            // with the browser's names for its roles, and the description where there is one;
            // null: not presented (hidden).
            const rows = [
                ["Formcen", null, "dialog", "Calcolo mentale"],
                ["Formcen", "Label7", "text", "+"],
                ["Formcen", "Label11", "text", "_______"],
                ["Formcen", "SpeedButton1", "button", "Addizione", "+"],
                ["Formcen", "SpeedButton2", "button", "Sottrazione", "-"],
                ["Formcen", "SpeedButton3", "button", "Moltiplicazione", "x"],
                ["Formcen", "SpeedButton4", "button", "Divisione", ":"],
                ["Formcen", "Label1", "text", "Addizione"],
                ["Formcen", "Label2", "text", "Sottrazione"],
                ["Formcen", "Label3", "text", "Moltiplicazione"],
                ["Formcen", "Label4", "text", "Divisione"],
                ["Formcen", "Image1", "image", "disegno di un paesaggio di campagna"],
                ["Formcen", "Labdi", "text", "Calcolo a mente per la scuola primaria"],
                ["Formcen", "Label5", "text", "sai dirmi il risultato della seguente addizione?"],
                ["Formcen", "Label6", "text", "inserire il primo addendo:"],
                ["Formcen", "Label8", "text", "inserire il secondo addendo"],
                ["Formcen", "Label9", "text", "="],
                ["Formcen", "SpeedButton5", null, null],
                ["Formcen", "SpeedButton6", null, null],
                ["Formcen", "SpeedButton7", "button", "VAI", "verifica il risultato"],
                ["Formcen", "Label10", "text", "qual è il risultato?"],
                ["Formcen", "Image2", "image", "disegno di una bambina sorridente"],
                ["Formcen", "Edit1", "textbox", "inserire il primo addendo:"],
                ["Formcen", "Edit2", "textbox", "inserire il secondo addendo"],
                ["Formcen", "Edit3", "textbox", "qual è il risultato?"],
                ["Formcen", "Button1", "button", "ESCI"],
                ["Formcen", "Button2", "button", "Cancella"],
                ["Formcan", null, "dialog", "Risultato"],
                ["Formcan", "Label1", "text", "BRAVISSIMO"],
                ["Formcan", "Label2", "text", "12"],
                ["Formcan", "Label3", "text", "è il risultato giusto !"],
                ["Formcan", "Label4", null, null],
                ["Formcan", "Image1", "image", "disegno di una bambina sorridente"],
                ["Formcan", "Button1", "button", "ESCI"],
            ];
            await withDrill(browser, site, async (drill, page) => {
                await drill.exercise("SpeedButton1", "5", "7", "12");
                const session = await page.createCDPSession();
                await session.send("Accessibility.enable");
                for (const [window, element, role, name, description = ""] of rows) {
                    const selector = element
                        ? `section[data-name=${window}] [data-name=${element}]`
                        : `section[data-name=${window}]`;
                    const { root } = await session.send("DOM.getDocument", { depth: 0 });
                    const { nodeId } = await session.send("DOM.querySelector", {
                        nodeId: root.nodeId,
                        selector,
                    });
                    const { node: domNode } = await session.send("DOM.describeNode", { nodeId });
                    const { nodes } = await session.send("Accessibility.getPartialAXTree", {
                        nodeId,
                        fetchRelatives: true,
                    });
                    const own = nodes.find((each) => each.backendDOMNodeId === domNode.backendNodeId);
                    let found = { role: null, name: null, description: "" };
                    if (own && !own.ignored && own.role?.value !== "generic") {
                        found = {
                            role: own.role?.value,
                            name: own.name?.value ?? "",
                            description: own.description?.value ?? "",
                        };
                    } else if (own) {
                        // A label is a plain span, a mere container in the tree: what a reader
                        // says is its text, a static text inside it (none while it is hidden).
                        const { nodes: children } = await session.send(
                            "Accessibility.getChildAXNodes",
                            { id: own.nodeId },
                        );
                        const text = children.find(
                            (each) => each.role?.value === "StaticText" && !each.ignored,
                        );
                        if (text) {
                            found = { role: "text", name: text.name?.value ?? "", description: "" };
                        }
                    }
                    if (found.role === "img") {
                        found.role = "image";
                    }
                    assertEqual(
                        [found.role, found.name, found.description],
                        [role, name, role === null ? "" : description],
                        `${window} ${element ?? ""}`,
                    );
                }
            });
        },
    },
];
