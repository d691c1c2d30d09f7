/*
 * Maps the integer values 1 to 4 to playback rates, parses typed rates back to values, and accepts
 * only the exact texts of the four values.
 */
#include "signpage/rate_spin_box.h"

RateSpinBox::RateSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
    setRange(1, 4);
    setWrapping(true);
}

QString RateSpinBox::textFromValue(int value) const
{
    // Value 2 gives rate 0.5 and the text "0.5 x".
    return QStringLiteral("%1 x").arg(QString::number(rateOf(value), 'g', 4));
}

int RateSpinBox::valueFromText(const QString &text) const
{
    bool ok = false;
    const double rate = QString(text).remove(QLatin1Char('x')).trimmed().toDouble(&ok);
    // "0.75 x" gives 0.75 and then 3; out-of-range rates clamp to 1..4, and unparsable text keeps
    // the current value.
    return ok ? qBound(1, qRound(rate * 4), 4) : value();
}

QValidator::State RateSpinBox::validate(QString &text, int &) const
{
    for (int value = minimum(); value <= maximum(); ++value) {
        if (textFromValue(value) == text)
            return QValidator::Acceptable;
    }
    // Other text is Intermediate, never Invalid, so typing can go on.
    return QValidator::Intermediate;
}

#include "moc_rate_spin_box.cpp"
