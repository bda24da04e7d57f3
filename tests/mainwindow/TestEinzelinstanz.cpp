// One instance per user, tried with the real program.

#include "Einzelinstanz.h"
#include "GuiTestMain.h"
#include "TestDateien.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTest>

#include <chrono>
#include <future>

class TestEinzelinstanz : public QObject {
    Q_OBJECT

    static void Starten(QProcess& AProzess, const QStringList& AArgumente = {})
    {
        QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
        Umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        AProzess.setProcessEnvironment(Umgebung);
        AProzess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        AProzess.start(QStringLiteral(MEROVAN_PROGRAMM), AArgumente);
        QVERIFY(AProzess.waitForStarted());
    }

    // A request sent from this process: on Windows the sender waits until the first instance has read
    // it from the pipe, so that one must go on handling its events meanwhile.
    static bool Gesendet(const TEinzelinstanz& AAn, const QByteArray& AMeldung)
    {
        std::future<bool> Ergebnis = std::async(std::launch::async, [&] { return AAn.Senden(AMeldung); });
        while (Ergebnis.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return Ergebnis.get();
    }

private Q_SLOTS:
    void ZweiterStartUebergibtUndEndet()
    {
        TEinzelinstanz Pruefer;  // the same lock and channel as the program's
#ifdef Q_OS_WIN
        // The program's documents folder there is the user's own, whatever HOME says.
        const QString Daten
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Merovan");
        const bool DatenDaS = QDir(Daten).exists();
#endif
        QProcess Erster;
        Starten(Erster);
#ifdef Q_OS_WIN
        // A named pipe is no file: the first instance listens once a request reaches it.
        QTRY_VERIFY_WITH_TIMEOUT(Pruefer.Senden("hallo"), 10000);
#else
        // The first instance listens once its channel exists.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Pruefer.Kanal()), 10000);
#endif

        QProcess Zweiter;
        Starten(Zweiter, {QStringLiteral("/tmp/anderes.MRV")});
        QVERIFY(Zweiter.waitForFinished(10000));
        QCOMPARE(Zweiter.exitStatus(), QProcess::NormalExit);
        QCOMPARE(Zweiter.exitCode(), 0);
        QCOMPARE(Erster.state(), QProcess::Running);

        // Anything but the two requests is ignored.
        QVERIFY(Pruefer.Senden("hallo"));
        QVERIFY(Pruefer.Senden("12245"));
        QVERIFY(!Erster.waitForFinished(500));

        // Another program asks it to quit: it ends as by "Beenden", with status 0.
        QVERIFY(Pruefer.Senden(TEinzelinstanz::Beenden));
        QVERIFY(Erster.waitForFinished(10000));
        QCOMPARE(Erster.exitStatus(), QProcess::NormalExit);
        QCOMPARE(Erster.exitCode(), 0);
#ifdef Q_OS_WIN
        QVERIFY(DatenDaS || !QDir(Daten).exists());
#else
        QVERIFY(!QDir(QDir::homePath() + QStringLiteral("/Documents/Merovan")).exists());
#endif

        // Afterwards a new start is the first one again.
        QVERIFY(Pruefer.Erste());
    }

    // The real program started second hands "come to the front" to the first, here this test,
    // and ends with 0. Where the first holds the lock but nobody listens, the second start says
    // so on standard error and ends with 1.
    void ZweiterStartKommtAn()
    {
        TEinzelinstanz Erste;
        QVERIFY(Erste.Erste());
        QCOMPARE(Erste.Kanalfehler(), QString());
        QSignalSpy Vorne(&Erste, &TEinzelinstanz::AktivierenGewuenscht);
        QProcess Zweiter;
        Starten(Zweiter);
        QTRY_VERIFY_WITH_TIMEOUT(Zweiter.state() == QProcess::NotRunning, 10000);
        QCOMPARE(Zweiter.exitCode(), 0);
        QTRY_COMPARE(Vorne.size(), 1);
    }

#ifndef Q_OS_WIN
    void ZweiterStartOhneEmpfaenger()
    {
        // The lock held, the channel's name taken by a folder: the first cannot listen, and says so.
        TEinzelinstanz Erste;
        QVERIFY(QDir().mkpath(Erste.Kanal() + QStringLiteral("/belegt")));
        QVERIFY(Erste.Erste());
        QVERIFY(!Erste.Kanalfehler().isEmpty());
        QProcess Zweiter;
        Zweiter.setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
        Umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        Zweiter.setProcessEnvironment(Umgebung);
        Zweiter.start(QStringLiteral(MEROVAN_PROGRAMM));
        QVERIFY(Zweiter.waitForFinished(20000));
        QCOMPARE(Zweiter.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(Zweiter.readAllStandardError()).trimmed(),
                 QStringLiteral("Merovan V1.02 läuft schon, ist aber nicht erreichbar."));
        QVERIFY(QDir(Erste.Kanal()).removeRecursively());
    }
#endif

    void UebernimmtReste()
    {
        TEinzelinstanz Neu;
#ifdef Q_OS_WIN
        // The mutex and the pipe go with the process: an instance that was killed leaves nothing.
        QProcess Abgestuerzt;
        Starten(Abgestuerzt);
        QTRY_VERIFY_WITH_TIMEOUT(Neu.Senden("hallo"), 10000);
        Abgestuerzt.kill();
        QVERIFY(Abgestuerzt.waitForFinished(10000));
        QVERIFY(Neu.Sperrdatei().isEmpty());
#else
        // A crashed instance leaves its lock (with a dead process) and its channel behind.
        QVERIFY(DateiSchreiben(Neu.Sperrdatei(), "999999\nmerovan\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
        QVERIFY(DateiSchreiben(Neu.Kanal(), "alt"));
#endif
        QVERIFY(Neu.Erste());
        QSignalSpy Vorne(&Neu, &TEinzelinstanz::AktivierenGewuenscht);
        TEinzelinstanz Zweite;
        QVERIFY(Gesendet(Zweite, TEinzelinstanz::Aktivieren));
        QTRY_COMPARE(Vorne.size(), 1);
    }

    void KanalMeldetDieBeidenBitten()
    {
        TEinzelinstanz Erste;
        QVERIFY(Erste.Erste());
        QSignalSpy Vorne(&Erste, &TEinzelinstanz::AktivierenGewuenscht);
        QSignalSpy Ende(&Erste, &TEinzelinstanz::BeendenGewuenscht);
        TEinzelinstanz Zweite;
        QVERIFY(!Zweite.Erste());
        QVERIFY(Gesendet(Zweite, TEinzelinstanz::Aktivieren));
        QTRY_COMPARE(Vorne.size(), 1);
        QVERIFY(Gesendet(Zweite, "1125"));
        QVERIFY(Gesendet(Zweite, TEinzelinstanz::Beenden));
        QTRY_COMPARE(Ende.size(), 1);
        QCOMPARE(Vorne.size(), 1);
    }
};

MEROVAN_GUI_TEST_MAIN(TestEinzelinstanz)
#include "TestEinzelinstanz.moc"
