// The shared scenario table, unchanged, against the browser edition in each browser: one test
// per scenario, each on a freshly loaded page, driven with real mouse and key events.
import fs from "node:fs";
import { fileURLToPath } from "node:url";
import { layoutFaults } from "./geometry.mjs";
import { assertEqual, loadSite, openPage, Skipped, startServer } from "./harness.mjs";
import { readScenarios, ScenarioRunner } from "./scenarios.mjs";
import { recordSpeech, spoken } from "./speech.mjs";

const kTable = fileURLToPath(new URL("../scenarios/drill.scenarios", import.meta.url));
const kMalformed = fileURLToPath(new URL("../scenarios/malformed.scenarios", import.meta.url));

// Tall enough, with the backdrop held at the design's scale, that the result window (at 200,108)
// and the exercise window (centred) do not overlap: every click the table names lands on the
// element it names. What happens where they overlap is for drill.test.mjs.
const kViewport = { width: 1024, height: 1400 };

// Keys as the table names them; "Alt+A": an access key. puppeteer cannot send the keypad's Enter
// to Firefox: a scenario that presses it is skipped there (the table gives that key a scenario
// of its own, so that nothing else is skipped with it).
const kInexpressible = { firefox: { Enter: "keypad Enter, which puppeteer cannot send to Firefox" } };

function keyChord(name) {
    const access = /^Alt\+([A-Z])$/.exec(name);
    if (access) {
        return ["Alt", access[1].toLowerCase()];
    }
    const chords = {
        Tab: ["Tab"],
        "Shift+Tab": ["Shift", "Tab"],
        Return: ["Enter"],
        Enter: ["NumpadEnter"],
        Space: [" "],
        Escape: ["Escape"],
    };
    return chords[name] ?? null;
}

class BrowserDriver {
    constructor(page, browser) {
        this.page = page;
        this.browser = browser;
        this.shownBoxes = [];
        // Elements out of their window or of no size, in any state the scenario went through.
        this.layoutFaults = new Set();
    }

    async checkLayout() {
        for (const fault of await layoutFaults(this.page)) {
            this.layoutFaults.add(fault);
        }
    }

    async rect(window, element) {
        const selector = element
            ? `section.window[data-name="${window}"] [data-name="${element}"]`
            : `section.window[data-name="${window}"] .caption`;
        const handle = await this.page.$(selector);
        const box = handle ? await handle.boundingBox() : null;
        if (!box) {
            throw new Error(`${window}.${element ?? "caption"} is not on screen`);
        }
        return box;
    }

    // Every box the program shows is read and answered with a click on its "OK", as a child
    // would; then the page has done all that follows from it.
    async settle() {
        for (let boxes = 0; boxes < 10; boxes += 1) {
            await this.page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
            await this.checkLayout();
            const message = await this.page.evaluate(() =>
                document.getElementById("errorbox").open
                    ? document.getElementById("errorbox-message").textContent
                    : null,
            );
            if (message === null) {
                return;
            }
            this.shownBoxes.push(message);
            const ok = await (await this.page.$("#errorbox-ok")).boundingBox();
            await this.page.mouse.click(ok.x + ok.width / 2, ok.y + ok.height / 2);
        }
    }

    async click(window, element) {
        const box = await this.rect(window, element);
        const field = await this.page.$eval(
            `section.window[data-name="${window}"] [data-name="${element}"]`,
            (node) => node.tagName === "INPUT",
        );
        // In an entry field the child clicks after the end of the text.
        const x = field ? box.x + box.width - 4 : box.x + box.width / 2;
        await this.page.mouse.click(x, box.y + box.height / 2);
        await this.settle();
    }

    async type(_window, _field, text) {
        await this.page.keyboard.type(text);
        await this.settle();
    }

    async retype(window, field, text) {
        await this.click(window, field);
        await this.page.keyboard.down("Control");
        await this.page.keyboard.press("a");
        await this.page.keyboard.up("Control");
        await this.page.keyboard.press("Backspace");
        await this.page.keyboard.type(text);
        await this.settle();
    }

    // A key of the drill's keypad, by the name a screen reader gives it: a finger's tap where the
    // browser has touch input (Chromium), else a click.
    async tap(name) {
        const handle = await this.page.$(`#keypad:not([hidden]) .key[aria-label="${name}"]`);
        const box = handle ? await handle.boundingBox() : null;
        if (!box) {
            return false;
        }
        const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
        if (this.touch) {
            await this.page.touchscreen.tap(x, y);
        } else {
            await this.page.mouse.click(x, y);
        }
        await this.settle();
        return true;
    }

    async press(name) {
        const chord = keyChord(name);
        if (!chord) {
            return false;
        }
        for (const key of chord) {
            await this.page.keyboard.down(key);
        }
        for (const key of [...chord].reverse()) {
            await this.page.keyboard.up(key);
        }
        await this.settle();
        return true;
    }

    async clickCaption(window) {
        const box = await this.rect(window);
        await this.page.mouse.click(box.x + 20, box.y + box.height / 2);
        await this.settle();
    }

    async closeBox(window) {
        const handle = await this.page.$(`section.window[data-name="${window}"] .close-box`);
        const box = await handle.boundingBox();
        await this.page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
        await this.settle();
    }

    // Another tab takes the focus, then the page gets it back.
    async leaveAndReturn(window) {
        const other = await this.browser.newPage();
        await other.bringToFront();
        await other.close();
        await this.page.bringToFront();
        const active = await this.activeWindow();
        if (active !== window) {
            throw new Error(`${window} did not get the focus back (${active || "none"} did)`);
        }
        await this.settle();
    }

    async element(window, name) {
        return this.page.evaluate(
            (windowName, elementName) => {
                const section = document.querySelector(`section.window[data-name="${windowName}"]`);
                const node = section?.querySelector(`[data-name="${elementName}"]`);
                if (!node) {
                    return { exists: false, visible: false, text: "", colour: "" };
                }
                // What a label draws underlined: every text whose element underlines it.
                let underlined = "";
                for (const part of node.querySelectorAll("*")) {
                    if (getComputedStyle(part).textDecorationLine.includes("underline")) {
                        underlined += part.textContent;
                    }
                }
                const field = node.tagName === "INPUT";
                let colour = "";
                if (field) {
                    const channels = getComputedStyle(node).backgroundColor.match(/\d+/g).slice(0, 3);
                    colour = `#${channels.map((c) => Number(c).toString(16).padStart(2, "0")).join("")}`;
                }
                return {
                    exists: true,
                    visible: !node.hidden,
                    text: field ? node.value : node.textContent,
                    colour,
                    drawn: field ? "" : node.textContent,
                    underlined,
                };
            },
            window,
            name,
        );
    }

    async activeWindow() {
        return this.page.evaluate(() => {
            if (document.getElementById("errorbox").open) {
                return "";
            }
            const section = document.activeElement?.closest("section.window");
            return section && !section.hidden && section.classList.contains("active")
                ? section.dataset.name
                : "";
        });
    }

    async focus() {
        const window = await this.activeWindow();
        if (window === "") {
            return { window: "", element: "", selected: false };
        }
        return this.page.evaluate((windowName) => {
            const node = document.activeElement;
            const element = node.matches("section.window") ? "" : (node.dataset.name ?? "");
            const selected =
                node.tagName === "INPUT" &&
                node.value.length > 0 &&
                node.selectionStart === 0 &&
                node.selectionEnd === node.value.length;
            return { window: windowName, element, selected };
        }, window);
    }

    async windowShown(window) {
        return this.page.evaluate(
            (name) => !document.querySelector(`section.window[data-name="${name}"]`).hidden,
            window,
        );
    }

    async boxes() {
        return [...this.shownBoxes];
    }

    // What the page asked its voice to say, in order (the recorder at speechSynthesis).
    async spoken() {
        return spoken(this.page);
    }

    async ended() {
        return this.page.evaluate(() => !document.getElementById("ended").hidden);
    }
}

// A table the reader rejects, an empty one included, is one failing test, never none.
let scenarios;
try {
    scenarios = readScenarios(fs.readFileSync(kTable, "utf8"));
} catch (error) {
    scenarios = error;
}

// The keys a scenario presses that this browser cannot be sent, with the reason.
function inexpressible(scenario, browserName) {
    const cannot = kInexpressible[browserName] ?? {};
    return scenario.steps
        .filter((step) => step.words[0] === "press" && Object.hasOwn(cannot, step.words[1]))
        .map((step) => `line ${step.line}: ${cannot[step.words[1]]}`);
}

const tableTests =
    scenarios instanceof Error
        ? [
              {
                  name: "scenario table",
                  async run() {
                      throw new Error(`drill.scenarios: ${scenarios.message}`);
                  },
              },
          ]
        : scenarios.map((scenario) => ({
              name: `scenario: ${scenario.name}`,
              async run({ browser, browserName, site }) {
                  const cannot = inexpressible(scenario, browserName);
                  if (cannot.length > 0) {
                      throw new Skipped(cannot.join("; "));
                  }
                  const server = await startServer(site);
                  const { page, faults } = await openPage(browser, server.origin, kViewport);
                  // A scenario that taps the keypad has it shown, and a touch screen where the
                  // browser has touch input; every other scenario the screen it always had.
                  const taps = scenario.steps.some((step) => step.words[0] === "tap");
                  const touch = taps && browserName === "chromium";
                  try {
                      if (touch) {
                          await page.setViewport({ ...kViewport, hasTouch: true });
                      }
                      // The voice on, as every front end runs the table, with an Italian voice
                      // on the device.
                      await recordSpeech(page);
                      const keypad = taps ? { keypad: true } : {};
                      await loadSite(page, server.origin, { scale: 1, voice: true, ...keypad });
                      const driver = new BrowserDriver(page, browser);
                      driver.touch = touch;
                      await driver.checkLayout();
                      const runner = new ScenarioRunner(driver);
                      assertEqual(await runner.run(scenario), [], `scenario at line ${scenario.line}`);
                      assertEqual([...driver.layoutFaults], [], "layout");
                      assertEqual(faults, [], "faults");
                  } finally {
                      await page.close();
                      await server.stop();
                  }
              },
          }));

// The rejections malformed.scenarios announces in its comments, one a line, in order.
function announcedRejections(table) {
    const expected = [];
    let reason = null;
    table.split("\n").forEach((line, index) => {
        const found = /^\s*# rejected: (.*)$/.exec(line);
        if (found) {
            reason = found[1];
        } else if (reason !== null) {
            expected.push(`line ${index + 1}: ${reason}`);
            reason = null;
        }
    });
    return expected;
}

function rejection(table) {
    try {
        readScenarios(table);
        return "accepted";
    } catch (error) {
        return error.message;
    }
}

export default [
    ...tableTests,
    {
        name: "the scenario reader rejects each malformed line, and an empty table",
        async run() {
            const table = fs.readFileSync(kMalformed, "utf8");
            const expected = announcedRejections(table);
            assertEqual(expected.length > 0, true, "rejections announced");
            assertEqual(rejection(table), expected.join("\n"), "malformed.scenarios");
            assertEqual(rejection(""), "no scenario in the table", "an empty table");
            assertEqual(rejection("# nothing\n\n"), "no scenario in the table", "comments only");
        },
    },
];
