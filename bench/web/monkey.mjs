// The long random run of the browser edition in each browser (tests/web/monkey.mjs has the
// actions and the checks; the suite runs a short one).
//   node bench/web/monkey.mjs --site build/web [--actions 2000] [--seed N] [--browser chromium]...
import path from "node:path";
import { parseArgs } from "node:util";
import { launch, startServer } from "../../tests/web/harness.mjs";
import { monkeyRun } from "../../tests/web/monkey.mjs";

const { values } = parseArgs({
    options: {
        site: { type: "string" },
        actions: { type: "string", default: "2000" },
        seed: { type: "string" },
        browser: { type: "string", multiple: true },
    },
});
if (!values.site) {
    console.error("usage: monkey.mjs --site FOLDER [--actions N] [--seed N] [--browser NAME]...");
    process.exit(2);
}
const actions = Number(values.actions);
const seed = values.seed !== undefined ? Number(values.seed) : Date.now() % 1000000;
let failed = false;
for (const browserName of values.browser ?? ["chromium", "firefox"]) {
    const server = await startServer(path.resolve(values.site));
    const browser = await launch(browserName);
    const started = Date.now();
    try {
        const problems = await monkeyRun(browser, server, { actions, seed });
        const seconds = ((Date.now() - started) / 1000).toFixed(0);
        if (problems.length === 0) {
            console.log(`${browserName}: ${actions} actions, seed ${seed}, no fault (${seconds} s)`);
        } else {
            failed = true;
            console.log(`${browserName}: seed ${seed}\n  ${problems.join("\n  ")}`);
        }
    } finally {
        await browser.close();
        await server.stop();
    }
}
process.exit(failed ? 1 : 0);
