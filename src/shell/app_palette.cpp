/*
 * Decides whether the system's scheme is dark by comparing lightness, and builds the program's
 * palette from the style's. The light palette keeps the style's colours and overrides only the
 * highlight, highlighted text and placeholder roles. The dark palette replaces the window, base,
 * text, button, tooltip, link and highlight colours with fixed values.
 */
#include "shell/app_palette.h"

#include <QColor>

namespace AppPalette {

bool systemSchemeIsDark(const QPalette &systemPalette)
{
    // Equal lightness counts as a light scheme.
    return systemPalette.color(QPalette::Window).lightness() < systemPalette.color(QPalette::WindowText).lightness();
}

QPalette make(const QPalette &stylePalette, bool dark)
{
    QPalette palette = stylePalette;
    // A light scheme keeps every other role as the style gave it.
    if (!dark) {
        palette.setColor(QPalette::Highlight, QColor(QStringLiteral("royalblue")));
        palette.setColor(QPalette::HighlightedText, Qt::white);
        palette.setColor(QPalette::PlaceholderText, QColor(QStringLiteral("red")));
        return palette;
    }
    const QColor darkGrey(53, 53, 53);
    const QColor blue(42, 130, 218);
    palette.setColor(QPalette::Window, darkGrey);
    // Window text is light so that labels stay readable on the dark window.
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(25, 25, 25));
    palette.setColor(QPalette::AlternateBase, darkGrey);
    palette.setColor(QPalette::ToolTipBase, Qt::yellow);
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, darkGrey);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Link, blue);
    palette.setColor(QPalette::Highlight, blue);
    // Black text on the blue highlight, unlike the white used on the light palette's royal blue.
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(QStringLiteral("red")));
    return palette;
}

} // namespace AppPalette
