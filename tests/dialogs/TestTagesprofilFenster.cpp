#include "GuiTestMain.h"
#include "LuLayout.h"
#include "LuZugang.h"
#include "ModalHelfer.h"
#include "PdfLeser.h"
#include "TDaten.h"
#include "TFakePlattform.h"
#include "Tagebuecher.h"
#include "TagesprofilBild.h"
#include "TagesprofilFenster.h"
#include "Tonfolge.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Six days from Mo., 30. November 2026. 8 Uhr: 100, 120, 140, 160, 180 (type 7: 5 % at 104, 95 % at
// 176), 7 and 9 Uhr 10 lower and higher, so the bands run over three hours; 0 Uhr one low reading;
// 23 Uhr two above the band; no other hour (an entry without a value at noon).
TDaten Tagebuch()
{
    return Kurztagebuch(QStringList{u"Uhrzeit"_s, u"Blutzucker"_s},
                        {u"0|00:30;65|07:00;90|08:05;100|09:00;110"_s, u"1|07:10;110|08:10;120|09:10;130|23:10;200"_s,
                         u"2|07:15;130|08:15;140|09:15;150|23:40;210"_s, u"3|07:20;150|08:20;160|09:20;170"_s,
                         u"4|07:55;170|08:55;180|09:55;190"_s, u"5|12:00;"_s});
}

// A function: the day numbers need the library's first day, set up only once the program runs.
TZeitraum Sechs()
{
    return {Tag0(), Tag0() + 5};
}

// The fundamental of a tone in Hz read back from its samples: the shortest lag, between 150 and
// 1200 Hz, at which the signal is nearly as like itself as anywhere; overtones and the lag's
// multiples do not move it.
double Grundton(const QByteArray& APcm, int ARate)
{
    std::vector<double> x(size_t(APcm.size() / 2));
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = qFromLittleEndian<qint16>(APcm.constData() + 2 * i);
    const int Kuerzeste = ARate / 1200, Laengste = ARate / 150;
    std::vector<double> Aehnlich(size_t(Laengste + 2), 0);
    for (int Lag = Kuerzeste; Lag <= Laengste + 1; ++Lag) {
        double Summe = 0;
        for (size_t i = 0; i + size_t(Lag) < x.size(); ++i)
            Summe += x[i] * x[i + size_t(Lag)];
        Aehnlich[size_t(Lag)] = Summe / double(x.size() - size_t(Lag));
    }
    const double Hoechste = *std::max_element(Aehnlich.begin(), Aehnlich.end());
    for (int Lag = Kuerzeste + 1; Lag <= Laengste; ++Lag) {
        const double A = Aehnlich[size_t(Lag)];
        if (A >= 0.8 * Hoechste && A >= Aehnlich[size_t(Lag - 1)] && A >= Aehnlich[size_t(Lag + 1)]) {
            // Between the samples: the peak of the parabola through the lag and its neighbours.
            const double L = Aehnlich[size_t(Lag - 1)], R = Aehnlich[size_t(Lag + 1)];
            const double Nenner = L - 2 * A + R;
            return double(ARate) / (Lag + (Nenner != 0 ? 0.5 * (L - R) / Nenner : 0));
        }
    }
    return 0;
}

}

class TestTagesprofilFenster : public QObject {
    Q_OBJECT

    std::unique_ptr<TFakePlattform> P;
    std::unique_ptr<TTagesprofilForm> V;
    TDaten D = Tagebuch();
    std::shared_ptr<const TTagesprofil> Erwartet = TagesprofilBerechnen(D, 1, TFeldart::BlutzuckerMgdl, 0, Sechs());

    TTagesprofilBild* Bild() const { return V->findChild<TTagesprofilBild*>(u"Bild"_s); }
    QString Gesagt() const { return V->findChild<TAnsage*>()->Zeile()->text(); }
    static void Taste(Qt::Key ATaste, Qt::KeyboardModifiers AModifier = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), ATaste, AModifier);
    }
    // The hour a screen reader asks again: the chart's text over AT-SPI, its value over UI Automation.
    QString Stundentext() const
    {
        QAccessibleInterface* Z = QAccessible::queryAccessibleInterface(Bild());
#ifdef Q_OS_WIN
        return Z->text(QAccessible::Value);
#else
        QAccessibleTextInterface* T = Z->textInterface();
        return T ? T->text(0, T->characterCount()) : u"(no text)"_s;
#endif
    }
    // Shows the window while AAktion works it; Escape closes it if AAktion left it open (twice: a
    // first one stops a playing profile).
    void Zeigen(std::function<void()> AAktion)
    {
        BeimNaechstenDialog([this, AAktion](QWidget* W) {
            AAktion();
            for (int i = 0; i < 2 && W->isVisible() && !QTest::currentTestFailed(); ++i)
                Taste(Qt::Key_Escape);
        });
        V->Zeigen(D, 1, TFeldart::BlutzuckerMgdl, 0, Sechs());
    }

private Q_SLOTS:
    void initTestCase()
    {
        DatumsnamenAnpassen();
    }
    void init()
    {
        P = std::make_unique<TFakePlattform>(Tag0() + 5);
        Benutzerschrift() = TSchriftart{QFont(u"Liberation Sans"_s, 12), Qt::black};
        Hintergrundfarbe() = Qt::white;
        V = std::make_unique<TTagesprofilForm>();
    }
    void cleanup()
    {
        DialogAntwortenPruefen();
        V.reset();
        P.reset();
    }

    // The chart takes the focus as a chart named by the profile, standing on 0 Uhr, silent.
    void Anfang()
    {
        Zeigen([&] {
            QCOMPARE(V->windowTitle(), u"Tagesprofil von Blutzucker"_s);
            QCOMPARE(QApplication::focusWidget(), Bild());
            QAccessibleInterface* Z = QAccessible::queryAccessibleInterface(Bild());
            QCOMPARE(Z->role(), QAccessible::Chart);
            QCOMPARE(Z->text(QAccessible::Name), u"Tagesprofil Blutzucker, 6 Tage"_s);
            QCOMPARE(Z->text(QAccessible::Value), u"0 Uhr: Median 65, 1 Wert"_s);
            QCOMPARE(Stundentext(), u"0 Uhr: Median 65, 1 Wert"_s);
#ifndef Q_OS_WIN
            QCOMPARE(Z->text(QAccessible::Description),
                     u"0 Uhr: Median 65, 1 Wert. "_s + TagesprofilBeschreibung(*Erwartet));
#endif
            QCOMPARE(Bild()->Stunde(), 0);
        });
        QVERIFY(P->Toene.isEmpty());
        QCOMPARE(P->Piepse, 0);
    }

    // Each step moves the cursor, plays that hour's tone and says the hour, which the chart's text
    // then holds for a screen reader to ask again; a step past an end beeps and says nothing new.
    void Gehen_data()
    {
        QTest::addColumn<QList<int>>("Tasten");
        QTest::addColumn<int>("Stunde");
        QTest::addColumn<int>("Toene");
        QTest::addColumn<int>("Piepse");
        QTest::addColumn<QString>("Text");
        QTest::newRow("Rechts, keine Werte") << QList<int>{Qt::Key_Right} << 1 << 1 << 0 << u"1 Uhr: keine Werte"_s;
        QTest::newRow("Links am Anfang") << QList<int>{Qt::Key_Left} << 0 << 0 << 1 << QString();
        QTest::newRow("Ende") << QList<int>{Qt::Key_End} << 23 << 1 << 0 << u"23 Uhr: Median 205, 2 Werte"_s;
        QTest::newRow("Ende, Rechts") << QList<int>{Qt::Key_End, Qt::Key_Right} << 23 << 1 << 1
                                      << u"23 Uhr: Median 205, 2 Werte"_s;
        QTest::newRow("Ende, Pos1") << QList<int>{Qt::Key_End, Qt::Key_Home} << 0 << 2 << 0
                                    << u"0 Uhr: Median 65, 1 Wert"_s;
        QTest::newRow("Pos1 am Anfang") << QList<int>{Qt::Key_Home} << 0 << 0 << 1 << QString();
        QTest::newRow("Ende, Links") << QList<int>{Qt::Key_End, Qt::Key_Left} << 22 << 2 << 0
                                     << u"22 Uhr: keine Werte"_s;
        QTest::newRow("zwölfmal Rechts, mittags")
            << QList<int>(12, Qt::Key_Right) << 12 << 12 << 0 << u"12 Uhr: keine Werte"_s;
        QList<int> Acht(8, Qt::Key_Right);
        QTest::newRow("achtmal Rechts, die Bänder")
            << Acht << 8 << 8 << 0
            << u"8 Uhr: Median 140, mittlere Hälfte 120 bis 160, 90 % zwischen 104 und 176, 5 Werte"_s;
        QTest::newRow("Bild ab gehört nicht dazu") << QList<int>{Qt::Key_PageUp} << 0 << 0 << 0 << QString();
    }
    void Gehen()
    {
        QFETCH(QList<int>, Tasten);
        QFETCH(int, Stunde);
        QFETCH(int, Toene);
        QFETCH(int, Piepse);
        QFETCH(QString, Text);
        int Cursor = -1;
        QString Ansage, Zeile;
        Zeigen([&] {
            for (int T : Tasten)
                Taste(Qt::Key(T));
            Cursor = Bild()->Stunde();
            Ansage = Gesagt();
            Zeile = Stundentext();
        });
        QCOMPARE(Cursor, Stunde);
        QCOMPARE(Ansage, Text);
        QCOMPARE(Zeile, StundenText(*Erwartet, Stunde));
        QCOMPARE(P->Toene.size(), Toene);
        QCOMPARE(P->Piepse, Piepse);
        if (Toene > 0) {
            QCOMPARE(P->Toene.last().Pcm, TonfolgePcm({StundenTon(*Erwartet, Stunde)}, 22050));
            QCOMPARE(P->Toene.last().Rate, 22050);
        }
    }

    // The tone of a step, read back from its samples: the median's pitch; an hour without readings
    // is silent.
    void Tonhoehe_data()
    {
        QTest::addColumn<int>("Rechts");
        QTest::addColumn<bool>("StillS");
        QTest::newRow("1 Uhr, still") << 1 << true;
        QTest::newRow("8 Uhr, im Band") << 8 << false;
        QTest::newRow("23 Uhr, rau") << 23 << false;
    }
    void Tonhoehe()
    {
        QFETCH(int, Rechts);
        QFETCH(bool, StillS);
        Zeigen([&] {
            for (int i = 0; i < Rechts; ++i)
                Taste(Qt::Key_Right);
        });
        QCOMPARE(P->Toene.size(), Rechts);
        const QByteArray& Pcm = P->Toene.last().Pcm;
        const double Soll = StundenTon(*Erwartet, Rechts).Frequenz;
        QCOMPARE(Soll == 0, StillS);
        if (StillS) {
            QVERIFY(std::all_of(Pcm.begin(), Pcm.end(), [](char c) { return c == 0; }));
            return;
        }
        const double Gehoert = Grundton(Pcm, 22050);
        QVERIFY2(std::abs(Gehoert - Soll) <= Soll * 0.03, qPrintable(u"%1 Hz for %2 Hz"_s.arg(Gehoert).arg(Soll)));
    }

    // Space plays the 24 hours from 0 Uhr at once, their pitches rising with the medians; Space
    // again stops; Escape stops a playing profile first and closes at the second press.
    void Abspielen()
    {
        bool OffenNachEscapeS = false, ZuS = false;
        int Stopps = 0;
        Zeigen([&] {
            Taste(Qt::Key_Space);
            QCOMPARE(P->Toene.size(), 1);
            Taste(Qt::Key_Space);
            Stopps = P->TonStopps;
            Taste(Qt::Key_Space);
            QVERIFY(P->TonLaeuft());
            Taste(Qt::Key_Escape);
            OffenNachEscapeS = V->isVisible();
            Taste(Qt::Key_Escape);
            ZuS = !V->isVisible();
        });
        QCOMPARE(Stopps, 1);
        QVERIFY(OffenNachEscapeS);
        QVERIFY(ZuS);
        QCOMPARE(P->Toene.size(), 2);
        const QByteArray& Alle = P->Toene[0].Pcm;
        QCOMPARE(Alle, TonfolgePcm(TagesprofilToene(*Erwartet), 22050));
        const qsizetype Ton = 2 * ((TonLaenge * 22050 + 500) / 1000),
                        Stunde = Ton + 2 * ((TonPause * 22050 + 500) / 1000);
        QCOMPARE(Alle.size(), 24 * Stunde);
        const auto Hoehe = [&](int h) { return Grundton(Alle.mid(h * Stunde, Ton), 22050); };
        QVERIFY2(Hoehe(0) < Hoehe(8) && Hoehe(8) < Hoehe(23),
                 qPrintable(u"%1 %2 %3"_s.arg(Hoehe(0)).arg(Hoehe(8)).arg(Hoehe(23))));
    }

    // "Bild speichern..." offers the diary's folder and a name a file can have, writes a PNG of the
    // chart's size; Ctrl+P asks which page: the picture's page names the profile, the page for the
    // diabetes team names itself, Escape prints nothing.
    void SpeichernUndDrucken_data()
    {
        QTest::addColumn<int>("Antwort");
        QTest::addColumn<QString>("Wort");  // in the printed page; none: nothing printed
        QTest::newRow("Bild") << int(TPlattform::TAntwort::Nein) << u"Tagesprofil"_s;
        QTest::newRow("Bericht für die Praxis") << int(TPlattform::TAntwort::Ja) << u"Praxis:"_s;
        QTest::newRow("abgebrochen") << int(TPlattform::TAntwort::Abbrechen) << QString();
    }
    void SpeichernUndDrucken()
    {
        QFETCH(int, Antwort);
        QFETCH(QString, Wort);
        QTemporaryDir Ordner;
        V->setOrdner(Ordner.path());
        const QString Png = Ordner.filePath(u"Profil.png"_s);
        const QString Pdf = Ordner.filePath(u"Profil.pdf"_s);
        P->Dateien << Png;
        P->Antworten << TPlattform::TAntwort(Antwort);
        if (!Wort.isEmpty())
            P->Drucke << true;
        P->DruckDatei = Pdf;
        QString NachSpeichern, NachDrucken;
        QSize Groesse;
        QWidget* Fokus = nullptr;
        Zeigen([&] {
            V->findChild<QPushButton*>(u"SpeichernKnopf"_s)->click();
            NachSpeichern = Gesagt();
            QTRY_COMPARE(QApplication::focusWidget(), Bild());
            Taste(Qt::Key_P, Qt::ControlModifier);
            NachDrucken = Gesagt();
            Fokus = QApplication::focusWidget();
            Groesse = Bild()->size();
        });
        QCOMPARE(P->DateiDialoge.size(), 1);
        QCOMPARE(P->DateiDialoge[0].Dateiname, u"Tagesprofil Blutzucker.png"_s);
        QCOMPARE(P->DateiDialoge[0].Ordner, Ordner.path());
        QCOMPARE(NachSpeichern, u"Gespeichert: Profil.png"_s);
        QCOMPARE(QImage(Png).size(), Groesse);
        QCOMPARE(Fokus, Bild());
        const auto Frage = std::find_if(P->Meldungen.cbegin(), P->Meldungen.cend(),
                                        [](const auto& M) { return M.Text == u"Was möchten Sie drucken?"_s; });
        QVERIFY(Frage != P->Meldungen.cend());
        QCOMPARE(Frage->Knoepfe, (QStringList{u"Bericht für die &Praxis"_s, u"&Bild des Tagesprofils"_s}));
        if (Wort.isEmpty()) {
            QVERIFY(!QFile::exists(Pdf));
            return;
        }
        QCOMPARE(NachDrucken, u"Gedruckt in: Profil.pdf"_s);
        PDF_LESER_NOETIG();
        QCOMPARE(PdfLeser::Seitenzahl(Pdf), 1);
        const QStringList Woerter = PdfLeser::Texte(PdfLeser::Woerter(Pdf, 1));
        QVERIFY2(Woerter.contains(Wort) && Woerter.contains(u"Blutzucker"_s), qPrintable(Woerter.join(u' ')));
    }

    // At 12 and 72 points: no label leaves the picture or covers another, the hours are labelled,
    // the three shades lie one above the other in the column of 8 Uhr (target band lightest, the
    // middle half darkest), and the median is a line of at least 3 px there. The screenshots stay
    // beside the test program to be looked at.
    void Bildschirm_data()
    {
        QTest::addColumn<int>("Punkte");
        QTest::newRow("12") << 12;
        QTest::newRow("72") << 72;
    }
    void Bildschirm()
    {
        QFETCH(int, Punkte);
        Benutzerschrift().Font.setPointSize(Punkte);
        QList<QRect> Labels;
        QImage Schirm;
        Zeigen([&] {
            Taste(Qt::Key_End);  // the cursor away from 8 Uhr
            Bild()->repaint();
            Labels = Bild()->Beschriftungen();
            Schirm = Bild()->grab().toImage();
            V->grab().save(QCoreApplication::applicationDirPath() + u"/Tagesprofil-%1.png"_s.arg(Punkte));
        });
        QVERIFY(Labels.size() >= 4);  // values, a band limit, hours
        for (int i = 0; i < Labels.size(); ++i) {
            QVERIFY2(Schirm.rect().contains(Labels[i]), qPrintable(u"label %1 cut"_s.arg(i)));
            for (int k = i + 1; k < Labels.size(); ++k)
                QVERIFY2(!Labels[i].intersects(Labels[k]), qPrintable(u"labels %1 and %2 overlap"_s.arg(i).arg(k)));
        }
        // The column of 8 Uhr: the plot is the longest dark row (the hour axis), 24 columns wide.
        int AchseY = 0, AchseLinks = 0, AchseLaenge = 0;
        for (int y = 0; y < Schirm.height(); ++y) {
            for (int x = 0, Lauf = 0; x < Schirm.width(); ++x) {
                Lauf = Schirm.pixelColor(x, y).lightness() < 200 ? Lauf + 1 : 0;
                if (Lauf > AchseLaenge) {
                    AchseLaenge = Lauf;
                    AchseY = y;
                    AchseLinks = x - Lauf + 1;
                }
            }
        }
        QVERIFY2(AchseLaenge > Schirm.width() / 3, qPrintable(u"axis %1 px"_s.arg(AchseLaenge)));
        const int x = AchseLinks + int(8.5 * AchseLaenge / 24);
        QList<int> Helligkeiten;  // the distinct shades from the top down, each at least 3 px
        QList<QColor> Farben;  // and their colours
        QColor Median;
        int Dick = 0;
        for (int y = 0, Lauf = 0, LaufDunkel = 0, Letzte = -1; y < AchseY - 2; ++y) {
            const QColor C = Schirm.pixelColor(x, y);
            const int L = C.lightness();
            LaufDunkel = L < 60 ? LaufDunkel + 1 : 0;
            if (LaufDunkel == 3)
                Median = C;
            Dick = std::max(Dick, LaufDunkel);
            Lauf = std::abs(L - Letzte) <= 2 ? Lauf + 1 : 0;
            Letzte = L;
            if (Lauf == 3 && L >= 60 && L < 250 && !Helligkeiten.contains(L)) {
                Helligkeiten << L;
                Farben << C;
            }
        }
        // The median stands out from every shade it crosses, the darkest band included.
        for (const QColor& F : std::as_const(Farben))
            QVERIFY2(Kontrast(Median, F) >= 4.5,
                     qPrintable(u"median %1 on %2: %3 : 1"_s.arg(Median.name(), F.name()).arg(Kontrast(Median, F))));
        QVERIFY2(Dick >= 3, qPrintable(u"median %1 px"_s.arg(Dick)));
        // Target band, 5–95 %, 25–75 %: three shades, the middle half the darkest.
        QVERIFY2(Helligkeiten.size() >= 3, qPrintable(u"shades %1"_s.arg(Helligkeiten.size())));
        std::sort(Helligkeiten.begin(), Helligkeiten.end());
        QVERIFY2(Helligkeiten.first() < Helligkeiten[1] - 20,
                 qPrintable(u"middle half %1 against %2"_s.arg(Helligkeiten[0]).arg(Helligkeiten[1])));
    }
};

MEROVAN_GUI_TEST_MAIN(TestTagesprofilFenster)
#include "TestTagesprofilFenster.moc"
