#pragma once

#include <QSpinBox>

// The playback-rate box: values 1 to 4 stand for the rates 0.25, 0.5, 0.75
// and 1, shown as "0.25 x" and so on; stepping wraps around.
class RateSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit RateSpinBox(QWidget *parent = nullptr);

    // The rate a value stands for.
    static double rateOf(int value) { return value / 4.0; }

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString &text) const override;
    QValidator::State validate(QString &text, int &pos) const override;
};
