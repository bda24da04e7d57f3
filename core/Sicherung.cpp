#include "Sicherung.h"

#include "Dateizugriff.h"
#include "SicherungSystem.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <tuple>

using namespace Sicherungssystem;

namespace {

const QString OrdnerName = QStringLiteral("Sicherungen");

// Sortable as text, and valid in a file name everywhere (no colons).
const QString ZeitFormat = QStringLiteral("yyyy-MM-dd HH-mm-ss");

// " 2026-12-11 17-05-09", then " (2)" for a further version written in the same second.
const QString ZeitMuster = QStringLiteral(" (\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d)(?: \\((\\d+)\\))?");

#ifdef Q_OS_WIN
constexpr auto Schreibweise = QRegularExpression::CaseInsensitiveOption;
constexpr Qt::CaseSensitivity Gross = Qt::CaseInsensitive;
#else
constexpr auto Schreibweise = QRegularExpression::NoPatternOption;
constexpr Qt::CaseSensitivity Gross = Qt::CaseSensitive;
#endif

// A bound, so that a folder full of odd names cannot hold up a save.
constexpr int HoechsteNummer = 1000;

QString Endung(const QFileInfo& AInfo)
{
    return AInfo.suffix().isEmpty() ? QString() : u'.' + AInfo.suffix();
}

// The names of AFilename's backups: the first group holds the time, the second the number.
QRegularExpression Namensmuster(const QString& AFilename)
{
    const QFileInfo Info(AFilename);
    return QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(Info.completeBaseName())
                                                                  + ZeitMuster
                                                                  + QRegularExpression::escape(Endung(Info))),
                              Schreibweise);
}

QString Sicherungsname(const QString& AFilename, qint64 AZeit, int ANr)
{
    const QFileInfo Info(AFilename);
    QString Name = Info.completeBaseName() + u' ' + QDateTime::fromSecsSinceEpoch(AZeit).toString(ZeitFormat);
    if (ANr > 1)
        Name += QStringLiteral(" (%1)").arg(ANr);
    return Name + Endung(Info);
}

// Another disk, a file system without hard links, or too many links to the file: a copy will do.
bool KopieStattLink(int ACode)
{
    return ACode == EXDEV || ACode == EPERM || ACode == EMLINK || ACode == ENOTSUP || ACode == ENOSYS;
}

}

QString Sicherungsordner(const QString& AFilename)
{
    return QFileInfo(AFilename).absolutePath() + u'/' + OrdnerName;
}

QStringList Sicherungen(const QString& AFilename)
{
    const QString Ordner = Sicherungsordner(AFilename);
    const QRegularExpression Muster = Namensmuster(AFilename);
    struct TEintrag {
        QString Zeit;
        int Nr;
        QString Name;
    };
    QList<TEintrag> Liste;
    for (const QString& Name : QDir(Ordner).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch M = Muster.match(Name);
        if (M.hasMatch())
            Liste.append({M.captured(1), M.captured(2).isEmpty() ? 1 : M.captured(2).toInt(), Name});
    }
    std::sort(Liste.begin(), Liste.end(),
              [](const TEintrag& A, const TEintrag& B) { return std::tie(A.Zeit, A.Nr) > std::tie(B.Zeit, B.Nr); });
    QStringList Pfade;
    for (const TEintrag& E : Liste)
        Pfade << Ordner + u'/' + E.Name;
    return Pfade;
}

QString GesichertesOriginal(const QString& AFilename)
{
    const QFileInfo Info(AFilename);
    const QString Ordner = Info.absolutePath();
    if (QFileInfo(Ordner).fileName().compare(OrdnerName, Gross) != 0)
        return {};
    static const QRegularExpression Muster(
        QRegularExpression::anchoredPattern(QStringLiteral("(.+)") + ZeitMuster + QStringLiteral("((?:\\.[^.]*)?)")),
        Schreibweise);
    const QRegularExpressionMatch M = Muster.match(Info.fileName());
    if (!M.hasMatch())
        return {};
    return QFileInfo(Ordner).absolutePath() + u'/' + M.captured(1) + M.captured(4);
}

TSicherung::TSicherung(const QString& AFilename)
    : FFilename(AFilename)
{
    // The file the save replaces is the one to keep.
    FZiel = ErsetzteDatei(AFilename);
    // Nothing to keep: a new file; a folder, which the save refuses; or a backup, whose saves
    // are changes to that one version (backups of backups would only bury the diary's own).
    TStand Alt;
    if (!GesichertesOriginal(AFilename).isEmpty() || !Stand(FZiel, Alt) || !Alt.DateiS)
        return;
    FAlt = Alt.Kennung;
    FOrdner = Sicherungsordner(AFilename);
    bool OrdnerNeuS = false;
    if (const int Code = OrdnerAnlegen(FOrdner, OrdnerNeuS)) {
        FFehler = Code == EEXIST ? QStringLiteral("Eine Datei namens \"%1\" steht dem Ordner im Weg.").arg(OrdnerName)
                                 : SystemfehlerText(Code);
        return;
    }
    for (int Nr = 1; Nr <= HoechsteNummer; ++Nr) {
        const QString Name = Sicherungsname(AFilename, Alt.Zeit, Nr);
        const QString Pfad = FOrdner + u'/' + Name;
        const int Code = Verknuepfen(FZiel, Pfad);
        if (Code == EEXIST) {
            TStand Da;
            const bool DaS = Stand(Pfad, Da, false);
            if (DaS && Da.DateiS && Da.Kennung == FAlt) {
                FDatei = Pfad;  // a killed save made it already: it is this very version
                return;
            }
            if (DaS && Da.DateiS)
                continue;  // another version written in the same second
            FFehler = QFileInfo(Pfad).isDir()
                ? QStringLiteral("Ein Ordner namens \"%1\" steht der Sicherung im Weg.").arg(Name)
                : QStringLiteral("Der Name \"%1\" ist im Ordner \"%2\" schon vergeben.").arg(Name, OrdnerName);
            break;
        }
        if (Code == 0) {
            OrdnerSyncen(FOrdner);
        } else if (!KopieStattLink(Code)) {
            FFehler = SystemfehlerText(Code);
            break;
        } else {
            // Through the safe path, so that a kill leaves no half copy under a backup's name.
            QByteArray Inhalt;
            if (!DateiEinlesen(FZiel, Inhalt, &FFehler) || !DateiErsetzen(Pfad, Inhalt, &FFehler))
                break;
        }
        FDatei = Pfad;
        FNeuS = true;
        return;
    }
    if (FFehler.isEmpty())
        FFehler = QStringLiteral("Im Ordner \"%1\" sind alle Namen für diese Zeit vergeben.").arg(OrdnerName);
    if (OrdnerNeuS)
        QDir().rmdir(FOrdner);
}

void TSicherung::Abschliessen(bool AGespeichertS)
{
    if (FDatei.isEmpty())
        return;
    TStand Jetzt;
    if (!AGespeichertS && Stand(FZiel, Jetzt) && Jetzt.Kennung == FAlt) {
        if (FNeuS) {
            QFile::remove(FDatei);
            FDatei.clear();
            QDir().rmdir(FOrdner);  // only when empty: the data folder must not stay for it
        }
        return;
    }
    Aufraeumen();
}

void TSicherung::Aufraeumen() const
{
    // The one just made stays even when its version is older than the others: it is the
    // version the user replaced last.
    int Behalten = SicherungenJeDatei - 1;
    for (const QString& S : Sicherungen(FFilename)) {
        if (S == FDatei)
            continue;
        if (Behalten > 0)
            --Behalten;
        else
            QFile::remove(S);
    }
    // What killed copies left: the safe write's temporary files of this file's backups.
    const QRegularExpression Muster = Namensmuster(FFilename);
    for (const QString& Name : QDir(FOrdner).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString Ziel = TempZiel(Name);
        if (!Ziel.isEmpty() && Muster.match(Ziel).hasMatch())
            QFile::remove(FOrdner + u'/' + Name);
    }
}
