#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

// An ordered table of texts by component code; a code without a row has the
// empty text.
class CodeTexts
{
public:
    void append(const QString &code, const QString &text);

    QString value(const QString &code) const;
    bool contains(const QString &code) const { return m_index.contains(code); }
    qsizetype size() const { return m_rows.size(); }
    const QList<QPair<QString, QString>> &rows() const { return m_rows; }
    QStringList codes() const;

private:
    QList<QPair<QString, QString>> m_rows;
    QHash<QString, qsizetype> m_index;
};

// The short English descriptions of the component codes and the names of the
// handshape groups, in the display language in force when a table is built.
// Location codes have no description: the diagrams name their areas.
class ComponentDescriptions : public QObject
{
    Q_OBJECT

public:
    explicit ComponentDescriptions(QObject *parent = nullptr);

    // One row per described code, in code order.
    CodeTexts symbol_dict() const;
    // One row per handshape group, in group-code order.
    CodeTexts symbol_group_dict() const;
};
