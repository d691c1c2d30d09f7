// Draws the component image tree that is shipped beside the program.
//
//   talvo_component_pictures <components folder> <stamp file>

#include "component_tree_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: %s <components folder> <stamp file>\n", argv[0]);
        return 2;
    }
    QString error;
    if (!ComponentTreeWriter(arguments.at(1)).write(error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QFile stamp(arguments.at(2));
    if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.at(2)));
        return 1;
    }
    return 0;
}
