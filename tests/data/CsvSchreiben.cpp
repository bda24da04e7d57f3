// Writes the table of a diary file as the report view saves it, for a reader we did not write:
// CsvSchreiben DIARY.MRV TABLE.CSV. Exit code 0 when written.

#include "CsvTabelle.h"
#include "TDaten.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    const QStringList Argumente = App.arguments();
    QTextStream Fehlerausgabe(stderr);
    if (Argumente.size() != 3) {
        Fehlerausgabe << "usage: CsvSchreiben DIARY.MRV TABLE.CSV\n";
        return 2;
    }
    TDaten Daten;
    TDateiFehler Fehler;
    // A file that is missing is no diary here: loading it would leave an empty one.
    if (!QFileInfo::exists(Argumente[1]) || !Daten.LoadFromFile(Argumente[1], &Fehler)) {
        Fehlerausgabe << "cannot load " << Argumente[1] << ": "
                      << (Fehler.Art == TDateiFehler::TArt::KeinTagebuch ? QStringLiteral("not a diary") : Fehler.Grund)
                      << "\n";
        return 1;
    }
    if (QString Grund; !CsvSpeichern(Argumente[2], Daten, &Grund)) {
        Fehlerausgabe << "cannot write " << Argumente[2] << ": " << Grund << "\n";
        return 1;
    }
    return 0;
}
