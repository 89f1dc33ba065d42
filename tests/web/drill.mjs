// The drill in the page as a child uses it: real clicks on the elements the design names, real
// typing and keys; and what the page shows: texts, visibility, focus, the active window, the box.
export class Drill {
    constructor(page) {
        this.page = page;
    }

    async boxOf(window, name) {
        const selector = name
            ? `section[data-name=${window}] [data-name=${name}]`
            : `section[data-name=${window}] .titlebar`;
        const handle = await this.page.$(selector);
        if (!handle) {
            throw new Error(`no ${window} ${name ?? "title bar"}`);
        }
        const box = await handle.boundingBox();
        if (!box) {
            throw new Error(`${window} ${name ?? "title bar"} is not on screen`);
        }
        return box;
    }

    // A click in the middle of an element, or near the left end of a window's title bar (the
    // part another window covers least).
    async click(window, name) {
        const box = await this.boxOf(window, name);
        const x = name ? box.x + box.width / 2 : box.x + 40;
        await this.page.mouse.click(x, box.y + box.height / 2);
    }

    // A click on a window's client area where no element is.
    async clickBackground(window) {
        const box = await (await this.page.$(`section[data-name=${window}] .client`)).boundingBox();
        await this.page.mouse.click(box.x + box.width - 4, box.y + box.height - 4);
    }

    // Drags a window by its title bar.
    async drag(window, dx, dy) {
        const box = await this.boxOf(window);
        const x = box.x + 40;
        const y = box.y + box.height / 2;
        await this.page.mouse.move(x, y);
        await this.page.mouse.down();
        await this.page.mouse.move(x + dx, y + dy, { steps: 5 });
        await this.page.mouse.up();
    }

    async type(text) {
        await this.page.keyboard.type(text);
    }

    async press(key) {
        await this.page.keyboard.press(key);
    }

    // A whole exercise as the child does it: the operation, each operand with its "OK", the
    // answer and "VAI".
    async exercise(operation, first, second, answer) {
        await this.click("Formcen", operation);
        await this.type(first);
        await this.click("Formcen", "SpeedButton5");
        await this.type(second);
        await this.click("Formcen", "SpeedButton6");
        await this.type(answer);
        await this.click("Formcen", "SpeedButton7");
    }

    // Whether a window is on show: not hidden, laid out, visible and at least partly on the screen.
    async shows(window) {
        return this.page.evaluate((name) => {
            const section = document.querySelector(`section.window[data-name=${name}]`);
            if (section === null || section.hidden || section.getClientRects().length === 0) {
                return false;
            }
            const box = section.getBoundingClientRect();
            return (
                getComputedStyle(section).visibility === "visible" &&
                box.width > 0 &&
                box.height > 0 &&
                box.right > 0 &&
                box.bottom > 0 &&
                box.left < innerWidth &&
                box.top < innerHeight
            );
        }, window);
    }

    // Everything the child can see and where the keyboard goes.
    async state() {
        return this.page.evaluate(() => {
            const windows = {};
            for (const section of document.querySelectorAll("section.window")) {
                const elements = {};
                for (const element of section.querySelectorAll("[data-name]")) {
                    if (element.hidden) {
                        continue;
                    }
                    elements[element.dataset.name] =
                        element.tagName === "INPUT" ? element.value : element.textContent;
                }
                windows[section.dataset.name] = section.hidden
                    ? null
                    : {
                          left: section.offsetLeft,
                          top: section.offsetTop,
                          width: section.offsetWidth,
                          height: section.offsetHeight,
                          activeLook: section.classList.contains("active"),
                          elements,
                      };
            }
            const focus = document.activeElement;
            const focusWindow = focus?.closest("section.window")?.dataset.name ?? null;
            const dialog = document.getElementById("errorbox");
            return {
                windows,
                focus: focus?.dataset?.name ?? focus?.id ?? null,
                focusWindow,
                selected:
                    focus?.tagName === "INPUT"
                        ? focus.value.slice(focus.selectionStart, focus.selectionEnd)
                        : null,
                box: dialog.open
                    ? {
                          caption: document.getElementById("errorbox-caption").textContent,
                          message: document.getElementById("errorbox-message").textContent,
                      }
                    : null,
                ended: !document.getElementById("ended").hidden,
            };
        });
    }
}
