// The editors' new-dictionary wizard as the window's New dictionary uses it.
#include "window/new_dictionary_wizard.h"

#include "editors/new_project_widget.h"
#include "shell/dialog_answerer.h"
#include "window/main_window.h"

namespace {

// Adapts the editors' NewProjectDlg to the NewDictionaryWizard interface. The adapter owns the
// dialog, and every query reads straight from it.
class NewProjectDlgWizard : public NewDictionaryWizard
{
public:
    NewProjectDlgWizard(ProjectManager &manager, QWidget *parent, ProjectChoices choices)
        : dialog(std::make_unique<NewProjectDlg>(manager, parent, std::move(choices)))
    {
    }

    // Only an accepted dialog counts as a finished run; a rejection or a close returns false.
    bool run() override { return DialogAnswerer::run(*dialog) == QDialog::Accepted; }

    // Rows are read by position. A written-language row gives items 0 and 2 as integers and item 1
    // as text; a dialect row gives item 0 as an integer, items 1 and 2 as text and item 3 as a
    // flag.
    NewProjectData setupData() const override
    {
        NewProjectData data;
        data.name = dialog->project_name();
        data.location = dialog->project_location();
        for (const QVariantList &row : dialog->gloss_languages())
            data.writtenLanguages.append({row[0].toLongLong(), row[1].toString(), row[2].toLongLong()});
        for (const QVariantList &row : dialog->dialects())
            data.dialects.append({row[0].toLongLong(), row[1].toString(), row[2].toString(), row[3].toBool()});
        data.creator = dialog->project_creator();
        data.description = dialog->project_descript();
        data.signLanguage = dialog->language_name();
        data.version = dialog->project_version();
        return data;
    }

    QVariant getSearchLangId() const override { return dialog->getSearchLangId(); }
    KeyboardLayouts getKeyboardLayouts() const override { return dialog->getKeyboardLayouts(); }
    QList<QPair<QVariant, QString>> getFontFamilies() const override { return dialog->getFontFamilies(); }
    QString projectLogo() const override { return dialog->project_logo(); }

    std::unique_ptr<NewProjectDlg> dialog;
};

// The callbacks capture the window by reference, so the window must outlive the dialog that calls
// them.
ProjectChoices choicesOf(MainWindow &window)
{
    ProjectChoices choices;
    choices.chooseLocation = [&window] { return window.chooseProjectLocation(); };
    choices.chooseLogo = [&window]() -> std::optional<QString> {
        // The "logo" type is never compared with the dictionary. A cancelled or refused choice, or
        // an empty filename, yields no logo.
        const std::optional<MediaChoiceAnswer> answer = window.getMediaFile(QStringLiteral("logo"));
        if (!answer || answer->filename.isEmpty())
            return std::nullopt;
        return answer->filename;
    };
    return choices;
}

} // namespace

NewDictionaryWizardFactory newProjectDlgFactory(MainWindow &window, ProjectManager &manager)
{
    // The window and the manager are captured by reference and must outlive the factory.
    return [&window, &manager](QWidget *parent, const NewDictionaryWizard *previous) {
        auto wizard = std::make_unique<NewProjectDlgWizard>(manager, parent, choicesOf(window));
        // Entries are carried over only from a previous wizard of this same type; any other
        // previous wizard, or none, starts the dialog afresh.
        if (const auto *before = dynamic_cast<const NewProjectDlgWizard *>(previous))
            wizard->dialog->startFrom(*before->dialog);
        return std::unique_ptr<NewDictionaryWizard>(std::move(wizard));
    };
}
