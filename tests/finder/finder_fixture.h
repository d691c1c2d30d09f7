#pragma once

#include "dictionary_folder.h"
#include "finder/finder_list.h"
#include "manager/project_manager.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

// A dictionary written into the test's sandbox and opened with the
// program's manager (tests using it run under the program's application), and a gloss list in a 1200-pixel-wide window over it. The
// dictionary has three written languages (1 English, 2 Deutsch, 3 Ελληνικά)
// and three dialects (1 North, focal; 2 South "S"; 3 Coast "C").
class FinderFixture
{
public:
    using Glosses = QList<QPair<int, QString>>; // (language id, text)

    struct SenseSpec
    {
        qint64 id;
        QList<qint64> dialects;
        Glosses glosses; // empty: a sense without any gloss
    };

    FinderFixture();
    ~FinderFixture();

    // A sign with one sense of dialect 1 and one English gloss.
    void addSign(qint64 id, const QString &englishGloss);
    void addSign(qint64 id, const QList<SenseSpec> &senses);
    // Writes and opens the dictionary (without its dialects when asked), and
    // lists it as the window does; false when it did not open.
    [[nodiscard]] bool open(bool withDialects = true);

    QStringList texts() const;
    // "sign/sense/field:text" per row, in display order.
    QStringList rows() const;

    ProjectManager *pm = nullptr;
    std::unique_ptr<QWidget> window;
    FinderList *pane = nullptr;

private:
    std::unique_ptr<DictionaryFolder> m_folder;
};
