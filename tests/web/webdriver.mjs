// A small W3C WebDriver client over plain HTTP: the commands the browser tests need, nothing
// more. Errors come back as exceptions naming the driver's error code and message.

// Puppeteer's key names, as the tests write them, and the code points WebDriver has for them.
const kKeys = {
    Backspace: "\uE003",
    Tab: "\uE004",
    Enter: "\uE006",
    NumpadEnter: "\uE007",
    Shift: "\uE008",
    Control: "\uE009",
    Alt: "\uE00A",
    Escape: "\uE00C",
    Space: " ",
    PageUp: "\uE00E",
    PageDown: "\uE00F",
    End: "\uE010",
    Home: "\uE011",
    ArrowLeft: "\uE012",
    ArrowUp: "\uE013",
    ArrowRight: "\uE014",
    ArrowDown: "\uE015",
    Insert: "\uE016",
    Delete: "\uE017",
};

export function keyValue(name) {
    if (name in kKeys) {
        return kKeys[name];
    }
    if ([...name].length === 1) {
        return name;
    }
    throw new Error(`Unknown key: "${name}"`);
}

export class WebDriverError extends Error {
    constructor(code, message) {
        super(`${code}: ${message}`);
        this.code = code;
    }
}

export class WebDriverSession {
    constructor(endpoint, id) {
        this.endpoint = endpoint;
        this.id = id;
        // WebKitWebDriver takes one request at a time: a second sent meanwhile fails. Each waits
        // for the one before, as puppeteer's callers may well send two at once.
        this.queue = Promise.resolve();
    }

    static async create(endpoint, capabilities) {
        const value = await send(endpoint, "POST", "/session", { capabilities });
        return new WebDriverSession(endpoint, value.sessionId);
    }

    command(method, path, body) {
        const answer = this.queue.then(() =>
            send(this.endpoint, method, `/session/${this.id}${path}`, body),
        );
        this.queue = answer.catch(() => {});
        return answer;
    }

    delete() {
        return send(this.endpoint, "DELETE", `/session/${this.id}`);
    }
}

async function send(endpoint, method, path, body) {
    const response = await fetch(`${endpoint}${path}`, {
        method,
        headers: body === undefined ? {} : { "content-type": "application/json; charset=utf-8" },
        body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok || answer.value?.error) {
        throw new WebDriverError(answer.value?.error ?? response.status, answer.value?.message ?? "");
    }
    return answer.value;
}

// Resolves when the driver at the endpoint says it is ready for a session.
export async function waitUntilReady(endpoint, timeout, stillRunning) {
    const deadline = Date.now() + timeout;
    while (Date.now() < deadline) {
        if (!stillRunning()) {
            throw new Error("the WebDriver server ended before it was ready");
        }
        try {
            const status = await send(endpoint, "GET", "/status");
            if (status.ready) {
                return;
            }
        } catch {
            // Not listening yet.
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error(`the WebDriver server at ${endpoint} was not ready within ${timeout} ms`);
}
