#include "main_window/picture_windows.h"

#include "content/pictures.h"

namespace varendil {

using namespace platform;

PictureWindowForm::PictureWindowForm(QString name, Layout layout) : FormOf(std::move(name)), layout_(layout)
{
}

Form::Design PictureWindowForm::design() const
{
    return Design{layout_.clientWidth, layout_.clientHeight, QString(), kSysButtonHighlight, nullptr};
}

void PictureWindowForm::buildControls(PictureWindowControls& c, QWidget* window)
{
    c.Image1 = new Image(window);
    c.Image1->Move(0, 0, layout_.imageWidth, layout_.imageHeight);
    c.Image1->setStretch(true);
    c.Image1->setPicture([slot = layout_.slot]() -> const QImage& { return content::runePhotograph(slot); });
}

Form6::Form6() : PictureWindowForm(QStringLiteral("Form6"), {2790, 2490, 2835, 2445, 8}) {}

Form6& Form6::DefaultInstance()
{
    return forms().defaultInstance<Form6>();
}

Form7::Form7() : PictureWindowForm(QStringLiteral("Form7"), {2550, 2190, 2610, 2145, 15}) {}

Form7& Form7::DefaultInstance()
{
    return forms().defaultInstance<Form7>();
}

PictureWindowForm* pictureWindowFor(PictureWindow which)
{
    switch (which) {
        case PictureWindow::Form6:
            return &Form6::DefaultInstance();
        case PictureWindow::Form7:
            return &Form7::DefaultInstance();
        case PictureWindow::None:
            break;
    }
    return nullptr;
}

void PictureWindowForm::closedByDesktop()
{
    // Closed from the desktop, a picture window only hides: the reading it
    // belongs to stays on the main window.
    Hide();
}

}  // namespace varendil
