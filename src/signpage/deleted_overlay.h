#pragma once

#include <QPointer>
#include <QWidget>

// The translucent red layer over a player whose medium is marked for
// deletion. A frameless tool window owned by the player's window (so it
// stays above that window only, never above other programs); it follows the
// player when the window moves, is resized, minimised or restored.
class DeletedOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit DeletedOverlay(QWidget *covered);

    // Shows the layer over the player and raises it.
    void showOver();
    // Places the layer over the player's area on screen; hides it while the
    // player cannot be seen.
    void place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> covered;
    bool wanted = false;
};
