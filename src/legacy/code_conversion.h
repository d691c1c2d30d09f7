#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct UpgradeTools;

// The conversion of an old dictionary's component codes by the code
// conversion file ("codes_convert.txt"): lines "old,new[,extra...]" replace
// a code and give its signs the extra codes, lines "old,000" delete a code,
// lines starting with "#" are comments. Duplicate links of one sign to one
// component are removed afterwards.
class CodeConversion
{
public:
    CodeConversion(UpgradeTools &tools, const QString &file)
        : tools(tools)
        , file(file)
    {
    }

    // False when the user cancelled. A missing or unreadable file skips the
    // conversion (noted on standard output).
    bool run();

    // Moves the signs' links from the old code to the new one: the old
    // component takes the new code in place when no component has it yet.
    // A new code equal to the old one changes nothing.
    void convertCompCode(const QString &oldCode, const QString &newCode, const QList<qint64> &signIds);

private:
    bool readFile();
    bool convertAll();
    void deleteCodes();
    void removeDuplicateLinks();

    UpgradeTools &tools;
    QString file;
    QStringList deletions;
    QHash<QString, QStringList> mapping;
};
