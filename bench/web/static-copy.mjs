// The yardstick of the page benchmarks: the browser edition's page as it shows once the program has
// started, saved as plain HTML with the same styles, fonts and pictures and no script, module,
// manifest or service worker. The policy goes too, as it forbids the style attributes the saved
// page carries (the backdrop's scale, fitted to the viewport it was saved in).

// Runs in the page.
function savedAsStatic() {
    const copy = document.documentElement.cloneNode(true);
    for (const node of copy.querySelectorAll(
        "script, link[rel=manifest], link[rel=modulepreload], link[rel=preload][as=fetch], " +
            "meta[http-equiv=Content-Security-Policy]",
    )) {
        node.remove();
    }
    copy.removeAttribute("data-engine");
    for (const field of copy.querySelectorAll("input")) {
        field.setAttribute("value", document.getElementById(field.id).value);
    }
    return `<!doctype html>\n${copy.outerHTML}`;
}

// The page open in `page`, its program started, saved as the static copy; its fonts and pictures
// are in before it is taken.
export async function staticCopyOf(page) {
    await page.evaluate(async () => {
        await document.fonts.ready;
        await Promise.all([...document.images].map((image) => image.decode().catch(() => {})));
    });
    return page.evaluate(savedAsStatic);
}
