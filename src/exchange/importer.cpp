#include "exchange/importer.h"

Importer::Importer(QObject *parent)
    : QObject(parent)
{
}

void Importer::importProject(const QString &) {}
