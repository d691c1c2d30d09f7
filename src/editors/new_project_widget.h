#pragma once

#include "editors/project_widget.h"
#include "shell/keyboard_switcher.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QVariant>

class DialectsWidget;
class LanguagesWidget;
class ProjectManager;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;

// The new-dictionary wizard: details, dialects and written languages in
// three tabs, reached in order through the Next buttons; Ok once all three
// are complete. It creates nothing: the caller reads its results.
class NewProjectDlg : public QDialog
{
    Q_OBJECT

public:
    NewProjectDlg(ProjectManager &manager, QWidget *parent, ProjectChoices choices);

    // Takes over the entries of an earlier wizard (its title is checked again).
    void startFrom(const NewProjectDlg &previous);

    QString project_logo() const;
    QString project_creator() const;
    QString language_name() const;
    QString project_name() const;
    QString project_version() const;
    QString project_location() const;
    QList<QVariantList> dialects() const;
    QList<QVariantList> gloss_languages() const;
    QString project_descript() const;
    QVariant getSearchLangId() const;
    QList<QPair<QVariant, QString>> getFontFamilies() const;
    KeyboardLayouts getKeyboardLayouts() const;

    QTabWidget *notebook = nullptr;
    ProjectWidget *whatProjectWidget = nullptr;
    DialectsWidget *whatDialectsWidget = nullptr;
    LanguagesWidget *whatLanguagesWidget = nullptr;
    QDialogButtonBox *btnBox = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QLabel *readyToCreateLbl = nullptr;
    QTimer *readyToSaveTimer = nullptr;

public Q_SLOTS:
    void onPageChanged(int index);
    void onNextBtnClicked();
    void onReadyToSave();
};
