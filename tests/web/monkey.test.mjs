// A short random run in each browser, with a fixed seed so that two runs of the same commit agree;
// the long runs with new seeds are bench/web/monkey.mjs.
import { assertEqual, startServer } from "./harness.mjs";
import { monkeyRun } from "./monkey.mjs";

const kActions = 150;
const kSeed = 1;

export default [
    {
        name: `random use, ${kActions} actions`,
        async run({ browser, site }) {
            const server = await startServer(site);
            try {
                const problems = await monkeyRun(browser, server, { actions: kActions, seed: kSeed });
                assertEqual(problems, [], `random use with seed ${kSeed}`);
            } finally {
                await server.stop();
            }
        },
    },
];
