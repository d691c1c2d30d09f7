#pragma once

#include "core/json_store.h"

#include <QString>
#include <string>

// A generated dictionary folder for the benchmarks: two written languages,
// one focal dialect, every media file present (one byte).
namespace BenchDictionary {

struct Shape
{
    int signs = 10000;
    int sensesPerSign = 1;
    bool sentences = false; // one example sentence per sense
    bool sentenceFiles = true; // the sentences' videos are present
    bool extraText = false; // an extra text in both written languages
};

// Two glosses (or sentence texts) of `text`, one per written language.
Json texts(const std::string &text);

// Writes the dictionary into `folder`; answers its project file.
QString make(const QString &folder, const Shape &shape);

// Gives the program about to be built a private home and settings folder in
// `home`, off screen unless a platform was chosen.
void useHome(const QString &home);

} // namespace BenchDictionary
