#include "Berichtseiten.h"
#include "GuiTestMain.h"
#include "PdfLeser.h"
#include "Uebersicht.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace PdfLeser;

namespace {

QString Zeilen(int AAnzahl, const QString& AMuster)
{
    QString T;
    for (int i = 1; i <= AAnzahl; ++i)
        T += AMuster.arg(i) + QStringLiteral("\r\n");
    return T;
}

// Three pages of as many lines as a report page of the format holds, parted by form feeds as
// the report parts them; in the wide format the first line is as wide as the wide format's line.
QString VolleSeiten(bool ABreitS)
{
    QStringList Seiten;
    for (int s = 1; s <= 3; ++s) {
        QStringList Seite;
        for (int z = 1; z <= ZeilenProSeite[ABreitS ? 1 : 0]; ++z)
            Seite << (ABreitS && s == 1 && z == 1 ? QString(ZeichenProZeile[1], u'b')
                                                  : QStringLiteral("Seite %1 Zeile %2").arg(s).arg(z));
        Seiten << Seite.join(QLatin1String("\r\n"));
    }
    return Seiten.join(QLatin1String("\r\n\f\r\n")) + QLatin1String("\r\n");
}

// The text without its white space: what a reader gives back wherever it parts words or lines.
QString Zeichen(QString AText)
{
    return AText.remove(QRegularExpression(QStringLiteral("\\s")));
}

}

class TestBerichtseiten : public QObject {
    Q_OBJECT

    QTemporaryDir Ordner;
    int Nr = 0;

    // AText printed on a PDF page of ASeite as on a printer of AAufloesung dots an inch; the file.
    QString Drucken(const QString& AText, const QPageLayout& ASeite = StandardSeitenformat(), int AVon = 0,
                    int ABis = 0, int AAufloesung = 1200)
    {
        const QString Datei = Ordner.filePath(QStringLiteral("%1.pdf").arg(++Nr));
        QPdfWriter Pdf(Datei);
        Pdf.setResolution(AAufloesung);
        Pdf.setPageLayout(ASeite);
        return BerichtDrucken(Pdf, AText, AVon, ABis) ? Datei : QString();
    }

private Q_SLOTS:
    // 12 points up to a longest line of 77 characters, 10 points at 78: a character is 0.6 of the size
    // wide. The standard page holds the longest line of either format unbroken.
    void Schriftgrad_data()
    {
        QTest::addColumn<int>("Laenge");
        QTest::addColumn<double>("Punkte");
        QTest::newRow("77") << 77 << 12.0;
        QTest::newRow("78") << 78 << 10.0;
        QTest::newRow("93") << 93 << 10.0;
    }
    void Schriftgrad()
    {
        QFETCH(int, Laenge);
        QFETCH(double, Punkte);
        const QString Text = QStringLiteral("Blutzucker\r\n") + QString(Laenge, u'x') + QStringLiteral("\r\n");
        const QString Pdf = Drucken(Text);
        QVERIFY(!Pdf.isEmpty());
        PDF_LESER_NOETIG();
        const QList<TWort> W = Woerter(Pdf, 1);
        QCOMPARE(Texte(W), (QStringList{u"Blutzucker"_s, QString(Laenge, u'x')}));
        QVERIFY2(qAbs(W[0].Breite - 10 * 0.6 * Punkte) < 0.5, qPrintable(QString::number(W[0].Breite)));
    }

    // A full page flows on to the next: with a line wider than 77 characters, 77 lines at 10 points
    // on an A4 page; a line wider than the page goes on in the next line; nothing is lost.
    void LangerText()
    {
        const QString Breit = QString(120, u'y');
        const QString Text = Zeilen(80, QStringLiteral("Zeile%1")) + Breit + QStringLiteral("\r\n");
        const QString Pdf = Drucken(Text);
        QVERIFY(!Pdf.isEmpty());
        PDF_LESER_NOETIG();
        QCOMPARE(Seitenzahl(Pdf), 2);
        const QStringList Eins = Texte(Woerter(Pdf, 1));
        QCOMPARE(Eins.size(), 77);
        QCOMPARE(Eins.last(), QStringLiteral("Zeile77"));
        const QList<TWort> Zwei = Woerter(Pdf, 2);
        QCOMPARE(Texte(Zwei).mid(0, 3), (QStringList{u"Zeile78"_s, u"Zeile79"_s, u"Zeile80"_s}));
        QCOMPARE(Zwei.size(), 5);  // the wide line in two parts
        QCOMPARE(Texte(Zwei).mid(3).join(QString()), Breit);
        QVERIFY(Zwei[4].y > Zwei[3].y);
    }

    // The pages asked for, counted from 1; 0 leaves that end open, an end beyond the last page is the last.
    void Seitenbereich_data()
    {
        QTest::addColumn<int>("Von");
        QTest::addColumn<int>("Bis");
        QTest::addColumn<QStringList>("Seiten");
        QTest::newRow("alle") << 0 << 0 << QStringList{u"A"_s, u"B"_s, u"C"_s};
        QTest::newRow("die zweite") << 2 << 2 << QStringList{u"B"_s};
        QTest::newRow("ab der zweiten") << 2 << 0 << QStringList{u"B"_s, u"C"_s};
        QTest::newRow("bis zur zweiten") << 0 << 2 << QStringList{u"A"_s, u"B"_s};
        QTest::newRow("bis hinter das Ende") << 2 << 9 << QStringList{u"B"_s, u"C"_s};
        QTest::newRow("die letzte") << 3 << 3 << QStringList{u"C"_s};
    }
    void Seitenbereich()
    {
        QFETCH(int, Von);
        QFETCH(int, Bis);
        QFETCH(QStringList, Seiten);
        const QString Pdf = Drucken(QStringLiteral("A\fB\fC\r\n"), StandardSeitenformat(), Von, Bis);
        QVERIFY(!Pdf.isEmpty());
        PDF_LESER_NOETIG();
        QStringList Gedruckt;
        for (int s = 1; s <= Seitenzahl(Pdf); ++s)
            Gedruckt << Texte(Woerter(Pdf, s)).join(u' ');
        QCOMPARE(Gedruckt, Seiten);
    }

    // Full report pages read back sheet by sheet: where the sheet has room, every page is one
    // sheet, whatever the printer's resolution; where it has not, the lines flow on to further
    // sheets, in order and complete.
    void Blaetter_data()
    {
        QTest::addColumn<QPageLayout>("Seite");
        QTest::addColumn<int>("Aufloesung");
        QTest::addColumn<bool>("BreitS");
        QTest::addColumn<bool>("PasstS");
        const QPageLayout Letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                 QPageLayout::Millimeter);
        const QPageLayout A5(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                             QPageLayout::Millimeter);
        QTest::newRow("A4") << StandardSeitenformat() << 1200 << false << true;
        QTest::newRow("A4, breit") << StandardSeitenformat() << 1200 << true << true;
        QTest::newRow("A4, 300 dpi") << StandardSeitenformat() << 300 << false << true;
        QTest::newRow("A4, breit, 300 dpi") << StandardSeitenformat() << 300 << true << true;
        QTest::newRow("Letter") << Letter << 600 << false << true;
        // 77 lines at 10 points need 770 points; a Letter sheet less its margins has 764.
        QTest::newRow("Letter, breit") << Letter << 600 << true << false;
        QTest::newRow("A5") << A5 << 1200 << false << false;
    }
    void Blaetter()
    {
        QFETCH(QPageLayout, Seite);
        QFETCH(int, Aufloesung);
        QFETCH(bool, BreitS);
        QFETCH(bool, PasstS);
        const QString Bericht = VolleSeiten(BreitS);
        QCOMPARE(BreitesFormat(Bericht), BreitS);
        const QStringList Berichtseiten = DruckText(Bericht).split(u'\f');
        const QString Pdf = Drucken(Bericht, Seite, 0, 0, Aufloesung);
        QVERIFY(!Pdf.isEmpty());
        PDF_LESER_NOETIG();
        QStringList Blaetter
            = Ausgabe(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf, QStringLiteral("-")}).split(u'\f');
        if (Blaetter.last().trimmed().isEmpty())
            Blaetter.removeLast();
        QCOMPARE(Blaetter.size(), Seitenzahl(Pdf));
        if (PasstS) {
            QCOMPARE(Blaetter.size(), Berichtseiten.size());
            for (int s = 0; s < Blaetter.size(); ++s)
                QCOMPARE(Zeichen(Blaetter[s]), Zeichen(Berichtseiten[s]));
        } else {
            QVERIFY(Blaetter.size() > Berichtseiten.size());
            QCOMPARE(Zeichen(Blaetter.join(QString())), Zeichen(Bericht));
        }
    }
};

MEROVAN_GUI_TEST_MAIN(TestBerichtseiten)
#include "TestBerichtseiten.moc"
