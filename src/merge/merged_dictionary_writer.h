#pragma once

#include "merge/merge_media.h"
#include "merge/merge_results_files.h"
#include "merge/merged_sign_data.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// What the writer asks of the program around it.
struct MergeWriteHost
{
    QWidget *parent = nullptr; // of its question and messages
    // The users of other live sessions of a dictionary (the dictionary
    // manager's `getOtherProjectUsers`).
    std::function<QStringList(const QString &projectFileOrDir)> otherProjectUsers;
};

// Writes the merged dictionary of a completed merge as a new dictionary
// folder beside A, "<A folder>_merge_results". The folder is written under
// a temporary name and renamed into place once whole; a failure removes it
// and tells the user. A results folder of an earlier merge is replaced only
// when the user says so, and never while another live session has it open.
// Nothing is written into A's folder or the staging folder.
class MergedDictionaryWriter
{
    Q_DECLARE_TR_FUNCTIONS(MergedDictionaryWriter)

public:
    MergedDictionaryWriter(const MergeSources &sources, MergeWriteHost host);

    static QString resultsDir(const QString &primaryProjectFile);

    // True when the merged dictionary was written.
    bool updatePrimaryDictionary(const MergeDecisions &decisions);
    // Completes the merge: the merged dictionary is written, then the
    // staging folder is removed (a failure to remove it is ignored). On a
    // failed write the staging folder stays, so the merge can be completed
    // again.
    bool completeMerge(const MergeDecisions &decisions);
    // The merged sign of a sign row, in its stored form (see MergedSignData).
    Json getSignData(const MergeNode &signRow, const QString &mergeTime = QString()) const;

private:
    // Whether an existing results folder may be replaced: no other session
    // has it open and the user agrees.
    bool mayReplace(const QString &results);
    bool inUseElsewhere(const QString &results);
    bool write(const MergeDecisions &decisions, const QString &results, QString *failed);
    bool writePartial(const MergeDecisions &decisions, const QString &partial, QString *failed);
    bool putInPlace(const QString &partial, const QString &results, QString *failed);
    void tell(QMessageBox::Icon icon, const QString &title, const QString &text);

    MergeSources m_sources;
    MergeWriteHost m_host;
    MergedSignData m_signData;
};
