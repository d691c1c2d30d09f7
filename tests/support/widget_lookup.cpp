/*
 * Finds a push button by its exact text among all descendants of a widget, not only its direct
 * children.
 */
#include "widget_lookup.h"

#include <QPushButton>

namespace WidgetLookup {

QPushButton *buttonWithText(const QWidget &parent, const QString &text)
{
    for (QPushButton *button : parent.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace WidgetLookup
