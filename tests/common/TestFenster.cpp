/*
 * Tests FindeFensterTitelEnde and FensterNachVorne on real top-level widgets. Fenster gives each
 * window its native handle at once, so windows are created in the order of the calls, and cleanup
 * destroys them all after each test function.
 */
#include "LuUtils.h"
#include "LuUtilsGui.h"

#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

class TestFenster : public QObject {
    Q_OBJECT

    std::vector<std::unique_ptr<QWidget>> FFenster;

    QWidget* Fenster(const QString& ATitel)
    {
        FFenster.push_back(std::make_unique<QWidget>());
        FFenster.back()->setWindowTitle(ATitel);
        FFenster.back()->winId();  // created now, so the creation order is this order
        return FFenster.back().get();
    }

private Q_SLOTS:
    void cleanup() { FFenster.clear(); }

    void FindeFensterTitelEnde_data()
    {
        QTest::addColumn<QStringList>("Titel");
        QTest::addColumn<int>("Treffer");  // index into Titel, -1 = none
        const QString T = ProgrammTitel;
        // Expected is the first window in creation order whose title is the program title alone or
        // ends in " - " and that title; in this row index 3 would also fit, but index 2 comes
        // first.
        QTest::newRow("Datei, Trenner, Titel")
            << QStringList{T + u" und mehr"_s, u""_s, u"tagebuch.MRV - "_s + T, u"b - "_s + T} << 2;
        QTest::newRow("zweimal enthalten") << QStringList{T + u" - "_s + T} << -1;
        QTest::newRow("nur der Titel") << QStringList{T} << 0;
        QTest::newRow("beginnt nur damit") << QStringList{T + u"x"_s} << -1;
        // The title matches up to 260 characters; with one more, even a correct ending is no
        // match.
        QTest::newRow("260 Zeichen") << QStringList{QString(260 - T.size(), u'x') + T} << 0;
        QTest::newRow("261 Zeichen werden gekuerzt") << QStringList{QString(261 - T.size(), u'x') + T} << -1;
        QTest::newRow("keines") << QStringList{u"a"_s, u"b"_s} << -1;
    }
    void FindeFensterTitelEnde()
    {
        QFETCH(QStringList, Titel);
        QFETCH(int, Treffer);
        std::vector<QWidget*> W;
        for (const QString& t : Titel)
            W.push_back(Fenster(t));
        QWidget* Gefunden = ::FindeFensterTitelEnde(ProgrammTitel);
        // A Treffer of -1 expects nullptr, any other value the window made from that row.
        QCOMPARE(Gefunden, Treffer < 0 ? nullptr : W[size_t(Treffer)]);
    }

    void FindetVersteckteFensterInErstellungsfolge()
    {
        QWidget* A = Fenster(QStringLiteral("a - x"));
        Fenster(QStringLiteral("b - x"))->show();
        // The hidden window is found ahead of the shown one: creation order decides, not
        // visibility.
        QCOMPARE(::FindeFensterTitelEnde(QStringLiteral("x")), A);
    }

    void FensterNachVorneStelltWiederHer()
    {
        QWidget* A = Fenster(QStringLiteral("A"));
        QWidget* B = Fenster(QStringLiteral("B"));
        A->show();
        B->show();
        A->showMinimized();
        QVERIFY(A->isMinimized());
        B->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(B));
        // Bringing a minimized window forward also restores it and makes it active; nullptr yields
        // false.
        QVERIFY(FensterNachVorne(A));
        QVERIFY(!A->isMinimized());
        QCOMPARE(QApplication::activeWindow(), A);
        QVERIFY(!FensterNachVorne(nullptr));
    }
};

QTEST_MAIN(TestFenster)
#include "TestFenster.moc"
