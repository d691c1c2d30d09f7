#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace WidgetLookup {

// The first push button inside `parent` whose text is `text`; null when none.
QPushButton *buttonWithText(const QWidget &parent, const QString &text);

} // namespace WidgetLookup
