#pragma once

#include "core/json_store.h"

#include <QString>

// The three lists of the project file: dialects, grammar categories and
// written languages. Each record gives a working form (`toJsn`, with the
// editors' `empty` mark) and the stored form (`toFinalJsn`).

class Dialect
{
public:
    Dialect() = default;
    explicit Dialect(const Json &object);

    bool isFocal() const { return focal; }
    Json toJsn() const;
    Json toFinalJsn() const;

    qint64 id = 0;
    QString name;
    QString abbr;
    bool focal = false;
    bool empty = false;
};

class GrammarCategory
{
public:
    GrammarCategory() = default;
    explicit GrammarCategory(const Json &object);

    Json toJsn() const;
    Json toFinalJsn() const;

    qint64 id = 0;
    QString name;
    bool empty = false;
};

class WrittenLanguage
{
public:
    WrittenLanguage() = default;
    explicit WrittenLanguage(const Json &object);

    Json toJsn() const;
    Json toFinalJsn() const;

    QString name;
    qint64 id = 0;
    qint64 order = 0;
    bool empty = false;
};
