#pragma once

#include <QColor>
#include <QStringList>

class EntryField;
class Form;

// Reading a window the way a child sees it.
namespace Inspect {

// The names of the elements that are showing, sorted.
QStringList visibleElements(const Form& form);

QColor background(const EntryField& field);

} // namespace Inspect
