#include "platform/form.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QRegion>
#include <QWindow>
#include <algorithm>

#include "platform/screen_fit.h"
#include "platform/services.h"

namespace varendil::platform {

FormWindow::FormWindow(Form& form) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), form_(form)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Qt shows a tooltip only over the active window, and the program's windows
    // stand side by side: the chart's names must show while the user is busy
    // with the consultation window beside it.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // The style caches what it draws under the palette of the control it drew
    // for, and every window has palettes of its own, new each time it loads: a
    // piece cached for a window that went can never be found again. Clearing the
    // cache drops the pieces but not their names, which the cache keeps for good,
    // so nothing goes into it at all; drawing a scroll bar afresh costs little.
    QPixmapCache::setCacheLimit(0);
}

bool FormWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && form_.isLoaded()) {
        forms().activated(&form_);
    }
    if (event->type() == QEvent::Show && form_.window_ == this) {
        form_.refitToControls();
    }
    if (event->type() == QEvent::Hide && form_.window_ == this) {
        // A window that lay over this one no longer has it to hide.
        for (Form* form : forms().stackingOrder()) {
            if (form->isShownWithoutLoading()) {
                form->refitToControls();
            }
        }
    }
    if (event->type() == QEvent::Show && windowHandle() != nullptr) {
        // Watched so that labels measured late are sized before a frame is painted.
        windowHandle()->installEventFilter(this);
    }
    return QWidget::event(event);
}

void FormWindow::childEvent(QChildEvent* event)
{
    // A control that shows, hides, moves or grows may change the part of the
    // window that holds the controls.
    if (event->added() && event->child()->isWidgetType()) {
        event->child()->installEventFilter(this);
    }
    QWidget::childEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (watched->parent() == this && isVisible() && form_.window_ == this) {
                form_.refitToControls();
            }
            break;
        case QEvent::MouseButtonPress:
            // Without a window manager nothing raises a window that is clicked,
            // and a window half under another could never come up whole.
            if (watched == windowHandle() && form_.window_ == this) {
                form_.bringToFront();
            }
            break;
        default:
            break;
    }
    // An expose comes before the window paints anything, and before the
    // repaint works out what to paint where. A window's first frame is whole:
    // while the font list is still being read, it waits for the list, and the
    // labels measured late are sized before anything is painted, so that no
    // caption shows late or at its designed size first.
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        waitForFontList();
        for (const Label* label : findChildren<Label*>()) {
            label->settleSize();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    form_.onPaint(painter);
    form_.framePainted();
}

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        form_.onClick();
    }
}

void FormWindow::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    form_.onMouseMove(mouseArgs(event));
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // As on controls: the second press of a double click gives no second Click.
    event->accept();
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The window itself is discarded by whatever unload the form runs.
    event->ignore();
    // A window already unloaded, waiting to be deleted, belongs to no form.
    if (form_.window_ == this) {
        form_.closedByDesktop();
    }
}

Form::Form(QString name) : name_(std::move(name))
{
    forms().add(this);
}

Form::~Form()
{
    // The registry's end has discarded the window by now; a form dropped with
    // its window still up takes the window along. Its controls are gone already.
    if (window_) {
        FormWindow* window = window_;
        window_ = nullptr;
        delete window;
    }
    forms().remove(this);
}

void Form::discardWindowNow()
{
    if (!window_) {
        return;
    }
    FormWindow* window = window_;
    // Whatever the deletion raises (a lost activation) finds the form unloaded.
    window_ = nullptr;
    for (Timer* timer : timers_) {
        timer->disarm();
    }
    releaseControls();
    delete window;
}

void Form::registerTimer(Timer* timer)
{
    timers_.push_back(timer);
}

void Form::unregisterTimer(Timer* timer)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

void Form::ensureLoaded()
{
    if (window_) {
        return;
    }
    const Design d = design();
    window_ = new FormWindow(*this);
    window_->setObjectName(name_);
    window_->setWindowTitle(d.caption);
    iconSet_ = false;
    QPalette pal = window_->palette();
    pal.setColor(QPalette::Window, toQColor(d.backColor));
    window_->setPalette(pal);
    width_ = d.clientWidth;
    height_ = d.clientHeight;
    placeWindow();
    createControls(window_);
    onLoad();
    // Timers enabled at design start counting once the load is over.
    if (window_) {
        for (Timer* timer : timers_) {
            timer->arm();
        }
    }
}

void Form::load()
{
    ensureLoaded();
}

void Form::unload()
{
    if (!window_ || unloading_) {
        return;
    }
    unloading_ = true;
    onUnload();
    for (Timer* timer : timers_) {
        timer->disarm();
    }
    FormWindow* window = window_;
    window->hide();
    releaseControls();
    window_ = nullptr;
    // The handler that asked for the unload may still be running on this window.
    window->deleteLater();
    unloading_ = false;
    forms().unloaded(this);
}

void Form::framePainted()
{
    if (iconSet_) {
        return;
    }
    iconSet_ = true;
    // The icon only shows in the desktop's window list, so it is made and
    // handed over once the window's first frame is on screen, captions and
    // all, not before.
    if (const auto icon = design().icon) {
        QMetaObject::invokeMethod(
            window_,
            [window = QPointer<FormWindow>(window_), icon] {
                if (window) {
                    window->setWindowIcon(icon());
                }
            },
            Qt::QueuedConnection);
    }
}

void Form::show()
{
    ensureLoaded();
    window_->show();
    bringToFront();
    window_->activateWindow();
    forms().activated(this);
}

void Form::hide()
{
    ensureLoaded();
    window_->hide();
}

bool Form::visible()
{
    ensureLoaded();
    return !window_->isHidden();
}

void Form::setVisible(bool visible)
{
    ensureLoaded();
    if (visible) {
        show();
    } else {
        window_->hide();
    }
}

bool Form::isShownWithoutLoading() const
{
    return window_ && !window_->isHidden();
}

void Form::moveTwips(int left, int top)
{
    ensureLoaded();
    left_ = left;
    top_ = top;
    placeWindow();
}

void Form::placeWindow()
{
    // The windows keep their designed places, but never leave the part of a
    // small screen that the desktop leaves free: they have no caption bar to
    // be dragged back by. A window taller than that part loses its bottom
    // rows, which hold nothing on the screens the program is made for; the
    // form itself keeps its designed size.
    const QRect area = services().screen->availableArea();
    window_->setFixedSize(sizeOnScreen());
    const QRect designed(designedRect().topLeft(), window_->size());
    window_->move(keptInside(designed, area));
}

QSize Form::sizeOnScreen() const
{
    const QRect area = services().screen->availableArea();
    const QSize fitted = QSize(twipsToPixels(width_), twipsToPixels(height_)).boundedTo(area.size());
    if (!forms().screenTooNarrow(area)) {
        return fitted;
    }
    // Where the windows must close up, an empty strip of one would hide the
    // commands of its neighbour; each keeps only what holds its controls.
    QRect controls;
    for (const QWidget* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden()) {
            controls |= child->geometry();
        }
    }
    if (controls.isEmpty()) {
        return fitted;
    }
    QSize kept = fitted.boundedTo(QSize(controls.right() + 1, controls.bottom() + 1));
    // A window made to lie over another hides all of it that is in sight: a
    // strip of the window under it, beside or below its own controls, would
    // look like a part of it and answer its clicks. It never grows over a third
    // window in between, whose commands an empty part would then cover: it
    // grows across, or down, or not at all.
    const QPoint corner = keptInside(QRect(designedRect().topLeft(), kept), area);
    const std::vector<Form*>& stacking = forms().stackingOrder();
    const auto self = std::find(stacking.begin(), stacking.end(), this);
    for (auto under = stacking.begin(); under != self; ++under) {
        if (!(*under)->isShownWithoutLoading() || !designedRect().contains((*under)->designedRect())) {
            continue;
        }
        QRegion inSight = QRegion((*under)->window_->geometry()) & QRect(corner, fitted);
        QRegion between;
        for (auto other = under + 1; other != self; ++other) {
            if ((*other)->isShownWithoutLoading()) {
                between += (*other)->window_->geometry();
            }
        }
        inSight -= between;
        const QRect covered = inSight.boundingRect();
        if (covered.isEmpty()) {
            continue;
        }
        const QSize whole =
            kept.expandedTo(QSize(covered.right() - corner.x() + 1, covered.bottom() - corner.y() + 1));
        for (const QSize grown :
             {whole, QSize(whole.width(), kept.height()), QSize(kept.width(), whole.height())}) {
            if ((between & (QRegion(QRect(corner, grown)) - QRect(corner, kept))).isEmpty()) {
                kept = grown;
                break;
            }
        }
    }
    return kept;
}

QRect Form::designedRect() const
{
    return QRect(twipsToPixels(left_), twipsToPixels(top_), twipsToPixels(width_), twipsToPixels(height_));
}

void Form::refitToControls()
{
    if (window_->size() == sizeOnScreen()) {
        return;
    }
    placeWindow();
    // The windows that lie over this one follow its new size.
    const std::vector<Form*>& stacking = forms().stackingOrder();
    const auto above = std::find(stacking.begin(), stacking.end(), this);
    if (above != stacking.end()) {
        for (Form* over : std::vector<Form*>(above + 1, stacking.end())) {
            if (over->isShownWithoutLoading()) {
                over->refitToControls();
            }
        }
    }
}

void Form::bringToFront()
{
    window_->raise();
    forms().raised(this);
    // What it lies over by design may have changed.
    refitToControls();
}

void Form::setZOrder(Stacking position)
{
    ensureLoaded();
    if (position == Stacking::Front) {
        bringToFront();
    } else {
        window_->lower();
        forms().lowered(this);
        refitToControls();
    }
}

int Form::leftTwips()
{
    ensureLoaded();
    return left_;
}

int Form::topTwips()
{
    ensureLoaded();
    return top_;
}

int Form::widthTwips()
{
    ensureLoaded();
    return width_;
}

int Form::heightTwips()
{
    ensureLoaded();
    return height_;
}

QString Form::caption()
{
    ensureLoaded();
    return window_->windowTitle();
}

void Form::setCaption(const QString& caption)
{
    ensureLoaded();
    window_->setWindowTitle(caption);
}

void Form::setMousePointer(MousePointer pointer)
{
    ensureLoaded();
    if (pointer == MousePointer::Hourglass) {
        window_->setCursor(Qt::WaitCursor);
    } else {
        window_->unsetCursor();
    }
}

QWidget* Form::window()
{
    ensureLoaded();
    return window_;
}

FormRegistry& forms()
{
    static FormRegistry registry;
    return registry;
}

void FormRegistry::add(Form* form)
{
    forms_.push_back(form);
}

void FormRegistry::remove(Form* form)
{
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), form), stacking_.end());
    if (lastActive_ == form) {
        lastActive_ = nullptr;
    }
}

int FormRegistry::loadedCount() const
{
    return int(std::count_if(forms_.begin(), forms_.end(), [](const Form* f) { return f->isLoaded(); }));
}

void FormRegistry::raised(Form* form)
{
    stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), form), stacking_.end());
    stacking_.push_back(form);
}

void FormRegistry::lowered(Form* form)
{
    stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), form), stacking_.end());
    stacking_.insert(stacking_.begin(), form);
}

bool FormRegistry::screenTooNarrow(const QRect& area) const
{
    return std::any_of(forms_.begin(), forms_.end(), [&area](const Form* form) {
        return twipsToPixels(form->left_) + twipsToPixels(form->width_) > area.width();
    });
}

void FormRegistry::activated(Form* form)
{
    if (shuttingDown_) {
        return;
    }
    // Only a change of active window among our own is an activation: coming
    // back from a message box or another program is not.
    if (form == lastActive_) {
        return;
    }
    lastActive_ = form;
    form->onActivate();
}

void FormRegistry::unloaded(Form* form)
{
    if (lastActive_ == form) {
        lastActive_ = nullptr;
    }
    if (shuttingDown_) {
        return;
    }
    if (loadedCount() == 0 && services().program) {
        services().program->quit();
    }
}

void FormRegistry::end()
{
    if (services().program) {
        services().program->quit();
    }
}

namespace {
void deleteUnloadedWindows()
{
    // Windows unloaded during the last handlers wait for an event loop that has ended.
    if (QCoreApplication::instance()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
}  // namespace

FormRegistry::~FormRegistry()
{
    if (QCoreApplication::instance()) {
        shutdown();
        return;
    }
    // Past the application's end no window can be freed, nor a timer stopped,
    // safely: whatever the program left loaded is left to the system.
    for (auto& entry : defaults_) {
        static_cast<void>(entry.second.release());
    }
}

void FormRegistry::shutdown()
{
    if (shuttingDown_) {
        return;
    }
    shuttingDown_ = true;
    lastActive_ = nullptr;
    deleteUnloadedWindows();
    // Every window and its controls first, while every form they may refer to
    // still exists; then the forms, which only leave the list.
    for (Form* form : std::vector<Form*>(forms_)) {
        form->discardWindowNow();
    }
    deleteUnloadedWindows();
    while (!defaults_.empty()) {
        auto defaults = std::move(defaults_);
        defaults_.clear();
        defaults.clear();
    }
    lastActive_ = nullptr;
    shuttingDown_ = false;
}

}  // namespace varendil::platform
