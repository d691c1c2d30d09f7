#pragma once

#include <QLabel>

// A label that paints its text elided on the left to its width, centred, so
// that the end of a long path stays in view.
class QLabelElidedText : public QLabel
{
    Q_OBJECT

public:
    explicit QLabelElidedText(QWidget *parent = nullptr);

    // The text as painted at the label's present width.
    QString elidedText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
