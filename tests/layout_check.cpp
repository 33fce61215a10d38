#include "layout_check.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QRegularExpression>
#include <algorithm>
#include <unordered_map>

#include "platform/controls.h"
#include "platform/form.h"

namespace varendil::testing {
namespace {

using namespace platform;

// One line of text as it is painted, in its window's pixels.
// A line's letters as painted, with the point of its baseline's start, so
// that only a letter's pixels count where something else is drawn, and its
// faint edge does not.
struct Letters {
    QImage image;
    QPoint origin;
    QRect ink;  // around the letters, from the baseline's start

    bool covers(QPoint fromOrigin) const
    {
        const QPoint at = fromOrigin + origin;
        return image.rect().contains(at) && qAlpha(image.pixel(at)) > 128;
    }
};

// Lines keep pointers to their letters across later look-ups, so the cache
// must not move what it holds as it grows, as a QHash does.
const Letters& lettersOf(const QFont& font, const QString& text)
{
    static std::unordered_map<QString, Letters> cache;
    const QString key = font.key() + QLatin1Char('|') + text;
    if (const auto found = cache.find(key); found != cache.end()) {
        return found->second;
    }
    const QFontMetrics metrics(font);
    const int margin = metrics.height();
    Letters letters{
        QImage(metrics.horizontalAdvance(text) + 2 * margin, 3 * margin, QImage::Format_ARGB32_Premultiplied),
        QPoint(margin, 2 * margin), QRect()};
    letters.image.fill(Qt::transparent);
    QPainter painter(&letters.image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(letters.origin, text);
    painter.end();
    int left = letters.image.width(), right = -1, top = letters.image.height(), bottom = -1;
    for (int y = 0; y < letters.image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(letters.image.constScanLine(y));
        for (int x = 0; x < letters.image.width(); ++x) {
            if (qAlpha(row[x]) > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right >= 0) {
        letters.ink = QRect(QPoint(left, top), QPoint(right, bottom)).translated(-letters.origin);
    }
    return cache.emplace(key, std::move(letters)).first->second;
}

// `rect` is the line's full height, ascent to descent, where another text must
// not reach; `ink` is what its letters cover, which an edge, an outline or a
// picture must leave alone.
struct ShownLine {
    const QWidget* owner;
    int index;
    QString text;
    QRect rect;
    QRect ink;
    const Letters* letters = nullptr;  // none for a text box's line, taken whole
    QPoint origin;

    bool covers(QPoint point) const { return !letters || letters->covers(point - origin); }
};

// Runs of blanks in a caption were laid out for the designed face's widths, to
// push a phrase onto a line of its own; in another face they may instead leave
// a gap inside a line or strand an opening bracket at a line's end. A line
// that holds a whole paragraph of its caption keeps the gaps it was typed with.
QString breakFault(const QString& line, const QString& caption)
{
    static const QRegularExpression gapInside(QStringLiteral("\\S {3,}\\S"));
    const QString text = line.trimmed();
    if (text.endsWith(QLatin1Char('(')) || text.endsWith(QLatin1Char('[')) ||
        text.endsWith(QLatin1Char('{'))) {
        return QStringLiteral("ends in an opening bracket");
    }
    QString paragraphs = caption;
    paragraphs.remove(QLatin1Char('\r'));
    if (gapInside.match(text).hasMatch() && !paragraphs.split(QLatin1Char('\n')).contains(line)) {
        return QStringLiteral("holds a run of blanks inside it");
    }
    return {};
}

class WindowCheck {
public:
    WindowCheck(QWidget* window, const LayoutAllowance& allowance,
                const QHash<const QWidget*, QString>& names, QStringList& faults)
        : window_(window), allowance_(allowance), names_(names), faults_(faults)
    {
    }

    void run()
    {
        for (QWidget* child : window_->findChildren<QWidget*>()) {
            if (!child->isVisibleTo(window_)) {
                continue;
            }
            if (auto* label = dynamic_cast<Label*>(child)) {
                collect(*label);
            } else if (auto* box = dynamic_cast<TextBox*>(child)) {
                collect(*box);
            }
        }
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            checkOverlaps(i);
        }
        for (QWidget* child : window_->findChildren<QWidget*>()) {
            if (child->isVisibleTo(window_) &&
                (dynamic_cast<Shape*>(child) || dynamic_cast<Line*>(child) || dynamic_cast<Image*>(child) ||
                 dynamic_cast<PictureBox*>(child))) {
                checkDrawing(*child);
            }
        }
    }

private:
    QString name(const QWidget* control) const
    {
        const QString known = names_.value(control);
        return known.isEmpty() ? QString::fromLatin1(control->metaObject()->className()) : known;
    }
    QString where(const ShownLine& line) const
    {
        return QStringLiteral("%1 line %2 \"%3\"")
            .arg(name(line.owner))
            .arg(line.index + 1)
            .arg(line.text.trimmed());
    }
    void fault(const QString& text) { faults_ << window_->objectName() + QStringLiteral(": ") + text; }

    QRect inWindow(const QWidget* control) const
    {
        return QRect(control->mapTo(window_, QPoint(0, 0)), control->size());
    }
    // The part of the window a control can paint in: its parents clip it, and
    // so does the window's own outline where it has one.
    QString clipFault(const QWidget* control, const QRect& rect) const
    {
        for (const QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
            if (!inWindow(parent).contains(rect)) {
                return parent == window_ ? QStringLiteral("runs past the window's edge")
                                         : QStringLiteral("runs past the edge of ") + name(parent);
            }
            if (parent == window_) {
                break;
            }
        }
        if (!window_->mask().isEmpty() && !(QRegion(rect) - window_->mask()).isEmpty()) {
            return QStringLiteral("crosses the window's oval edge");
        }
        return {};
    }

    // A label wholly behind a windowed control in front of it shows nothing.
    bool isCovered(const QWidget& control) const
    {
        const QRect box = inWindow(&control);
        for (const QWidget* cover : window_->findChildren<QWidget*>()) {
            if (dynamic_cast<const PictureBox*>(cover) && cover->isVisibleTo(window_) &&
                !cover->isAncestorOf(&control) && inWindow(cover).contains(box)) {
                return true;
            }
        }
        return false;
    }

    void collect(const Label& label)
    {
        if (isCovered(label)) {
            return;
        }
        const QStringList lines = label.layoutLines();
        const QRect box = inWindow(&label);
        const bool showTopOnly = std::find(allowance_.showTopOnly.begin(), allowance_.showTopOnly.end(),
                                           &label) != allowance_.showTopOnly.end();
        // Only the short reading panel of 1150 twips was drawn to cut its last line's descenders.
        const bool descendersMayGo = showTopOnly && label.heightTwips() == 1150;
        const int shown = label.shownLineCount();
        int missing = 0;
        for (int i = 0; i < int(lines.size()); ++i) {
            if (lines[i].trimmed().isEmpty()) {
                continue;
            }
            if (i >= shown) {
                missing += showTopOnly ? 0 : 1;
                continue;
            }
            if (const QString broken = breakFault(lines[i], label.caption()); !broken.isEmpty()) {
                fault(QStringLiteral("%1 line %2 \"%3\": %4")
                          .arg(name(&label))
                          .arg(i + 1)
                          .arg(lines[i], broken));
            }
            const QRect full = label.lineRect(i).translated(box.topLeft());
            const Letters& letters = lettersOf(label.font(), lines[i].trimmed());
            const QPoint origin(full.left(), box.top() + label.lineBaseline(i));
            const QRect ink = letters.ink.translated(origin);
            ShownLine line{&label, i, lines[i], full, ink, &letters, origin};
            if (ink.bottom() > box.bottom() && !descendersMayGo) {
                fault(where(line) + QStringLiteral(": its letters are cut by the box's bottom"));
            }
            // Lines break by their advance, so the advance must fit the width;
            // a slanted face's overhang may go past it.
            if (ink.top() < box.top()) {
                fault(where(line) + QStringLiteral(": its letters are cut by the box's top"));
            }
            if (full.left() < box.left() || full.right() > box.right()) {
                fault(where(line) + QStringLiteral(": runs past the side of its box"));
            }
            line.ink = ink.intersected(box);
            const QRect painted(full.left(), line.ink.top(), full.width(), line.ink.height());
            if (const QString clip = clipFault(&label, painted); !clip.isEmpty()) {
                fault(where(line) + QStringLiteral(": ") + clip);
            }
            line.rect = full.intersected(box);
            lines_.push_back(line);
        }
        if (missing > 0) {
            fault(QStringLiteral("%1: %2 of %3 lines do not fit in its box (%4 x %5 px, %6 px a line)")
                      .arg(name(&label))
                      .arg(missing)
                      .arg(lines.size())
                      .arg(box.width())
                      .arg(box.height())
                      .arg(label.linePitch()));
        }
    }

    void collect(const TextBox& box)
    {
        const QRect view = inWindow(box.viewport());
        int index = 0;
        for (const QRect& rect : box.viewLineRects()) {
            const QRect line = rect.translated(view.topLeft());
            // Lines scrolled out of the box's view are the box's to show.
            if (line.top() < view.bottom()) {
                ShownLine shown{&box,    index,   QString(), line.intersected(view), line.intersected(view),
                                nullptr, QPoint()};
                if (const QString clip = clipFault(box.viewport(), shown.rect); !clip.isEmpty()) {
                    fault(where(shown) + QStringLiteral(": ") + clip);
                }
                lines_.push_back(shown);
            }
            ++index;
        }
    }

    void checkOverlaps(std::size_t i)
    {
        const ShownLine& line = lines_[i];
        for (std::size_t j = i + 1; j < lines_.size(); ++j) {
            const ShownLine& other = lines_[j];
            if (other.owner != line.owner && line.rect.intersects(other.rect)) {
                fault(where(line) + QStringLiteral(" overlaps ") + where(other));
            }
        }
    }

    // Ink is whatever a control paints that is neither see-through nor paper white.
    static bool isInk(QRgb pixel) { return qAlpha(pixel) > 128 && qGray(pixel) < 215; }

    // The windowed control a text lies on, if any: it hides whatever of its
    // window lies beneath it.
    const QWidget* panelOf(const QWidget* control) const
    {
        const QWidget* panel = nullptr;
        for (const QWidget* p = control->parentWidget(); p && p != window_; p = p->parentWidget()) {
            panel = p;
        }
        return panel;
    }

    // A picture beneath at least half of a label's box is that text's background.
    bool isBackground(const QWidget& drawing, const ShownLine& line) const
    {
        if (!dynamic_cast<const Image*>(&drawing) || !paintedBefore(drawing, *line.owner)) {
            return false;
        }
        const QRect box = inWindow(line.owner);
        const QRect under = box.intersected(inWindow(&drawing));
        return 2 * qint64(under.width()) * under.height() >= qint64(box.width()) * box.height();
    }

    void checkDrawing(const QWidget& drawing)
    {
        const QRect area = inWindow(&drawing);
        const bool windowed = dynamic_cast<const PictureBox*>(&drawing) != nullptr;
        QImage painted;
        for (const ShownLine& line : lines_) {
            const QRect overlap = line.ink.intersected(area);
            if (overlap.isEmpty() || drawing.isAncestorOf(line.owner) || isBackground(drawing, line)) {
                continue;
            }
            const QWidget* panel = panelOf(line.owner);
            if (panel && !panel->isAncestorOf(&drawing)) {
                continue;
            }
            if (windowed) {
                // Wholly under the control, the line is hidden, not spoilt.
                if (!area.contains(line.rect)) {
                    fault(where(line) + QStringLiteral(" lies partly under ") + name(&drawing));
                }
                continue;
            }
            if (painted.isNull()) {
                painted = QImage(drawing.size(), QImage::Format_ARGB32_Premultiplied);
                painted.fill(Qt::transparent);
                const_cast<QWidget&>(drawing).render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
            }
            if (crosses(painted, area.topLeft(), line, overlap)) {
                fault(where(line) + QStringLiteral(" is crossed by ") + name(&drawing));
            }
        }
    }

    static bool crosses(const QImage& painted, QPoint at, const ShownLine& line, const QRect& overlap)
    {
        for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
            for (int x = overlap.left(); x <= overlap.right(); ++x) {
                if (isInk(painted.pixel(QPoint(x, y) - at)) && line.covers(QPoint(x, y))) {
                    return true;
                }
            }
        }
        return false;
    }

    // Sibling controls paint in the order they were made.
    bool paintedBefore(const QWidget& drawing, const QWidget& text) const
    {
        const QObjectList& siblings = window_->children();
        const QWidget* top = &text;
        while (top->parentWidget() && top->parentWidget() != window_) {
            top = top->parentWidget();
        }
        return drawing.parentWidget() == window_ &&
               siblings.indexOf(const_cast<QWidget*>(&drawing)) < siblings.indexOf(const_cast<QWidget*>(top));
    }

    QWidget* window_;
    const LayoutAllowance& allowance_;
    const QHash<const QWidget*, QString>& names_;
    QStringList& faults_;
    std::vector<ShownLine> lines_;
};

}  // namespace

QStringList layoutFaults(const LayoutAllowance& allowance, const QHash<const QWidget*, QString>& names)
{
    QStringList faults;
    for (Form* form : forms().all()) {
        if (form->isLoaded() && form->window()->isVisible()) {
            WindowCheck(form->window(), allowance, names, faults).run();
        }
    }
    return faults;
}

}  // namespace varendil::testing
