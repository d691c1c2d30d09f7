#pragma once

#include <QDialog>

class QToolButton;
class QVBoxLayout;

// The program's logo, version and build, with buttons to the help pages on
// help, terms of use, privacy and licensing, and to the release notes.
class AboutTalvoDlg : public QDialog
{
    Q_OBJECT

public:
    AboutTalvoDlg(const QString &programVersion, const QString &displayVersion, const QString &buildNumber,
                  QWidget *parent);

    // The logo: the picture cut by 4 pixels left, top and right and 60 at the
    // bottom, scaled smoothly to 80 percent of the rest's height.
    static QPixmap logo(const QPixmap &picture);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *addButton(QVBoxLayout *column, const QString &name, const QString &text, const QString &icon);
    void addHelpButton(QVBoxLayout *column, const QString &name, const QString &text, const QString &page);

    bool m_sizeFixed = false;
};
