#include "GuiTestMain.h"
#include "TFakePlattform.h"
#include "Tonfolge.h"
#include "Wiedergabe.h"

#include <QTest>
#include <memory>

namespace {

// ATage days from 42000, each with a value of its own (so each piece sounds different); every
// seventh day a gap.
std::shared_ptr<const TVerlauf> Verlauf(int ATage)
{
    auto V = std::make_shared<TVerlauf>();
    V->Feld = QStringLiteral("Blutzucker");
    V->Art = TFeldart::BlutzuckerMgdl;
    V->Zeitraum = {42000, 42000 + ATage - 1};
    V->AchseMin = 0;
    V->AchseMax = 400;
    for (int i = 0; i < ATage; ++i) {
        TVerlaufPunkt P;
        P.Datum = 42000 + i;
        if (i % 7 != 6) {
            P.Wert = 60 + 3 * i;
            P.Anzahl = 1;
        }
        V->Punkte.push_back(P);
    }
    V->Mittelwert = 200;
    return V;
}

// The sound of days AVon … ABis − 1: each day 150 ms of tone and 40 ms of rest.
QByteArray Tage(const TVerlauf& AVerlauf, int AVon, int ABis)
{
    return TonfolgePcm(Tonfolge(AVerlauf, AVon, ABis), TWiedergabe::Rate);
}

constexpr qsizetype BytesJeTag = 2 * ((150 * 22050 + 500) / 1000 + (40 * 22050 + 500) / 1000);

}

class TestWiedergabe : public QObject {
    Q_OBJECT

    std::unique_ptr<TFakePlattform> P;

private Q_SLOTS:
    void init() { P = std::make_unique<TFakePlattform>(); }
    void cleanup() { P.reset(); }

    // A period is handed to the sound in pieces of 40 days, each once its forerunner has sounded,
    // in order and none twice; after the last has sounded the playing ends by itself.
    void Stuecke_data()
    {
        QTest::addColumn<int>("Tage");
        QTest::addColumn<QList<int>>("Grenzen");
        QTest::newRow("100 Tage") << 100 << QList<int>{0, 40, 80, 100};
        QTest::newRow("40 Tage") << 40 << QList<int>{0, 40};
        QTest::newRow("41 Tage") << 41 << QList<int>{0, 40, 41};
        QTest::newRow("1 Tag") << 1 << QList<int>{0, 1};
    }
    void Stuecke()
    {
        QFETCH(int, Tage);
        QFETCH(QList<int>, Grenzen);
        const std::shared_ptr<const TVerlauf> V = Verlauf(Tage);
        TWiedergabe W;
        W.setVerlauf(V);
        W.Start();
        QVERIFY(W.Laeuft());
        for (int k = 0; k + 1 < Grenzen.size(); ++k) {
            QTRY_COMPARE(P->Toene.size(), k + 1);
            QCOMPARE(P->Toene[k].Rate, 22050);
            QCOMPARE(P->Toene[k].Pcm.size(), (Grenzen[k + 1] - Grenzen[k]) * BytesJeTag);
            QCOMPARE(P->Toene[k].Pcm, ::Tage(*V, Grenzen[k], Grenzen[k + 1]));
            QVERIFY(W.Laeuft());
            P->TonEnden();
        }
        QTRY_VERIFY(!W.Laeuft());
        QCOMPARE(P->Toene.size(), Grenzen.size() - 1);
        QCOMPARE(P->TonStopps, 0);
    }

    // While a piece sounds, the next waits for it.
    void WartetAufDenKlang()
    {
        TWiedergabe W;
        W.setVerlauf(Verlauf(100));
        W.Start();
        // A piece handed on after the first has ended shows that the clock has ticked meanwhile.
        QTimer Warten;
        bool GetickS = false;
        Warten.setSingleShot(true);
        connect(&Warten, &QTimer::timeout, this, [&] { GetickS = true; });
        Warten.start(100);
        QTRY_VERIFY(GetickS);
        QCOMPARE(P->Toene.size(), 1);
        P->TonEnden();
        QTRY_COMPARE(P->Toene.size(), 2);
    }

    // Stopp silences the sound and hands on nothing more; Start plays from the first day again.
    void StoppUndNeu()
    {
        const std::shared_ptr<const TVerlauf> V = Verlauf(100);
        TWiedergabe W;
        W.setVerlauf(V);
        W.Start();
        W.Stopp();
        QVERIFY(!W.Laeuft());
        QCOMPARE(P->TonStopps, 1);
        P->TonEnden();
        W.Stopp();  // nothing plays: no second stop
        QCOMPARE(P->TonStopps, 1);
        W.Start();
        QCOMPARE(P->Toene.size(), 2);
        QCOMPARE(P->Toene[1].Pcm, Tage(*V, 0, 40));
        W.setVerlauf(Verlauf(3));  // another course: the playing one stops
        QVERIFY(!W.Laeuft());
        QCOMPARE(P->TonStopps, 2);
    }

    // Without days nothing plays.
    void OhneTage()
    {
        TWiedergabe W;
        W.Start();
        QVERIFY(!W.Laeuft());
        W.setVerlauf(Verlauf(0));
        W.Start();
        QVERIFY(!W.Laeuft());
        QVERIFY(P->Toene.isEmpty());
    }
};

MEROVAN_GUI_TEST_MAIN(TestWiedergabe)
#include "TestWiedergabe.moc"
