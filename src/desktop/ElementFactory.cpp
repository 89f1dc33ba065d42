/*
 * Builds one element in two steps. `create` first settles the font, background and ink from the
 * design row, falling back to the window's, and collects them in a `Look`. A per-kind builder then
 * makes the Qt widget on the window's surface and pairs it with the `Element` that handlers use.
 * Finally `create` applies the settings every kind shares: object name, accessible texts,
 * visibility and, for speed buttons, the access key.
 */
#include "desktop/ElementFactory.h"

#include "desktop/Artwork.h"
#include "desktop/ButtonElement.h"
#include "desktop/DesignText.h"
#include "desktop/EntryFieldElement.h"
#include "desktop/EntryFieldWidget.h"
#include "desktop/LabelElement.h"
#include "desktop/LabelWidget.h"
#include "desktop/PictureBoxWidget.h"
#include "desktop/PushButtonWidget.h"
#include "desktop/SpeedButtonWidget.h"
#include "desktop/Theme.h"
#include "frame/PictureBox.h"
#include "frame/PushButton.h"
#include "frame/SpeedButton.h"

namespace desktop {

#include <QKeySequence>

namespace {

QRect rectangle(const Placement& place)
{
    return QRect(place.left, place.top, place.width, place.height);
}

// What every element takes from its row, whatever its kind.
struct Look
{
    QFont font;
    QColor background;
    QColor ink;
};

// Works on a copy of the widget's palette and changes only the listed roles, so every other role
// keeps what the widget already had.
void setColours(QWidget& element,
                std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles)
{
    QPalette colours = element.palette();
    for (const auto& [role, colour] : roles) {
        colours.setColor(role, colour);
    }
    element.setPalette(colours);
}

using Built = ElementFactory::Built;

// Labels size themselves to their text: only the top-left corner is placed.
Built createLabel(QWidget* surface, const ElementDesign& design, const Look& look)
{
    // Parented to the surface, so Qt deletes the widget with it; `Built` keeps only a raw pointer
    // to it.
    auto* label = new LabelWidget(surface);
    label->setFont(look.font);
    setColours(*label, {{QPalette::Window, look.background}, {QPalette::WindowText, look.ink}});
    label->setText(designText(design.text));
    label->move(design.place.left, design.place.top);
    return {label, std::make_unique<LabelElement>(*label)};
}

// Entry fields take their width from the row and their height from the font.
Built createEntryField(QWidget* surface, const ElementDesign& design, const Look& look)
{
    auto* field = new EntryFieldWidget(surface);
    field->setFont(look.font);
    field->setColour(look.background);
    field->setTextColour(look.ink);
    field->setText(designText(design.text));
    field->setGeometry(rectangle(design.place));
    // Overrides the row's height. A row 30 pixels high with a 16-pixel line ends up 16 plus the
    // edge and padding, whatever the design said.
    field->fitHeightToFont();
    return {field, std::make_unique<EntryFieldElement>(*field)};
}

Built createSpeedButton(QWidget* surface, const ElementDesign& design, const Look& look)
{
    auto* button = new SpeedButtonWidget(surface);
    button->setFont(look.font);
    // Only the text colour is set; the button's face keeps its palette and ignores the look's
    // background.
    setColours(*button, {{QPalette::ButtonText, look.ink}});
    button->setText(designText(design.text));
    button->setGeometry(rectangle(design.place));
    return {button, std::make_unique<ButtonElement<::SpeedButton>>(*button)};
}

Built createPushButton(QWidget* surface, const ElementDesign& design, const Look& look)
{
    auto* button = new PushButtonWidget(surface);
    button->setFont(look.font);
    // Takes the font alone from the look: no colours are set.
    button->setText(designText(design.text));
    button->setGeometry(rectangle(design.place));
    return {button, std::make_unique<ButtonElement<::PushButton>>(*button)};
}

Built createPictureBox(QWidget* surface, const ElementDesign& design, const Look& look)
{
    auto* box = new PictureBoxWidget(surface);
    // Only the background applies, since a picture box shows no text.
    setColours(*box, {{QPalette::Window, look.background}});
    box->setPicture(Artwork::picture(designText(design.picture)));
    box->setGeometry(rectangle(design.place));
    return {box, std::make_unique<WidgetElement<::PictureBox>>(*box)};
}

Built createKind(QWidget* surface, const ElementDesign& design, const Look& look)
{
    switch (design.kind) {
    case ElementKind::Label:
        return createLabel(surface, design, look);
    case ElementKind::EntryField:
        return createEntryField(surface, design, look);
    case ElementKind::SpeedButton:
        return createSpeedButton(surface, design, look);
    case ElementKind::PushButton:
        return createPushButton(surface, design, look);
    case ElementKind::PictureBox:
        return createPictureBox(surface, design, look);
    }
    return {};
}

} // namespace

ElementFactory::Built ElementFactory::create(QWidget& surface, const FormDesign& window,
                                             const ElementDesign& design)
{
    // The font falls back as a whole, so the ink comes from whichever font wins. The background
    // falls back on its own. For example, a row with its own background but no font gets the
    // window's font and ink on its own background.
    const FontDesign font = design.font.value_or(window.font);
    const Look look{Theme::font(font), Theme::colour(design.background.value_or(window.background)),
                    Theme::colour(font.colour)};

    // Born on the window's surface, an element never lays out its text in the
    // application's default font, which nothing on the windows uses.
    Built built = createKind(&surface, design, look);
    QWidget* element = built.widget;
    element->setObjectName(designText(design.name));
    // Empty accessible texts are skipped, leaving Qt's own default in place.
    if (!design.accessibleName.empty()) {
        element->setAccessibleName(designText(design.accessibleName));
    }
    if (!design.accessibleDescription.empty()) {
        element->setAccessibleDescription(designText(design.accessibleDescription));
    }
    // Applied after the widget is built, so each builder works on a widget whose visibility the
    // design has not yet set.
    element->setVisible(design.visible);

    if (!design.accessKey.empty()) {
        // Only speed buttons take an access key here. For any other kind the cast gives null and
        // the row's key is dropped.
        if (auto* button = qobject_cast<SpeedButtonWidget*>(element)) {
            button->setAccessKey(QKeySequence(designText(design.accessKey)));
        }
    }
    // The caller takes both parts: the widget belongs to the surface, and the element's ownership
    // goes with `built`.
    return built;
}

} // namespace desktop
