/*
 * Implements the controls' behaviour. Qt mouse events are turned into old-style arguments, and
 * labels, images, picture boxes, shapes and lines get their setters and painting. Each setter
 * stores its value and calls update(), so the next paint uses it. A label's lines come from
 * breakCaption and are cached in layoutLines. They feed captionExtent for autosizing and
 * drawCaption for painting. An autosized label may put its measuring off while the font list is
 * read; settleSize completes it before a paint or when its size is asked. Timers register with
 * their Form and run a scheduler task only while armed, enabled and given a positive interval.
 */
#include "platform/controls.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>
#include <algorithm>

#include "platform/composed_letters.h"
#include "platform/form.h"
#include "platform/scheduler.h"
#include "platform/services.h"

namespace varendil::platform {

MouseArgs mouseArgs(const QMouseEvent* event)
{
    MouseArgs args;
    // On a release, buttons() no longer holds the released button, so button() is ORed in. For
    // example, a left release with the right held gives 1|2 = 3.
    const Qt::MouseButtons buttons = event->buttons() | event->button();
    if (buttons & Qt::LeftButton) {
        args.button |= 1;
    }
    if (buttons & Qt::RightButton) {
        args.button |= 2;
    }
    if (buttons & Qt::MiddleButton) {
        args.button |= 4;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    args.shift = ((mods & Qt::ShiftModifier) ? 1 : 0) | ((mods & Qt::ControlModifier) ? 2 : 0) |
                 ((mods & Qt::AltModifier) ? 4 : 0);
    const QPointF pos = event->position();
    // The position is in pixels, scaled by kTwipsPerPixel and truncated toward zero.
    args.x = int(pos.x() * kTwipsPerPixel);
    args.y = int(pos.y() * kTwipsPerPixel);
    return args;
}

Label::Label(QWidget* parent) : Control<QLabel>(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAutoFillBackground(false);
    // QLabel's font is kept in step with font_ because layout and width measuring read
    // QLabel::font(), while ascent and pitch are read from font_.
    QLabel::setFont(toQFont(font_));
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    // A new caption may change an autosized label's size, so autosize runs before the repaint.
    applyAutoSize();
    update();
}

void Label::setForeColor(OleColor color)
{
    foreColor_ = color;
    update();
}

void Label::setBackColor(OleColor color)
{
    backColor_ = color;
    update();
}

void Label::setTransparent(bool transparent)
{
    transparent_ = transparent;
    update();
}

void Label::setFontUnderline(bool underline)
{
    font_.underline = underline;
    QLabel::setFont(toQFont(font_));
    update();
}

void Label::setFont(const FontSpec& font)
{
    font_ = font;
    QLabel::setFont(toQFont(font_));
    applyAutoSize();
    update();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    applyAutoSize();
}

void Label::setAlignment(Alignment alignment)
{
    alignment_ = alignment;
    update();
}

QStringList Label::layoutLines() const
{
    const int width = wrapWidth();
    const QFont& font = QLabel::font();
    // A cache hit needs the text, the font and the width all unchanged. The cache starts with
    // width -1, so the first call computes the lines.
    if (layout_.width == width && layout_.text == text() && layout_.font == font) {
        return layout_.lines;
    }
    const QStringList lines = breakCaption(text(), font, width);
    layout_ = LayoutCache{text(), font, width, lines};
    return lines;
}

int Label::wrapWidth() const
{
    // An autosized label has a width too large for any line to reach, so its lines end only where
    // breakCaption ends them regardless of width.
    return autoSize_ ? std::numeric_limits<int>::max() / 2 : twipsToPixels(Control::widthTwips());
}

int Label::linePitch() const
{
    return platform::linePitch(font_);
}

int Label::lineBaseline(int index) const
{
    return index * linePitch() + platform::lineAscent(font_, text());
}

int Label::shownLineCount() const
{
    // The ascent is taken with the caption's text as well as the font, so the count uses the same
    // baseline as lineBaseline.
    return platform::shownLineCount(height(), platform::lineAscent(font_, text()), linePitch(),
                                    int(layoutLines().size()));
}

int Label::lineLeft(const QString& line) const
{
    return platform::lineLeft(lineAlignment(), width(), textAdvance(QLabel::font(), line));
}

LineAlignment Label::lineAlignment() const
{
    // Center, and any value outside the three, maps to centred lines.
    switch (alignment_) {
        case LeftJustify:
            return LineAlignment::Left;
        case RightJustify:
            return LineAlignment::Right;
        case Center:
            break;
    }
    return LineAlignment::Center;
}

QRect Label::lineRect(int index) const
{
    const QString line = layoutLines().value(index);
    const QFontMetrics metrics(QLabel::font());
    // Leading and trailing blanks are skipped so the rect covers only letters. The leading blanks'
    // width still moves its left edge, because blanks take room when painted.
    qsizetype first = 0;
    while (first < line.size() && line[first].isSpace()) {
        ++first;
    }
    qsizetype end = line.size();
    while (end > first && line[end - 1].isSpace()) {
        --end;
    }
    const int left = lineLeft(line) + textAdvance(QLabel::font(), line.left(first));
    const int width = textAdvance(QLabel::font(), line.mid(first, end - first));
    const int ascent = platform::lineAscent(font_, text());
    // The top is the baseline minus the ascent, and the height is the ascent plus the QLabel
    // font's descent.
    return QRect(left, lineBaseline(index) - ascent, width, ascent + metrics.descent());
}

void Label::applyAutoSize()
{
    if (!autoSize_) {
        sizeUnsettled_ = false;
        return;
    }
    // Measuring now would wait for the font list. A window not yet on screen
    // settles the size before its first frame, which waits for the list, and
    // the size settles earlier if it is asked for.
    const QWindow* shown = window()->windowHandle();
    // Measuring is put off only while the font list is being read and the window is unshown or not
    // exposed. An exposed window measures now, even if that must wait.
    if (fontListBeingRead() && (shown == nullptr || !shown->isExposed())) {
        sizeUnsettled_ = true;
        return;
    }
    measureAutoSize();
}

void Label::measureAutoSize()
{
    sizeUnsettled_ = false;
    const QSize size = captionExtent(layoutLines(), QLabel::font(), linePitch());
    // Left and top stay as they are; only the measured width and height, converted back to twips,
    // change.
    moveTwips(leftTwips(), topTwips(), pixelsToTwips(size.width()), pixelsToTwips(size.height()));
}

void Label::settleSize() const
{
    if (sizeUnsettled_) {
        // The font list may still be in the reading; measuring waits for it now.
        const_cast<Label*>(this)->measureAutoSize();
    }
}

CaptionLook Label::look() const
{
    // A disabled label shows its caption greyed, whatever its colour.
    const QColor pen = isEnabled() ? toQColor(foreColor_) : QColor(128, 128, 128);
    // An unsettled label reports an invalid size, as CaptionLook expects for a label not yet
    // measured.
    const QSize size = sizeUnsettled_ ? QSize() : QWidget::size();
    return {text(), font_, wrapWidth(), size, lineAlignment(), pen};
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!transparent_) {
        painter.fillRect(rect(), toQColor(backColor_));
    }
    // The size is settled before look() reads it, so the caption is drawn at the label's real
    // size.
    settleSize();
    drawCaption(painter, look(), QLabel::font(), layoutLines(), platform::lineAscent(font_, text()),
                linePitch());
}

Image::Image(QWidget* parent) : Control<QWidget>(parent) {}

namespace {
const QImage& resolve(const PictureSource& source)
{
    // A static empty image lets a reference be returned when no source is set.
    static const QImage none;
    return source ? source() : none;
}
}  // namespace

const QImage& Image::picture() const
{
    return resolve(picture_);
}

void Image::setPicture(PictureSource source)
{
    picture_ = std::move(source);
    update();
}

void Image::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void Image::setBorderStyle(int style)
{
    borderStyle_ = style;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage& image = picture();
    if (!image.isNull()) {
        if (stretch_) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(rect(), image);
        } else {
            // Unstretched, the picture keeps its own size from the top-left corner and is clipped
            // by the control.
            painter.drawImage(0, 0, image);
        }
    }
    if (borderStyle_ != 0) {
        painter.setPen(Qt::black);
        // The box is shrunk by one pixel so the right and bottom edges fall inside the control.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

PictureBox::PictureBox(QWidget* parent) : Control<QWidget>(parent) {}

const QImage& PictureBox::picture() const
{
    return resolve(picture_);
}

void PictureBox::setPicture(PictureSource source)
{
    picture_ = std::move(source);
    update();
}

void PictureBox::setBackColor(OleColor color)
{
    backColor_ = color;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(backColor_));
    const QImage& image = picture();
    if (!image.isNull()) {
        painter.drawImage(0, 0, image);
    }
}

CheckBox::CheckBox(QWidget* parent) : Control<QCheckBox>(parent) {}

Shape::Shape(QWidget* parent) : Control<QWidget>(parent)
{
    // A shape, like a line, is drawn on its window and takes no mouse events:
    // they reach what lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setKind(Kind kind)
{
    kind_ = kind;
    update();
}

void Shape::setBorderColor(OleColor color)
{
    borderColor_ = color;
    update();
}

void Shape::setFillColor(OleColor color)
{
    fillColor_ = color;
    update();
}

void Shape::setFilled(bool filled)
{
    filled_ = filled;
    update();
}

void Shape::setBorderWidth(int width)
{
    borderWidth_ = width;
    update();
}

QRect Shape::borderBox() const
{
    // The border lies inside the shape's box, as wide as it is.
    const int inset = borderWidth_ / 2;
    // For example, a border width of 4 on a 100×60 shape gives an inset of 2 and a box from (2,2)
    // to (96,56).
    QRect box = rect().adjusted(inset, inset, -1 - inset, -1 - inset);
    if (kind_ == Square || kind_ == Circle) {
        // A square or circle takes the shorter side, centred in the box.
        const int side = std::min(box.width(), box.height());
        box = QRect(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    return box;
}

QRectF Shape::outerEdge() const
{
    const qreal half = borderWidth_ / 2.0;
    // The border's middle widened by half the border width gives its outer edge. pos() moves it
    // into the window's pixels.
    return QRectF(borderBox()).adjusted(-half, -half, half, half).translated(pos());
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(toQColor(borderColor_), borderWidth_));
    painter.setBrush(filled_ ? QBrush(toQColor(fillColor_)) : QBrush(Qt::NoBrush));
    const QRect box = borderBox();
    switch (kind_) {
        case Oval:
        case Circle:
            painter.drawEllipse(box);
            break;
        case RoundedRectangle:
            painter.drawRoundedRect(box, 8, 8);
            break;
        default:
            painter.drawRect(box);
            break;
    }
}

Line::Line(QWidget* parent) : Control<QWidget>(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setPoints(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // The control spans both points plus one pixel each way, so a horizontal or vertical line
    // still has a nonzero width and height.
    moveTwips(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + kTwipsPerPixel,
              std::abs(y2 - y1) + kTwipsPerPixel);
}

void Line::setBorderColor(OleColor color)
{
    color_ = color;
    update();
}

void Line::setBorderWidth(int width)
{
    width_ = width;
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(toQColor(color_), width_));
    // Endpoints are drawn relative to the control's top-left corner, which is the smaller x and y
    // of the two points.
    const int ox = std::min(x1_, x2_);
    const int oy = std::min(y1_, y2_);
    painter.drawLine(twipsToPixels(x1_ - ox), twipsToPixels(y1_ - oy), twipsToPixels(x2_ - ox),
                     twipsToPixels(y2_ - oy));
}

Timer::Timer(Form& owner, int interval, bool enabled) : owner_(owner), interval_(interval), enabled_(enabled)
{
    owner_.registerTimer(this);
}

Timer::~Timer()
{
    // The scheduled task captures this, so it is stopped before the timer unregisters and goes
    // away.
    disarm();
    owner_.unregisterTimer(this);
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    restart();
}

void Timer::setEnabled(bool enabled)
{
    // Setting the same value does not restart the count, though setInterval restarts it even when
    // the interval is unchanged.
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    restart();
}

void Timer::arm()
{
    armed_ = true;
    restart();
}

void Timer::disarm()
{
    armed_ = false;
    restart();
}

void Timer::restart()
{
    // Any running task is stopped first, so a timer never holds two tasks.
    if (handle_ != 0) {
        if (services().scheduler) {
            services().scheduler->stop(handle_);
        }
        handle_ = 0;
    }
    // A task starts only when armed, enabled and given a positive interval, so an interval of zero
    // never ticks.
    if (armed_ && enabled_ && interval_ > 0) {
        handle_ = services().scheduler->start(interval_, [this] {
            // onTimer is read on each tick, so a handler set after arming is still called.
            if (onTimer) {
                onTimer();
            }
        });
    }
}

}  // namespace varendil::platform
