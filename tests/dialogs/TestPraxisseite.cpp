#include "Praxisseite.h"

#include "GuiTestMain.h"
#include "PdfLeser.h"
#include "TDaten.h"
#include "Tagebuecher.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace PdfLeser;

namespace {

// ATage days from Tag0 of a sensor every 15 minutes: till 6 Uhr low (58 + 3 · (day mod 4)), till
// 18 Uhr in the target band (150 + 5 · …), till 22 Uhr high (200 + 5 · …), then very high (300 + 5 · …).
// AMmolS: the same in mmol/L with one decimal, divided by 18.
// AWelleS: a day that rises from the night to a high in the afternoon, with scatter from day to day.
TDaten Sensortagebuch(int ATage, bool AMmolS = false, bool AWelleS = false)
{
    QStringList Tage;
    for (int t = 0; t < ATage; ++t) {
        QString Tag = QString::number(t);
        for (int m = 0; m < 24 * 60; m += 15) {
            const int k = t % 4;
            double w = m < 6 * 60 ? 58 + 3 * k : m < 18 * 60 ? 150 + 5 * k : m < 22 * 60 ? 200 + 5 * k : 300 + 5 * k;
            if (AWelleS)
                w = std::round(135 + 55 * std::sin((m - 7 * 60) / 1440.0 * 2 * std::numbers::pi)
                               + ((t * 97 + m * 31) % 61 - 30) * 1.5 + (t % 5) * 8);
            const QString Wert = AMmolS ? QString::number(w / 18, 'f', 1).replace(u'.', u',') : QString::number(w);
            Tag += u"|%1:%2;%3"_s.arg(m / 60).arg(m % 60, 2, 10, QChar(u'0')).arg(Wert);
        }
        Tage << Tag;
    }
    return Geladen(Kurztagebuch({u"Uhrzeit"_s, u"Blutzucker"_s}, Tage));
}

}

class TestPraxisseite : public QObject {
    Q_OBJECT

    QTemporaryDir Ordner;

private Q_SLOTS:
    // One landscape A4 page whose figures and dates a reader we did not write finds again.
    void Pdf_data()
    {
        QTest::addColumn<int>("Tage");
        QTest::addColumn<int>("Von");
        QTest::addColumn<bool>("MmolS");
        QTest::addColumn<int>("Uhrfeld");
        QTest::addColumn<QStringList>("Drin");
        QTest::addColumn<QStringList>("Nicht");

        const QStringList Baender{u"sehr niedrig (unter 54): 0 %"_s, u"niedrig (54 bis 69): 25 %"_s,
                                  u"im Zielbereich (70 bis 180): 50 %"_s, u"hoch (181 bis 250): 17 %"_s,
                                  u"sehr hoch (über 250): 8 %"_s};
        // The mean: 147,83 over the day plus 4,5 for each step of day mod 4, which averages 19/14.
        QTest::newRow("14 Tage Sensor")
            << 14 << 0 << false << 0
            << QStringList{u"Bericht für die Praxis: Blutzucker vom Mo., 30. November 2026 bis So., 13. Dezember 2026 "
                           "(14 Tage)"_s,
                           u"Werte: 1344 an 14 Tagen"_s,
                           u"Sensor aktiv: 100 % (14 von 14 Tagen)"_s,
                           u"Mittelwert: 154 mg/dL"_s,
                           u"GMI: 7,0 %"_s,
                           u"Mo. 30.11."_s,
                           u"Mi. 09.12."_s,
                           u"So. 13.12."_s,
                           u"12 Uhr"_s}
                + Baender
            << QStringList{u"keine Werte"_s};
        QTest::newRow("von 20 Tagen die letzten 14")
            << 20 << 0 << false << 0
            << QStringList{u"(20 Tage)"_s, u"Werte: 1920 an 20 Tagen"_s, u"So. 06.12."_s, u"Sa. 19.12."_s}
            << QStringList{u"Sa. 05.12."_s, u"Mo. 30.11."_s};
        QTest::newRow("mmol/L") << 14 << 0 << true << 0
                                << QStringList{u"Werte: 1344 an 14 Tagen"_s, u"im Zielbereich (3,9 bis 10,0): 50 %"_s,
                                               u"niedrig (3,0 bis 3,8): 25 %"_s, u"Mittelwert: 8,6 mmol/L"_s}
                                << QStringList{u"mg/dL"_s};
        QTest::newRow("ohne Uhrzeit kein Profil")
            << 3 << 0 << false << -1
            << QStringList{u"keine Werte mit Uhrzeit"_s, u"keine Werte"_s, u"Sensor aktiv: keine Sensorwerte"_s}
            << QStringList{u"12 Uhr:"_s};
    }
    void Pdf()
    {
        PDF_LESER_NOETIG();
        QFETCH(int, Tage);
        QFETCH(int, Von);
        QFETCH(bool, MmolS);
        QFETCH(int, Uhrfeld);
        QFETCH(QStringList, Drin);
        QFETCH(QStringList, Nicht);
        const TDaten D = Sensortagebuch(Tage, MmolS);
        const auto B = PraxisberichtBerechnen(D, 1, MmolS ? TFeldart::BlutzuckerMmol : TFeldart::BlutzuckerMgdl,
                                              Uhrfeld, {Tag0() + Von, Tag0() + Tage - 1});
        const QByteArray Pdf = PraxisberichtPdf(*B);
        QVERIFY(!Pdf.isEmpty());
        const QString Datei = Ordner.filePath(u"praxis.pdf"_s);
        QFile F(Datei);
        QVERIFY(F.open(QIODevice::WriteOnly) && F.write(Pdf) == Pdf.size());
        F.close();
        const QString Info = Ausgabe(u"pdfinfo"_s, {Datei});
        QVERIFY2(Info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(Info));
        QVERIFY2(Info.contains(u"842 x 595 pts (A4)"_s), qPrintable(Info));
        const QString Text = Ausgabe(u"pdftotext"_s, {u"-layout"_s, Datei, u"-"_s}).simplified();
        for (const QString& S : Drin)
            QVERIFY2(Text.contains(S), qPrintable(S + u" fehlt in: "_s + Text));
        for (const QString& S : Nicht)
            QVERIFY2(!Text.contains(S), qPrintable(S + u" steht in: "_s + Text));
    }

    // The value axis's labels stand apart at every height the page can get, and the median is drawn
    // black and at least 3 pixels thick even on a coarse screen.
    void Bild_data()
    {
        QTest::addColumn<int>("Dpi");
        QTest::newRow("72 dpi") << 72;
        QTest::newRow("150 dpi") << 150;
    }
    void Bild()
    {
        QFETCH(int, Dpi);
        const TDaten D = Sensortagebuch(14, false, true);
        const auto B = PraxisberichtBerechnen(D, 1, TFeldart::BlutzuckerMgdl, 0, {Tag0(), Tag0() + 13});
        // A4 across without margins.
        QImage Bild(int(297 / 25.4 * Dpi), int(210 / 25.4 * Dpi), QImage::Format_RGB32);
        Bild.setDotsPerMeterX(int(Dpi / 0.0254));
        Bild.setDotsPerMeterY(int(Dpi / 0.0254));
        Bild.fill(Qt::white);
        {
            QPainter M(&Bild);
            // 10 mm margins, as on paper.
            const int Rand = int(10 / 25.4 * Dpi);
            PraxisberichtMalen(M, Bild.rect().adjusted(Rand, Rand, -Rand, -Rand), *B);
        }
        // The median's line crosses the column of 12:30 in the profile, below the headings and
        // above the days: a run of at least 3 black pixels there.
        const int Rand = int(10 / 25.4 * Dpi), Breite = Bild.width() - 2 * Rand;
        const int x = Rand + int(Breite * (0.28 + 0.72 * 12.5 / 24));
        int Laengster = 0, Lauf = 0;
        for (int y = Bild.height() * 15 / 100; y < Bild.height() / 2; ++y) {
            Lauf = Bild.pixelColor(x, y).lightness() < 40 ? Lauf + 1 : 0;
            Laengster = std::max(Laengster, Lauf);
        }
        QVERIFY2(Laengster >= 3, qPrintable(QString::number(Laengster)));
        const QString Ziel = qEnvironmentVariable("MEROVAN_PRAXISBILD");
        if (!Ziel.isEmpty() && Dpi == 150)
            QVERIFY(Bild.save(Ziel));
    }
};

MEROVAN_GUI_TEST_MAIN(TestPraxisseite)
#include "TestPraxisseite.moc"
