// What every browser test stands on: the site served on 127.0.0.1 by a server this process starts
// and stops by its PID, Debian's Chromium and Firefox ESR driven through puppeteer-core, and a
// page that records what must never happen (a console error, an uncaught exception, a request to
// another host).
import { spawn } from "node:child_process";
import { once } from "node:events";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { launchWebKit } from "./webkit.mjs";

export const browsers = {
    chromium: {
        browser: "chrome",
        executablePath: "/usr/bin/chromium",
        // As root, Chromium refuses to start with its sandbox.
        args: ["--no-sandbox"],
    },
    firefox: {
        browser: "firefox",
        executablePath: "/usr/bin/firefox-esr",
        args: [],
    },
};

// A static server for the site, on a port the system picks. Each test gets its own, so its
// origin, service worker and cache are its own too.
export async function startServer(site) {
    const server = spawn(
        "/usr/bin/python3",
        ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", site],
        { stdio: ["ignore", "pipe", "pipe"] },
    );
    let output = "";
    const port = await new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error(`no server: ${output}`)), 10000);
        server.stdout.on("data", (chunk) => {
            output += chunk;
            const found = /port (\d+)/.exec(output);
            if (found) {
                clearTimeout(timer);
                resolve(Number(found[1]));
            }
        });
        server.on("exit", (code) => {
            clearTimeout(timer);
            reject(new Error(`server ended (${code}): ${output}`));
        });
    });
    // Every request the server answered, as its log on stderr shows it: what a visit really
    // loads, the service worker's own fetches included.
    const requests = [];
    let log = "";
    server.stderr.on("data", (chunk) => {
        log += chunk;
        const lines = log.split("\n");
        log = lines.pop();
        for (const line of lines) {
            const found = /"([A-Z]+) (\S+) HTTP\/[\d.]+" (\d+)/.exec(line);
            if (found) {
                requests.push({ method: found[1], path: found[2], status: Number(found[3]) });
            }
        }
    });
    return {
        origin: `http://127.0.0.1:${port}`,
        requests,
        async stop() {
            if (server.exitCode !== null || server.signalCode !== null) {
                return;
            }
            const ended = once(server, "exit");
            process.kill(server.pid, "SIGTERM");
            await ended;
        },
    };
}

// Settings of the browsers' own, apart from the machine's: a speech-dispatcher that a browser's
// speech would start by itself is told not to. On a machine with no sound device it never ends an
// utterance, and once it runs, a screen reader tested beside the browsers stalls on it.
let privateSettings = null;
function browserSettingsFolder() {
    if (privateSettings === null) {
        privateSettings = fs.mkdtempSync(path.join(os.tmpdir(), "calcolo-browser-settings-"));
        const speech = path.join(privateSettings, "speech-dispatcher");
        fs.mkdirSync(speech);
        fs.writeFileSync(path.join(speech, "speechd.conf"), "DisableAutoSpawn\n");
        process.on("exit", () => fs.rmSync(privateSettings, { recursive: true, force: true }));
    }
    return privateSettings;
}

// A server for the site while `body(origin)` runs, stopped however it ends.
export async function withServer(site, body) {
    const server = await startServer(site);
    try {
        await body(server.origin);
    } finally {
        await server.stop();
    }
}

export async function launch(name) {
    if (name === "webkit") {
        return launchWebKit();
    }
    const settings = browsers[name];
    return puppeteer.launch({
        browser: settings.browser,
        executablePath: settings.executablePath,
        headless: true,
        args: settings.args,
        env: { ...process.env, XDG_CONFIG_HOME: browserSettingsFolder() },
    });
}

// A fresh page that records every fault the page itself can show: console errors, uncaught
// exceptions, failed requests and requests to any origin but the site's.
export async function openPage(browser, origin, { width = 1024, height = 768 } = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width, height });
    const faults = [];
    page.on("console", (message) => {
        if (message.type() === "error") {
            faults.push(`console error: ${message.text()}`);
        }
    });
    page.on("pageerror", (error) => faults.push(`uncaught: ${error.message ?? error}`));
    page.on("request", (request) => {
        const url = request.url();
        if (!url.startsWith(`${origin}/`) && !url.startsWith("data:") && !url.startsWith("blob:")) {
            faults.push(`request to another host: ${url}`);
        }
    });
    page.on("requestfailed", (request) => {
        faults.push(`request failed: ${request.url()} ${request.failure()?.errorText ?? ""}`);
    });
    return { page, faults };
}

// Loads the site and waits until the program has started in it; with a scale, the backdrop is
// held at it instead of fitting the viewport; with keypad true or false, the keypad is forced on
// or off (?tastierino=1, 0); with voice true or false, the voice (?voce=1, 0).
export async function loadSite(page, origin, { scale, keypad, voice } = {}) {
    const parameters = new URLSearchParams();
    if (scale !== undefined) {
        parameters.set("scale", String(scale));
    }
    if (keypad !== undefined) {
        parameters.set("tastierino", keypad ? "1" : "0");
    }
    if (voice !== undefined) {
        parameters.set("voce", voice ? "1" : "0");
    }
    const query = String(parameters);
    await page.goto(`${origin}/${query ? `?${query}` : ""}`, { waitUntil: "load" });
    await page.waitForSelector("html[data-engine=ready]", { timeout: 20000 });
}

export function assert(condition, message) {
    if (!condition) {
        throw new Error(message);
    }
}

export function assertEqual(actual, expected, what) {
    const a = JSON.stringify(actual);
    const e = JSON.stringify(expected);
    if (a !== e) {
        throw new Error(`${what}: got ${a}, expected ${e}`);
    }
}

// Thrown by a test that its browser cannot run (a key puppeteer cannot send to it): reported as
// skipped, with the reason, never as run.
export class Skipped extends Error {}
