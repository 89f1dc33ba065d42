// A short random run in each browser; the long one is bench/web/monkey.mjs.
import { assertEqual, startServer } from "./harness.mjs";
import { monkeyRun } from "./monkey.mjs";

const kActions = 150;

export default [
    {
        name: `random use, ${kActions} actions`,
        async run({ browser, site }) {
            const seed = Date.now() % 100000;
            const server = await startServer(site);
            try {
                const problems = await monkeyRun(browser, server, { actions: kActions, seed });
                assertEqual(problems, [], `random use with seed ${seed}`);
            } finally {
                await server.stop();
            }
        },
    },
];
