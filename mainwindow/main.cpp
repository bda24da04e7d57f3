/*
 * Starts the program as its only instance. A second start asks the first one, through
 * TEinzelinstanz, to come to the front and exits with 0, or with 1 when it cannot reach it. The
 * first instance installs the Qt platform, builds the main window with the first argument made an
 * absolute path, and routes the channel's requests to Aktivieren and to closing.
 */
#include "Einzelinstanz.h"
#include "Haupt.h"
#include "LuUtils.h"
#include "LuUtilsGui.h"
#include "QtPlattform.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Merovan"));
    ProgrammEinrichten();

    TEinzelinstanz Einzel;
    if (!Einzel.Erste()) {
        // Another instance runs: it comes to the front; this start's arguments are not passed on.
        if (Einzel.Senden(TEinzelinstanz::Aktivieren))
            return 0;
        std::fprintf(stderr, "%s läuft schon, ist aber nicht erreichbar.\n", qPrintable(ProgrammTitel));
        return 1;
    }

    // A channel error is only reported; this instance runs on.
    if (!Einzel.Kanalfehler().isEmpty())
        std::fprintf(stderr, "%s ist für einen zweiten Start nicht erreichbar: %s\n", qPrintable(ProgrammTitel),
                     qPrintable(Einzel.Kanalfehler()));

    TQtPlattform Plattform;
    TPlattformEinsetzen Einsetzen(Plattform);

    const QStringList Argumente = QApplication::arguments();
    TForm1 Form1(Argumente.size() > 1 ? QFileInfo(Argumente[1]).absoluteFilePath() : QString());
    QObject::connect(&Einzel, &TEinzelinstanz::AktivierenGewuenscht, &Form1, &TForm1::Aktivieren);
    QObject::connect(&Einzel, &TEinzelinstanz::BeendenGewuenscht, &Form1, &TForm1::MenuDateiBeendenClick);
    Form1.show();
    return App.exec();
}
