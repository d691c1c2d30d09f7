#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

// A display language for tests: translates the texts given, keyed
// "context/source text", and no others.
class FixedTranslator : public QTranslator
{
public:
    explicit FixedTranslator(QHash<QString, QString> texts)
        : m_texts(std::move(texts))
    {
    }

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        return m_texts.value(QLatin1String(context) + QLatin1Char('/') + QString::fromUtf8(sourceText));
    }

    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_texts;
};
