/*
 * Builds a report PDF in memory with BerichtPdf from a title, a report text and a page layout,
 * writes it to a temporary file and reads it back through the PdfLeser helpers. The test checks
 * the document's title, creator, sheet size, page count and the words on each page. The report
 * text holds a form feed, so the document must come back as two pages.
 */
#include "BerichtPdf.h"
#include "GuiTestMain.h"
#include "PdfLeser.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace PdfLeser;

class TestBerichtPdf : public QObject {
    Q_OBJECT

    QTemporaryDir Ordner;

private Q_SLOTS:
    // The document as a reader sees it: its title and maker, the sheet it was asked for, the
    // characters of a German report, and the page break.
    void Dokument_data()
    {
        QTest::addColumn<QPageLayout>("Seite");
        QTest::addColumn<QString>("Blatt");
        // pdfinfo gives A4 as 595 x 842 points; the margins do not change the sheet size it
        // reports.
        QTest::newRow("A4 hoch") << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                                QPageLayout::Millimeter)
                                 << "595 x 842 pts (A4)";
        // Landscape swaps the sides, so Letter's 612 x 792 comes back as 792 x 612, and pdfinfo
        // names it in lower case.
        QTest::newRow("Letter quer") << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                                    QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter)
                                     << "792 x 612 pts (letter)";
    }
    void Dokument()
    {
        QFETCH(QPageLayout, Seite);
        QFETCH(QString, Blatt);
        // The text holds the euro sign, which lies outside Latin-1, and a form feed followed by CR
        // LF, so the second page starts with an empty line.
        const QByteArray Pdf = BerichtPdf(QStringLiteral("Übersicht von Mo., 05. Jänner 2015"),
                                          QStringLiteral("Tag: Mo., 05. Jänner 2015\r\nBlutzucker 110 € µ\r\n\f"
                                                         "\r\n[Grüße]\r\n"),
                                          Seite);
        QVERIFY(Pdf.startsWith("%PDF"));
        // The file is named after the data row, so each row writes its own file in the temporary
        // folder.
        const QString Datei = Ordner.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(QTest::currentDataTag())));
        QFile F(Datei);
        QVERIFY(F.open(QIODevice::WriteOnly));
        QCOMPARE(F.write(Pdf), Pdf.size());
        F.close();
        PDF_LESER_NOETIG();
        const QString Info = Ausgabe(QStringLiteral("pdfinfo"), {Datei});
        // Returns the value after "Name:" in pdfinfo's output. MultilineOption lets ^ and $ match
        // at each line, and a field that is not there gives an empty string.
        const auto Feld = [&Info](const char* AName) {
            const QRegularExpression Muster(QStringLiteral("^%1:\\s+(.*)$").arg(QLatin1String(AName)),
                                            QRegularExpression::MultilineOption);
            return Muster.match(Info).captured(1);
        };
        QCOMPARE(Feld("Title"), QStringLiteral("Übersicht von Mo., 05. Jänner 2015"));
        QCOMPARE(Feld("Creator"), QStringLiteral("Merovan V1.02"));
        QCOMPARE(Feld("Page size"), Blatt);
        QCOMPARE(Seitenzahl(Datei), 2);
        // The words are parted at white space, so the CR LF line ends add no empty words.
        QCOMPARE(Texte(Woerter(Datei, 1)),
                 (QStringList{u"Tag:"_s, u"Mo.,"_s, u"05."_s, u"Jänner"_s, u"2015"_s, u"Blutzucker"_s, u"110"_s, u"€"_s,
                              u"µ"_s}));
        QCOMPARE(Texte(Woerter(Datei, 2)), QStringList{u"[Grüße]"_s});
    }
};

MEROVAN_GUI_TEST_MAIN(TestBerichtPdf)
#include "TestBerichtPdf.moc"
