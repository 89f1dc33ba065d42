// Writes a script of the site as browsers need it: without comments, spaces and long local names
// (terser, from Debian's node-terser). Done after the build, so that the sources keep their
// comments and emscripten's loader its plain form.
//   node site/minify.mjs module|script IN OUT
import { readFile, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";

// Debian installs terser and what it needs under /usr/share/nodejs, found through NODE_PATH.
const { minify } = createRequire(import.meta.url)("terser");

const [kind, inPath, outPath] = process.argv.slice(2);
if (!["module", "script"].includes(kind) || !outPath) {
    console.error("usage: minify.mjs module|script IN OUT");
    process.exit(2);
}
const source = await readFile(inPath, "utf8");
// A classic script keeps its top-level names: the page's other scripts may see them.
const { code } = await minify(source, {
    module: kind === "module",
    ecma: 2020,
    compress: { passes: 2 },
    mangle: true,
    format: { comments: false },
});
await writeFile(outPath, code);
