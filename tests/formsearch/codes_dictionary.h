#pragma once

#include "dictionary_folder.h"

#include <QList>
#include <QStringList>
#include <initializer_list>

class ProjectManager;

// One sign of a fixture dictionary: its id, component codes and the
// dialects of its one sense.
struct FixtureSign
{
    qint64 id;
    QStringList codes;
    QList<qint64> dialects{1};
};

// Writes into `folder` a dictionary of three dialects (1 North, the focal
// one, 2 South, 3 West) whose signs store the given component codes.
void writeCodesDictionary(const DictionaryFolder &folder, const QList<FixtureSign> &signs);

// A dictionary of three dialects (1 North, the focal one, 2 South, 3 West)
// whose signs store the given component codes, opened by the test
// application's manager and closed again at the end.
struct CodesDictionary
{
    // One sign, id 1, in dialect 1.
    explicit CodesDictionary(const QStringList &codes);
    explicit CodesDictionary(std::initializer_list<FixtureSign> signs);
    ~CodesDictionary();

    DictionaryFolder folder;
    ProjectManager *manager;
};

// The texts of a JSON array of component codes.
QStringList textsOf(const Json &codes);
