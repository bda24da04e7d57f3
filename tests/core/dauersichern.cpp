// "DATEI N [SAVES]": saves two versions of an N-day diary to DATEI by turns, each save with the
// backup the program makes, until it is killed, or SAVES times (scripts/kill-speichern.sh and
// TestSicherung kill it and check the diary and its backups).
// "--laden DATEI...": loads each file as the program opens a diary; 1 when one does not load.

#include "GrossesTagebuch.h"
#include "Sicherung.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc >= 2 && QByteArrayView(argv[1]) == "--laden") {
        int Fehler = 0;
        for (int i = 2; i < argc; ++i) {
            TDaten D;
            if (!D.LoadFromFile(QString::fromLocal8Bit(argv[i]))) {
                std::fprintf(stderr, "does not load: %s\n", argv[i]);
                Fehler = 1;
            }
        }
        return Fehler;
    }
    if (argc != 3 && argc != 4)
        return 2;
    const QString Datei = QString::fromLocal8Bit(argv[1]);
    TDaten A = GrossesTagebuch(std::atoi(argv[2]));
    TDaten B(A);
    B.Tag(0).Kommentar = QStringLiteral("Die andere Fassung");
    // The two versions for comparison, then the first save; the marker says all are there.
    if (!A.SaveToFile(Datei + QStringLiteral(".a")) || !B.SaveToFile(Datei + QStringLiteral(".b"))
        || !A.SaveToFile(Datei) || !QFile(Datei + QStringLiteral(".bereit")).open(QIODevice::WriteOnly))
        return 1;
    const int Grenze = argc == 4 ? std::atoi(argv[3]) : -1;
    for (int n = 0; n != Grenze; ++n) {
        // As the main window saves.
        TSicherung Sicherung(Datei);
        const bool OkS = (n % 2 ? A : B).SaveToFile(Datei);
        Sicherung.Abschliessen(OkS);
        if (!OkS)
            return 1;
    }
    return 0;
}
