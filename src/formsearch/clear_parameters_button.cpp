#include "formsearch/clear_parameters_button.h"

#include <QStyle>

ClearParametersButton::ClearParametersButton(ComponentDropWidget *list, QWidget *parent)
    : QPushButton(parent)
    , parameter_list(list)
{
    setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    setFlat(true);
    setMinimumHeight(24);
    setIconSize(QSize(24, 24));
}
