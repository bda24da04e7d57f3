#pragma once
// What the file access shares with its system's own half (DateizugriffPosix.cpp, DateizugriffWin.cpp).

#include <QByteArray>
#include <QString>

// A temporary file's name: ".", the diary's name, TempMitte, then TempZeichen random characters.
inline const QString TempMitte = QStringLiteral(".merovan-");
inline constexpr int TempZeichen = 6;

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
