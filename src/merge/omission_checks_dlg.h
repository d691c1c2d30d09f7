#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class MergeNode;
class QDialogButtonBox;
class QPushButton;

// The question asked before leaving the information page of the
// reconciliation when its decisions leave written languages, grammar
// categories or dialects out of the merged dictionary: each such row by
// name with the number of signs that use it. Yes keeps the decisions; No,
// Escape or closing the window sets every listed row back to undecided.
class OmissionChecksDlg : public QDialog
{
    Q_OBJECT

public:
    // One group box of rows (the written languages, say) under its title.
    struct Group
    {
        QList<MergeNode *> nodes;
        QString title;
    };
    // The number of signs a row's item is used by.
    using SignCounter = std::function<qsizetype(const MergeNode &)>;

    OmissionChecksDlg(const QList<Group> &checks, const SignCounter &countSigns, QWidget *parent = nullptr);

    void setFocusOnYesButton();

    // Every listed row back to undecided, then the dialog closes.
    void reject() override;

    // Every row listed, over all groups.
    QList<MergeNode *> items;
    QDialogButtonBox *btnBox = nullptr;

private:
    QWidget *groupBox(const Group &group, const SignCounter &countSigns);
    QPushButton *answerButton(const QString &icon, const QString &text);
    // The row's name: its primary record's, or the secondary record's when
    // the primary side is an empty slot.
    static QString nodeName(const MergeNode &node);

    QPushButton *yes_btn = nullptr;
};
