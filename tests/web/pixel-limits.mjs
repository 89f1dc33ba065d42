// How far the browser edition's windows are from the desktop's own pictures of them, as
// bench/web/compare.mjs measures it for the test web_pixels: per state and window, both client
// areas' sizes (the desktop's also its place on its screen), the pixels of the whole client area
// more than 64 apart in a channel, and each element's pixels with no match of their colour within
// 3 pixels in the other picture. The figures are today's: six runs in Chromium against one set of
// desktop pictures, and the desktop's pictures taken four times, gave the very same counts every
// time. A count may exceed its figure by the margin below and no more, so that a caption with
// ten pixels in the wrong place or colour fails, wherever it is.
//
// What is left today, and is known: the focused push button (ESCI at the start, the result
// window's button) has the desktop's dark rim on its top and left where the browser draws it
// light; the result window's large Arial texts sit a pixel lower in the browser; at scale 2 the
// large bold signs and digits (the operations' signs, the operands, the answer's line) have
// strokes a few pixels apart, and the entry fields' bottom edges differ.
//
// Client areas: the browser draws its own window border around each window's outer size (702 x
// 375 and 544 x 375 at scale 1), leaving 694 x 349 and 536 x 349; the desktop's window manager
// (openbox) leaves 700 x 350 and 542 x 350 of the same outer size, and at scale 2 the offscreen
// platform's 1-pixel border leaves 700 x 373 and 542 x 373, twice over.
export default {
    margins: { element: 3, window: 5 },
    start: {
        Formcen: {
            client: { width: 694, height: 349 },
            desktop: { x: 333, y: 217, width: 700, height: 350 },
            differing: 1172,
            elements: {
                SpeedButton1: 0,
                SpeedButton2: 0,
                SpeedButton3: 0,
                SpeedButton4: 0,
                Label1: 0,
                Label2: 0,
                Label3: 0,
                Label4: 0,
                Image1: 0,
                Labdi: 0,
                Image2: 0,
                Button1: 41,
                Button2: 0,
            },
        },
    },
    // After 5 + 7 = 12.
    verdict: {
        Formcan: {
            client: { width: 536, height: 349 },
            desktop: { x: 201, y: 128, width: 542, height: 350 },
            differing: 3916,
            elements: {
                Label1: 33,
                Label2: 0,
                Label3: 2,
                Image1: 0,
                Button1: 87,
            },
        },
    },
    // After 7 : 2 = 3, each window's picture on its own.
    "scale 2": {
        Formcan: {
            client: { width: 1072, height: 698 },
            desktop: { x: 0, y: 0, width: 1084, height: 746 },
            differing: 8783,
            elements: {
                Label1: 85,
                Label2: 2,
                Label3: 19,
                Label4: 35,
                Image1: 0,
                Button1: 364,
            },
        },
        Formcen: {
            client: { width: 1388, height: 698 },
            desktop: { x: 0, y: 0, width: 1400, height: 746 },
            differing: 12229,
            elements: {
                Label7: 0,
                Label11: 146,
                SpeedButton1: 72,
                SpeedButton2: 36,
                SpeedButton3: 0,
                SpeedButton4: 48,
                Label1: 1,
                Label2: 10,
                Label3: 9,
                Label4: 10,
                Image1: 0,
                Labdi: 0,
                Label5: 1,
                Label6: 2,
                Label8: 1,
                Label9: 0,
                SpeedButton7: 0,
                Label10: 0,
                Image2: 0,
                Edit1: 168,
                Edit2: 154,
                Edit3: 142,
                Button1: 7,
                Button2: 0,
            },
        },
    },
};
