/*
 * Builds the question shown before decisions leave rows out of the merged dictionary: a bold
 * heading, one group box per group listing each row's name and the number of signs it affects, a
 * closing question, and a Yes and a No button stacked vertically. While the boxes are built, every
 * listed node is collected into `items`, so that reject() can set exactly those rows back to
 * MERGE_UNDECIDED before the dialog closes. Accepting leaves their states as they are. No button
 * is the default until setFocusOnYesButton makes Yes the default and gives it focus.
 */
#include "merge/omission_checks_dlg.h"

#include "merge/merge_node.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One value serves as both the outer margin and the spacing between the heading, group boxes,
// question and buttons.
constexpr int omissionDialogSpacing = 7;

// The labels show rich text, so callers escape the text before it is wrapped in this span, which
// uses the palette's highlight colour.
QString omissionHighlighted(const QString &text)
{
    return QStringLiteral("<span style=\"color: palette(highlight);\">%1</span>").arg(text);
}

} // namespace

OmissionChecksDlg::OmissionChecksDlg(const QList<Group> &checks, const SignCounter &countSigns, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("OmissionChecksDlg"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral(" "));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(omissionDialogSpacing, omissionDialogSpacing, omissionDialogSpacing,
                               omissionDialogSpacing);
    layout->setSpacing(omissionDialogSpacing);

    auto *heading = new QLabel(
        QStringLiteral("<b>%1</b><br>").arg(tr("The following will not be included in the merged dictionary:")), this);
    heading->setObjectName(QStringLiteral("heading_lbl"));
    layout->addWidget(heading);
    // Each group adds one box; an empty list leaves only the heading and the question.
    for (const Group &group : checks)
        layout->addWidget(groupBox(group, countSigns));
    layout->addStretch();
    auto *question = new QLabel(QStringLiteral("<br><b>%1</b>").arg(tr("Omit these things?")), this);
    question->setObjectName(QStringLiteral("question_lbl"));
    layout->addWidget(question);

    btnBox = new QDialogButtonBox(Qt::Vertical, this);
    btnBox->setObjectName(QStringLiteral("btnBox"));
    yes_btn = answerButton(QStringLiteral(":/thumb_up.png"), tr("\"Yes\"  (Omit these things.)"));
    yes_btn->setObjectName(QStringLiteral("yes_btn"));
    btnBox->addButton(yes_btn, QDialogButtonBox::YesRole);
    QPushButton *no = answerButton(QStringLiteral(":/thumb_down.png"), tr("\"No\"  (Go back and make different choices.)"));
    no->setObjectName(QStringLiteral("no_btn"));
    btnBox->addButton(no, QDialogButtonBox::NoRole);
    // Yes has YesRole and so emits accepted; No has NoRole and emits rejected, which reaches the
    // overridden reject() so the rows are reset.
    connect(btnBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(btnBox, &QDialogButtonBox::rejected, this, &OmissionChecksDlg::reject);
    layout->addWidget(btnBox);
}

QWidget *OmissionChecksDlg::groupBox(const Group &group, const SignCounter &countSigns)
{
    // The title is padded with a space on each side.
    auto *box = new QGroupBox(QLatin1Char(' ') + group.title + QLatin1Char(' '), this);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *rows = new QVBoxLayout(box);
    for (MergeNode *node : group.nodes) {
        // `items` gathers the nodes of all groups in order; a node listed in two groups is
        // appended twice.
        items.append(node);
        // When no counter is given, every row shows a count of 0.
        const QString count = QString::number(countSigns ? countSigns(*node) : 0);
        // The name is escaped before highlighting, so markup characters in a name show as plain
        // text.
        auto *label = new QLabel(omissionHighlighted(nodeName(*node).toHtmlEscaped()) + QStringLiteral("<br>")
                                     + tr("Number of signs affected:") + QLatin1Char(' ') + omissionHighlighted(count),
                                 box);
        label->setTextFormat(Qt::RichText);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        rows->addWidget(label);
    }
    return box;
}

QPushButton *OmissionChecksDlg::answerButton(const QString &icon, const QString &text)
{
    auto *button = new QPushButton(QIcon(icon), text, this);
    button->setStyleSheet(QStringLiteral("text-align:left;"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // With autoDefault off, focus alone never makes either button the default; only
    // setFocusOnYesButton sets one.
    button->setAutoDefault(false);
    return button;
}

QString OmissionChecksDlg::nodeName(const MergeNode &node)
{
    // Falls back to the secondary record when the primary side is an empty slot, so a row only one
    // side has still gets a name.
    const Json &record = MergeNode::isEmptySlot(node.p_data) ? node.s_data : node.p_data;
    return MergeNode::recordName(record);
}

void OmissionChecksDlg::setFocusOnYesButton()
{
    yes_btn->setDefault(true);
    yes_btn->setFocus();
}

void OmissionChecksDlg::reject()
{
    // Resets every collected row, including rows that were already undecided, before the base
    // reject closes the dialog.
    for (MergeNode *node : std::as_const(items))
        node->merge_state = MERGE_UNDECIDED;
    QDialog::reject();
}

#include "moc_omission_checks_dlg.cpp"
