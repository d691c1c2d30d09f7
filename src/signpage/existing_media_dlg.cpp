/*
 * Builds a dialog that asks what to do with a media file the dictionary already holds, and records
 * the answer without acting on it. The constructor picks the headline and buttons from the file
 * type and from whether the chosen file lies inside the project folder. For a sentence video it
 * also adds one radio option for each of the other sentences' texts. Each case button stores its
 * Case value as a dynamic property; the click handler reads it back into `file_case` and closes
 * the dialog with that value. Radio toggles keep `selected_texts` in step, and a click on an
 * option's label checks its radio.
 */
#include "signpage/existing_media_dlg.h"

#include "manager/project_manager.h"
#include "signpage/warning_question.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Name of the dynamic property that stores each case button's Case value, read back in
// onCaseClicked.
const char *const kCaseProperty = "file_case";

QString cleanAbsolute(const QString &path)
{
    // QDir::cleanPath folds "." and ".." and uses '/' separators, so two spellings of the same
    // location compare equal.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// A sentence's text in the search language, empty when it has none.
QString searchText(const QList<SentenceText> &texts, int searchLangId)
{
    // Returns the first text in the search language that is not empty; later texts in that
    // language are ignored.
    for (const SentenceText &text : texts) {
        if (text.lang_id == searchLangId && !text.text.isEmpty())
            return text.text;
    }
    return QString();
}

} // namespace

ExistingMediaDlg::ExistingMediaDlg(ProjectManager &manager, QWidget *parent, const QString &filename,
                                   const QString &existingFilename, const QString &fileType, bool editing)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint
                          | Qt::WindowCloseButtonHint)
    , existing_filename(existingFilename)
    , m_layout(new QVBoxLayout(this))
{
    // "ex_media" is resolved by the stored file's path: a path containing "extra_pictures" counts
    // as a picture, any other as a video.
    QString type = fileType;
    if (type == QLatin1String("ex_media"))
        type = existingFilename.contains(QLatin1String("extra_pictures")) ? QStringLiteral("ex_picture")
                                                                          : QStringLiteral("ex_video");
    // A file already inside the dictionary folder cannot be used "as chosen", so no original
    // button is added and `btn_original` stays null.
    const bool inside = isInsideFolder(filename, manager.getCurrentProjectDir());
    const bool picture = type == QLatin1String("ex_picture");
    setWindowTitle(inside ? tr("Use It Again") : tr("Already Used"));
    WarningQuestion::addHeader(*m_layout, *this, headline(inside, type), tr("What do you want to do?"));

    // Sentence texts are fetched only for "sent"; every other type gets an empty MediaFileTexts,
    // so no text options appear.
    const MediaFileTexts texts =
        type == QLatin1String("sent") ? manager.getTextsByMediaFile(existingFilename, type) : MediaFileTexts();
    const bool withTexts = !texts.sentenceTexts.isEmpty();
    if (!inside) {
        btn_original = addCaseButton(withTexts ? tr("Use original video with a text option below")
                                     : picture ? tr("Use original picture")
                                               : tr("Use original video"),
                                     UseOriginal);
        btn_original->setObjectName(QStringLiteral("btn_original"));
        btn_original->setToolTip(tr("Use original file."));
    }
    // `btn_existing` must exist before addTextOptions: checking "No text" there fires onToggled,
    // which focuses this button.
    btn_existing = addCaseButton(withTexts ? tr("Use existing video with a text option below")
                                 : picture ? tr("Use existing picture")
                                           : tr("Use existing video"),
                                 UseExisting);
    btn_existing->setObjectName(QStringLiteral("btn_existing"));
    btn_existing->setToolTip(QStringLiteral("%1<br><br>%2")
                                 .arg(tr("Use file that already exists in the dictionary."),
                                      tr("This option is quicker as the file only needs to be copied when the sign is saved.")));
    if (withTexts)
        addTextOptions(texts.sentences, manager.search_lang_id());
    m_layout->addSpacing(24);
    // Viewing signs is offered only when no sign is being edited.
    if (!editing)
        addCaseButton(tr("View signs that use this video"), ViewSigns);
    addCaseButton(tr("Do nothing (cancel)"), DoNothing);
}

bool ExistingMediaDlg::isInsideFolder(const QString &path, const QString &folder)
{
    // An empty path or folder is never treated as inside.
    if (path.isEmpty() || folder.isEmpty())
        return false;
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
    // The trailing '/' keeps sibling folders apart. With folder "/home/u/dict", the file
    // "/home/u/dict2/a.mp4" does not match "/home/u/dict/", while "/home/u/dict/x/../a.mp4" cleans
    // to "/home/u/dict/a.mp4" and matches. The folder path on its own is not inside.
    QString root = cleanAbsolute(folder);
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return cleanAbsolute(path).startsWith(root, sensitivity);
}

QString ExistingMediaDlg::headline(bool inside, const QString &type) const
{
    if (!inside)
        return tr("You have used this file before");
    if (type == QLatin1String("sign"))
        return tr("This video already used for another sign");
    if (type == QLatin1String("sent"))
        return tr("This video already used for another sentence");
    if (type == QLatin1String("ex_picture"))
        return tr("This extra picture already used for another sign");
    return tr("This extra video already used for another sign");
}

QPushButton *ExistingMediaDlg::addCaseButton(const QString &text, int fileCase)
{
    auto *button = new QPushButton(text, this);
    button->setProperty(kCaseProperty, fileCase);
    // With auto-default off, pressing Enter does not fire a case button by accident.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &ExistingMediaDlg::onCaseClicked);
    m_layout->addWidget(button);
    return button;
}

// One option per sentence with a text in the search language; a sentence
// whose search-language text comes again later keeps only its last place.
void ExistingMediaDlg::addTextOptions(const QList<QList<SentenceText>> &sentences, int searchLangId)
{
    m_layout->addSpacing(10);
    for (qsizetype index = 0; index < sentences.size(); ++index) {
        const QString text = searchText(sentences.at(index), searchLangId);
        if (text.isEmpty())
            continue;
        // Scans only the sentences after this one. For texts "hi", "yo", "hi", the first "hi" is
        // skipped, so the options read "yo", "hi" (the third sentence's texts), then "No text".
        const bool repeated = std::any_of(sentences.cbegin() + index + 1, sentences.cend(),
                                          [&](const QList<SentenceText> &later) {
                                              return searchText(later, searchLangId) == text;
                                          });
        if (!repeated)
            addTextOption(text, sentences.at(index));
    }
    // "No text" comes last and starts checked, so `selected_texts` begins empty (nullopt).
    addTextOption(tr("No text"), std::nullopt)->setChecked(true);
}

QRadioButton *ExistingMediaDlg::addTextOption(const QString &text, const std::optional<QList<SentenceText>> &value)
{
    auto *row = new QHBoxLayout;
    row->addSpacing(24);
    auto *radio = new QRadioButton(this);
    auto *label = new QLabel(this);
    // Other users' texts: shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(radio, 0, Qt::AlignRight | Qt::AlignTop);
    row->addWidget(label, 1, Qt::AlignLeft | Qt::AlignTop);
    row->addStretch();
    m_layout->addLayout(row);
    // Both maps are keyed by widget pointer: the label map serves mousePressEvent, and the radio
    // map serves onToggled.
    text_lbls.insert(label, radio);
    m_option_texts.insert(radio, value);
    connect(radio, &QRadioButton::toggled, this, &ExistingMediaDlg::onToggled);
    return radio;
}

void ExistingMediaDlg::onToggled(bool on)
{
    auto *radio = qobject_cast<QRadioButton *>(sender());
    // Toggled fires for both the radio turning off and the one turning on; only the one turning on
    // updates the selection.
    if (on && radio)
        selected_texts = m_option_texts.value(radio);
    btn_existing->setFocus();
}

void ExistingMediaDlg::onCaseClicked()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    // The stored Case becomes the dialog's result code through done(), so exec() returns the same
    // value as `file_case`.
    file_case = button->property(kCaseProperty).toInt();
    if (*file_case == ViewSigns) {
        // The signal is emitted before the dialog closes, and the button is disabled so the same
        // request is not sent twice.
        button->setEnabled(false);
        emit view_signs_for_file(existing_filename);
    }
    done(*file_case);
}

void ExistingMediaDlg::mousePressEvent(QMouseEvent *event)
{
    // Clicking an option's label checks its radio. A click on anything that is not a listed label
    // finds no radio, and the event passes to QDialog unchanged.
    auto *label = qobject_cast<QLabel *>(childAt(event->position().toPoint()));
    if (QRadioButton *radio = text_lbls.value(label))
        radio->setChecked(true);
    QDialog::mousePressEvent(event);
}

#include "moc_existing_media_dlg.cpp"
