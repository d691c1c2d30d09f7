#pragma once

#include <QString>

class QVBoxLayout;
class QWidget;

// The top of the dialogs that ask what to do with a chosen medium: a fixed
// size with margins of 6 and spacing of 4, the warning picture beside a
// headline in the highlight colour, and the question below.
namespace WarningQuestion {

void addHeader(QVBoxLayout &layout, QWidget &dialog, const QString &headline, const QString &question);

} // namespace WarningQuestion
