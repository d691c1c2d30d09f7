#pragma once

#include "model/list_records.h"
#include "signpage/sense_header_field.h"

#include <QComboBox>
#include <QList>

class DialectWidget;

// Shows a sense's dialect text as its one entry; opening it runs the dialect
// chooser instead of a list.
class DialectCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit DialectCombo(DialectWidget *field);

    void setText(const QString &text);
    void showPopup() override;

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    DialectWidget *m_field;
};

// A sense's dialects: icon and abbreviations in view mode, a combo that
// opens the dialect chooser in editing mode. The field owns the sense's
// dialect records (`dialects`); the chooser's result replaces them.
class DialectWidget : public SenseHeaderField
{
    Q_OBJECT

public:
    DialectWidget(const QList<Dialect> &dialects, SenseWidget *row);

    QList<Dialect> dialects;
    QString orig_str;
    QLabel *dialect_label = nullptr;
    QLabel *dialect_text_label = nullptr;
    DialectCombo *dialect_combo = nullptr;

    void onDialectCombo();
    // Runs the dialect chooser under the combo.
    void edit();
    void onAmendProjectDialects(bool showFocal);

protected:
    QString editToolTip() const override;

private:
    // The ids ticked when the chooser opens: the sense's dialects that the
    // dictionary still has, or its focal dialect.
    QList<qint64> preselection(const QList<Dialect> &all) const;
    QString dialectText(const QList<Dialect> &shown) const;
};
