#include "platform/window_shape.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <cstdlib>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#endif

namespace varendil::platform {

QRectF visibleEllipse(const QRect& region, const QRectF& outline)
{
    return outline.isValid() ? outline : QRectF(region);
}

namespace {

// The screen of the display the program was started on: the number after
// the dot in ":0.1", the first screen when there is none.
int screenNumber()
{
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    const qsizetype dot = display.indexOf('.', colon < 0 ? 0 : colon);
    return dot < 0 ? 0 : display.mid(dot + 1).toInt();
}

}  // namespace

bool desktopComposites()
{
#if QT_CONFIG(xcb)
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) {
        return false;
    }
    xcb_connection_t* connection = x11->connection();
    // A compositing manager owns the selection named after the screen it
    // composites, as the desktops' window-manager conventions (EWMH) ask.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screenNumber());
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.constData()), nullptr);
    if (!atom) {
        return false;
    }
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
    const bool composites = owner && owner->owner != XCB_NONE;
    std::free(owner);
    std::free(atom);
    return composites;
#else
    return false;
#endif
}

namespace {

// Laid over every control of a translucent window, it wipes out what they
// painted beyond the ellipse, leaving the edge pixels partly covered; the
// mouse goes through it.
class EllipticEdge final : public QWidget {
public:
    EllipticEdge(QWidget* window, const QRectF& ellipse) : QWidget(window), ellipse_(ellipse)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect().united(ellipse.toAlignedRect()));
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        QPainterPath outside;
        outside.addRect(QRectF(rect()));
        outside.addEllipse(ellipse_);
        painter.fillPath(outside, Qt::black);
    }

private:
    QRectF ellipse_;
};

class QtWindowShape final : public WindowShapeService {
public:
    void setEllipticRegion(QWidget* window, const QRect& bounds, const QRectF& outline) override
    {
        const QRectF ellipse = visibleEllipse(bounds, outline);
        // Translucency is chosen when the window is first made on the screen,
        // which a window that is being loaded has not been yet.
        if (!desktopComposites() || window->testAttribute(Qt::WA_WState_Created)) {
            window->setMask(QRegion(ellipse.toAlignedRect(), QRegion::Ellipse));
            return;
        }
        window->setAttribute(Qt::WA_TranslucentBackground);
        // The mask keeps clicks beyond the ellipse going to what lies beneath;
        // one pixel wider all round, it spares the blended edge.
        window->setMask(QRegion(ellipse.toAlignedRect().adjusted(-1, -1, 1, 1), QRegion::Ellipse));
        // Half a pixel inside an outline's outer edge, the edge blends the
        // outline's own colour with the desktop, not the fill that shows
        // through the outline's blended rim.
        constexpr qreal kIntoTheOutline = 0.5;
        const qreal inset = outline.isValid() ? kIntoTheOutline : 0.0;
        new EllipticEdge(window, ellipse.adjusted(inset, inset, -inset, -inset));
    }
};

}  // namespace

std::unique_ptr<WindowShapeService> makeQtWindowShape()
{
    return std::make_unique<QtWindowShape>();
}

}  // namespace varendil::platform
