/*
 * Checks that VerlaufMalen draws courses with extreme, degenerate or non-finite axis limits and
 * values, and that it returns well-placed label rectangles for them. A helper builds each course
 * by hand. JedeZahl runs every data row at 12 and 72 points, once for each of two field kinds.
 * Each returned rectangle must lie inside the frame, be one font line high and overlap no other.
 * GrosseZahlenBeschriftet checks that 300-digit values still get narrow labels on the left.
 */
#include "GuiTestMain.h"
#include "LuLayout.h"
#include "VerlaufBild.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr double Unendlich = std::numeric_limits<double>::infinity();

// A course as the data layer might hand it on, built by hand: the axis as given, two days per
// value in turn.
TVerlauf Verlauf(double AMin, double AMax, const QList<double>& AWerte, TFeldart AArt = TFeldart::Mittelwert)
{
    TVerlauf V;
    V.Feld = u"Gewicht"_s;
    V.Art = AArt;
    V.AchseMin = AMin;
    V.AchseMax = AMax;
    // The period spans two days per value, so three values give days 42000 to 42005.
    V.Zeitraum = {42000, 42000 + 2 * int(AWerte.size()) - 1};
    for (int i = 0; i < 2 * AWerte.size(); ++i) {
        TVerlaufPunkt P;
        P.Datum = 42000 + i;
        // Integer division pairs the days: days 0 and 1 take the first value, days 2 and 3 the
        // second.
        P.Wert = AWerte[i / 2];
        P.Anzahl = 1;
        V.Punkte.push_back(P);
    }
    if (!AWerte.isEmpty())
        V.Mittelwert = AWerte.first();
    return V;
}

}

class TestVerlaufBild : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Whatever numbers the course holds, the drawing ends; its labels stay inside, none covers
    // another, and at a large font they keep their size (fewer are drawn).
    void JedeZahl_data()
    {
        QTest::addColumn<double>("Min");
        QTest::addColumn<double>("Max");
        QTest::addColumn<QList<double>>("Werte");
        QTest::addColumn<int>("Punkte");
        const QList<int> Groessen{12, 72};
        for (int Pt : Groessen) {
            // Each row name carries the point size, such as "Achse null, 72 pt", so the twelve
            // cases appear once per size.
            const auto Zeile = [Pt](const char* AName) -> QTestData& { return QTest::addRow("%s, %d pt", AName, Pt); };
            // A step of 1 or 0.5 no longer changes a value near 10^16.
            Zeile("fast gleich bei 1e16") << 1e16 << 1e16 + 2 << QList<double>{1e16, 1e16 + 2} << Pt;
            // Min equals Max here, so the axis has zero span.
            Zeile("Achse ohne Breite bei 1e16") << 1e16 << 1e16 << QList<double>{1e16} << Pt;
            Zeile("300 Stellen") << 1e300 << 2e300 << QList<double>{1e300, 1.5e300, 2e300} << Pt;
            Zeile("ganze Breite der Zahlen") << -1.7e308 << 1.7e308 << QList<double>{-1.7e308, 1.7e308} << Pt;
            Zeile("kleiner als normal") << 0.0 << 5e-324 << QList<double>{0, 5e-324} << Pt;
            Zeile("Achse null") << 0.0 << 0.0 << QList<double>{0} << Pt;
            // The minimum lies above the maximum.
            Zeile("Achse verkehrt") << 10.0 << -10.0 << QList<double>{-5, 5} << Pt;
            Zeile("Achse unendlich") << -Unendlich << Unendlich << QList<double>{1, 2} << Pt;
            Zeile("Achse keine Zahl") << std::nan("") << 1.0 << QList<double>{1, 2} << Pt;
            Zeile("Wert unendlich") << 0.0 << 10.0 << QList<double>{Unendlich, 5, -Unendlich, std::nan("")} << Pt;
            Zeile("Wert weit draussen") << 0.0 << 10.0 << QList<double>{1e300, -1e300} << Pt;
            Zeile("gewoehnlich") << 60.0 << 140.0 << QList<double>{72.5, 80, 131} << Pt;
        }
    }
    void JedeZahl()
    {
        QFETCH(double, Min);
        QFETCH(double, Max);
        QFETCH(QList<double>, Werte);
        QFETCH(int, Punkte);
        // The same numbers are drawn as two field kinds, since each kind may format its labels
        // differently.
        for (TFeldart Art : {TFeldart::Mittelwert, TFeldart::BlutzuckerMgdl}) {
            QImage Bild(800, 500, QImage::Format_RGB32);
            QPainter Maler(&Bild);
            QFont Schrift(u"Liberation Sans"_s, Punkte);
            const QRect Rahmen = Bild.rect().adjusted(10, 10, -10, -10);
            const QList<QRect> Labels
                = VerlaufMalen(Maler, Rahmen, Verlauf(Min, Max, Werte, Art), 1, Schrift, Qt::black, Qt::white);
            // The expected height is measured on the image, so a label squeezed smaller at 72 pt
            // fails the comparison.
            const int Hoehe = QFontMetrics(Schrift, &Bild).height();
            for (int i = 0; i < Labels.size(); ++i) {
                QVERIFY2(Rahmen.contains(Labels[i]), qPrintable(u"label %1 leaves the picture"_s.arg(i)));
                QCOMPARE(Labels[i].height(), Hoehe);
                for (int k = i + 1; k < Labels.size(); ++k)
                    QVERIFY2(!Labels[i].intersects(Labels[k]), qPrintable(u"labels %1 and %2 overlap"_s.arg(i).arg(k)));
            }
            // The days are always labelled.
            QVERIFY(!Labels.isEmpty());
        }
    }

    // Values of 300 digits still get value labels, each a few dozen characters wide at most.
    void GrosseZahlenBeschriftet()
    {
        QImage Bild(1000, 800, QImage::Format_RGB32);
        QPainter Maler(&Bild);
        const QFont Schrift(u"Liberation Sans"_s, 12);
        // This is the width of one digit, so 25 of them allow about two dozen characters, far
        // fewer than a 300-digit number would need.
        const int Zeichen = QFontMetrics(Schrift, &Bild).horizontalAdvance(u'0');
        const QList<QRect> Labels = VerlaufMalen(Maler, Bild.rect(), Verlauf(1e300, 2e300, {1e300, 2e300}), -1, Schrift,
                                                 Qt::black, Qt::white);
        int Links = 0;
        for (const QRect& R : Labels) {
            // Only labels in the left quarter and above the bottom quarter count, which is where
            // this test expects the value labels; date labels lie below.
            if (R.right() < Bild.width() / 4 && R.top() < Bild.height() * 3 / 4) {
                ++Links;
                QVERIFY2(R.width() < 25 * Zeichen, qPrintable(u"label %1 px wide"_s.arg(R.width())));
            }
        }
        // Two labels are required, so a single one at one end of the axis fails.
        QVERIFY2(Links >= 2, qPrintable(u"%1 value labels"_s.arg(Links)));
    }
};

MEROVAN_GUI_TEST_MAIN(TestVerlaufBild)
#include "TestVerlaufBild.moc"
