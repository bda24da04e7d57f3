#include "GuiTestMain.h"
#include "LuLayout.h"
#include "LuZugang.h"
#include "ModalHelfer.h"
#include "PdfLeser.h"
#include "TDaten.h"
#include "TFakePlattform.h"
#include "Tonfolge.h"
#include "VerlaufBild.h"
#include "VerlaufFenster.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// 42000 … 42009 (Sa., 27. Dezember 2014 … Mo., 05. Jänner 2015); on 42003 nothing was measured.
TDaten Tagebuch()
{
    TDaten D;
    D.Felder = QStringList{u"Blutzucker"_s, u"Notiz"_s};
    const QStringList Werte{u"120"_s, u"250"_s, u"60"_s,  QString(), u"140"_s,
                            u"150"_s, u"90"_s,  u"200"_s, u"110"_s,  u"130"_s};
    for (int i = 0; i < 10; ++i) {
        TTag T(42000 + i);
        T.Add(QStringList{Werte[i], u"x"_s});
        D.Add(T);
    }
    return D;
}

const TZeitraum Zehn{42000, 42009};

}

class TestVerlaufFenster : public QObject {
    Q_OBJECT

    std::unique_ptr<TFakePlattform> P;
    std::unique_ptr<TVerlaufForm> V;
    TDaten D = Tagebuch();
    TVerlauf Erwartet = VerlaufBerechnen(D, 0, TFeldart::BlutzuckerMgdl, Zehn);

    TVerlaufBild* Bild() const { return V->findChild<TVerlaufBild*>(u"Bild"_s); }
    QString Gesagt() const { return V->findChild<TAnsage*>()->Zeile()->text(); }
    static void Taste(Qt::Key ATaste, Qt::KeyboardModifiers AModifier = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), ATaste, AModifier);
    }
    // The day the chart gives a screen reader to ask again: its text over AT-SPI, whose bridge
    // passes no value on for a chart; UI Automation reads its value.
    QString Tagestext() const
    {
        QAccessibleInterface* Z = QAccessible::queryAccessibleInterface(Bild());
#ifdef Q_OS_WIN
        return Z->text(QAccessible::Value);
#else
        QAccessibleTextInterface* T = Z->textInterface();
        return T ? T->text(0, T->characterCount()) : u"(no text)"_s;
#endif
    }
    // Shows the window (ADaten's first field, else the test diary's) while AAktion works it;
    // Escape closes it if AAktion left it open (twice: a first one stops a playing period).
    void Zeigen(std::function<void()> AAktion, const TDaten* ADaten = nullptr)
    {
        BeimNaechstenDialog([this, AAktion](QWidget* W) {
            AAktion();
            for (int i = 0; i < 2 && W->isVisible() && !QTest::currentTestFailed(); ++i)
                Taste(Qt::Key_Escape);
        });
        V->Zeigen(ADaten ? *ADaten : D, 0, TFeldart::BlutzuckerMgdl, Zehn);
    }
    QByteArray Ton(int ATag) const
    {
        return TonfolgePcm({TonFuer(Erwartet, ATag)}, 22050);
    }

private Q_SLOTS:
    void init()
    {
        P = std::make_unique<TFakePlattform>(42009);
        Benutzerschrift() = TSchriftart{QFont(u"Liberation Sans"_s, 12), Qt::black};
        Hintergrundfarbe() = Qt::white;
        V = std::make_unique<TVerlaufForm>();
    }
    void cleanup()
    {
        DialogAntwortenPruefen();
        V.reset();
        P.reset();
    }

    // The chart takes the focus as a chart, named by its course, with its summary and the last day.
    void Anfang()
    {
        Zeigen([&] {
            QCOMPARE(V->windowTitle(), u"Verlauf von Blutzucker"_s);
            QCOMPARE(QApplication::focusWidget(), Bild());
            QAccessibleInterface* Z = QAccessible::queryAccessibleInterface(Bild());
            QCOMPARE(Z->role(), QAccessible::Chart);
            QCOMPARE(Z->text(QAccessible::Name), u"Verlauf Blutzucker, 10 Tage"_s);
#ifdef Q_OS_WIN
            QCOMPARE(Z->text(QAccessible::Description), VerlaufBeschreibung(Erwartet));
#else
            // Orca's "where am I" says the description: over AT-SPI it begins with the day.
            QCOMPARE(Z->text(QAccessible::Description),
                     u"Mo., 05. Jänner: Mittelwert 130, 1 Wert. "_s + VerlaufBeschreibung(Erwartet));
#endif
            QCOMPARE(Z->text(QAccessible::Value), u"Mo., 05. Jänner: Mittelwert 130, 1 Wert"_s);
            QCOMPARE(Tagestext(), u"Mo., 05. Jänner: Mittelwert 130, 1 Wert"_s);
            QCOMPARE(Bild()->Tag(), 9);
        });
        QVERIFY(P->Toene.isEmpty());
    }

    // Each step moves the cursor, plays that day's tone and says the day, which the chart's text
    // then holds for a screen reader to ask again; at an end a step beeps, plays nothing and says
    // nothing new.
    void Gehen_data()
    {
        QTest::addColumn<QList<int>>("Tasten");
        QTest::addColumn<int>("Tag");
        QTest::addColumn<int>("Toene");
        QTest::addColumn<int>("Piepse");
        QTest::addColumn<QString>("Text");
        QTest::newRow("Links") << QList<int>{Qt::Key_Left} << 8 << 1 << 0
                               << u"So., 04. Jänner: Mittelwert 110, 1 Wert"_s;
        QTest::newRow("Rechts am Ende") << QList<int>{Qt::Key_Right} << 9 << 0 << 1 << QString();
        QTest::newRow("Pos1") << QList<int>{Qt::Key_Home} << 0 << 1 << 0
                              << u"Sa., 27. Dezember: Mittelwert 120, 1 Wert"_s;
        QTest::newRow("Pos1, Links") << QList<int>{Qt::Key_Home, Qt::Key_Left} << 0 << 1 << 1
                                     << u"Sa., 27. Dezember: Mittelwert 120, 1 Wert"_s;
        QTest::newRow("Bild ab, eine Woche zurück")
            << QList<int>{Qt::Key_PageDown} << 2 << 1 << 0 << u"Mo., 29. Dezember: Mittelwert 60, 1 Wert"_s;
        QTest::newRow("Lücke") << QList<int>{Qt::Key_PageDown, Qt::Key_Right} << 3 << 2 << 0
                               << u"Di., 30. Dezember: kein Wert"_s;
        QTest::newRow("Bild auf bis ans Ende") << QList<int>{Qt::Key_Home, Qt::Key_PageUp, Qt::Key_PageUp} << 9 << 3
                                               << 0 << u"Mo., 05. Jänner: Mittelwert 130, 1 Wert"_s;
        QTest::newRow("Ende") << QList<int>{Qt::Key_Home, Qt::Key_End} << 9 << 2 << 0
                              << u"Mo., 05. Jänner: Mittelwert 130, 1 Wert"_s;
    }
    void Gehen()
    {
        QFETCH(QList<int>, Tasten);
        QFETCH(int, Tag);
        QFETCH(int, Toene);
        QFETCH(int, Piepse);
        QFETCH(QString, Text);
        int Cursor = -1;
        QString Ansage, Zeile, Wert, Beschreibung;
        Zeigen([&] {
            for (int T : Tasten)
                Taste(Qt::Key(T));
            Cursor = Bild()->Tag();
            Ansage = Gesagt();
            Zeile = Tagestext();
            Wert = QAccessible::queryAccessibleInterface(Bild())->text(QAccessible::Value);
            Beschreibung = QAccessible::queryAccessibleInterface(Bild())->text(QAccessible::Description);
        });
        QCOMPARE(Cursor, Tag);
        QCOMPARE(Zeile, Text.isEmpty() ? u"Mo., 05. Jänner: Mittelwert 130, 1 Wert"_s : Text);
        QCOMPARE(Wert, Zeile);
#ifndef Q_OS_WIN
        QCOMPARE(Beschreibung, Zeile + u". "_s + VerlaufBeschreibung(Erwartet));
#endif
        QCOMPARE(P->Toene.size(), Toene);
        QCOMPARE(P->Piepse, Piepse);
        QCOMPARE(Ansage, Text);
        if (Toene > 0) {
            QCOMPARE(P->Toene.last().Pcm, Ton(Tag));
            QCOMPARE(P->Toene.last().Rate, 22050);
        }
    }

    // Space plays the period from the left without blocking; Space again stops. Escape first stops
    // a playing period, then closes.
    void Abspielen()
    {
        bool OffenS = false;
        int Stopps = 0;
        Zeigen([&] {
            Taste(Qt::Key_Space);
            QCOMPARE(P->Toene.size(), 1);
            QCOMPARE(P->Toene[0].Pcm, TonfolgePcm(Tonfolge(Erwartet), 22050));
            Taste(Qt::Key_Space);
            Stopps = P->TonStopps;
            Taste(Qt::Key_Space);
            Taste(Qt::Key_Escape);
            OffenS = V->isVisible();
        });
        QCOMPARE(Stopps, 1);
        QVERIFY(OffenS);
        QCOMPARE(P->Toene.size(), 2);
    }

    // While the period plays, "Schließen" and the window's close (Alt+F4) close it and stop the
    // tones; Escape stops the tones first and closes at the second press.
    void Schliessen_data()
    {
        QTest::addColumn<QString>("Wie");
        QTest::addColumn<bool>("NachEinemOffenS");
        QTest::newRow("Schließen") << u"Knopf"_s << false;
        QTest::newRow("Alt+F4") << u"close"_s << false;
        QTest::newRow("Escape") << u"Escape"_s << true;
    }
    void Schliessen()
    {
        QFETCH(QString, Wie);
        QFETCH(bool, NachEinemOffenS);
        bool OffenS = true, GestopptS = false, ZweimalZuS = false;
        Zeigen([&] {
            Taste(Qt::Key_Space);
            QCOMPARE(P->Toene.size(), 1);
            QVERIFY(P->TonLaeuft());
            if (Wie == u"Knopf")
                V->findChild<QPushButton*>(u"SchliessenKnopf"_s)->click();
            else if (Wie == u"close")
                V->close();
            else
                Taste(Qt::Key_Escape);
            OffenS = V->isVisible();
            GestopptS = !P->TonLaeuft();
            if (OffenS) {
                Taste(Qt::Key_Escape);
                ZweimalZuS = !V->isVisible();
            }
        });
        QCOMPARE(OffenS, NachEinemOffenS);
        QVERIFY(GestopptS);
        if (NachEinemOffenS)
            QVERIFY(ZweimalZuS);
        QCOMPARE(P->Toene.size(), 1);
    }

    // The picture is offered in the diary's folder, under a name a file can have: the field
    // name's characters that no file name may hold become "-".
    void BildName_data()
    {
        QTest::addColumn<QString>("Feld");
        QTest::addColumn<QString>("Name");
        QTest::newRow("gewöhnlich") << u"Blutzucker"_s << u"Verlauf Blutzucker.png"_s;
        QTest::newRow("Schrägstrich") << u"BZ mg/dl"_s << u"Verlauf BZ mg-dl.png"_s;
        QTest::newRow("Windows verbietet") << u"a\\b:c*d?e\"f<g>h|i"_s << u"Verlauf a-b-c-d-e-f-g-h-i.png"_s;
        QTest::newRow("Steuerzeichen") << u"BZ\tmorgens\x7f"_s << u"Verlauf BZ-morgens-.png"_s;
    }
    void BildName()
    {
        QFETCH(QString, Feld);
        QFETCH(QString, Name);
        TDaten Mit(D);
        Mit.Felder[0] = Feld;
        QTemporaryDir Ordner;
        const QString Tagebuchordner = QDir::toNativeSeparators(Ordner.path()) + QDir::separator();
        V->setOrdner(Tagebuchordner);
        P->Dateien << QString();  // cancelled
        QWidget* Fokus = nullptr;
        Zeigen(
            [&] {
                V->findChild<QPushButton*>(u"SpeichernKnopf"_s)->click();
                Fokus = QApplication::focusWidget();
            },
            &Mit);
        QCOMPARE(P->DateiDialoge.size(), 1);
        QCOMPARE(P->DateiDialoge[0].Dateiname, Name);
        QCOMPARE(P->DateiDialoge[0].Ordner, Tagebuchordner);
        QCOMPARE(P->DateiDialoge[0].Titel, u"Bild speichern"_s);
        QCOMPARE(Fokus, Bild());
    }

    // "Bild speichern..." writes a PNG that a reader we did not write knows; Ctrl+P prints one page.
    void SpeichernUndDrucken()
    {
        QTemporaryDir Ordner;
        const QString Png = Ordner.filePath(u"Verlauf.png"_s);
        const QString Pdf = Ordner.filePath(u"Verlauf.pdf"_s);
        P->Dateien << Png;
        P->Drucke << true;
        P->DruckDatei = Pdf;
        QString NachSpeichern, NachDrucken;
        Zeigen([&] {
            V->findChild<QPushButton*>(u"SpeichernKnopf"_s)->click();
            NachSpeichern = Gesagt();
            QTRY_COMPARE(QApplication::focusWidget(), Bild());
            Taste(Qt::Key_P, Qt::ControlModifier);
            NachDrucken = Gesagt();
        });
        QCOMPARE(NachSpeichern, u"Gespeichert: Verlauf.png"_s);
        QCOMPARE(NachDrucken, u"Gedruckt in: Verlauf.pdf"_s);
        QVERIFY(QImage(Png).size() == V->findChild<TVerlaufBild*>(u"Bild"_s)->size());
        // A reader we did not write, where the system has it (not under Wine).
        if (!QStandardPaths::findExecutable(u"file"_s).isEmpty()) {
            QProcess Datei;
            Datei.start(u"file"_s, {u"-b"_s, Png});
            QVERIFY(Datei.waitForFinished());
            QVERIFY2(Datei.readAllStandardOutput().startsWith("PNG image data"), "not a PNG");
        }
        PDF_LESER_NOETIG();
        QCOMPARE(PdfLeser::Seitenzahl(Pdf), 1);
        QVERIFY(PdfLeser::Texte(PdfLeser::Woerter(Pdf, 1)).contains(u"Blutzucker"_s));
    }

    // At 12 and 72 points: the band is shaded, the line is thick, no label leaves the picture or
    // covers another. The screenshots stay beside the test program to be looked at.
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
        QRect Flaeche;
        Zeigen([&] {
            Bild()->repaint();
            Labels = Bild()->Beschriftungen();
            Flaeche = Bild()->rect();
            Schirm = Bild()->grab().toImage();
            V->grab().save(QCoreApplication::applicationDirPath() + u"/Verlauf-%1.png"_s.arg(Punkte));
        });
        QVERIFY(Labels.size() >= 3);  // at least a value, a band limit and a date
        for (int i = 0; i < Labels.size(); ++i) {
            QVERIFY2(Flaeche.contains(Labels[i]), qPrintable(u"label %1 cut"_s.arg(i)));
            for (int k = i + 1; k < Labels.size(); ++k)
                QVERIFY2(!Labels[i].intersects(Labels[k]), qPrintable(u"labels %1 and %2 overlap"_s.arg(i).arg(k)));
        }
        // The band's shade in the middle column.
        int Band = 0;
        for (int y = 0; y < Schirm.height(); ++y) {
            const QColor C = Schirm.pixelColor(Schirm.width() / 2, y);
            if (C.red() > 150 && C.red() < 245 && C.red() == C.green())
                ++Band;
        }
        QVERIFY2(Band >= 10, qPrintable(u"band %1 px"_s.arg(Band)));
        // The line, at least 3 px of black across it at the day left of the cursor's (day 8 of 10):
        // the longest row darker than the band's shade is the day axis (thin and smoothed at a
        // small font), whose ends are the plot's, and the line is looked for above it.
        const auto Dunkel = [&](int x, int y) { return Schirm.pixelColor(x, y).lightness() < 60; };
        const auto Achse = [&](int x, int y) { return Schirm.pixelColor(x, y).lightness() < 200; };
        int AchseY = 0, AchseLinks = 0, AchseLaenge = 0;
        for (int y = 0; y < Schirm.height(); ++y) {
            for (int x = 0, Lauf = 0; x < Schirm.width(); ++x) {
                Lauf = Achse(x, y) ? Lauf + 1 : 0;
                if (Lauf > AchseLaenge) {
                    AchseLaenge = Lauf;
                    AchseY = y;
                    AchseLinks = x - Lauf + 1;
                }
            }
        }
        QVERIFY2(AchseLaenge > Schirm.width() / 3, qPrintable(u"axis %1 px"_s.arg(AchseLaenge)));
        const int Nachbar = AchseLinks + int(8.5 * AchseLaenge / 10);
        int Dick = 0;
        for (int y = 0, Lauf = 0; y < AchseY - 2; ++y) {
            Lauf = Dunkel(Nachbar, y) ? Lauf + 1 : 0;
            Dick = std::max(Dick, Lauf);
        }
        QVERIFY2(Dick >= 3, qPrintable(u"line %1 px"_s.arg(Dick)));
    }
};

MEROVAN_GUI_TEST_MAIN(TestVerlaufFenster)
#include "TestVerlaufFenster.moc"
