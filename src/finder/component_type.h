#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The component code scheme: what category a code belongs to, how codes are
// ordered for display and how handshapes are grouped. A component code is
// one to four lower-case hexadecimal digits ("14c", "5f8", "1012"); any other
// text is no code and falls in the category "none_type".
namespace ComponentType {

// The value of a code; nothing when the text is not a component code.
std::optional<int> codeValue(const QString &code);

// "handshape", "facehead", "location", "signtype", "changenature",
// "changelocation", "changemanner", "contact" or "none_type".
QString byCode(const QString &code);

// The display sort key: category rank times 0x10000 plus the value; every
// code without a category gets 0x60FFF.
int sortOrder(const QString &code);

// `codes` in display order; codes with equal keys keep their order.
QStringList sortedCodes(QStringList codes);

// The group code of a handshape code ("100" ... "1f5"); nothing above 0x204
// and for texts that are not codes.
std::optional<QString> handshapeGroupCode(const QString &code);

// The first code of every handshape group, in order.
const QStringList &handshapeGroupCodes();

QString changeLocationCode();
QString signTypeLabelCode();
QString handshapeLabelCode();
QString motionLabelCode();
QString faceheadLabelCode();

} // namespace ComponentType
