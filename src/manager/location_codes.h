#pragma once

#include "model/sign_records.h"

#include <QList>
#include <QStringList>

// Splits component codes into location codes (points on the body and head
// diagrams: values 0x500 to 0xFFF) and the others (sign type, handshapes,
// movement and contact). A code is a lower-case hexadecimal text; one that is
// not a hexadecimal number is never a location code.
namespace LocationCodes {

bool isLocationCode(const QString &code);

// The sign's location codes in its order; empty when one of its codes is not
// a hexadecimal number.
QStringList get_location_codes(const Sign &sign);
QStringList get_non_location_codes(const Sign &sign);
QStringList get_location_codes_from_list(const QStringList &codes);
QStringList get_non_location_codes_from_list(const QStringList &codes);
// Every location code used by one of `signs`, each once.
QStringList get_used_location_codes(const QList<SignPtr> &signs);

} // namespace LocationCodes
