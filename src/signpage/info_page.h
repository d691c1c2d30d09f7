#pragma once

#include "core/json_store.h"
#include "model/list_records.h"
#include "model/media_object.h"
#include "model/sign_records.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <optional>

class MyMultilineEdit;
class PageRow;
class ProjectManager;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class SenseWidget;
class SentenceAddButton;

// The sign page: the current sign's senses (each with its example sentences,
// its add-sentence button and a separator line) and then its extra texts, in
// view or editing mode. It keeps at most one sense or sentence row
// selected, gives the main window its share of the sign data and lets the
// user reorder senses by dragging or with Ctrl+Up and Ctrl+Down.
//
// Ownership: the page keeps its own deep copy of the sign of the last
// rebuild (`current_sign`) and its own record of the sign's video
// (`sign_video`), which every sense row shares; rows copy what they show
// and never point into the dictionary's records or into that copy.
class InfoPage : public QWidget
{
    Q_OBJECT

public:
    explicit InfoPage(ProjectManager &manager, QWidget *parent = nullptr);
    ~InfoPage() override;

    ProjectManager &manager() const { return m_manager; }

    // Colours the rows read, fixed from the palette at construction.
    QColor SENSE_BKG;
    QColor TEXT_CLR;
    QColor SELECTED_BKG;
    QColor SELECTED_TEXT_CLR;
    QColor SENTENCE_BKG;
    QColor SENTENCE_ALT_BKG;
    QColor DELETE_CLR;

    bool edit = false;
    QPointer<QWidget> current_editor;
    SignPtr current_sign;
    Json current_sign_id;
    QPointer<PageRow> selected_widget;
    int add_sentence_here = 1;
    QList<QPointer<SentenceAddButton>> add_sentence_buttons;
    int sense_count = 1;

    bool dirty() const;
    Json getSignData() const;
    void clear();
    void setCurrentEditor(QWidget *editor);
    void filterByDialects(const QList<qint64> &) {}
    SentenceAddButton *getSentenceAddBtn(const Json &senseId);
    QLabel *getLine(const Json &senseId);
    QScrollArea *scrollArea() const;
    QVBoxLayout *pageLayout() const { return m_layout; }

    // ---- sense order ----
    QPointer<SenseWidget> drag_widget;
    QList<QPointer<QLabel>> gloss_drop_zones;
    QPointer<QLabel> drop_zone;
    QPointer<QStackedWidget> drop_stack;
    QList<QLabel *> setupDropZones(int position, const Json &senseId);
    void moveSense(SenseWidget *row, QLabel *line);
    QList<QWidget *> getSenseWidgets(SenseWidget *row) const;
    void setOrderLabelStyles();
    void setupDrag(SenseWidget *row);
    void moveStackToCursor();
    void checkDropZones(int y);
    bool isDragNearZone(int y, QLabel *line) const;
    static QPixmap setPixmapBorder(const QPixmap &pixmap);
    static QPixmap setPixmapNoBorder(const QPixmap &pixmap);

public Q_SLOTS:
    void onLangListChanged();
    void onMWSizeChange(bool maximised);
    void onModelReset(const SignPtr &sign, bool full = true);
    void onNewSense(const Sense &sense);
    void ensureSenseVisible(SenseWidget *row);
    void onAddSentence(SentenceAddButton *button);
    void onNewSentence(const Json &senseId, const Sentence &sentence);
    void resetTabOrder();
    void onProjectClosed();
    void onProjectOpen(bool) {}
    void ensureSelectedVisible();
    void onWidgetSelected(PageRow *row);
    void onSenseFieldChanged();
    void onAmendProjectDialects(const QVariant &showFocal);
    void onAmendProjectGramCats();
    void enterEditingMode();
    void leaveEditingMode();
    void onDeleteSign(bool flag);
    void onCurrentVideoAmended(const MediaObject &media, int response, const QList<SentenceText> &texts);
    void onMoveSenseUp();
    void onMoveSenseDown();
    void setDragWidget(SenseWidget *row);

Q_SIGNALS:
    void amended();
    void enterEdit(bool flag);
    void loadMediaFile(const MediaObject &media, const QString &mediaType);
    void deleteSign(bool flag);
    void add_sentence(const QString &senseId);
    void showFocalDialect(bool show);
    void gramCatsAmended();
    void sense_changed();
    // A text field asks for the keyboard of its written language; an
    // invalid value asks for the keyboard of the start-up.
    void change_keyboard(const QVariant &langId);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void rebuild(const SignPtr &sign);
    void buildRows(const Sign &sign, bool selectSenseOfSign, int &selectPosition);
    SenseWidget *addSenseRow(const Sense &sense, const QList<Dialect> &dialects,
                             const std::optional<GrammarCategory> &category);
    void wireSentenceRow(PageRow *row);
    void wireSenseRow(SenseWidget *row);
    QList<SenseWidget *> senseRows() const;
    int positionOf(QWidget *widget) const;
    void moveSelectedSense(bool up);

    ProjectManager &m_manager;
    QVBoxLayout *m_layout;
    // The sign's video and hash, shared by the sense rows; no video when
    // the sign shown has none.
    std::shared_ptr<MediaObject> sign_video;
    QString sign_hash;
    bool ever_selected = false;
    // A reset asked for while the rows are being built: the last one, and
    // whether its caller had the page's signals blocked.
    struct PendingReset
    {
        SignPtr sign;
        bool quiet = false;
    };
    bool rebuilding = false;
    std::optional<PendingReset> pending_reset;
};
