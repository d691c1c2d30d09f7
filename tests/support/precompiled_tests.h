// The headers most test files include, compiled once per build as a
// precompiled header (never included by a source file: the build adds it).
#pragma once

#include "shell/precompiled_widgets.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
