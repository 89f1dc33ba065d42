// Runs the browser tests against an assembled site in each browser named.
//   node tests/web/run.mjs --site build/web [--elements-site build/web-elements]
//       [--browser chromium] [--browser firefox] [--browser webkit] [--only TEXT]
// Prints one line per test and browser ("ok", "FAIL", or "skip" with the reason for a test that
// browser cannot run), then the count of each with every reason a test or a row of one was
// skipped; exits non-zero if any failed.
import { parseArgs } from "node:util";
import path from "node:path";
import { launch, Skipped } from "./harness.mjs";
import a11yTests from "./a11y.test.mjs";
import drillTests from "./drill.test.mjs";
import elementTests from "./elements.test.mjs";
import fitTests from "./fit.test.mjs";
import keypadTests from "./keypad.test.mjs";
import monkeyTests from "./monkey.test.mjs";
import pageTests from "./page.test.mjs";
import scenarioTests from "./scenarios.test.mjs";
import touchTests from "./touch.test.mjs";
import voiceTests from "./voice.test.mjs";
import webkitTests from "./webkit.test.mjs";

const suites = [
    ...pageTests, ...elementTests, ...drillTests, ...a11yTests, ...scenarioTests, ...monkeyTests,
    ...touchTests, ...voiceTests, ...fitTests, ...keypadTests, ...webkitTests,
];

const { values } = parseArgs({
    options: {
        site: { type: "string" },
        // The element test page: the site with a throwaway design (tests/web/elements).
        "elements-site": { type: "string" },
        browser: { type: "string", multiple: true },
        only: { type: "string" },
    },
});
if (!values.site) {
    console.error("usage: run.mjs --site FOLDER [--browser chromium|firefox|webkit]... [--only TEXT]");
    process.exit(2);
}
const site = path.resolve(values.site);
const elementsSite = path.resolve(values["elements-site"] ?? `${site}-elements`);
const browserNames = values.browser ?? ["chromium", "firefox"];
const chosen = suites.filter((test) => !values.only || test.name.includes(values.only));

let failures = 0;
let passed = 0;
// Why each test, or row of a test, was not run, and how often.
const skips = new Map();
const skip = (reason) => skips.set(reason, (skips.get(reason) ?? 0) + 1);
for (const browserName of browserNames) {
    const browser = await launch(browserName);
    try {
        for (const test of chosen) {
            if (test.browsers && !test.browsers.includes(browserName)) {
                console.log(`skip  ${browserName}  ${test.name}  (skipped: ${test.browsers.join(", ")} only)`);
                skip(`${test.browsers.join(", ")} only`);
                continue;
            }
            const started = Date.now();
            try {
                // A test that runs only some of its rows in this browser names the others.
                const outcome = await test.run({ browser, browserName, site, elementsSite });
                const rowsSkipped = outcome?.skipped ?? [];
                const skipped = rowsSkipped.length ? `; skipped: ${rowsSkipped.join("; ")}` : "";
                console.log(`ok    ${browserName}  ${test.name}  (${Date.now() - started} ms${skipped})`);
                passed += 1;
                for (const row of rowsSkipped) {
                    skip(`${test.name}, a row, in ${browserName}: ${row}`);
                }
            } catch (error) {
                if (error instanceof Skipped) {
                    console.log(`skip  ${browserName}  ${test.name}  (skipped: ${error.message})`);
                    skip(`${test.name} in ${browserName}: ${error.message}`);
                    continue;
                }
                failures += 1;
                console.log(`FAIL  ${browserName}  ${test.name}\n      ${error.stack ?? error}`);
            }
        }
    } finally {
        await browser.close();
    }
}
const skipCount = [...skips.values()].reduce((sum, count) => sum + count, 0);
const reasons = [...skips].map(([reason, count]) => (count > 1 ? `${count} × ${reason}` : reason));
const why = reasons.length ? ` (${reasons.join("; ")})` : "";
const counted = `${passed} passed, ${skipCount} skipped${why}`;
console.log(failures === 0 ? counted : `${failures} failed, ${counted}`);
process.exit(failures === 0 ? 0 : 1);
