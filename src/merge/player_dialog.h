#pragma once

#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <QString>

class MediaComparisonHost;
class MergeNode;
class Player;
class QDialogButtonBox;
class QLabel;
class QPushButton;

// The comparison of the two versions of one media file of the
// reconciliation (the logo, a sign or sentence video, an extra video or
// picture): the secondary version's player on the left, the primary's on the
// right, the facts of each file under them, a button between them that takes
// the row's decision step and one that links the two players' controls. The
// view that opens it runs it modally and owns it; while it is open it is in
// the view's list of comparisons.
class PlayerDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Side { Secondary, Primary };

    PlayerDialog(const QString &sPath, const QString &pPath, MergeNode *item, MediaComparisonHost &host,
                 QWidget *parent);

    // Sets the styles and facts for the node's state and plays the files:
    // the primary player plays the secondary file when the node is accepted.
    void startPlay(const QString &sPath, const QString &pPath, MergeNode *item);
    // The facts of one side's file (the secondary file's, in red, on the
    // primary side of an accepted node).
    void setFileInfo(Side side);
    // Enables the players and greys the secondary facts by the node's state.
    void setWidgetStyles();
    // The size that shows both media of `width` side by side with their facts.
    QSize suggestedSize(int width = 480) const;
    // The node's decision icon at the font's line height (equals when the
    // two sides are equal; empty for a row without a decision).
    QIcon getIcon(MergeNode *node) const;

    QString s_path;
    QString p_path;
    MergeNode *item = nullptr;
    // Null once the dialog has closed (they are deleted soon after).
    QPointer<Player> s_player;
    QPointer<Player> p_player;
    bool players_linked = false;
    QPushButton *link_btn = nullptr;
    QPushButton *merge_state_btn = nullptr;
    QLabel *s_file_info_lbl = nullptr;
    QLabel *p_file_info_lbl = nullptr;
    QDialogButtonBox *btnBox = nullptr;

public Q_SLOTS:
    // The node's decision step, then icon, paths, styles and facts again.
    void onMergeStateBtnPressed();
    // Links or unlinks the two players' controls; a press on the link button
    // first pauses both at their start.
    void onLinkPlayers(bool pause = true);
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLayout *buildPlayerRow();
    QLayout *buildFactsRow();
    // Equal names and contents on both sides: nothing to decide.
    bool sameFiles() const;
    // Forgets both players' media and releases their media players, once;
    // leaves the host's list of comparisons.
    void releasePlayers();
    // The facts of one file as an HTML table; empty when there is no file.
    static QString fileFacts(const QString &path);
    // A picture of the resources scaled to the font's line height; an empty
    // icon when there is no such picture.
    QIcon iconAtLineHeight(const QString &resource) const;

    MediaComparisonHost &host;
    bool same_files = false;
    bool released = false;
    int shown_height = -1;
};
