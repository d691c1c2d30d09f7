#pragma once

#include <QObject>

// Watches every key of the program and tells when Alt (Option on macOS) was
// pressed and released with no other key, shortcut or click between, so that
// Alt alone can open a menu while Alt+Left and the other Alt shortcuts never
// do. It watches the events of the application object it is installed on.
class AltKeyWatcher : public QObject
{
    Q_OBJECT

public:
    explicit AltKeyWatcher(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void altAlone();

private:
    bool pressedAlone = false;
};
