#pragma once
// Backups: a save that replaces a file keeps the replaced version in the folder "Sicherungen"
// beside it, named after the file and the time that version was written, the newest ten per file.

#include <QString>
#include <QStringList>

// How many backups of one diary are kept.
inline constexpr int SicherungenJeDatei = 10;

// The folder of AFilename's backups: "Sicherungen" beside it.
QString Sicherungsordner(const QString& AFilename);

// The backups of AFilename, the newest version first (by the instant in the name, which carries
// its offset from UTC, so the order holds when the clocks go back), as full paths.
QStringList Sicherungen(const QString& AFilename);

// The file a backup was made of, when AFilename is a backup; otherwise empty.
QString GesichertesOriginal(const QString& AFilename);

// One save's backup: made before the save, while the old file still has its name; settled
// after it. It never stops the save: when it cannot be made, Fehler says why in German.
class TSicherung {
public:
    // Keeps the file AFilename, if there is one, under a backup's name: a hard link to its
    // data, a copy only where the system cannot link. A backup itself gets no backups.
    explicit TSicherung(const QString& AFilename);

    // After the save. When the old file is still in place (the save failed before it was
    // replaced) the new backup is taken back, so it pushes out no older one; otherwise the
    // oldest backups beyond the newest ten go.
    void Abschliessen(bool AGespeichertS);

    // The backup, empty when none was made.
    const QString& Datei() const { return FDatei; }
    // Why no backup could be made; empty when one was made or none was needed.
    const QString& Fehler() const { return FFehler; }
    // Why an old backup beyond the newest ten could not be removed; empty when all went.
    const QString& Entfernfehler() const { return FEntfernFehler; }

    // Which file a name stands for, so that a replaced one is told from one left in place.
    struct TKennung {
        quint64 Geraet = 0, Knoten = 0;
        bool operator==(const TKennung&) const = default;
    };

private:
    void Aufraeumen();

    QString FFilename;
    QString FZiel;  // the file behind FFilename, when that is a symbolic link
    QString FOrdner;
    QString FDatei;
    QString FFehler;
    QString FEntfernFehler;
    TKennung FAlt;  // the file the save replaces
    bool FNeuS = false;  // FDatei was made by this save
};
