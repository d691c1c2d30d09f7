#pragma once

#include <QRadioButton>

// A radio button drawn as its picture alone: the icon's On picture while it
// is checked, its Off picture otherwise. (A plain radio button draws only the
// Off picture of its icon, whatever its state.)
class ViewSwitchButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit ViewSwitchButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
