/*
 * Two small windows, each showing one rune photograph. PictureWindowForm takes its client size,
 * image size and photograph slot from a Layout. HagalazWindow and SoweloWindow are default
 * instances with fixed layouts, and pictureWindowFor maps the PictureWindow enum to one of them.
 */
#include "main_window/picture_windows.h"

#include "content/pictures.h"

namespace varendil {

using namespace platform;

PictureWindowForm::PictureWindowForm(QString name, Layout layout) : FormOf(std::move(name)), layout_(layout)
{
}

Form::Design PictureWindowForm::design() const
{
    // An empty caption and no icon, unlike the main window's design.
    return Design{layout_.clientWidth, layout_.clientHeight, QString(), kSysButtonHighlight, nullptr};
}

void PictureWindowForm::buildControls(PictureWindowControls& c, QWidget* window)
{
    c.photograph = new Image(window);
    c.photograph->moveTwips(0, 0, layout_.imageWidth, layout_.imageHeight);
    c.photograph->setStretch(true);
    c.photograph->setPicture(
        [slot = layout_.slot]() -> const QImage& { return content::runePhotograph(slot); });
}

HagalazWindow::HagalazWindow()
    : PictureWindowForm(QStringLiteral("hagalazWindow"), {2790, 2490, 2835, 2445, 8})
{
}

HagalazWindow& HagalazWindow::instance()
{
    return forms().defaultInstance<HagalazWindow>();
}

SoweloWindow::SoweloWindow() : PictureWindowForm(QStringLiteral("soweloWindow"), {2550, 2190, 2610, 2145, 15})
{
}

SoweloWindow& SoweloWindow::instance()
{
    return forms().defaultInstance<SoweloWindow>();
}

PictureWindowForm* pictureWindowFor(PictureWindow which)
{
    switch (which) {
        case PictureWindow::Hagalaz:
            return &HagalazWindow::instance();
        case PictureWindow::Sowelo:
            return &SoweloWindow::instance();
        // None, and any value outside the enum, fall through to nullptr, so callers must check the
        // result.
        case PictureWindow::None:
            break;
    }
    return nullptr;
}

void PictureWindowForm::closedByDesktop()
{
    // Closed from the desktop, a picture window only hides: the reading it
    // belongs to stays on the main window.
    hide();
}

}  // namespace varendil
