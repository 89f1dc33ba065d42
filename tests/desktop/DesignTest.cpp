// Every row of both windows' designs becomes the element it describes: the
// right kind, place, size, text, font and visibility, in the right window.

#include "Program.h"

#include "desktop/DesignText.h"

#include "desktop/EntryField.h"
#include "desktop/Label.h"
#include "desktop/PictureBox.h"
#include "desktop/PushButton.h"
#include "desktop/SpeedButton.h"
#include "desktop/Theme.h"
#include "exercise/FormcenDesign.h"
#include "result/FormcanDesign.h"

#include <QFontInfo>
#include <QTest>

Q_DECLARE_METATYPE(const FormDesign*)
Q_DECLARE_METATYPE(const ElementDesign*)

namespace {

bool isKind(const QWidget& element, ElementKind kind)
{
    switch (kind) {
    case ElementKind::Label:
        return qobject_cast<const desktop::Label*>(&element) != nullptr;
    case ElementKind::EntryField:
        return qobject_cast<const desktop::EntryField*>(&element) != nullptr;
    case ElementKind::SpeedButton:
        return qobject_cast<const desktop::SpeedButton*>(&element) != nullptr;
    case ElementKind::PushButton:
        return qobject_cast<const desktop::PushButton*>(&element) != nullptr;
    case ElementKind::PictureBox:
        return qobject_cast<const desktop::PictureBox*>(&element) != nullptr;
    }
    return false;
}

QString shownText(const QWidget& element)
{
    if (const auto* label = qobject_cast<const desktop::Label*>(&element)) {
        return label->text();
    }
    if (const auto* field = qobject_cast<const desktop::EntryField*>(&element)) {
        return field->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&element)) {
        return button->text();
    }
    return {};
}

} // namespace

class DesignTest : public QObject
{
    Q_OBJECT

private slots:
    void everyRowBecomesItsElement_data();
    void everyRowBecomesItsElement();
};

void DesignTest::everyRowBecomesItsElement_data()
{
    QTest::addColumn<const FormDesign*>("window");
    QTest::addColumn<const ElementDesign*>("row");
    for (const FormDesign* window : {&FormcenDesign, &FormcanDesign}) {
        for (const ElementDesign& row : window->elements) {
            QTest::addRow("%s.%s", window->name.data(), row.name.data()) << window << &row;
        }
    }
}

void DesignTest::everyRowBecomesItsElement()
{
    QFETCH(const FormDesign*, window);
    QFETCH(const ElementDesign*, row);
    const Program program;
    const DesignedWidget& form = window == &FormcenDesign
                                     ? static_cast<const DesignedWidget&>(program.Formcen)
                                     : static_cast<const DesignedWidget&>(program.Formcan);

    const QWidget* element = form.findChild<QWidget*>(desktop::designText(row->name));
    QVERIFY(element != nullptr);
    QVERIFY(isKind(*element, row->kind));
    QCOMPARE(element->pos(), QPoint(row->place.left, row->place.top));
    QCOMPARE(element->isHidden(), !row->visible);
    QCOMPARE(element->focusPolicy() != Qt::NoFocus, row->tabOrder >= 0);

    const FontDesign font = row->font.value_or(window->font);
    const QFontInfo face(element->font());
    QCOMPARE(face.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(face.pixelSize(), font.pixelHeight);
    QCOMPARE(face.bold(), font.style == FontStyle::Bold || font.style == FontStyle::BoldItalic);
    QCOMPARE(face.italic(), font.style == FontStyle::Italic || font.style == FontStyle::BoldItalic);

    switch (row->kind) {
    case ElementKind::Label:
        QCOMPARE(shownText(*element), desktop::designText(row->text));
        QCOMPARE(element->palette().color(QPalette::WindowText),
                 desktop::Theme::colour(font.colour));
        break;
    case ElementKind::EntryField:
        QCOMPARE(element->width(), row->place.width);
        QCOMPARE(element->height(), QFontMetrics(element->font()).height() + 8);
        QCOMPARE(element->palette().color(QPalette::Text), desktop::Theme::colour(font.colour));
        break;
    case ElementKind::SpeedButton:
    case ElementKind::PushButton:
        QCOMPARE(shownText(*element), desktop::designText(row->text));
        QCOMPARE(element->size(), QSize(row->place.width, row->place.height));
        break;
    case ElementKind::PictureBox:
        QCOMPARE(element->size(), QSize(row->place.width, row->place.height));
        QVERIFY(!static_cast<const desktop::PictureBox*>(element)->picture().isNull());
        break;
    }
}

QTEST_MAIN(DesignTest)
#include "DesignTest.moc"
