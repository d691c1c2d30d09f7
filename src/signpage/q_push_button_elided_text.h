#pragma once

#include <QPushButton>

// A flat push button that shows the end of a long text: the text is elided
// on the left and drawn left-aligned; the icon sits at the right.
class QPushButtonElidedText : public QPushButton
{
    Q_OBJECT

public:
    explicit QPushButtonElidedText(QWidget *parent = nullptr);

    // The text as painted in a button of `width`, `height` pixels.
    QString elidedText(int width, int height) const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
