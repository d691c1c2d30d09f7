#pragma once

// Dictionary JSON as a value of Qt Test's data tables, declared once for
// every test file.

#include "core/json_store.h"

#include <QMetaType>

Q_DECLARE_METATYPE(Json)
