/*
 * Checks that AppPalette::make keeps the style palette apart from a few roles in the light scheme,
 * and swaps in its own dark colors when asked for the dark scheme. It also checks that
 * systemSchemeIsDark tells the two test palettes apart by their Window and WindowText colors. Each
 * slot builds its own QPalette, so the slots share no state.
 */
#include "shell/app_palette.h"
#include "test_registry.h"

#include <QTest>

class AppPaletteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lightSchemeChangesOnlyThreeRoles()
    {
        QPalette style;
        style.setColor(QPalette::Window, Qt::white);
        style.setColor(QPalette::WindowText, Qt::black);
        QVERIFY(!AppPalette::systemSchemeIsDark(style));
        const QPalette palette = AppPalette::make(style, false);
        QCOMPARE(palette.color(QPalette::Highlight), QColor(65, 105, 225));
        QCOMPARE(palette.color(QPalette::HighlightedText), QColor(Qt::white));
        QCOMPARE(palette.color(QPalette::PlaceholderText), QColor(Qt::red));
        QCOMPARE(palette.color(QPalette::Window), QColor(Qt::white));
        // Text is never set on the style, so matching the style's own value shows that make()
        // passed this role through untouched.
        QCOMPARE(palette.color(QPalette::Text), style.color(QPalette::Text));
    }

    void darkSchemeIsReadable()
    {
        QPalette style;
        style.setColor(QPalette::Window, QColor(30, 30, 30));
        style.setColor(QPalette::WindowText, Qt::white);
        QVERIFY(AppPalette::systemSchemeIsDark(style));
        const QPalette palette = AppPalette::make(style, true);
        // With Window at lightness 53, the readability check below needs a WindowText lightness
        // above 181.
        QCOMPARE(palette.color(QPalette::Window), QColor(53, 53, 53));
        QCOMPARE(palette.color(QPalette::Base), QColor(25, 25, 25));
        QCOMPARE(palette.color(QPalette::Highlight), QColor(42, 130, 218));
        QCOMPARE(palette.color(QPalette::ToolTipBase), QColor(Qt::yellow));
        // Labels drawn in window text stand out from the dark window.
        QVERIFY(palette.color(QPalette::WindowText).lightness() - palette.color(QPalette::Window).lightness() > 128);
    }
};

TALVO_TEST(AppPaletteTest)
#include "tst_app_palette.moc"
