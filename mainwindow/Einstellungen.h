#pragma once
// The stored settings as one value: the diary's file, the background row and the user font.
// Only this unit knows the stored values' names; tests hand it a store on a file of their own.

#include "Auswertung.h"
#include "Schriftart.h"

#include <QString>

class QSettings;

// Where the settings live: on Windows the registry key HKCU\Software\Merovan, elsewhere
// Merovan.conf in the user's configuration folder.
QSettings Einstellungsspeicher();

struct TEinstellungen {
    QString Filename;
    int HintergrundNr = 1;
    TSchriftart Schrift;

    // Each value that is absent, not a number, out of range or blank takes its default. The file
    // named on the command line wins when it is one; else the stored file, its folder while that
    // exists, or the data folder.
    static TEinstellungen Laden(const QSettings& S, const QString& AStartDatei, const QString& ADatenOrdner);
    // false when the store cannot be written or did not take the values.
    bool Speichern(QSettings& S) const;
};

// The rows of the background colour dialog: 0 to HintergrundZeilen - 1.
inline constexpr int HintergrundZeilen = 19;

// The kinds the user chose for the evaluations, by field name; a field without a stored kind, or
// with one that names no kind, takes the guessed one from AGeraten.
QList<TFeldart> FeldartenLaden(QSettings& S, const QStringList& AFelder, const QList<TFeldart>& AGeraten);
// Stores the kind of each field the user chose: those of AGewaehlt that differ from AAngeboten, what
// the choice offered. The others stay unstored, so their guess follows the diary. false when the
// store cannot be written or did not take the values.
bool FeldartenSpeichern(QSettings& S, const QStringList& AFelder, const QList<TFeldart>& AAngeboten,
                        const QList<TFeldart>& AGewaehlt);
