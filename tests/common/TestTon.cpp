#include "GuiTestMain.h"
#include "QtPlattform.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QtEndian>

#ifndef Q_OS_WIN
#include <QAudioDevice>
#include <QMediaDevices>
#endif

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// AMillisekunden of a quiet 440 Hz sine, 16-bit mono at 22050 samples a second.
QByteArray Sinus(int AMillisekunden)
{
    QByteArray Pcm;
    const int n = AMillisekunden * 22050 / 1000;
    for (int i = 0; i < n; ++i) {
        char B[2];
        qToLittleEndian(qint16(std::lround(4000 * std::sin(2 * std::numbers::pi * 440 * i / 22050))), B);
        Pcm.append(B, 2);
    }
    return Pcm;
}

}

class TestTon : public QObject {
    Q_OBJECT

    QTemporaryDir FOrdner;
    QProcess FServer;
    bool FGeraetS = false;  // a sound device answers: a started tone must be heard as playing

private Q_SLOTS:
    void initTestCase()
    {
#ifndef Q_OS_WIN
        // A sound server of our own with a sink that plays into nothing, so playback runs for real
        // on a machine without sound and never reaches the user's speakers. Started before anything
        // asks Qt for a device: Qt connects once.
        const QString Pulse = QStandardPaths::findExecutable(u"pulseaudio"_s);
        QVERIFY2(!Pulse.isEmpty(), "pulseaudio is installed by the project's set-up");
        QDir(FOrdner.path()).mkpath(u"run"_s);
        QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
        Umgebung.insert(u"HOME"_s, FOrdner.path());
        Umgebung.insert(u"XDG_RUNTIME_DIR"_s, FOrdner.filePath(u"run"_s));
        FServer.setProcessEnvironment(Umgebung);
        FServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FServer.start(Pulse,
                      {u"-n"_s, u"--daemonize=no"_s, u"--exit-idle-time=-1"_s, u"--disable-shm=yes"_s,
                       u"--use-pid-file=no"_s, u"--log-level=error"_s, u"-L"_s, u"module-null-sink"_s, u"-L"_s,
                       u"module-native-protocol-unix socket="_s + FOrdner.filePath(u"native"_s)});
        QVERIFY(FServer.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(FOrdner.filePath(u"native"_s)), 10000);
        qputenv("PULSE_SERVER", (u"unix:"_s + FOrdner.filePath(u"native"_s)).toLocal8Bit());
        FGeraetS = !QMediaDevices::defaultAudioOutput().isNull();
        QVERIFY2(FGeraetS, "the null sink is the default output");
#endif
    }
    void cleanupTestCase()
    {
        if (FServer.state() != QProcess::NotRunning) {
            FServer.terminate();
            if (!FServer.waitForFinished(5000))
                FServer.kill();
        }
    }

    // A tone starts without waiting for its end, plays until it runs out, is ended by a stop or
    // by the next tone.
    void Abspielen_data()
    {
        QTest::addColumn<QList<int>>("Toene");  // milliseconds of each tone started in turn
        QTest::addColumn<bool>("StoppenS");  // stopped after the last one started
        QTest::addColumn<bool>("AuslaufenS");  // the last tone is short: over after a while

        QTest::newRow("läuft aus") << QList<int>{300} << false << true;
        QTest::newRow("gestoppt") << QList<int>{3000} << true << false;
        QTest::newRow("ersetzt") << QList<int>{3000, 3000} << true << false;
        QTest::newRow("ersetzt, der zweite läuft aus") << QList<int>{3000, 300} << false << true;
    }
    void Abspielen()
    {
        QFETCH(QList<int>, Toene);
        QFETCH(bool, StoppenS);
        QFETCH(bool, AuslaufenS);

        TQtPlattform P;
        for (const int Dauer : Toene) {
            const QByteArray Pcm = Sinus(Dauer);
            QElapsedTimer Uhr;
            Uhr.start();
            P.TonAbspielen(Pcm, 22050);
            // Returned long before the tone is over: nothing waits for the sound.
            QVERIFY2(Uhr.elapsed() < Dauer / 2 || Dauer < 1000, qPrintable(QString::number(Uhr.elapsed())));
            if (FGeraetS)
                QVERIFY(P.TonLaeuft());
            QTest::qWait(100);
        }
        if (FGeraetS)
            QVERIFY(P.TonLaeuft());
        if (StoppenS) {
            P.TonStoppen();
            QVERIFY(!P.TonLaeuft());
        }
        if (AuslaufenS)
            QTRY_VERIFY_WITH_TIMEOUT(!P.TonLaeuft(), 5000);
        // A stop with nothing playing, and a tone without samples, change nothing.
        P.TonStoppen();
        P.TonAbspielen(QByteArray(), 22050);
        QVERIFY(!P.TonLaeuft());
    }

    // A player that goes away while its tone plays takes the tone with it (the sink goes before the
    // samples it reads; a sanitizer run sees the order).
    void EndetMitDerPlattform()
    {
        auto P = std::make_unique<TQtPlattform>();
        P->TonAbspielen(Sinus(3000), 22050);
        QTest::qWait(50);
        if (FGeraetS)
            QVERIFY(P->TonLaeuft());
        P.reset();
        QTest::qWait(50);
    }
};

MEROVAN_GUI_TEST_MAIN(TestTon)
#include "TestTon.moc"
