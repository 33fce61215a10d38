#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace varendil::platform {
class Label;
}

namespace varendil::testing {

// What one state of the program lets a text do beyond the rule.
struct LayoutAllowance {
    // Panels that show only the top of a longer text and leave the rest out.
    std::vector<const platform::Label*> showTopOnly;
};

// Every text of every visible window laid out as it is painted, line by line,
// and each fault found: a line outside its label's box or past the edge of its
// window; a line over another text, over a picture's ink or under a windowed
// control; a drawn outline crossing a line. One entry per fault, naming the
// window and the control through `names` (a control missing there is named by
// its class).
QStringList layoutFaults(const LayoutAllowance& allowance, const QHash<const QWidget*, QString>& names);

}  // namespace varendil::testing
