#pragma once
// Reading and replacing a whole file, with every failure reported in German.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// No file the program reads is larger: a diary of ten years is a few megabytes.
inline constexpr qint64 HoechsteDateigroesse = qint64(1) << 30;
inline const QString KeineDateiText
    = QStringLiteral("Der Name bezeichnet keine gewöhnliche Datei, sondern ein Gerät oder eine Pipe.");
inline const QString ZuGrossText = QStringLiteral("Die Datei ist größer als 1 GB und damit kein Tagebuch.");

// Reads the whole file; false with the reason in AFehler when it cannot be read. A device, a pipe
// or a file larger than AHoechstens is refused before anything is read, without waiting; the
// latter with AZuGross.
bool DateiEinlesen(const QString& AFilename, QByteArray& AInhalt, QString* AFehler,
                   qint64 AHoechstens = HoechsteDateigroesse, const QString& AZuGross = ZuGrossText);

// Takes the next piece of a file as it is read, with the file's size on opening (to reserve room
// once); false to stop reading. It may move the piece away and keep it: reading goes on into
// another. A piece is no larger than the file's size on opening and one byte (or NachStueck), so
// a file read with a piece size above its own comes whole, in the piece that can become the
// caller's.
using TStueckLesen = std::function<bool(QByteArray& AStueck, qint64 AGroesse)>;
inline constexpr qsizetype LeseStueck = qsizetype(1) << 20;
// The pieces after one the reader took, and the least room a piece is given.
inline constexpr qsizetype NachStueck = qsizetype(1) << 16;
// Reads the file in pieces of at most AStueck bytes and hands each to ALesen, so that a large file
// need not be held whole. Refuses what DateiEinlesen refuses, with the same reasons, before anything
// is read. False with the reason in AFehler when the file cannot be read; false too when ALesen
// stops, and AFehler then stays as it was.
bool DateiStueckweiseLesen(const QString& AFilename, const TStueckLesen& ALesen, QString* AFehler,
                           qint64 AHoechstens = HoechsteDateigroesse, const QString& AZuGross = ZuGrossText,
                           qsizetype AStueck = LeseStueck);

// Puts AInhalt in place of the file AFilename. The old file stays as it was
// until the new bytes are all written and synced to the disk; only then does
// the new file take its name, and the folder is synced so the name survives a
// power cut. A new file is for its owner only; an existing one keeps its mode.
// False with the reason in AFehler on any failure. When the new file has its name but the system
// did not confirm the folder on the disk: true with the system's reason in AUnbestaetigt where
// the caller takes it, else false with UnbestaetigtText in AFehler.
bool DateiErsetzen(const QString& AFilename, const QByteArray& AInhalt, QString* AFehler,
                   QString* AUnbestaetigt = nullptr);

// What a save says when its new content is in place but not confirmed on the disk.
inline const QString UnbestaetigtText = QStringLiteral(
    "Die Datei wurde geschrieben, aber das System bestätigt nicht, dass sie sicher auf dem Datenträger steht.");

// Takes the next piece of a file's bytes; false when it could not be written.
using TSchreiben = std::function<bool(QByteArrayView)>;
// The same, with the bytes handed over piece by piece by AInhalt, so a large file need not
// be built in memory first. AInhalt returns false when a piece could not be written, or to
// give up on its own; in that case it says why in AFehler, and the old file stays as it was.
bool DateiErsetzen(const QString& AFilename, const std::function<bool(const TSchreiben&)>& AInhalt, QString* AFehler,
                   QString* AUnbestaetigt = nullptr);

// The file a save of AFilename replaces, as an absolute path: a symbolic link stays a link,
// and the file it points to is the one replaced.
QString ErsetzteDatei(const QString& AFilename);

// The start of the names of the temporary files a save of AFilename writes
// beside it, so that one left by a killed save can be found and removed.
QString TempPrefix(const QString& AFilename);

// The name of the file a save was writing when AName is one of its temporary
// files (the other way round from TempPrefix); empty otherwise.
QString TempZiel(const QString& AName);

// A German sentence for a system error code (errno).
QString SystemfehlerText(int ACode);
