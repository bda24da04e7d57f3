// The settings of the menu "Ansicht" as UI Automation hands them to NVDA and JAWS, reached by the
// menu's keys (Alt+A and the item's letter, as tests/e2e/barrierefrei.py does): the background
// colour's list with the contrast question, and the font, which goes through the program's seam
// to Qt's font dialog and on to the program's list of font colours.

#include "TestUiaFenster.h"

namespace {

TDaten Tagebuch()
{
    TDaten D;
    D.Felder = QStringList{u"Blutzucker"_s};
    TTag A(42005);
    A.Add(QStringList{u"110"_s});
    D.Add(A);
    return D;
}

}

class TestUiaEinstellungen : public TUiaFensterTest {
    Q_OBJECT

    QFont FAnwendungsschrift;

    // Alt+A opens the menu "Ansicht", the item's letter chooses in it.
    static std::function<void()> Menuepunkt(Qt::Key ABuchstabe)
    {
        return [ABuchstabe] {
            Taste(Qt::Key_A, Qt::AltModifier);
            if (QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
                QTest::keyClick(QApplication::activePopupWidget(), ABuchstabe);
        };
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Under Wine the application's font is "MS Shell Dlg", which the prefix lists without a
        // style (the font it stands for is missing there), and Qt 6.4's QFontDatabase::font reads
        // past the end of a family's empty style list: Qt's font dialog, which starts on the
        // application's family, would crash as it is built. On Windows the dialog font has its styles.
        FAnwendungsschrift = QApplication::font();
        QApplication::setFont(QFont(u"Liberation Sans"_s, 9));
    }
    void cleanupTestCase() { QApplication::setFont(FAnwendungsschrift); }
    void init() { Anfangen(); }
    void cleanup() { Aufhoeren(); }

    // "Schrifthintergrund...": the list "Schrifthintergrund" of nineteen colours, on the colour in
    // use and told as the arrival, every step told as the focus. Enter takes the colour; one that
    // the font's colour stands out from too little is asked first, in a message box whose value is
    // the question, on "Ja"; Escape, or "Nein", keeps the colour. The focus returns to the box the
    // command came from.
    void Hintergrund_data()
    {
        QTest::addColumn<int>("Schritte");
        QTest::addColumn<int>("Schlusstaste");
        QTest::addColumn<QString>("Frage");
        QTest::addColumn<int>("Hintergrund");
        QTest::newRow("Gelb genommen") << 1 << int(Qt::Key_Return) << QString() << 2;
        QTest::newRow("Blau gefragt, Nein")
            << 2 << int(Qt::Key_Return)
            << u"Die Schriftfarbe Schwarz hebt sich vom Hintergrund Blau nur im Verhältnis 2,4 : 1 ab. Gut lesbar "
               "ist Text ab einem Verhältnis von 4,5 : 1.\r\nSoll die Auswahl trotzdem übernommen werden?"_s
            << 1;
        QTest::newRow("Gelb verworfen") << 1 << int(Qt::Key_Escape) << QString() << 1;
    }
    void Hintergrund()
    {
        QFETCH(int, Schritte);
        QFETCH(int, Schlusstaste);
        QFETCH(QString, Frage);
        QFETCH(int, Hintergrund);
        QVERIFY(Zeigen(Tagebuch(), 1));
        QList<TUiaElement> Baum, Fragebaum;
        TUiaSchritt Ankunft, Fragenankunft;
        QList<TUiaSchritt> Gang;
        TUiaEreignisse Zurueck;
        Oeffnen(Menuepunkt(Qt::Key_H), [&](QWidget* D, const TUiaSchritt& AAnkunft) {
            Ankunft = AAnkunft;
            Baum = TUiaBaum::Elemente(D);
            ZeitNotieren(u"Schrifthintergrund"_s, Baum.size());
            for (int i = 0; i < Schritte; ++i)
                Gang << Schritt(D, [] { Taste(Qt::Key_Down); });
            if (Frage.isEmpty()) {
                Zurueck.Start();
                Taste(Qt::Key(Schlusstaste));
                return;
            }
            Oeffnen([Schlusstaste] { Taste(Qt::Key(Schlusstaste)); },
                    [&](QWidget* M, const TUiaSchritt& AFrage) {
                        Fragenankunft = AFrage;
                        Fragebaum = TUiaBaum::Elemente(M);
                        ZeitNotieren(u"Schrifthintergrund, Kontrastfrage"_s, Fragebaum.size());
                        Zurueck.Start();
                        Taste(Qt::Key_N, Qt::AltModifier);
                    });
        });
        QVERIFY(Zurueckgekehrt());
        const TUiaSchritt Rueckweg{TUiaBaum::Fokus(F.get()), Zurueck.Ende()};
        const QString Fall = QString::fromUtf8(QTest::currentDataTag());
        Ausgeben(u"Schrifthintergrund"_s, u"Ankunft"_s, Baum, Ankunft);
        if (!Gang.isEmpty())
            Ausgeben(u"Schrifthintergrund"_s, u"Pfeil runter"_s, Gang.first());
        Ausgeben(u"Schrifthintergrund"_s, Fall, Rueckweg);

        QVERIFY(!Baum.isEmpty());
        QCOMPARE(Baum[0].Name, u"Schrifthintergrund wählen"_s);
        QCOMPARE(Fokussierbare(Baum),
                 (QStringList{u"List Schrifthintergrund"_s, u"Button OK"_s, u"Button Abbrechen"_s}));
        QCOMPARE(Unbenannt(Baum), QStringList{});
        QCOMPARE(Tastendoppel(Baum), QStringList{});
        // The lines in sight: Qt's navigation leaves out a line scrolled out of the list's view.
        const QStringList Farben = Namen(Kinder(Baum, u"List"_s, u"Schrifthintergrund"_s));
        QCOMPARE(Farben.mid(0, 4), (QStringList{u"Schwarz"_s, u"Weiß"_s, u"Gelb"_s, u"Blau"_s}));
        QCOMPARE(Ankunft.Fokus.Typ, u"ListItem"_s);
        QCOMPARE(Ankunft.Fokus.Name, u"Weiß"_s);
        // The menu on its way: "Ansicht", its first item, then the one chosen.
        QCOMPARE(Fokusfremde(Ankunft, {u"Ansicht"_s, u"Schriftart..."_s, u"Schrifthintergrund..."_s, u"Weiß"_s}),
                 QStringList{});
        QCOMPARE(Ankunft.Fokusnamen().last(), u"Weiß"_s);
        QCOMPARE(Ankunft.Fokusnamen().count(u"Weiß"_s), 1);  // told once
        for (int i = 0; i < Gang.size(); ++i) {
            QCOMPARE(Gang[i].Fokusnamen(), QStringList{Farben[2 + i]});
            QCOMPARE(Gang[i].Fokus.Name, Farben[2 + i]);
        }

        if (!Frage.isEmpty()) {
            Ausgeben(u"Schrifthintergrund, Kontrastfrage"_s, u"Ankunft"_s, Fragebaum, Fragenankunft);
            QVERIFY(!Fragebaum.isEmpty());
            QCOMPARE(Fragebaum[0].Name, u"Merovan V1.02"_s);
            QCOMPARE(Fragebaum[0].Wert, Frage);
            QCOMPARE(Fragenankunft.Fokus.Name, u"Ja"_s);
            QCOMPARE(Fragenankunft.Fokusnamen().last(), u"Ja"_s);
            QCOMPARE(Fragenankunft.Fokusnamen().count(u"Ja"_s), 1);  // told once
            QCOMPARE(Einzig(Fragebaum, u"Button"_s, u"Nein"_s).Taste, u"Alt+N"_s);
        }
        QCOMPARE(THauptZugang::HintergrundNr(*F), Hintergrund);
        QCOMPARE(Rueckweg.Fokus.Name, FHauptbox);
        QCOMPARE(Rueckweg.Fokusnamen().last(), FHauptbox);
    }

    // "Schriftart...": Qt's font dialog, its lists of fonts, styles and sizes named by the labels
    // above them (item views take no name from a buddy label) and each step in a list told as the
    // focus of that line alone (Qt tells the new current lines of the other two lists as focused
    // too). Alt+G reaches the size, 36 typed, Enter; the list "Schriftfarbe" follows on the colour
    // in use, a step, Enter, and the window takes the font.
    void Schriftart()
    {
        QVERIFY(Zeigen(Tagebuch(), 1));
        QList<TUiaElement> Baum, Farbbaum;
        TUiaSchritt Ankunft, Farbankunft, Runter, Groesse, Getippt, Farbschritt;
        TUiaEreignisse Zurueck;
        Oeffnen(Menuepunkt(Qt::Key_S), [&](QWidget* D, const TUiaSchritt& AAnkunft) {
            Ankunft = AAnkunft;
            Baum = TUiaBaum::Elemente(D);
            ZeitNotieren(u"Schriftart"_s, Baum.size());
            Runter = Schritt(D, [] { Taste(Qt::Key_Down); });
            Groesse = Schritt(D, [] { Taste(Qt::Key_G, Qt::AltModifier); });
            Getippt = Schritt(D, [] {
                Taste(Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(QApplication::focusWidget(), u"36"_s);
            });
            Oeffnen([] { Taste(Qt::Key_Return); },
                    [&](QWidget* L, const TUiaSchritt& AFarbe) {
                        Farbankunft = AFarbe;
                        Farbbaum = TUiaBaum::Elemente(L);
                        ZeitNotieren(u"Schriftfarbe"_s, Farbbaum.size());
                        Farbschritt = Schritt(L, [] { Taste(Qt::Key_Down); });
                        Zurueck.Start();
                        Taste(Qt::Key_Return);
                    });
        });
        QVERIFY(Zurueckgekehrt());
        const TUiaSchritt Rueckweg{TUiaBaum::Fokus(F.get()), Zurueck.Ende()};
        Ausgeben(u"Schriftart"_s, u"Ankunft"_s, Baum, Ankunft);
        Ausgeben(u"Schriftart"_s, u"Pfeil runter"_s, Runter);
        Ausgeben(u"Schriftart"_s, u"Alt+G"_s, Groesse);
        Ausgeben(u"Schriftart"_s, u"36 getippt"_s, Getippt);
        Ausgeben(u"Schriftfarbe"_s, u"Ankunft"_s, Farbbaum, Farbankunft);
        Ausgeben(u"Schriftfarbe"_s, u"Pfeil runter"_s, Farbschritt);
        Ausgeben(u"Schriftfarbe"_s, u"Enter"_s, Rueckweg);

        QVERIFY(!Baum.isEmpty());
        QCOMPARE(Baum[0].Name, u"Schriftart auswählen"_s);
        for (const QString& Name : {u"Schriftart"_s, u"Schriftstil"_s, u"Größe"_s}) {
            QVERIFY2(!Einzig(Baum, u"List"_s, Name).Typ.isEmpty(), qPrintable(Name));
            QVERIFY2(!Einzig(Baum, u"Edit"_s, Name).Typ.isEmpty(), qPrintable(Name));
        }
        QCOMPARE(Einzig(Baum, u"Edit"_s, u"Schriftart"_s).Wert, u"Liberation Sans"_s);
        QCOMPARE(Einzig(Baum, u"Edit"_s, u"Größe"_s).Wert, u"12"_s);
        QCOMPARE(Unbenannt(Baum), QStringList{});
        // Qt's German texts give "G" to the size and to strikethrough; each has a key of its own now.
        QCOMPARE(Einzig(Baum, u"Edit"_s, u"Größe"_s).Taste, u"Alt+G"_s);
        QCOMPARE(Einzig(Baum, u"CheckBox"_s, u"Durchgestrichen"_s).Taste, u"Alt+D"_s);
        QCOMPARE(Tastendoppel(Baum), QStringList{});
        QCOMPARE(Ankunft.Fokus.Typ, u"ListItem"_s);
        QCOMPARE(Ankunft.Fokus.Name, u"Liberation Sans"_s);
        QCOMPARE(Fokusfremde(Ankunft, {u"Ansicht"_s, u"Schriftart..."_s, u"Liberation Sans"_s}), QStringList{});
        QCOMPARE(Ankunft.Fokusnamen().last(), u"Liberation Sans"_s);
        QCOMPARE(Ankunft.Fokusnamen().count(u"Liberation Sans"_s), 1);  // told once

        QCOMPARE(Runter.Fokusnamen(), QStringList{u"Liberation Sans Narrow"_s});
        QCOMPARE(Runter.Fokus.Name, u"Liberation Sans Narrow"_s);
        QCOMPARE(Groesse.Fokus.Name, u"Größe"_s);
        QCOMPARE(Groesse.Fokus.Typ, u"Edit"_s);
        QCOMPARE(Groesse.Fokusnamen().last(), u"Größe"_s);
        QCOMPARE(Getippt.Fokus.Wert, u"36"_s);

        QVERIFY(!Farbbaum.isEmpty());
        QCOMPARE(Farbbaum[0].Name, u"Schriftfarbe wählen"_s);
        QCOMPARE(Fokussierbare(Farbbaum), (QStringList{u"List Schriftfarbe"_s, u"Button OK"_s, u"Button Abbrechen"_s}));
        QCOMPARE(Unbenannt(Farbbaum), QStringList{});
        QCOMPARE(Tastendoppel(Farbbaum), QStringList{});
        QCOMPARE(Farbankunft.Fokus.Name, u"Fenstertextfarbe des Systems"_s);
        QCOMPARE(Fokusfremde(Farbankunft, {u"Fenstertextfarbe des Systems"_s}), QStringList{});
        QCOMPARE(Farbankunft.Fokusnamen().last(), u"Fenstertextfarbe des Systems"_s);
        QCOMPARE(Farbankunft.Fokusnamen().count(u"Fenstertextfarbe des Systems"_s), 1);  // told once
        QCOMPARE(Farbschritt.Fokusnamen(), QStringList{u"Schwarz"_s});

        QCOMPARE(Benutzerschrift().Font.pointSize(), 36);
        QCOMPARE(Rueckweg.Fokus.Name, FHauptbox);
        QCOMPARE(Rueckweg.Fokusnamen().last(), FHauptbox);
    }
};

MEROVAN_UIA_TEST_MAIN(TestUiaEinstellungen)
#include "TestUiaEinstellungen.moc"
