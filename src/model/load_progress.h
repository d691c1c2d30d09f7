#pragma once

#include <QPointer>
#include <QString>
#include <memory>

class QProgressDialog;
class StartupWidget;

// The progress display while a dictionary is read: the start-up window while
// it is visible, otherwise a progress dialog over the active window. Every
// step processes pending events so the interface stays alive.
class LoadProgress
{
public:
    explicit LoadProgress(const QString &projectFile);
    ~LoadProgress();

    // Shows `text` as the current activity (in bold in the dialog).
    void setText(const QString &text);
    void addToMaximum(int count);
    // Advances by one and processes pending events.
    void step();
    void finish();

private:
    void setValue(int value);

    QPointer<StartupWidget> m_startup;
    std::unique_ptr<QProgressDialog> m_dialog;
    int m_value = 0;
    int m_maximum = 0;
};
