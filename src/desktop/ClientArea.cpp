#include "desktop/ClientArea.h"

#include <QChildEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>

namespace desktop {

namespace {

bool movesOrResizesOrShowsOrHides(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        return true;
    default:
        return false;
    }
}

} // namespace

ClientArea::ClientArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setFocusPolicy(Qt::NoFocus);
    horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);

    auto* surface = new QWidget;
    surface->setObjectName(QStringLiteral("ClientSurface"));
    surface->setFocusPolicy(Qt::NoFocus);
    setWidget(surface);
    surface->installEventFilter(this);
    viewport()->installEventFilter(this);
}

bool ClientArea::eventFilter(QObject* watched, QEvent* event)
{
    // The surface hears of elements coming and going, but not of their
    // moves and resizes: each element is watched on its own for those.
    if (watched == surface()) {
        if (event->type() == QEvent::ChildAdded) {
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
            fitSurfaceToElements();
        } else if (event->type() == QEvent::ChildRemoved) {
            fitSurfaceToElements();
        }
    } else if (watched == viewport()) {
        if (event->type() == QEvent::Resize) {
            fitSurfaceToElements();
        }
    } else if (watched->parent() == surface() && movesOrResizesOrShowsOrHides(*event)) {
        fitSurfaceToElements();
    }
    return QScrollArea::eventFilter(watched, event);
}

void ClientArea::keyPressEvent(QKeyEvent* event)
{
    // Keys an element leaves unused (arrows in an entry field, Page Down)
    // scroll nothing: the keyboard only ever edits and moves the focus.
    event->ignore();
}

void ClientArea::fitSurfaceToElements()
{
    const QRect elements = surface()->childrenRect();
    const QSize reach(elements.isNull() ? 0 : elements.right() + 1,
                      elements.isNull() ? 0 : elements.bottom() + 1);
    const QSize fitted = viewport()->size().expandedTo(reach);
    if (surface()->size() != fitted) {
        surface()->resize(fitted);
    }
}

} // namespace desktop
