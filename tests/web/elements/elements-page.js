// Starts the element test module and hands it to the tests.
import createElements from "./elements.js";

window.elements = await createElements();
document.documentElement.setAttribute("data-engine", "ready");
