#pragma once

#include "manager/old_dictionaries.h"

// The program's support for dictionaries of older releases, as the
// dictionary manager reaches it.
class OldDictionarySupport : public OldDictionaries
{
public:
    // `codesConvert`: the code conversion file shipped with the program.
    explicit OldDictionarySupport(const QString &codesConvert)
        : codesConvert(codesConvert)
    {
    }

    bool isReadWrite(const QString &storePath) const override;
    std::optional<QString> decipheredCopy(const QString &securedPath, const QString &folder) const override;
    std::optional<QString> unsecureStore(const QString &securedPath) const override;
    std::unique_ptr<OldDictionaryConversion> convert(const QString &storePath, OldDictionaryHost &host) override;

private:
    QString codesConvert;
};
