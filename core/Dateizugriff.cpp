/*
 * Serves file access with German texts for errno codes and the naming of the temporary files a
 * save writes beside its target. It also maps a temporary name back to that target and removes
 * temporaries a killed save left behind. On top of the piecewise reader and writer sit two
 * shortcuts: DateiEinlesen gathers DateiStueckweiseLesen's pieces into one array, and the
 * byte-array DateiErsetzen hands its whole content to the writer in one call.
 */
#include "Dateizugriff.h"

#include "DateizugriffSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

// Codes without a text of their own go to UnbekannterSystemfehler, as do EDQUOT and ETXTBSY where
// the system headers do not define them.
QString SystemfehlerText(int ACode)
{
    switch (ACode) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("Auf dem Datenträger ist nicht genügend Speicherplatz frei.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Der Zugriff wurde verweigert: Die Berechtigung fehlt.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOENT:
        return QStringLiteral("Die Datei oder der Ordner existiert nicht.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    case EISDIR:
        return QStringLiteral("Der Name bezeichnet einen Ordner, keine Datei.");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler: Der Datenträger meldet einen Fehler.");
    case EFBIG:
        return QStringLiteral("Die Datei ist für den Datenträger zu groß.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Dateiname ist zu lang.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien geöffnet.");
    case EXDEV:
        return QStringLiteral("Quelle und Ziel liegen auf verschiedenen Datenträgern.");
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return QStringLiteral("Die Datei wird gerade von einem anderen Programm benutzt.");
    default:
        return UnbekannterSystemfehler(ACode);
    }
}

// For /home/a/Tagebuch.MRV the prefix is ".Tagebuch.MRV" followed by TempMitte; the folder is
// dropped because the temporaries sit beside the file.
QString TempPrefix(const QString& AFilename)
{
    // Hidden, and named after the diary and the program, so nobody takes it for a diary.
    return QStringLiteral(".") + QFileInfo(AFilename).fileName() + TempMitte;
}

QString ErsetzteDatei(const QString& AFilename)
{
    // A link whose target exists resolves to that target, so the save replaces the target and the
    // link remains; a dangling link or a plain file gives its own absolute path.
    const QFileInfo Info(AFilename);
    return Info.isSymLink() && Info.exists() ? Info.canonicalFilePath() : Info.absoluteFilePath();
}

QString TempZiel(const QString& AName)
{
    // Ende is where TempMitte begins, after the leading dot and the target's name and before
    // TempZeichen trailing characters; Ende <= 1 leaves no room for even a one-character target.
    const qsizetype Ende = AName.size() - TempZeichen - TempMitte.size();
    if (Ende <= 1 || !AName.startsWith(u'.') || AName.mid(Ende, TempMitte.size()) != TempMitte)
        return {};
    // Drops the leading dot and everything from TempMitte on.
    return AName.mid(1, Ende - 1);
}

// With AUnbestaetigt given, the save counts as done and the reason goes there; otherwise it fails,
// with the reason and UnbestaetigtText in AFehler.
bool Unbestaetigt(int ACode, QString* AFehler, QString* AUnbestaetigt)
{
    if (AUnbestaetigt) {
        *AUnbestaetigt = SystemfehlerText(ACode);
        return true;
    }
    FehlerSetzen(AFehler, SystemfehlerText(ACode) + u' ' + UnbestaetigtText);
    return false;
}

bool DateiErsetzen(const QString& AFilename, const QByteArray& AInhalt, QString* AFehler, QString* AUnbestaetigt)
{
    // The writer gets the whole array in one call, and its result becomes the content callback's
    // result.
    return DateiErsetzen(
        AFilename, [&AInhalt](const TSchreiben& ASchreiben) { return ASchreiben(AInhalt); }, AFehler, AUnbestaetigt);
}

void AlteTempsEntfernen(const QString& AOrdner, const QString& APrefix)
{
    // Hidden is needed because every temporary starts with a dot.
    const QStringList Namen = QDir(AOrdner).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& Name : Namen) {
        // Only the prefix plus exactly TempZeichen characters matches; another file sharing the
        // prefix but with a different length stays.
        if (Name.startsWith(APrefix) && Name.size() == APrefix.size() + TempZeichen)
            QFile::remove(AOrdner + u'/' + Name);
    }
}

bool DateiEinlesen(const QString& AFilename, QByteArray& AInhalt, QString* AFehler, qint64 AHoechstens,
                   const QString& AZuGross)
{
    QByteArray A;
    // In one piece, the file's own size: it is read straight into the bytes kept, with no copy.
    // A file that grows meanwhile is read on to its end.
    const bool OkS = DateiStueckweiseLesen(
        AFilename,
        [&A](QByteArray& AStueck, qint64) {
            // A fresh A is null, which marks the first piece: that piece is moved in, not copied,
            // and later pieces are appended.
            if (A.isNull())
                A = std::move(AStueck);
            else
                A.append(AStueck);
            return true;
        },
        AFehler, AHoechstens, AZuGross, qsizetype(std::min<qint64>(AHoechstens, HoechsteDateigroesse)) + 1);
    // AInhalt is replaced only on success; a failed read leaves it as it was.
    if (OkS)
        AInhalt = std::move(A);
    return OkS;
}
