// The comment search's matching, without its window.

#include "Kommentarsuche.h"
#include "TDaten.h"
#include "Tagebuecher.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestKommentarsuche : public QObject {
    Q_OBJECT

    TDaten Daten;

private Q_SLOTS:
    // initTestCase runs once, so every row searches the same Daten, and each expected list names
    // days by the numbers KommentarTreffer returns for what KommentartageAnfuegen added.
    void initTestCase() { KommentartageAnfuegen(Daten); }

    void Treffer_data()
    {
        QTest::addColumn<QString>("Muster");
        QTest::addColumn<bool>("GenauS");
        QTest::addColumn<QList<int>>("Tage");
        // Without GenauS case is ignored, so lower case finds both spellings; with it only the
        // exact spelling counts, and strasse finds Straße only in the loose mode.
        QTest::newRow("zucker findet Zucker und ZUCKER") << "zucker" << false << QList<int>{0, 2};
        QTest::newRow("genau: zucker findet keins") << "zucker" << true << QList<int>{};
        QTest::newRow("genau: Zucker") << "Zucker" << true << QList<int>{0};
        QTest::newRow("Blank gehört zum Muster") << "abc " << false << QList<int>{};
        QTest::newRow("ohne Blank") << "ABC" << false << QList<int>{3};
        QTest::newRow("ä findet Ä") << "ärger" << false << QList<int>{4};
        QTest::newRow("ü findet Ü") << "übel" << false << QList<int>{4};
        QTest::newRow("strasse findet Straße") << "strasse" << false << QList<int>{5};
        QTest::newRow("genau: strasse findet keins") << "strasse" << true << QList<int>{};
        // The CR LF inside the pattern lets a match run across a line break within one comment.
        QTest::newRow("über zwei Zeilen") << "sport\r\nzucker" << false << QList<int>{2};
    }
    void Treffer()
    {
        QFETCH(QString, Muster);
        QFETCH(bool, GenauS);
        QFETCH(QList<int>, Tage);
        QCOMPARE(KommentarTreffer(Daten, Muster, GenauS), Tage);
    }
};

QTEST_APPLESS_MAIN(TestKommentarsuche)
#include "TestKommentarsuche.moc"
