#pragma once

#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRectF>
#include <QTextBlock>
#include <QWidget>
#include <functional>

#include "platform/caption.h"
#include "platform/fonts.h"
#include "platform/geometry.h"

namespace varendil::platform {

class Form;

// Pictures are unpacked when first shown, not when their window loads.
using PictureSource = std::function<const QImage&()>;

// Arguments of the old mouse events: button (1 left, 2 right, 4 middle), shift
// (1 Shift, 2 Ctrl, 4 Alt) and the position in the control's own twips.
struct MouseArgs {
    int button = 0;
    int shift = 0;
    int x = 0;
    int y = 0;
};
using MouseHandler = std::function<void(const MouseArgs&)>;
using ClickHandler = std::function<void()>;

MouseArgs mouseArgs(const QMouseEvent* event);

// Geometry in twips and the mouse events every control shares. Every control
// keeps the mouse events that reach it, handled or not: the old toolkit never
// passed a control's events on to what lies beneath.
template <class QtBase>
class Control : public QtBase {
public:
    explicit Control(QWidget* parent) : QtBase(parent)
    {
        this->setAttribute(Qt::WA_NoMousePropagation);
        this->setMouseTracking(true);
    }

    int leftTwips() const { return left_; }
    int topTwips() const { return top_; }
    int widthTwips() const { return width_; }
    int heightTwips() const { return height_; }
    void setLeft(int v) { moveTwips(v, top_, width_, height_); }
    void setTop(int v) { moveTwips(left_, v, width_, height_); }
    void setWidth(int v) { moveTwips(left_, top_, v, height_); }
    void setHeight(int v) { moveTwips(left_, top_, width_, v); }
    void moveTwips(int left, int top) { moveTwips(left, top, width_, height_); }
    void moveTwips(int left, int top, int width, int height)
    {
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
        this->setGeometry(twipsRect(left, top, width, height));
    }

    bool visible() const { return !this->isHidden(); }

    MouseHandler onMouseDown;
    MouseHandler onMouseUp;
    MouseHandler onMouseMove;
    ClickHandler onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        pressed_ = event->button();
        if (onMouseDown) {
            onMouseDown(mouseArgs(event));
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        const bool wasPressed = pressed_ == event->button();
        pressed_ = Qt::NoButton;
        if (onMouseUp) {
            onMouseUp(mouseArgs(event));
        }
        // A click needs the release over the same control, and only the left button clicks.
        if (wasPressed && event->button() == Qt::LeftButton &&
            this->rect().contains(event->position().toPoint()) && onClick) {
            onClick();
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        event->accept();
        if (onMouseMove) {
            onMouseMove(mouseArgs(event));
        }
    }
    // The second press of a double click was never a MouseDown, and its release
    // no Click: only MouseUp follows it.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

private:
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    Qt::MouseButton pressed_ = Qt::NoButton;
};

// A caption drawn the old way: top-aligned, wrapped at word boundaries within the
// width, blanks taking room like letters, a line feed starting a line. The text
// stays the QLabel's own so that screen readers get it as it stands.
class Label : public Control<QLabel> {
public:
    enum Alignment { LeftJustify = 0, RightJustify = 1, Center = 2 };

    explicit Label(QWidget* parent);
    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    OleColor foreColor() const { return foreColor_; }
    void setForeColor(OleColor color);
    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor color);
    bool isTransparent() const { return transparent_; }
    void setTransparent(bool transparent);
    bool fontUnderline() const { return font_.underline; }
    void setFontUnderline(bool underline);
    const FontSpec& fontSpec() const { return font_; }
    void setFont(const FontSpec& font);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    // An autosized label whose measuring was put off settles its size when asked.
    int widthTwips() const
    {
        settleSize();
        return Control::widthTwips();
    }
    int heightTwips() const
    {
        settleSize();
        return Control::heightTwips();
    }
    // Measures a caption whose measuring was put off; its window calls it
    // before its first frame, once the font list is read.
    void settleSize() const;
    void setAlignment(Alignment alignment);

    // The lines the caption breaks into at the current width (for tests and autosize).
    QStringList layoutLines() const;
    // Pixels from one line's top to the next, and the baseline of line `index`
    // from the label's top: the layout as it is painted.
    int linePitch() const;
    int lineBaseline(int index) const;
    // The label paints whole lines only: a line whose baseline falls below its
    // bottom edge is left out, so no sliver of letters shows under the last one
    // (only a line's descenders may be cut by the edge).
    int shownLineCount() const;
    // Where line `index` is painted, in the label's pixels: from its first to
    // its last letter, from the top of the face's ascent to the bottom of its descent.
    QRect lineRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyAutoSize();
    void measureAutoSize();
    int wrapWidth() const;
    int lineLeft(const QString& line) const;
    LineAlignment lineAlignment() const;
    CaptionLook look() const;

    // The wrapped lines of the last layout, kept until the caption, the font or
    // the width changes: a label repaints far more often than it changes.
    struct LayoutCache {
        QString text;
        QFont font;
        int width = -1;
        QStringList lines;
    };
    mutable LayoutCache layout_;

    OleColor foreColor_ = kDefaultLabelForeColor;
    OleColor backColor_ = kSysButtonHighlight;
    bool transparent_ = true;
    bool autoSize_ = false;
    bool sizeUnsettled_ = false;
    Alignment alignment_ = LeftJustify;
    FontSpec font_;
};

class Image : public Control<QWidget> {
public:
    explicit Image(QWidget* parent);
    const QImage& picture() const;
    void setPicture(PictureSource source);
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureSource picture_;
    bool stretch_ = false;
    int borderStyle_ = 0;
};

// A windowed control: it lies in front of every label and image of its window
// and can hold controls of its own.
class PictureBox : public Control<QWidget> {
public:
    explicit PictureBox(QWidget* parent);
    const QImage& picture() const;
    void setPicture(PictureSource source);
    void setBackColor(OleColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureSource picture_;
    OleColor backColor_ = kSysWindowBackground;
};

// A multi-line text box. Text and selection count a line end as the two
// characters CR LF, as the documents on disk hold them.
class TextBox : public Control<QPlainTextEdit> {
public:
    explicit TextBox(QWidget* parent);
    QString text() const;
    // text() handed to `take` a piece at a time, without a copy of the whole
    // text; no piece splits a surrogate pair. Stops, false, when `take` says false.
    bool forEachTextPiece(const std::function<bool(QStringView)>& take) const;
    void setText(const QString& text);
    // The text in the document's own form, each line end one paragraph
    // separator (U+2029), as a large document is read; the text is moved into
    // the document, and the box keeps no copy of it.
    void setDocumentText(QString text);
    // A copy of the document's own text, positions as the document counts
    // them. A line ends in a paragraph separator (U+2029), or in a line
    // separator (U+2028) when lineSeparatorsEndLines() says so.
    QString documentText() const;
    bool lineSeparatorsEndLines() const { return lineSeparatorsEndLines_; }
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;
    void setSelText(const QString& text);
    const FontSpec& fontSpec() const { return font_; }
    void setFont(const FontSpec& font);
    OleColor foreColor() const { return foreColor_; }
    void setForeColor(OleColor color);
    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor color);
    // True while setText writes the text, so a Change handler can tell the
    // program's writes from the user's edits.
    bool isSettingText() const { return settingText_; }
    // A one-line box: Enter adds nothing and a paste keeps its first line.
    void setSingleLine(bool singleLine) { singleLine_ = singleLine; }
    // The laid-out lines from the first one in view to the last that reaches
    // into the view, in the viewport's pixels.
    QList<QRect> viewLineRects() const;

    std::function<void()> onChange;

protected:
    // The text box keeps its own caret, selection and menu behaviour beside the
    // mouse events every control reports.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Pastes plain text only. Qt's own paste crashes on X when the clipboard
    // has no owner, and would take the user's diary along.
    void insertFromMimeData(const QMimeData* source) override;

private:
    FontSpec font_{QStringLiteral("MS Sans Serif"), 8.25, false, false, false, false};
    OleColor foreColor_ = kSysWindowText;
    OleColor backColor_ = kSysWindowBackground;
    bool settingText_ = false;
    bool singleLine_ = false;
    // Whether a line separator in the document ends a line, as it does when the
    // box joined the lines of a text it was given into paragraphs.
    bool lineSeparatorsEndLines_ = false;
    QElapsedTimer lastDoubleClick_;
    QPointF lastDoubleClickAt_;
    // Sets the text. While line separators end lines, each paragraph keeps the
    // count of those it holds as its user state, so that line ends are counted
    // by paragraph.
    void fill(QString text);
    void recountLineSeparators(int from, int to);
    void countLinesOfParagraphs();
    bool isLineEnd(QChar ch) const;
    // The line separators that end lines in the paragraph, or before `position` in it.
    int lineSeparatorsIn(const QTextBlock& block) const;
    int lineSeparatorsBefore(const QTextBlock& block, int position) const;
    void fitLineToHeight();
    int lineEndsBetween(int from, int to) const;
    int toCrLfOffset(int position) const;
    int fromCrLfOffset(int offset) const;
};

class CheckBox : public Control<QCheckBox> {
public:
    explicit CheckBox(QWidget* parent);
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int value) { setChecked(value != 0); }
    void setCaption(const QString& caption) { setText(caption); }
};

class Shape : public Control<QWidget> {
public:
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4 };
    explicit Shape(QWidget* parent);
    void setKind(Kind kind);
    void setBorderColor(OleColor color);
    void setFillColor(OleColor color);
    void setFilled(bool filled);
    void setBorderWidth(int width);
    // The box the border's outer edge runs along, in the window's pixels.
    QRectF outerEdge() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The box the middle of the border runs along, in the shape's pixels.
    QRect borderBox() const;

    Kind kind_ = Rectangle;
    OleColor borderColor_ = kBlack;
    OleColor fillColor_ = kBlack;
    bool filled_ = false;
    int borderWidth_ = 1;
};

class Line : public Control<QWidget> {
public:
    explicit Line(QWidget* parent);
    void setPoints(int x1, int y1, int x2, int y2);
    void setBorderColor(OleColor color);
    void setBorderWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    OleColor color_ = kBlack;
    int width_ = 1;
};

// A timer ticks every Interval ms while it is enabled and its window is loaded.
// Changing Interval or switching it on starts the count again.
class Timer {
public:
    Timer(Form& owner, int interval, bool enabled);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Arms the timer once its window has finished loading.
    void arm();
    void disarm();

    std::function<void()> onTimer;

private:
    void restart();

    Form& owner_;
    int interval_;
    bool enabled_;
    bool armed_ = false;
    int handle_ = 0;
};

}  // namespace varendil::platform
