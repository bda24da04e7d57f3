// A dialog answer that no dialog took fails the test that gave it, and never answers the next
// test's dialog. The tests that leave one run in a child process (this program with "--innen"),
// since a Qt Test program reports its failures once, at its end.

#include "GuiTestMain.h"
#include "ModalHelfer.h"

#include <QDialog>
#include <QProcess>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Set by the answer that no dialog took, should it ever answer one.
bool AlteAntwortS = false;

}

// The first test leaves an answer waiting; the second shows a dialog that closes itself. With
// APruefenS, cleanup() checks the answers, as a test class should.
class TLiegenlassen : public QObject {
    Q_OBJECT
public:
    explicit TLiegenlassen(bool APruefenS)
        : FPruefenS(APruefenS)
    {
    }

private Q_SLOTS:
    void cleanup()
    {
        if (FPruefenS)
            DialogAntwortenPruefen();
    }

    void LaesstAntwortLiegen()
    {
        BeimNaechstenDialog([](QWidget* W) {
            AlteAntwortS = true;
            qobject_cast<QDialog*>(W)->accept();
        });
        QCOMPARE(OffeneDialogAntworten(), 1);
    }

    void NaechsterDialog()
    {
        QDialog D;
        QTimer::singleShot(500, &D, &QDialog::reject);
        QCOMPARE(D.exec(), int(QDialog::Rejected));
        QVERIFY(!AlteAntwortS);
        QCOMPARE(OffeneDialogAntworten(), 0);
    }

private:
    const bool FPruefenS;
};

class TestModalHelfer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Checked in cleanup(), the test that left the answer fails; unchecked, the next test stops
    // it and the program fails, naming the test. Either way the next dialog is not answered.
    void Liegengelassen_data()
    {
        QTest::addColumn<QString>("Art");
        QTest::addColumn<QStringList>("Erwartet");
        QTest::newRow("geprueft") << QStringLiteral("geprueft")
                                  << QStringList{
                                         u"FAIL!  : TLiegenlassen::LaesstAntwortLiegen() 1 dialog answer(s) given, but "
                                         u"no dialog came"_s,
                                         u"PASS   : TLiegenlassen::NaechsterDialog()"_s,
                                         u"Totals: 3 passed, 1 failed"_s};
        QTest::newRow("ungeprueft") << QStringLiteral("ungeprueft")
                                    << QStringList{u"PASS   : TLiegenlassen::LaesstAntwortLiegen()"_s,
                                                   u"PASS   : TLiegenlassen::NaechsterDialog()"_s,
                                                   u"Totals: 4 passed, 0 failed"_s,
                                                   u"FAIL!  : LaesstAntwortLiegen left a dialog answer that no "
                                                   u"dialog took"_s};
    }
    void Liegengelassen()
    {
        QFETCH(QString, Art);
        QFETCH(QStringList, Erwartet);
        QProcess P;
        P.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--innen"), Art});
        QVERIFY(P.waitForFinished(60000));
        const QString Ausgabe = QString::fromLocal8Bit(P.readAllStandardOutput() + P.readAllStandardError());
        QVERIFY2(P.exitStatus() == QProcess::NormalExit && P.exitCode() == 1, qPrintable(Ausgabe));
        for (const QString& Zeile : Erwartet)
            QVERIFY2(Ausgabe.contains(Zeile), qPrintable(Zeile + QStringLiteral("\n--- in ---\n") + Ausgabe));
    }
};

int main(int argc, char** argv)
{
    TTestHeim Heim;
    QApplication App(argc, argv);
    ProgrammEinrichten();
    if (argc == 3 && QByteArrayView(argv[1]) == "--innen") {
        TLiegenlassen Test(QByteArrayView(argv[2]) == "geprueft");
        return GuiTestAusfuehren(Test, 1, argv);
    }
    TestModalHelfer Test;
    return GuiTestAusfuehren(Test, argc, argv);
}
#include "TestModalHelfer.moc"
