#pragma once
// What the file access shares with its system's own half (DateizugriffPosix.cpp, DateizugriffWin.cpp).

#include "Dateizugriff.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

// A temporary file's name: ".", the diary's name, TempMitte, then TempZeichen random characters.
inline const QString TempMitte = QStringLiteral(".merovan-");
inline constexpr int TempZeichen = 6;

// The room a piece of DateiStueckweiseLesen is read into: AStueck, but no more than a file of
// AGroesse bytes and one byte (so that a file read whole comes in one piece), nor less than
// NachStueck (a file that reports no size, as those under /proc, is still read in pieces of some size).
inline qsizetype Stueckraum(qsizetype AStueck, qint64 AGroesse)
{
    return qsizetype(std::clamp<qint64>(AStueck, 1, std::max<qint64>(AGroesse + 1, NachStueck)));
}

// The room for the next piece once APuffer was handed on: a piece taken leaves no room behind, and
// what follows it is mostly just the end.
inline qsizetype NaechsterStueckraum(const QByteArray& APuffer, qsizetype AStueck)
{
    return APuffer.capacity() < AStueck ? std::min(AStueck, NachStueck) : AStueck;
}

inline void FehlerSetzen(QString* AFehler, const QString& AText)
{
    if (AFehler)
        *AFehler = AText;
}

// The sentence for a system error code that SystemfehlerText has no German text of its own for.
QString UnbekannterSystemfehler(int ACode);

// Removes temporary files a killed save left beside the diary. Only ours match: APrefix
// (TempPrefix) holds the diary's name and the program's.
void AlteTempsEntfernen(const QString& AOrdner, const QString& APrefix);

// The new file has its name, but the system did not confirm that the name is on the disk (ACode):
// with AUnbestaetigt, the save counts and the reason goes there; without, it fails with a text
// that says the new content is in place.
bool Unbestaetigt(int ACode, QString* AFehler, QString* AUnbestaetigt);
