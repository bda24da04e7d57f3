// The Windows pieces on Windows itself (here under Wine): the save against another program that
// holds the diary, a write-protected diary, a device name, backups where no hard link can be
// made, the named mutex of the running instance.

#include "Dateizugriff.h"
#include "Einzelinstanz.h"
#include "Sicherung.h"
#include "TestDateien.h"
#include "WinFehler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

namespace {

std::wstring Nativ(const QString& APfad)
{
    return QDir::toNativeSeparators(APfad).toStdWString();
}

}

class TestWindows : public QObject {
    Q_OBJECT

    QTemporaryDir FOrdner;

private Q_SLOTS:
    // Another program holds the diary open without letting others write or delete it: the
    // save says so in German, and the diary on disk is the old one, with nothing left beside it.
    void AndererHaeltDieDatei()
    {
        const QString Datei = FOrdner.filePath(QStringLiteral("gehalten.MRV"));
        QVERIFY(DateiSchreiben(Datei, "alt"));
        const HANDLE Fremd = CreateFileW(Nativ(Datei).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(Fremd != INVALID_HANDLE_VALUE);
        QString Fehler;
        const bool OkS = DateiErsetzen(Datei, QByteArray("neu"), &Fehler);
        CloseHandle(Fremd);
        QVERIFY(!OkS);
        QCOMPARE(Fehler, QStringLiteral("Die Datei wird gerade von einem anderen Programm benutzt."));
        QCOMPARE(DateiLesen(Datei), QByteArray("alt"));
        QCOMPARE(Alles(FOrdner.path()), QStringList{QStringLiteral("gehalten.MRV")});
        // Once the other program lets go, the save goes through.
        QVERIFY(DateiErsetzen(Datei, QByteArray("neu"), &Fehler));
        QCOMPARE(DateiLesen(Datei), QByteArray("neu"));
        QVERIFY(QFile::remove(Datei));
    }

    void SchreibgeschuetzteDatei()
    {
        const QString Datei = FOrdner.filePath(QStringLiteral("geschuetzt.MRV"));
        QVERIFY(DateiSchreiben(Datei, "alt"));
        QVERIFY(SetFileAttributesW(Nativ(Datei).c_str(), FILE_ATTRIBUTE_READONLY));
        QString Fehler;
        QVERIFY(!DateiErsetzen(Datei, QByteArray("neu"), &Fehler));
        QCOMPARE(Fehler, QStringLiteral("Die Datei ist schreibgeschützt."));
        QCOMPARE(DateiLesen(Datei), QByteArray("alt"));
        QVERIFY(SetFileAttributesW(Nativ(Datei).c_str(), FILE_ATTRIBUTE_NORMAL));
        QVERIFY(QFile::remove(Datei));
    }

    // A new file, its folder missing, a folder in its place: the reasons in German.
    void Fehlertexte()
    {
        QString Fehler;
        QVERIFY(!DateiErsetzen(FOrdner.filePath(QStringLiteral("fehlt/neu.MRV")), QByteArray("x"), &Fehler));
        QCOMPARE(Fehler, QStringLiteral("Die Datei oder der Ordner existiert nicht."));
        QVERIFY(!DateiErsetzen(FOrdner.path(), QByteArray("x"), &Fehler));
        QCOMPARE(Fehler, QStringLiteral("Der Name bezeichnet einen Ordner, keine Datei."));
        QByteArray Inhalt;
        QVERIFY(!DateiEinlesen(FOrdner.filePath(QStringLiteral("fehlt.MRV")), Inhalt, &Fehler));
        QCOMPARE(Fehler, QStringLiteral("Die Datei oder der Ordner existiert nicht."));
        // A code without a German text of its own is said with Windows' number.
        QVERIFY(SystemfehlerText(FehlercodeAusWindows(ERROR_INVALID_PARAMETER))
                    .startsWith(QStringLiteral("Windows-Fehler 87")));
    }

    // A device is no diary: reading one could wait for ever or never end.
    void GeraetWirdNichtGelesen()
    {
        QByteArray Inhalt = "unverändert";
        QString Fehler;
        QVERIFY(!DateiEinlesen(QStringLiteral("NUL"), Inhalt, &Fehler));
        QCOMPARE(Fehler, KeineDateiText);
        QCOMPARE(Inhalt, QByteArray("unverändert"));
    }

    // A backup is a hard link to the replaced file: the same file, not a copy.
    void SicherungIstHartlink()
    {
        const QString Datei = FOrdner.filePath(QStringLiteral("Juni.MRV"));
        QVERIFY(DateiErsetzen(Datei, QByteArray("Fassung 1"), nullptr));
        TSicherung S(Datei);
        QVERIFY(DateiErsetzen(Datei, QByteArray("Fassung 2"), nullptr));
        S.Abschliessen(true);
        QCOMPARE(S.Fehler(), QString());
        QVERIFY(!S.Datei().isEmpty());
        QCOMPARE(DateiLesen(S.Datei()), QByteArray("Fassung 1"));
        const HANDLE H
            = CreateFileW(Nativ(S.Datei()).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, 0, nullptr);
        QVERIFY(H != INVALID_HANDLE_VALUE);
        BY_HANDLE_FILE_INFORMATION Info{};
        QVERIFY(GetFileInformationByHandle(H, &Info));
        CloseHandle(H);
        QCOMPARE(int(Info.nNumberOfLinks), 1);  // the diary's name went to the new file
        QCOMPARE(Sicherungen(Datei), QStringList{S.Datei()});
    }

    // Where the system cannot link (another volume, FAT32), the backup is a copy, and the save
    // says nothing of a failure. The run prepares a "Sicherungen" on another file system.
    void SicherungAlsKopie()
    {
        const QString Ordner = qEnvironmentVariable("MEROVAN_ANDERES_LAUFWERK");
        if (Ordner.isEmpty())
            QSKIP("no folder whose Sicherungen lie on another volume was prepared");
        const QString Datei = Ordner + QStringLiteral("/Juni.MRV");
        QVERIFY(DateiErsetzen(Datei, QByteArray("Fassung 1"), nullptr));
        for (const QString& Alt : Sicherungen(Datei))
            QVERIFY(QFile::remove(Alt));
        TSicherung S(Datei);
        QCOMPARE(S.Fehler(), QString());
        QVERIFY(!S.Datei().isEmpty());
        QVERIFY(DateiErsetzen(Datei, QByteArray("Fassung 2"), nullptr));
        S.Abschliessen(true);
        QCOMPARE(DateiLesen(S.Datei()), QByteArray("Fassung 1"));
        QCOMPARE(DateiLesen(Datei), QByteArray("Fassung 2"));
        QVERIFY(QFile::remove(S.Datei()));
    }

    // The first instance holds the named mutex of the program's title; a second cannot be first;
    // once the first has gone, the mutex is gone with it.
    void MutexDerErstenInstanz()
    {
        {
            TEinzelinstanz Erste;
            QVERIFY(Erste.Erste());
            const HANDLE M = OpenMutexW(SYNCHRONIZE, FALSE, L"Merovan V1.02");
            QVERIFY(M != nullptr);
            CloseHandle(M);
            TEinzelinstanz Zweite;
            QVERIFY(!Zweite.Erste());
        }
        QVERIFY(OpenMutexW(SYNCHRONIZE, FALSE, L"Merovan V1.02") == nullptr);
        TEinzelinstanz Wieder;
        QVERIFY(Wieder.Erste());
    }
};

QTEST_GUILESS_MAIN(TestWindows)
#include "TestWindows.moc"
