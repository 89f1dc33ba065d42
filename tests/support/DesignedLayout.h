/*
 * Each DesignedElement row names its window by the same string as a DesignedWindow row, so a
 * window and its elements are joined by name. A row is found by window and name together, because
 * names such as Label1, Image1 and Button1 occur in both windows. The numbers stand as the
 * drawings have them, even where neighbours differ, as with SpeedButton3 at 16 pixels beside
 * buttons at 24.
 */
#pragma once

// Both windows as the drawings of the design give them, number for number,
// written out here by hand: the layout tests compare the built windows with
// these rows, never with the program's own design tables, so a mistyped
// number in a table cannot agree with itself.

#include "app/Design.h"

#include <array>

// One element of a window's design, with its place, text, font and starting state.
struct DesignedElement
{
    // The design name of the window, equal to a DesignedWindow name.
    const char* window;
    const char* name;
    ElementKind kind;
    // Left, top, width and height of the element; for Label7, 560 and 80 put its right edge at
    // 640.
    int left;
    int top;
    int width;
    int height;
    // Compared character for character, leading spaces included, as in the "   0" of Edit1 and
    // Edit2.
    const char* text; // UTF-8
    int pixelHeight;  // 0: no font (a picture box)
    // In every picture-box row both style flags are false, as is the font height.
    bool bold;
    bool italic;
    // Colour channels from 0 to 255.
    int red;
    int green;
    int blue;
    // Whether the element shows when the window first appears.
    bool visible;
    // True in this table only for entry fields and push buttons.
    bool focusable;
};

// A window's design name, its caption, its outer size and its colour channels from 0 to 255.
struct DesignedWindow
{
    const char* name;
    const char* caption;
    // The outer size: both windows are 375 high, 702 and 544 wide.
    int outerWidth;
    int outerHeight;
    int red;
    int green;
    int blue;
};

// clang-format off
inline constexpr std::array kDesignedWindows{
    DesignedWindow{"Formcen", "Calcolo mentale", 702, 375, 128, 0, 128},
    DesignedWindow{"Formcan", "Risultato", 544, 375, 255, 255, 0},
};

// Grouped by window: 26 rows for Formcen, then 6 for Formcan, 32 in all.
inline constexpr std::array kDesignedElements{
    DesignedElement{"Formcen", "Label7", ElementKind::Label, 560, 128, 80, 29, "Label7", 24, true, false, 255, 255, 0, false, false},
    DesignedElement{"Formcen", "Label11", ElementKind::Label, 480, 192, 99, 29, "_______", 24, true, false, 255, 255, 0, false, false},
    DesignedElement{"Formcen", "SpeedButton1", ElementKind::SpeedButton, 16, 192, 25, 25, "+", 24, true, false, 255, 255, 0, true, false},
    DesignedElement{"Formcen", "SpeedButton2", ElementKind::SpeedButton, 16, 224, 25, 25, "-", 24, true, false, 255, 255, 0, true, false},
    DesignedElement{"Formcen", "SpeedButton3", ElementKind::SpeedButton, 16, 256, 25, 25, "x", 16, true, false, 255, 255, 0, true, false},
    DesignedElement{"Formcen", "SpeedButton4", ElementKind::SpeedButton, 16, 288, 25, 25, ":", 24, true, false, 255, 255, 0, true, false},
    DesignedElement{"Formcen", "Label1", ElementKind::Label, 48, 200, 70, 16, "Addizione", 13, true, false, 255, 255, 0, true, false},
    DesignedElement{"Formcen", "Label2", ElementKind::Label, 48, 232, 79, 16, "Sottrazione", 13, true, false, 255, 255, 0, true, false},
    DesignedElement{"Formcen", "Label3", ElementKind::Label, 48, 264, 105, 16, "Moltiplicazione", 13, true, false, 255, 255, 0, true, false},
    DesignedElement{"Formcen", "Label4", ElementKind::Label, 48, 296, 66, 16, "Divisione", 13, true, false, 255, 255, 0, true, false},
    DesignedElement{"Formcen", "Image1", ElementKind::PictureBox, 8, 0, 297, 161, "", 0, false, false, 0, 0, 0, true, false},
    DesignedElement{"Formcen", "Labdi", ElementKind::Label, 344, 48, 256, 16, "Calcolo a mente per la scuola primaria", 13, true, true, 255, 255, 0, true, false},
    DesignedElement{"Formcen", "Label5", ElementKind::Label, 320, 96, 55, 16, "Label5", 13, true, true, 255, 255, 0, false, false},
    DesignedElement{"Formcen", "Label6", ElementKind::Label, 312, 144, 55, 16, "Label6", 13, true, true, 255, 255, 0, false, false},
    DesignedElement{"Formcen", "Label8", ElementKind::Label, 296, 184, 55, 16, "Label8", 13, true, true, 255, 255, 0, false, false},
    DesignedElement{"Formcen", "Label9", ElementKind::Label, 560, 176, 16, 29, "=", 24, true, false, 255, 255, 0, false, false},
    DesignedElement{"Formcen", "SpeedButton5", ElementKind::SpeedButton, 608, 128, 41, 33, "OK", 13, true, false, 255, 0, 0, false, false},
    DesignedElement{"Formcen", "SpeedButton6", ElementKind::SpeedButton, 608, 176, 41, 33, "OK", 13, true, false, 255, 0, 0, false, false},
    DesignedElement{"Formcen", "SpeedButton7", ElementKind::SpeedButton, 608, 240, 41, 33, "VAI", 16, true, false, 0, 0, 255, false, false},
    DesignedElement{"Formcen", "Label10", ElementKind::Label, 312, 248, 130, 16, "qual è il risultato?", 13, true, true, 255, 255, 0, false, false},
    DesignedElement{"Formcen", "Image2", ElementKind::PictureBox, 600, 8, 81, 57, "", 0, false, false, 0, 0, 0, true, false},
    DesignedElement{"Formcen", "Edit1", ElementKind::EntryField, 496, 128, 57, 37, "   0", 24, true, false, 255, 255, 0, false, true},
    DesignedElement{"Formcen", "Edit2", ElementKind::EntryField, 496, 176, 57, 37, "   0", 24, true, false, 255, 255, 0, false, true},
    DesignedElement{"Formcen", "Edit3", ElementKind::EntryField, 496, 232, 57, 37, "", 24, true, false, 255, 255, 0, false, true},
    DesignedElement{"Formcen", "Button1", ElementKind::PushButton, 456, 312, 75, 25, "ESCI", 13, true, false, 0, 0, 0, true, true},
    DesignedElement{"Formcen", "Button2", ElementKind::PushButton, 368, 312, 75, 25, "Cancella", 13, true, false, 0, 0, 0, true, true},

    DesignedElement{"Formcan", "Label1", ElementKind::Label, 168, 48, 69, 55, "OK", 48, false, false, 0, 0, 255, false, false},
    DesignedElement{"Formcan", "Label2", ElementKind::Label, 240, 144, 194, 72, "Label2", 64, false, false, 0, 0, 0, false, false},
    DesignedElement{"Formcan", "Label3", ElementKind::Label, 88, 240, 383, 55, "è il risultato giusto", 48, false, true, 128, 0, 128, false, false},
    DesignedElement{"Formcan", "Label4", ElementKind::Label, 96, 320, 51, 19, "Label4", 16, true, false, 0, 0, 0, false, false},
    DesignedElement{"Formcan", "Image1", ElementKind::PictureBox, 40, 32, 89, 129, "", 0, false, false, 0, 0, 0, true, false},
    DesignedElement{"Formcan", "Button1", ElementKind::PushButton, 432, 312, 75, 25, "CHIUDI", 11, false, false, 0, 0, 0, true, true},
};
// clang-format on
