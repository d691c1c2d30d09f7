#pragma once

#include "model/sign_records.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <optional>

class ProjectManager;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// Asks what to do with a chosen video or picture that the dictionary already
// holds: use it as chosen (only a file outside the dictionary folder), use
// the dictionary's copy, view the signs that use it (not while editing) or
// do nothing. For a sentence video it also offers the texts of the sentences
// that use the file. It changes nothing itself: the caller reads `file_case`
// (the dialog's result code too) and `selected_texts`.
class ExistingMediaDlg : public QDialog
{
    Q_OBJECT

public:
    enum Case { DoNothing = 1, ViewSigns = 2, UseExisting = 3, UseOriginal = 4 };

    // `fileType` is "sign", "sent", "ex_video", "ex_picture" or "ex_media";
    // `editing`: the main window is editing a sign.
    ExistingMediaDlg(ProjectManager &manager, QWidget *parent, const QString &filename,
                     const QString &existingFilename, const QString &fileType, bool editing);

    // The chosen file lies inside the dictionary folder (`folder`): compared
    // as cleaned absolute paths, the folder followed by "/".
    static bool isInsideFolder(const QString &path, const QString &folder);

    QString existing_filename;
    // The button pressed; none while no button was pressed.
    std::optional<int> file_case;
    // The texts of the text option chosen; none for "No text".
    std::optional<QList<SentenceText>> selected_texts;
    // The label of each text option and its radio button.
    QHash<QLabel *, QRadioButton *> text_lbls;
    QPushButton *btn_existing = nullptr;
    QPushButton *btn_original = nullptr;

public Q_SLOTS:
    void onToggled(bool on);
    void onCaseClicked();

Q_SIGNALS:
    void view_signs_for_file(const QString &existingFilename);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString headline(bool inside, const QString &type) const;
    QPushButton *addCaseButton(const QString &text, int fileCase);
    void addTextOptions(const QList<QList<SentenceText>> &sentences, int searchLangId);
    QRadioButton *addTextOption(const QString &text, const std::optional<QList<SentenceText>> &value);

    QVBoxLayout *m_layout;
    QHash<QRadioButton *, std::optional<QList<SentenceText>>> m_option_texts;
};
