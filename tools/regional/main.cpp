// Venumor: writes the regional date, time and number formats on which
// Tarsolin's texts rely, and ends. It shows nothing and asks nothing.
#include "tools/regional/venumor.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication uygulama(argc, argv);
    // The values of the program's (never shown) form, in the order they are written.
    const QString txtNewDateFormat = QStringLiteral("dd.MM.yyyy");
    const QString Text1 = QStringLiteral("dd MMMM yyyy dddd");
    const QString Text2 = QStringLiteral(",");
    const QString Text3 = QStringLiteral(".");
    const QString Text4 = QStringLiteral("HH:mm:ss");
    ApplyRegionalFormats(txtNewDateFormat, Text1, Text2, Text3, Text4);
    return 0;
}
