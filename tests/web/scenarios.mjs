// The shared table of whole-drill scenarios (tests/scenarios/drill.scenarios), read and run
// exactly as tests/scenarios/Scenario.cpp and ScenarioRunner.cpp read and run it for the other
// front ends, here against a driver for the browser edition.

// The shape of each check: what it must be given, what it may be given besides, and whether any
// number of further words may follow (the elements of "tabs").
const kChecks = {
    visible: { needs: ["element"], mayHave: "text" },
    hidden: { needs: ["element"] },
    text: { needs: ["element", "value"] },
    colour: { needs: ["field", "value"] },
    drawn: { needs: ["element", "value"] },
    underlined: { needs: ["element", "value"] },
    focus: { needs: ["element"], mayHave: "qualifier" },
    tabs: { needs: ["element"], more: true },
    active: { needs: ["window"] },
    shown: { needs: ["window"] },
    gone: { needs: ["window"] },
    box: { needs: ["text"] },
    spoken: { needs: ["language", "text"] },
    ended: { needs: [] },
};
const kFocusQualifiers = ["selected", "unselected"];

// Why a check cannot be run as it is written; null when it can (or when the step is not a check:
// the runner judges actions as it does them).
function malformation(step) {
    const verb = step.words[0];
    if (!Object.hasOwn(kChecks, verb)) {
        return null;
    }
    const shape = kChecks[verb];
    const args = [...step.words.slice(1), ...(step.text !== null ? [step.text] : [])];
    const missing = shape.needs.find((_, index) => args.length <= index);
    if (missing !== undefined) {
        return `${verb} without its ${missing}`;
    }
    const none = verb === "focus" && args[0] === "none";
    const most = shape.needs.length + (shape.mayHave && !none ? 1 : 0);
    if (!shape.more && args.length > most) {
        return `${verb} with a word too many`;
    }
    if (verb === "focus" && args.length === 2 && !kFocusQualifiers.includes(args[1])) {
        return `focus with an unknown qualifier: ${args[1]}`;
    }
    return null;
}

// Every line it cannot read is one line of the error thrown, so that a table shows all its faults
// at once; a table with no scenario, or a scenario with no steps, is an error too.
export function readScenarios(table) {
    const scenarios = [];
    const errors = [];
    const reject = (number, why) => errors.push(`line ${number}: ${why}`);
    const lines = table.split("\n");
    // Lines of the last scenario, read or rejected.
    let linesOfLast = 0;
    for (let index = 0; index < lines.length; index += 1) {
        const number = index + 1;
        const line = lines[index].replace(/^[ \t\r]+|[ \t\r]+$/g, "");
        if (line === "" || line.startsWith("#")) {
            continue;
        }
        if (line.startsWith("scenario ")) {
            if (scenarios.length > 0 && linesOfLast === 0) {
                reject(scenarios.at(-1).line, "a scenario without steps");
            }
            linesOfLast = 0;
            scenarios.push({ name: line.slice("scenario ".length), line: number, steps: [] });
            continue;
        }
        if (scenarios.length === 0) {
            reject(number, "a step before any scenario");
            continue;
        }
        linesOfLast += 1;
        const step = { line: number, words: [], text: null };
        const open = line.indexOf("'");
        if (open >= 0) {
            const close = line.lastIndexOf("'");
            if (close === open) {
                reject(number, "a text without its closing quote");
                continue;
            }
            step.text = line.slice(open + 1, close);
            step.words = line.slice(0, open).split(/\s+/).filter(Boolean);
        } else {
            step.words = line.split(/\s+/).filter(Boolean);
        }
        if (step.words.length === 0) {
            reject(number, "a text without a step");
            continue;
        }
        const why = malformation(step);
        if (why !== null) {
            reject(number, why);
            continue;
        }
        scenarios.at(-1).steps.push(step);
    }
    if (scenarios.length > 0 && linesOfLast === 0) {
        reject(scenarios.at(-1).line, "a scenario without steps");
    }
    if (scenarios.length === 0 && errors.length === 0) {
        errors.push("no scenario in the table");
    }
    if (errors.length > 0) {
        throw new Error(errors.join("\n"));
    }
    return scenarios;
}

const quoted = (text) => `'${text}'`;

function textOf(step, words) {
    if (step.text !== null) {
        return step.text;
    }
    return step.words.length > words ? step.words[words] : null;
}

function isVerb(step, first, second) {
    if (step.words[0] !== first) {
        return false;
    }
    return second === undefined || step.words[1] === second;
}

const kActions = ["click", "type", "retype", "press", "close", "leave", "tap"];

export class ScenarioRunner {
    constructor(driver) {
        this.driver = driver;
    }

    // The failures of one scenario, each "LINE: what"; empty when it holds.
    async run(scenario) {
        this.failures = [];
        this.boxesSeen = 0;
        for (const step of scenario.steps) {
            if (!(await this.step(step))) {
                return this.failures;
            }
        }
        if (scenario.steps.length > 0) {
            await this.noUnexpectedBox(scenario.steps.at(-1));
        }
        return this.failures;
    }

    fail(step, what) {
        this.failures.push(`${step.line}: ${what}`);
    }

    async resolve(step, word) {
        const dot = word.indexOf(".");
        let name;
        if (dot >= 0) {
            name = { window: word.slice(0, dot), element: word.slice(dot + 1) };
        } else {
            name = { window: await this.driver.activeWindow(), element: word };
            if (name.window === "") {
                this.fail(step, `no window is active to find ${word} in; name its window`);
                return null;
            }
        }
        if (!(await this.driver.element(name.window, name.element)).exists) {
            this.fail(step, `${name.window} has no element ${name.element}`);
            return null;
        }
        return name;
    }

    async noUnexpectedBox(step) {
        const boxes = await this.driver.boxes();
        if (boxes.length > this.boxesSeen) {
            this.fail(step, `a box nobody expected: ${quoted(boxes[this.boxesSeen])}`);
            this.boxesSeen = boxes.length;
            return false;
        }
        return true;
    }

    async step(step) {
        if (kActions.includes(step.words[0])) {
            if (!(await this.noUnexpectedBox(step))) {
                return false;
            }
            return this.act(step);
        }
        await this.expect(step);
        return true;
    }

    async act(step) {
        const words = step.words;
        const text = textOf(step, 2);
        if (isVerb(step, "click", "window") && words.length === 3) {
            await this.driver.clickCaption(words[2]);
        } else if (isVerb(step, "close", "window") && words.length === 3) {
            await this.driver.closeBox(words[2]);
        } else if (isVerb(step, "leave", "and") && words.length === 4 && words[2] === "return") {
            await this.driver.leaveAndReturn(words[3]);
        } else if (isVerb(step, "click") && words.length === 2) {
            const name = await this.resolve(step, words[1]);
            if (!name) {
                return false;
            }
            await this.driver.click(name.window, name.element);
        } else if ((isVerb(step, "type") || isVerb(step, "retype")) && words.length >= 2 && text !== null) {
            const name = await this.resolve(step, words[1]);
            if (!name) {
                return false;
            }
            if (words[0] === "type") {
                const focus = await this.driver.focus();
                if (focus.window !== name.window || focus.element !== name.element) {
                    this.fail(
                        step,
                        `typing into ${name.element} but the focus is in ${focus.window}.${focus.element}`,
                    );
                    return false;
                }
                await this.driver.type(name.window, name.element, text);
            } else {
                await this.driver.retype(name.window, name.element, text);
            }
        } else if (isVerb(step, "tap") && words.length === 2) {
            if (!(await this.driver.tap(words[1]))) {
                this.fail(step, `the keypad has no key ${words[1]}`);
                return false;
            }
        } else if (isVerb(step, "press") && words.length === 2) {
            if (!(await this.driver.press(words[1]))) {
                this.fail(step, `no such key: ${words[1]}`);
                return false;
            }
        } else {
            this.fail(step, "a step this runner does not know");
            return false;
        }
        return true;
    }

    async expect(step) {
        const words = step.words;
        if (["visible", "hidden", "text", "colour", "drawn", "underlined"].includes(words[0])) {
            const name = words.length >= 2 ? await this.resolve(step, words[1]) : null;
            if (!name) {
                return;
            }
            const state = await this.driver.element(name.window, name.element);
            const text = textOf(step, 2);
            // On screen: shown itself, and its window shown too.
            const onScreen = state.visible && (await this.driver.windowShown(name.window));
            if (words[0] === "visible" && !onScreen) {
                this.fail(step, `${name.element} ${state.visible ? "is in a hidden window" : "is hidden"}`);
            } else if (words[0] === "hidden" && onScreen) {
                this.fail(step, `${name.element} is visible`);
            } else if (words[0] === "colour") {
                if (text !== null && state.colour !== text) {
                    this.fail(step, `${name.element} is ${state.colour}, not ${text}`);
                }
                return;
            } else if (words[0] === "drawn" || words[0] === "underlined") {
                const shown = words[0] === "drawn" ? state.drawn : state.underlined;
                if (text !== null && shown !== text) {
                    this.fail(step, `${name.element} ${words[0]} ${quoted(shown)}, not ${quoted(text)}`);
                }
                return;
            }
            const wantsText = words[0] === "text" || words[0] === "visible";
            if (wantsText && text !== null && state.text !== text) {
                this.fail(step, `${name.element} reads ${quoted(state.text)}, not ${quoted(text)}`);
            }
        } else if (isVerb(step, "focus") && words.length >= 2) {
            const focus = await this.driver.focus();
            if (words[1] === "none") {
                if (focus.element !== "") {
                    this.fail(step, `the focus is in ${focus.element}`);
                }
                return;
            }
            const name = await this.resolve(step, words[1]);
            if (!name) {
                return;
            }
            if (focus.window !== name.window || focus.element !== name.element) {
                this.fail(
                    step,
                    `the focus is in ${focus.window}.${focus.element}, not ${name.window}.${name.element}`,
                );
            } else if (words.length > 2 && (words[2] === "selected") !== focus.selected) {
                this.fail(step, `${name.element}${focus.selected ? " is" : " is not"} selected`);
            }
        } else if (isVerb(step, "tabs")) {
            for (let i = 1; i < words.length; i += 1) {
                await this.driver.press("Tab");
                const focus = await this.driver.focus();
                if (focus.element !== words[i]) {
                    this.fail(step, `Tab number ${i} went to ${focus.element}, not ${words[i]}`);
                    return;
                }
            }
        } else if (isVerb(step, "active") && words.length === 2) {
            const active = await this.driver.activeWindow();
            if (active !== words[1]) {
                this.fail(step, `the active window is ${active === "" ? "none" : active}`);
            }
        } else if ((isVerb(step, "shown") || isVerb(step, "gone")) && words.length === 2) {
            if ((await this.driver.windowShown(words[1])) !== (words[0] === "shown")) {
                this.fail(step, `${words[1]}${words[0] === "shown" ? " is hidden" : " is on screen"}`);
            }
        } else if (isVerb(step, "box") && textOf(step, 1) !== null) {
            const text = textOf(step, 1);
            const boxes = await this.driver.boxes();
            if (boxes.length <= this.boxesSeen) {
                this.fail(step, `no box, where ${quoted(text)} was expected`);
            } else if (boxes[this.boxesSeen++] !== text) {
                this.fail(step, `the box said ${quoted(boxes[this.boxesSeen - 1])}`);
            }
        } else if (isVerb(step, "spoken") && words.length >= 2 && textOf(step, 2) !== null) {
            const text = textOf(step, 2);
            const said = await this.driver.spoken();
            const last = said.at(-1);
            if (!last) {
                this.fail(step, `nothing was said, where ${quoted(text)} was expected`);
            } else if (last.text !== text || last.language !== words[1]) {
                this.fail(step, `the last words said were ${quoted(last.text)} in ${quoted(last.language)}`);
            }
        } else if (isVerb(step, "ended") && words.length === 1) {
            if (!(await this.driver.ended())) {
                this.fail(step, "the program goes on");
            }
        } else {
            this.fail(step, "a step this runner does not know");
        }
    }
}
