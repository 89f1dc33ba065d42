#include "app/ApplicationTitle.h"

#include <QFile>

namespace {

// The title lived in a window text of limited size: longer ones were cut.
constexpr qsizetype kLongestTitle = 255;

} // namespace

QString ApplicationTitle::fromExecutablePath(const QByteArray& nativePath)
{
    const QString path = QFile::decodeName(nativePath);
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    name.truncate(name.indexOf(QLatin1Char('.')) < 0 ? name.size()
                                                     : name.indexOf(QLatin1Char('.')));

    // The first character may be a surrogate pair; it keeps its case whole.
    const qsizetype firstLength = (name.size() > 1 && name.at(0).isHighSurrogate()) ? 2 : 1;
    QString title = name.left(firstLength) + name.mid(firstLength).toLower();

    if (title.size() > kLongestTitle) {
        const bool splitsPair = title.at(kLongestTitle - 1).isHighSurrogate();
        title.truncate(splitsPair ? kLongestTitle - 1 : kLongestTitle);
    }
    return title;
}
