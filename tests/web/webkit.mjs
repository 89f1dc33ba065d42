// WebKit, the engine of Safari and of every browser on an iPad, as Debian has it: WebKitGTK's
// MiniBrowser on an Xvfb screen of its own, driven through WebKitWebDriver, behind the part of
// puppeteer's Browser and Page the tests use, so that a test written for Chromium and Firefox
// runs here unchanged. What WebDriver cannot give, a console or request log, the page reports
// itself through a recorder that a proxy in front of every page puts first in it; and what WebKit
// itself writes out is kept and reported.
import { spawn } from "node:child_process";
import { once } from "node:events";
import fs from "node:fs";
import http from "node:http";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { keyValue, waitUntilReady, WebDriverSession } from "./webdriver.mjs";

// Wide and tall enough for the tallest viewport a test asks for, with the browser's own bar.
const kScreen = "1280x1600x24";
const kDriver = "/usr/bin/WebKitWebDriver";
const kPoll = 50;

// MiniBrowser lives in WebKitGTK's folder under the multiarch library directory.
export function miniBrowserPath() {
    for (const entry of fs.readdirSync("/usr/lib", { withFileTypes: true })) {
        const candidate = path.join("/usr/lib", entry.name, "webkit2gtk-4.1", "MiniBrowser");
        if (entry.isDirectory() && fs.existsSync(candidate)) {
            return candidate;
        }
    }
    throw new Error("no MiniBrowser: install webkit2gtk-driver");
}

// Ends a process this file started, by its PID, and waits until it has.
async function stop(child) {
    if (child.exitCode !== null || child.signalCode !== null) {
        return;
    }
    const ended = once(child, "exit");
    process.kill(child.pid, "SIGTERM");
    await ended;
}

// An X server of its own; the display number is the one the server chose and told.
export async function startXvfb() {
    const xvfb = spawn(
        "/usr/bin/Xvfb",
        ["-displayfd", "3", "-screen", "0", kScreen, "-nolisten", "tcp", "-nolisten", "unix"],
        { stdio: ["ignore", "ignore", "pipe", "pipe"] },
    );
    let told = "";
    const display = await new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error("Xvfb told no display")), 10000);
        xvfb.stdio[3].on("data", (chunk) => {
            told += chunk;
            if (told.includes("\n")) {
                clearTimeout(timer);
                resolve(`:${told.trim()}`);
            }
        });
        xvfb.on("exit", (code) => {
            clearTimeout(timer);
            reject(new Error(`Xvfb ended (${code})`));
        });
    });
    return { display, stop: () => stop(xvfb) };
}

// A home and XDG folders of its own, so that nothing of one run is left for the next.
export function freshHome() {
    const home = fs.mkdtempSync(path.join(os.tmpdir(), "calcolo-webkit-"));
    const runtime = path.join(home, "run");
    fs.mkdirSync(runtime, { mode: 0o700 });
    return {
        folder: home,
        env: {
            HOME: home,
            XDG_CONFIG_HOME: path.join(home, "config"),
            XDG_CACHE_HOME: path.join(home, "cache"),
            XDG_DATA_HOME: path.join(home, "data"),
            XDG_RUNTIME_DIR: runtime,
        },
        // WebKit's helper processes may still be writing their caches a moment after it ended.
        remove: () => fs.rmSync(home, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 }),
    };
}

async function freePort() {
    const probe = net.createServer();
    probe.listen(0, "127.0.0.1");
    await once(probe, "listening");
    const { port } = probe.address();
    probe.close();
    await once(probe, "close");
    return port;
}

// What the page would otherwise only tell a console, the requests it made and those that failed,
// recorded from the page's first script on (the proxy below puts it there) and kept until a
// command of this file takes them.
const kRecorder = `
if (!window.__testFaults) {
    const faults = (window.__testFaults = []);
    const text = (value) => (value && value.message) || String(value);
    addEventListener("error", (event) => {
        if (event.target === window) {
            faults.push(["pageerror", event.message || text(event.error)]);
        } else {
            faults.push(["requestfailed", event.target.currentSrc || event.target.src || event.target.href]);
        }
    }, true);
    addEventListener("unhandledrejection", (event) => faults.push(["pageerror", text(event.reason)]));
    const consoleError = console.error;
    console.error = function (...values) {
        faults.push(["console", values.map(String).join(" ")]);
        return consoleError.apply(this, values);
    };
    addEventListener("securitypolicyviolation", (event) =>
        faults.push(["console", "refused by the Content Security Policy: " +
            event.violatedDirective + " " + event.blockedURI]));
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
            faults.push(["request", entry.name]);
        }
    }).observe({ type: "resource", buffered: true });
}
`;

// The script goes right after the page's <meta charset> (which must stay within its first bytes),
// before its Content Security Policy: a policy in a <meta> governs only what follows it.
export function withFirstScript(html, script) {
    const anchor = /<meta charset=[^>]*>/i.exec(html) ?? /<head[^>]*>/i.exec(html);
    const at = anchor ? anchor.index + anchor[0].length : 0;
    return `${html.slice(0, at)}<script>${script}</script>${html.slice(at)}`;
}

// An HTTP proxy on 127.0.0.1 that WebKit sends every request through (MiniBrowser's --proxy): each
// page it passes on gets `script` as its first script, then those in `more` (a test's own, as
// puppeteer's evaluateOnNewDocument puts them first); a request to any host but 127.0.0.1 fails
// as a network error and is kept in `refused` (the service worker's too, which no page sees).
export async function startFirstScriptProxy(script = kRecorder) {
    const refused = [];
    const more = [];
    const proxy = http.createServer((request, response) => {
        let target = null;
        try {
            target = new URL(request.url);
        } catch {
            // Not a proxy request.
        }
        if (target?.protocol !== "http:" || target.hostname !== "127.0.0.1") {
            refused.push(request.url);
            request.socket.destroy();
            return;
        }
        const headers = { ...request.headers };
        delete headers["proxy-connection"];
        // A page is rewritten whole, so it must come uncompressed; and whole each time, not as
        // "not modified": the copy WebKit kept may have had other first scripts.
        delete headers["accept-encoding"];
        if ((headers.accept ?? "").includes("text/html")) {
            delete headers["if-modified-since"];
            delete headers["if-none-match"];
        }
        const path = `${target.pathname}${target.search}`;
        const forward = http.request(
            { host: "127.0.0.1", port: target.port, path, method: request.method, headers },
            (answer) => {
                const page = (answer.headers["content-type"] ?? "").startsWith("text/html");
                if (!page || request.method === "HEAD" || answer.statusCode !== 200) {
                    response.writeHead(answer.statusCode, answer.headers);
                    answer.pipe(response);
                    return;
                }
                const chunks = [];
                answer.on("data", (chunk) => chunks.push(chunk));
                answer.on("end", () => {
                    const html = Buffer.concat(chunks).toString("utf8");
                    const body = Buffer.from(withFirstScript(html, [script, ...more].join("\n")));
                    const kept = { ...answer.headers, "content-length": body.length };
                    delete kept["transfer-encoding"];
                    response.writeHead(answer.statusCode, kept);
                    response.end(body);
                });
            },
        );
        // A server stopped is a network error to the page, as it would be without the proxy.
        forward.on("error", () => request.socket.destroy());
        request.pipe(forward);
    });
    proxy.listen(0, "127.0.0.1");
    await once(proxy, "listening");
    return {
        address: `http://127.0.0.1:${proxy.address().port}`,
        refused,
        more,
        async stop() {
            const closed = once(proxy, "close");
            proxy.close();
            proxy.closeAllConnections();
            await closed;
        },
    };
}

// Every line WebKitWebDriver, MiniBrowser and WebKit's own processes write out (they share the
// driver's standard output and error), as it comes.
function keepOutput(child) {
    const lines = [];
    for (const stream of [child.stdout, child.stderr]) {
        let partial = "";
        stream.on("data", (chunk) => {
            const parts = (partial + chunk).split("\n");
            partial = parts.pop();
            lines.push(...parts.filter((line) => line.trim() !== ""));
        });
    }
    return lines;
}

export async function launchWebKit() {
    const xvfb = await startXvfb();
    const home = freshHome();
    const port = await freePort();
    const proxy = await startFirstScriptProxy();
    const driver = spawn(kDriver, [`--port=${port}`, "--host=127.0.0.1"], {
        env: { ...process.env, ...home.env, DISPLAY: xvfb.display },
        stdio: ["ignore", "pipe", "pipe"],
    });
    const output = keepOutput(driver);
    const endpoint = `http://127.0.0.1:${port}`;
    const shutDown = async () => {
        await stop(driver);
        await xvfb.stop();
        await proxy.stop();
        home.remove();
    };
    try {
        await waitUntilReady(endpoint, 20000, () => driver.exitCode === null);
        const session = await WebDriverSession.create(endpoint, {
            alwaysMatch: {
                browserName: "MiniBrowser",
                "webkitgtk:browserOptions": {
                    binary: miniBrowserPath(),
                    args: ["--automation", `--proxy=${proxy.address}`],
                },
            },
        });
        const home = await session.command("GET", "/window");
        return new WebKitBrowser(session, home, shutDown, output, proxy);
    } catch (error) {
        await shutDown();
        throw new Error(`${error.message}\n${output.slice(-40).join("\n")}`);
    }
}

class WebKitBrowser {
    constructor(session, home, shutDown, output, proxy) {
        this.session = session;
        this.shutDown = shutDown;
        // WebKit's own output. It writes nothing while all is well, so each line is a fault, given
        // to the page that reports next. (Its console it does not write here, whatever MiniBrowser
        // is told: automation runs in a private session, and WebKit writes no console message of
        // a private session; webkit.test.mjs reads it from a MiniBrowser driven by no one.)
        this.output = output;
        this.outputTaken = 0;
        // Requests to another host, which the proxy did not pass on.
        this.refused = proxy.refused;
        // The scripts of the pages' evaluateOnNewDocument, which the proxy puts first.
        this.firstScripts = proxy.more;
        this.refusedTaken = 0;
        // The window the session opened with serves page after page (a new window costs seconds
        // on a loaded machine); a second page at once gets a window of its own.
        this.home = home;
        this.homeInUse = false;
        this.viewports = new Map();
        // WebDriver acts on one window at a time: the page whose window that is.
        this.current = null;
    }

    // What WebKit wrote and what the proxy refused since the last time, as the hooks' faults.
    takeFaults() {
        const lines = this.output.slice(this.outputTaken);
        const refused = this.refused.slice(this.refusedTaken);
        this.outputTaken = this.output.length;
        this.refusedTaken = this.refused.length;
        return [
            ...lines.map((line) => ["console", `WebKit wrote: ${line}`]),
            ...refused.map((url) => ["request", url]),
        ];
    }

    async newPage() {
        let handle = this.home;
        if (this.homeInUse) {
            if (this.current === null) {
                await this.session.command("POST", "/window", { handle: this.home });
            }
            ({ handle } = await this.session.command("POST", "/window/new", { type: "window" }));
        }
        this.homeInUse ||= handle === this.home;
        const page = new WebKitPage(this, handle);
        await page.bringToFront();
        return page;
    }

    async closePage(page) {
        for (const script of page.firstScripts) {
            this.firstScripts.splice(this.firstScripts.indexOf(script), 1);
        }
        if (page.handle === this.home) {
            await page.command("POST", "/url", { url: "about:blank" });
            this.homeInUse = false;
            return;
        }
        await page.command("DELETE", "/window");
        this.current = null;
    }

    async close() {
        try {
            await this.session.delete();
        } finally {
            await this.shutDown();
        }
    }
}

// What every script run in the page starts with. A page served over HTTP has had the recorder
// from its start; one that has not says so (the recorder then starts here, too late).
const kHooks = `
const recorderLate = !window.__testFaults && location.protocol === "http:";
${kRecorder}
if (recorderLate) {
    window.__testFaults.push(["console", "the fault recorder was not the page's first script"]);
}
const drainFaults = () => window.__testFaults.splice(0);
`;

// Puppeteer's page events for what the hooks recorded.
function asEvent(kind, text) {
    switch (kind) {
    case "console":
        return { type: () => "error", text: () => text };
    case "pageerror":
        return new Error(text);
    case "requestfailed":
        return { url: () => text, failure: () => ({ errorText: "failed" }) };
    default:
        return { url: () => text };
    }
}

class WebKitPage {
    constructor(browser, handle) {
        this.browser = browser;
        this.session = browser.session;
        this.handle = handle;
        this.listeners = new Map();
        this.firstScripts = [];
        this.pointer = { x: 0, y: 0 };
        this.mouse = {
            click: (x, y) => this.pointerActions([...this.moveTo(x, y), ...this.press()]),
            move: (x, y, { steps = 1 } = {}) => {
                const from = { ...this.pointer };
                const moves = [];
                for (let step = 1; step <= steps; step += 1) {
                    moves.push(
                        ...this.moveTo(
                            from.x + ((x - from.x) * step) / steps,
                            from.y + ((y - from.y) * step) / steps,
                        ),
                    );
                }
                return this.pointerActions(moves);
            },
            down: () => this.pointerActions([{ type: "pointerDown", button: 0 }]),
            up: () => this.pointerActions([{ type: "pointerUp", button: 0 }]),
        };
        this.keyboard = {
            down: (key) => this.keyActions([{ type: "keyDown", value: keyValue(key) }]),
            up: (key) => this.keyActions([{ type: "keyUp", value: keyValue(key) }]),
            press: (key) => this.keyActions(this.stroke(keyValue(key))),
            type: (text) => this.keyActions([...text].flatMap((character) => this.stroke(character))),
        };
    }

    on(event, listener) {
        this.listeners.set(event, [...(this.listeners.get(event) ?? []), listener]);
        return this;
    }

    report(faults) {
        for (const [kind, text] of [...(faults ?? []), ...this.browser.takeFaults()]) {
            for (const listener of this.listeners.get(kind) ?? []) {
                listener(asEvent(kind, text));
            }
        }
    }

    // Every command acts on whichever window WebDriver has: this page's first.
    async command(method, route, body) {
        if (this.browser.current !== this) {
            await this.session.command("POST", "/window", { handle: this.handle });
            this.browser.current = this;
        }
        return this.session.command(method, route, body);
    }

    async bringToFront() {
        await this.session.command("POST", "/window", { handle: this.handle });
        this.browser.current = this;
    }

    // The window is made as much taller than the viewport as the browser's own bar takes.
    async setViewport({ width, height }) {
        const kept = this.browser.viewports.get(this.handle);
        if (kept?.width === width && kept?.height === height) {
            return;
        }
        let outer = { width, height };
        for (let tries = 0; tries < 3; tries += 1) {
            await this.command("POST", "/window/rect", { x: 0, y: 0, ...outer });
            const inner = await this.evaluate(() => [innerWidth, innerHeight]);
            if (inner[0] === width && inner[1] === height) {
                this.browser.viewports.set(this.handle, { width, height });
                return;
            }
            outer = { width: outer.width + width - inner[0], height: outer.height + height - inner[1] };
        }
        throw new Error(`no ${width}x${height} viewport in WebKit`);
    }

    // Run first in every document the page loads from now on, as puppeteer's is: here the proxy
    // puts it into the page (which it passes on uncompressed), right after the fault recorder.
    // A document that does not come through the proxy (the browser's own) does not get it.
    async evaluateOnNewDocument(pageFunction, ...args) {
        const script = `(${pageFunction})(...${JSON.stringify(args)});`;
        this.firstScripts.push(script);
        this.browser.firstScripts.push(script);
    }

    // What the document recorded last is taken before it goes.
    async goto(url) {
        await this.drainFaults();
        await this.command("POST", "/url", { url });
        await this.evaluate(() => null);
    }

    async reload() {
        await this.drainFaults();
        await this.command("POST", "/refresh", {});
        await this.evaluate(() => null);
    }

    async evaluate(pageFunction, ...args) {
        const body =
            typeof pageFunction === "function"
                ? `return (${pageFunction}).apply(null, args);`
                : `${pageFunction}\n;return null;`;
        const script = `${kHooks}
const done = arguments[arguments.length - 1];
const args = Array.prototype.slice.call(arguments, 0, -1);
Promise.resolve()
    .then(() => (function () { ${body} })())
    .then(
        (value) => done(value instanceof Node
            ? { node: value, faults: drainFaults() }
            : { json: value === undefined ? "null" : JSON.stringify(value), faults: drainFaults() }),
        (error) => done({
            error: String(error) + "\\n" + ((error && error.stack) || ""),
            faults: drainFaults(),
        }),
    );`;
        const outcome = await this.command("POST", "/execute/async", {
            script,
            args: args.map((arg) => (arg instanceof WebKitElement ? arg.reference : arg)),
        });
        this.report(outcome.faults);
        if ("error" in outcome) {
            throw new Error(`in the page: ${outcome.error}`);
        }
        // Values come as JSON the page wrote itself: WebDriver's own would give an object's
        // keys in another order than the page's.
        return "node" in outcome ? outcome.node : JSON.parse(outcome.json);
    }

    async drainFaults() {
        await this.evaluate(() => null);
    }

    async waitForFunction(pageFunction, { timeout = 30000 } = {}, ...args) {
        const deadline = Date.now() + timeout;
        for (;;) {
            const value = await this.evaluate(pageFunction, ...args);
            if (value) {
                return value;
            }
            if (Date.now() > deadline) {
                throw new Error(`waiting failed: ${timeout} ms exceeded`);
            }
            await new Promise((resolve) => setTimeout(resolve, kPoll));
        }
    }

    async waitForSelector(selector, { timeout = 30000 } = {}) {
        const found = (wanted) => document.querySelector(wanted) !== null;
        await this.waitForFunction(found, { timeout }, selector);
        return this.$(selector);
    }

    // Marks the document first (puppeteer's callers start the navigation alongside): the one
    // that follows has no mark.
    async waitForNavigation({ timeout = 30000 } = {}) {
        await this.command("POST", "/execute/sync", { script: "window.__testOldDocument = true;", args: [] });
        const deadline = Date.now() + timeout;
        for (;;) {
            const arrived = await this.command("POST", "/execute/sync", {
                script: "return !window.__testOldDocument && document.readyState === 'complete';",
                args: [],
            }).catch(() => false);
            if (arrived) {
                await this.drainFaults();
                return;
            }
            if (Date.now() > deadline) {
                throw new Error(`navigation: ${timeout} ms exceeded`);
            }
            await new Promise((resolve) => setTimeout(resolve, kPoll));
        }
    }

    async $(selector) {
        const found = await this.evaluate((wanted) => document.querySelector(wanted), selector);
        return found ? new WebKitElement(this, found) : null;
    }

    async $eval(selector, pageFunction, ...args) {
        const handle = await this.$(selector);
        if (!handle) {
            throw new Error(`no element for ${selector}`);
        }
        return this.evaluate(pageFunction, handle, ...args);
    }

    async click(selector) {
        const handle = await this.$(selector);
        const box = handle ? await handle.boundingBox() : null;
        if (!box) {
            throw new Error(`no element on screen for ${selector}`);
        }
        await this.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    }

    moveTo(x, y) {
        this.pointer = { x, y };
        return [{ type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport", duration: 0 }];
    }

    press() {
        return [
            { type: "pointerDown", button: 0 },
            { type: "pointerUp", button: 0 },
        ];
    }

    stroke(value) {
        return [
            { type: "keyDown", value },
            { type: "keyUp", value },
        ];
    }

    async pointerActions(actions) {
        await this.command("POST", "/actions", {
            actions: [{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions }],
        });
        await this.drainFaults();
    }

    async keyActions(actions) {
        await this.command("POST", "/actions", { actions: [{ type: "key", id: "keyboard", actions }] });
        await this.drainFaults();
    }

    async close() {
        await this.drainFaults().catch(() => {});
        await this.browser.closePage(this);
    }
}

class WebKitElement {
    constructor(page, reference) {
        this.page = page;
        this.reference = reference;
    }

    // Where it is in the viewport; null when it takes no room (hidden, not in the page).
    boundingBox() {
        return this.page.evaluate((node) => {
            if (node.getClientRects().length === 0) {
                return null;
            }
            const box = node.getBoundingClientRect();
            return { x: box.x, y: box.y, width: box.width, height: box.height };
        }, this);
    }
}
