/*
 * Tests the main window's menus, jump keys and the save, open, close and quit flows. Each slot
 * shows a diary with Zeigen and presses keys on the focused widget. Results are read through
 * THauptZugang and through the dialogs, messages, beeps and sounds that the fake platform P
 * records. Answers to questions and names for file dialogs are queued on P before the key that
 * needs them. They are consumed in order, so their sequence must match the order in which the
 * window asks. Files saved and opened live in the temporary folder FOrdner.
 */
#include "Datumliste.h"
#include "GuiTestMain.h"
#include "Haupt.h"
#include "HauptTest.h"
#include "TFakePlattform.h"
#include "TestDateien.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#ifdef Q_OS_LINUX
#include "Systemfehler.h"
#endif

using namespace Qt::StringLiterals;

namespace {

// The day numbers of the jump fixture: Thu, Fri, Mon, Fri of the week after.
const QList<int> SprungDaten{42005, 42006, 42009, 42020};
// Entry counts per day, aligned with SprungDaten: day 3 has 5 entries, day 4 has 3; the position
// checks index this list by day.
const QList<int> SprungEintraege{1, 2, 5, 3};

}

class TestHauptMenu : public THauptTest {
    Q_OBJECT

    QTemporaryDir FOrdner;

    // Paths inside the temporary folder, which lives as long as the fixture.
    QString Pfad(const char* AName) const { return FOrdner.filePath(QString::fromLatin1(AName)); }

    // Ctrl is the default here because most commands under test are Ctrl shortcuts.
    void Taste(Qt::Key ATaste, Qt::KeyboardModifiers AModifier = Qt::ControlModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), ATaste, AModifier);
    }

    // The enabled states as the user sees them in the opened menu.
    QList<bool> Sichtbar(QMenu* AMenu, const QList<QAction*>& AItems)
    {
        // Opening the menu runs its show-time enabling, so states are read while it is open and it
        // is hidden before returning.
        AMenu->popup(QPoint(0, 0));
        QList<bool> L;
        for (QAction* A : AItems)
            L << A->isEnabled();
        AMenu->hide();
        return L;
    }

private Q_SLOTS:
    void MenuleisteUndKurztasten()
    {
        // Compares the menu bar, then each menu as text|shortcut pairs without separators; Drucken
        // has no shortcut, so its entry ends in the bar.
        QStringList Menues;
        for (QAction* A : F->menuBar()->actions())
            Menues << A->text();
        QCOMPARE(Menues, (QStringList{u"&Datei"_s, u"&Sprünge"_s, u"A&ktionen"_s, u"&Ansicht"_s, u"&Hilfe"_s}));
        QStringList Datei;
        for (QAction* A : Menu(*F, "MenuDatei")->actions()) {
            if (!A->isSeparator())
                Datei << A->text() + u'|' + A->shortcut().toString(QKeySequence::NativeText);
        }
        QCOMPARE(
            Datei,
            (QStringList{u"Ö&ffnen...|Strg+O"_s, u"&Speichern|Strg+S"_s, u"Speichern &unter...|Strg+U"_s,
                         u"&Importieren...|Strg+I"_s, u"&Drucken|"_s, u"S&chließen|Strg+F4"_s, u"&Beenden|Alt+F4"_s}));
        QStringList Spruenge;
        for (QAction* A : Menu(*F, "MenuSprung")->actions()) {
            if (!A->isSeparator())
                Spruenge << A->text() + u'|' + A->shortcut().toString(QKeySequence::NativeText);
        }
        QCOMPARE(Spruenge,
                 (QStringList{u"Nächster Tag|Strg+Hoch"_s, u"Vorheriger Tag|Strg+Herunter"_s,
                              u"Nächster Eintrag des Tages|Strg+Rechts"_s, u"Vorheriger Eintrag des Tages|Strg+Links"_s,
                              u"Nächste Woche|Strg+Bild aufwärts"_s, u"Vorherige Woche|Strg+Bild abwärts"_s,
                              u"&Erster Eintrag des Tages|Strg+Pos1"_s, u"&Letzter Eintrag des Tages|Strg+Ende"_s,
                              u"&Gehe zu Tag...|Strg+G"_s}));
        QStringList Aktionen;
        for (QAction* A : Menu(*F, "MenuAkt")->actions()) {
            if (!A->isSeparator())
                Aktionen << A->text() + u'|' + A->shortcut().toString(QKeySequence::NativeText);
        }
        QCOMPARE(Aktionen,
                 (QStringList{u"&Neuen Tag erstellen...|Strg+N"_s, u"Neuen &Eintrag des Tages erstellen|Strg+E"_s,
                              u"Übersicht des &Tages...|Strg+T"_s, u"Übersicht einer Woche...|Strg+W"_s,
                              u"Übersicht &aller Tage...|Strg+A"_s, u"Aus&wertung...|Strg+R"_s, u"&Verlauf...|Strg+H"_s,
                              u"Ta&gesprofil...|Strg+D"_s, u"Tag kopieren...|Strg+C"_s, u"Tag &verschieben...|Strg+V"_s,
                              u"Feld&bezeichnungen ändern...|Strg+B"_s, u"&Kommentar des Tages ändern...|Strg+K"_s,
                              u"&Lösche aktuellen Eintrag des Tages|Strg+Entf"_s, u"Lösche aktuellen Tag|"_s,
                              u"&Suche Kommentar...|Strg+F"_s}));
        QStringList Kontext;
        // The context menu is compared by texts only, separators included if it had any.
        for (QAction* A : Menu(*F, "PopupMenu1")->actions())
            Kontext << A->text();
        QCOMPARE(Kontext, (QStringList{u"Neuen Tag erstellen..."_s, u"Lösche aktuellen Tag"_s, u"Gehe zu Tag..."_s}));
    }

    void Spruenge_data()
    {
        // Start day and entry, the key pressed with Ctrl, expected day and entry, whether a beep
        // is expected, and which field must get the focus.
        QTest::addColumn<int>("TagNr");
        QTest::addColumn<int>("Eintrag");
        QTest::addColumn<int>("Taste");
        QTest::addColumn<int>("NachTag");
        QTest::addColumn<int>("NachEintrag");
        QTest::addColumn<bool>("PiepS");
        QTest::addColumn<int>("Fokus");
        // Day jumps focus field 0, entry jumps field 1; a jump that cannot move keeps the position
        // and beeps.
        QTest::newRow("naechster Tag") << 1 << 1 << int(Qt::Key_Up) << 2 << 2 << false << 0;
        QTest::newRow("naechster Tag am Ende") << 4 << 2 << int(Qt::Key_Up) << 4 << 2 << true << 0;
        QTest::newRow("voriger Tag") << 2 << 1 << int(Qt::Key_Down) << 1 << 1 << false << 0;
        QTest::newRow("voriger Tag am Anfang") << 1 << 1 << int(Qt::Key_Down) << 1 << 1 << true << 0;
        QTest::newRow("naechster Eintrag") << 3 << 3 << int(Qt::Key_Right) << 3 << 4 << false << 1;
        QTest::newRow("naechster Eintrag am Ende") << 1 << 1 << int(Qt::Key_Right) << 1 << 1 << true << 1;
        QTest::newRow("voriger Eintrag") << 3 << 3 << int(Qt::Key_Left) << 3 << 2 << false << 1;
        QTest::newRow("voriger Eintrag am Anfang") << 1 << 1 << int(Qt::Key_Left) << 1 << 1 << true << 1;
        QTest::newRow("erster Eintrag") << 3 << 3 << int(Qt::Key_Home) << 3 << 1 << false << 1;
        QTest::newRow("erster Eintrag schon da") << 1 << 1 << int(Qt::Key_Home) << 1 << 1 << true << 1;
        QTest::newRow("letzter Eintrag") << 3 << 3 << int(Qt::Key_End) << 3 << 5 << false << 1;
        QTest::newRow("letzter Eintrag schon da") << 1 << 1 << int(Qt::Key_End) << 1 << 1 << true << 1;
        // From day 1, a Thursday, the next week starts at day 3, the Monday; the jump lands on
        // that day's last entry, 5.
        QTest::newRow("naechste Woche") << 1 << 1 << int(Qt::Key_PageUp) << 3 << 5 << false << 0;
        // From the Monday, day 4 is in the following week; it lands on its last entry, 3.
        QTest::newRow("naechste Woche vom Montag") << 3 << 1 << int(Qt::Key_PageUp) << 4 << 3 << false << 0;
        QTest::newRow("naechste Woche am Ende") << 4 << 1 << int(Qt::Key_PageUp) << 4 << 1 << true << 0;
        // Back from day 4 lands on day 3, the day before it, at its last entry 5.
        QTest::newRow("vorige Woche") << 4 << 1 << int(Qt::Key_PageDown) << 3 << 5 << false << 0;
        QTest::newRow("vorige Woche am Anfang") << 1 << 1 << int(Qt::Key_PageDown) << 1 << 1 << true << 0;
    }
    void Spruenge()
    {
        QFETCH(int, TagNr);
        QFETCH(int, Eintrag);
        QFETCH(int, Taste);
        QFETCH(int, NachTag);
        QFETCH(int, NachEintrag);
        QFETCH(bool, PiepS);
        QFETCH(int, Fokus);
        // Two fields, the jump fixture's day numbers and entry counts, starting at TagNr and
        // Eintrag.
        QVERIFY(Zeigen(*F, *P, {u"A"_s, u"B"_s}, SprungEintraege, TagNr, Eintrag, SprungDaten));
        // From the first field, so the edit box's own use of the keys is put to the test.
        Feld(*F, 1)->setFocus();
        // this-> is needed because the fetched int Taste hides the member function.
        this->Taste(Qt::Key(Taste));
        QCOMPARE(THauptZugang::TagNr(*F), NachTag);
        QCOMPARE(THauptZugang::TagDatenNr(*F), NachEintrag);
        QCOMPARE(P->Piepse, PiepS ? 1 : 0);
        // Each successful jump plays exactly one sound instead of beeping.
        QCOMPARE(P->Klaenge.size(), PiepS ? 0 : 1);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, Fokus));
        // Each fixture value in field 1 is the day and entry digits, such as "34" for day 3, entry
        // 4.
        QCOMPARE(Feld(*F, 1)->text(), QStringLiteral("%1%2").arg(NachTag).arg(NachEintrag));
        // For day 3, entry 4 the expected text is "Tag: 3/4|4/5", with 5 from SprungEintraege[2].
        QCOMPARE(Position(*F),
                 QStringLiteral("Tag: %1/4|%2/%3").arg(NachTag).arg(NachEintrag).arg(SprungEintraege[NachTag - 1]));
    }

    void WocheVorBleibtInDerWoche()
    {
        // All later days lie in the same week: forward goes to the last day.
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {1, 1, 1}, 1, 1, {42009, 42010, 42011}));
        // Days 42009 to 42011 have no later week, so Ctrl+PageUp lands on day 3 instead of
        // beeping.
        Taste(Qt::Key_PageUp);
        QCOMPARE(THauptZugang::TagNr(*F), 3);
    }

    void OhneTagKeinSprung()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {}, 0, 0));
        // Ctrl+G is included: without a day even the go-to dialog must stay closed.
        for (Qt::Key K : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_PageDown,
                          Qt::Key_Home, Qt::Key_End, Qt::Key_G})
            Taste(K);
        QCOMPARE(P->Piepse, 0);
        QVERIFY(P->Klaenge.isEmpty());
        QList<QAction*> Spruenge = Menu(*F, "MenuSprung")->actions();
        Spruenge.removeIf([](QAction* A) { return A->isSeparator(); });
        // All nine jump commands appear disabled in the opened menu.
        QCOMPARE(Sichtbar(Menu(*F, "MenuSprung"), Spruenge), QList<bool>(9, false));
        QVERIFY(!Dialogfenster<TDatumlisteForm>(*F)->isVisible());
        // Only opening and quitting remain enabled without a day.
        QCOMPARE(Sichtbar(Menu(*F, "MenuDatei"),
                          {Befehl(*F, "MenuDateiOeffnen"), Befehl(*F, "MenuDateiSpeichern"),
                           Befehl(*F, "MenuDateiSpeichernUnter"), Befehl(*F, "MenuDateiClose"),
                           Befehl(*F, "MenuDateiBeenden")}),
                 (QList<bool>{true, false, false, false, true}));
    }

    void EintraegeNoetigFuerEintragsspruenge()
    {
        // Day 1 has no entries, so entry jumps have nothing to move to.
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {0, 1}, 1, 0));
        Taste(Qt::Key_Right);
        // A disabled command neither acts nor beeps.
        QCOMPARE(P->Piepse, 0);
        QCOMPARE(Sichtbar(Menu(*F, "MenuSprung"),
                          {Befehl(*F, "MenuSprungTagWeiter"), Befehl(*F, "MenuSprungEintragWeiter")}),
                 (QList<bool>{true, false}));
    }

    void WertIstVorDemBefehlImTagebuch()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s, u"B"_s}, {2}, 1, 1));
        QCOMPARE(Sichtbar(Menu(*F, "MenuDatei"), {Befehl(*F, "MenuDateiSpeichern")}), QList<bool>{false});
        Feld(*F, 2)->setFocus();
        // Typing alone does not store the value; the jump must commit it first.
        QTest::keyClicks(Feld(*F, 2), QStringLiteral(" 99"));
        Taste(Qt::Key_Right);
        // Entry 1 holds the typed value before the jump moved on to entry 2.
        QCOMPARE(THauptZugang::Daten(*F).Tag(0).TagDaten()[0], (QStringList{u"11"_s, u"99"_s}));
        QCOMPARE(THauptZugang::TagDatenNr(*F), 2);
        // The stored value makes the diary changed, so Save becomes enabled.
        QCOMPARE(Sichtbar(Menu(*F, "MenuDatei"), {Befehl(*F, "MenuDateiSpeichern")}), QList<bool>{true});
    }

    void ZurueckGeaendertIstUngeaendert()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {1}, 1, 1));
        Feld(*F, 1)->setText(QStringLiteral("5"));
        QCOMPARE(Sichtbar(Menu(*F, "MenuDatei"), {Befehl(*F, "MenuDateiSpeichern")}), QList<bool>{true});
        // Restoring the original text disables Save again, so the changed state comes from
        // comparing values, not from edits having happened.
        Feld(*F, 1)->setText(QStringLiteral("11"));
        QCOMPARE(Sichtbar(Menu(*F, "MenuDatei"), {Befehl(*F, "MenuDateiSpeichern")}), QList<bool>{false});
    }

    void KontextmenueSpeichertWerte()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {1}, 1, 1));
        Feld(*F, 1)->setText(QStringLiteral("7"));
        QList<bool> Frei;
        // The timer fires while the popup is open, records its three items and closes it with
        // Escape so the emit below can return.
        QTimer::singleShot(50, this, [this, &Frei] {
            Frei = {Befehl(*F, "PuNeuerTag")->isEnabled(), Befehl(*F, "PuLoescheTag")->isEnabled(),
                    Befehl(*F, "PuGeheZuTag")->isEnabled()};
            QTest::keyClick(Menu(*F, "PopupMenu1"), Qt::Key_Escape);
        });
        Q_EMIT Feld(*F, 0)->customContextMenuRequested(QPoint(1, 1));
        // Opening the context menu stored the edited value into the diary.
        QCOMPARE(THauptZugang::Daten(*F).Tag(0).TagDaten()[0][0], QStringLiteral("7"));
        QCOMPARE(Frei, (QList<bool>{true, true, true}));
    }

    void SpeichernErstesUndZweitesMal()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {1}, 1, 1));
        // No change since the last save: Ctrl+S does nothing (an unasked dialog would fail the test).
        Taste(Qt::Key_S);
        QVERIFY(P->DateiDialoge.isEmpty());

        // The opened menu showed Save disabled; that state must not swallow the next Ctrl+S.
        QCOMPARE(Sichtbar(Menu(*F, "MenuDatei"), {Befehl(*F, "MenuDateiSpeichern")}), QList<bool>{false});
        Feld(*F, 1)->setFocus();
        QTest::keyClicks(Feld(*F, 1), QStringLiteral("42"));
        const QString Juni = Pfad("Juni.MRV");
        // The name the save dialog will return.
        P->Dateien << Juni;
        Taste(Qt::Key_S);
        QCOMPARE(P->DateiDialoge.size(), 1);
        // The first save starts in the data folder with no name, the MRV extension and an
        // overwrite question.
        QCOMPARE(QDir(P->DateiDialoge[0].Ordner).absolutePath(), QDir(DatenOrdner()).absolutePath());
        QVERIFY(P->DateiDialoge[0].Dateiname.isEmpty());
        QCOMPARE(P->DateiDialoge[0].StandardEndung, QStringLiteral("MRV"));
        QCOMPARE(P->DateiDialoge[0].Filter, QStringLiteral("Datendateien (*.MRV)"));
        QVERIFY(P->DateiDialoge[0].UeberschreibenFragenS);
        QCOMPARE(F->windowTitle(), QStringLiteral("Juni.MRV - Merovan V1.02"));
        // The field focused before the dialog gets the focus back.
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));  // given back after the dialog
        TDaten Gelesen;
        QVERIFY(Gelesen.LoadFromFile(Juni));
        QCOMPARE(Gelesen.Tag(0).TagDaten()[0][0], QStringLiteral("42"));

        // The second save writes without a dialog.
        Feld(*F, 1)->setText(QStringLiteral("43"));
        Taste(Qt::Key_S);
        // Still one dialog, so the second save reused the name.
        QCOMPARE(P->DateiDialoge.size(), 1);
        QVERIFY(Gelesen.LoadFromFile(Juni));
        QCOMPARE(Gelesen.Tag(0).TagDaten()[0][0], QStringLiteral("43"));
        // After saving, the live data equals the saved state.
        QVERIFY(THauptZugang::Daten(*F).Ident(THauptZugang::SaveDaten(*F)));

        // Save as always asks.
        P->Dateien << QString();
        Taste(Qt::Key_U);
        QCOMPARE(P->DateiDialoge.size(), 2);
        // The second dialog opens in the folder of the current file.
        QCOMPARE(QDir(P->DateiDialoge[1].Ordner).absolutePath(), QDir(FOrdner.path()).absolutePath());
        QCOMPARE(F->windowTitle(), QStringLiteral("Juni.MRV - Merovan V1.02"));
    }

    void SpeicherfehlerBehaeltAenderungen()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {1}, 1, 1));
        Feld(*F, 1)->setText(QStringLiteral("8"));
        // A subfolder that does not exist, so writing there fails.
        const QString Falsch = Pfad("fehlt/Juli.MRV");
        P->Dateien << Falsch;
        Taste(Qt::Key_S);
        const QStringList Fehler = P->Texte(TFakePlattform::TArt::Fehler);
        QCOMPARE(Fehler.size(), 1);
        QVERIFY2(Fehler[0].contains(QDir::toNativeSeparators(Falsch)), qPrintable(Fehler[0]));
        // A failed save keeps the old title and leaves Save enabled.
        QCOMPARE(F->windowTitle(), QStringLiteral("KeinName - Merovan V1.02"));
        QCOMPARE(Sichtbar(Menu(*F, "MenuDatei"), {Befehl(*F, "MenuDateiSpeichern")}), QList<bool>{true});

        // Ending: Ja, the save fails again, the window stays open.
        P->Antworten << TPlattform::TAntwort::Ja;
        P->Dateien << Falsch;
        QVERIFY(!F->close());
        QVERIFY(F->isVisible());
        QCOMPARE(P->Texte(TFakePlattform::TArt::Fehler).size(), 2);
    }

#ifdef Q_OS_LINUX
    // Ctrl+S on a full disk: the user is told why, the old file stays, the
    // change stays unsaved; once there is room again, Ctrl+S saves it.
    void VollerDatentraeger()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s, u"B"_s}, {1}, 1, 1));
        const QString Datei = Pfad("Voll.MRV");
        // An existing file with a name set, so Ctrl+S writes without a dialog.
        QVERIFY(THauptZugang::Daten(*F).SaveToFile(Datei));
        THauptZugang::setFilename(*F, Datei);
        const QByteArray Alt = DateiLesen(Datei);
        Feld(*F, 1)->setFocus();
        Feld(*F, 1)->clear();
        QTest::keyClicks(Feld(*F, 1), QStringLiteral("123"));
        {
            // Active only inside this block for FOrdner, so the second Ctrl+S below runs without
            // it.
            TSystemfehlerSetzen Voll({FOrdner.path(), 0});
            Taste(Qt::Key_S);
        }
        const QStringList Fehler = P->Texte(TFakePlattform::TArt::Fehler);
        QCOMPARE(Fehler.size(), 1);
        QVERIFY2(Fehler[0].contains(QDir::toNativeSeparators(Datei)), qPrintable(Fehler[0]));
        QVERIFY2(Fehler[0].contains(QStringLiteral("nicht genügend Speicherplatz")), qPrintable(Fehler[0]));
        // The old file is unchanged byte for byte after the failed save.
        QCOMPARE(DateiLesen(Datei), Alt);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
        QCOMPARE(Sichtbar(Menu(*F, "MenuDatei"), {Befehl(*F, "MenuDateiSpeichern")}), QList<bool>{true});

        Taste(Qt::Key_S);
        // No new error: the retry succeeded.
        QCOMPARE(P->Texte(TFakePlattform::TArt::Fehler).size(), 1);
        TDaten Gelesen;
        QVERIFY(Gelesen.LoadFromFile(Datei));
        QCOMPARE(Gelesen.Tag(0).TagDaten()[0], (QStringList{u"123"_s, u"11"_s}));
        QCOMPARE(Sichtbar(Menu(*F, "MenuDatei"), {Befehl(*F, "MenuDateiSpeichern")}), QList<bool>{false});
    }
#endif

    void OeffnenMitAenderungen()
    {
        const QString Datei = Pfad("Mai.MRV");
        TDaten D;
        // Three fields and three days with 2, 1 and 4 entries.
        Fuellen(D, {u"Blutzucker"_s, u"Insulin"_s, u"BE"_s}, {2, 1, 4});
        QVERIFY(D.SaveToFile(Datei));
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {1}, 1, 1));
        Feld(*F, 1)->setText(QStringLiteral("8"));
        Feld(*F, 1)->setFocus();

        // The dialog comes first; Abbrechen in the question keeps everything.
        P->Dateien << Datei;
        P->Antworten << TPlattform::TAntwort::Abbrechen;
        Taste(Qt::Key_O);
        QCOMPARE(P->Texte(TFakePlattform::TArt::Frage),
                 QStringList{u"Sollen die vorgenommenen Änderungen gespeichert werden?"_s});
        // The question offers cancelling.
        QVERIFY(P->Meldungen[0].AbbrechenS);
        QCOMPARE(THauptZugang::Daten(*F).Felder, QStringList{u"A"_s});
        QCOMPARE(Feld(*F, 1)->text(), QStringLiteral("8"));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));

        // Ja on a diary without a file: the save dialog comes, cancelling it keeps everything.
        P->Dateien << Datei << QString();
        P->Antworten << TPlattform::TAntwort::Ja;
        Taste(Qt::Key_O);
        // Two open dialogs and one save dialog so far.
        QCOMPARE(P->DateiDialoge.size(), 3);
        QCOMPARE(THauptZugang::Daten(*F).Felder, QStringList{u"A"_s});

        // Nein drops the changes and opens the file at its last day and entry.
        P->Dateien << Datei;
        P->Antworten << TPlattform::TAntwort::Nein;
        Taste(Qt::Key_O);
        QCOMPARE(F->windowTitle(), QStringLiteral("Mai.MRV - Merovan V1.02"));
        // The last day, 3, at its last entry, 4 of 4.
        QCOMPARE(Position(*F), QStringLiteral("Tag: 3/3|4/4"));
        QCOMPARE(THauptZugang::MaxEditNr(*F), 3);
        QCOMPARE(Beschriftung(*F, 3)->text(), QStringLiteral("BE"));
        // "34" is the value Fuellen put at day 3, entry 4 in this field.
        QCOMPARE(Feld(*F, 3)->text(), QStringLiteral("34"));
        // The field that had the focus before the dialog has it again.
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
        QCOMPARE(Hinweis(*F), QStringLiteral("Strg+E erzeugt einen neuen Eintrag"));
        QVERIFY(THauptZugang::Daten(*F).Ident(THauptZugang::SaveDaten(*F)));
        // The open dialog also offers all files.
        QCOMPARE(P->DateiDialoge.last().Filter, QStringLiteral("Datendateien (*.MRV);;Alle Dateien (*.*)"));
    }

    void OeffnenAbgebrochen()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s, u"B"_s}, {1}, 1, 1));
        Feld(*F, 2)->setFocus();
        P->Dateien << QString();
        // Without changes no question is asked, as the empty Meldungen confirms.
        Taste(Qt::Key_O);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 2));
        QVERIFY(P->Meldungen.isEmpty());
    }

    void OeffnenFehlschlaege()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {1, 1}, 2, 1));
        Feld(*F, 1)->setText(QStringLiteral("8"));
        const QString Fremd = Pfad("fremd.MRV");
        // Seven bytes that are not a diary.
        QVERIFY(DateiSchreiben(Fremd, QByteArray("\x00\x05MRV02", 7)));

        // Not a diary: the message, the diary stays, its changes stay marked.
        P->Dateien << Fremd;
        // Nein skips saving, so the open itself is what fails.
        P->Antworten << TPlattform::TAntwort::Nein;
        Taste(Qt::Key_O);
        QCOMPARE(P->Texte(TFakePlattform::TArt::Information).size(), 1);
        QVERIFY(P->Texte(TFakePlattform::TArt::Information)[0].startsWith(
            QStringLiteral("Das Dateiformat ist unbekannt!")));
        QCOMPARE(THauptZugang::TagNr(*F), 2);
        QCOMPARE(F->windowTitle(), QStringLiteral("KeinName - Merovan V1.02"));
        // The diary stays marked as changed.
        QVERIFY(!THauptZugang::Daten(*F).Ident(THauptZugang::SaveDaten(*F)));

        // Unreadable (a folder): an error naming it; diary, name and position stay.
        P->Dateien << FOrdner.path();
        P->Antworten << TPlattform::TAntwort::Nein;
        Taste(Qt::Key_O);
        const QStringList Fehler = P->Texte(TFakePlattform::TArt::Fehler);
        QCOMPARE(Fehler.size(), 1);
        QVERIFY(Fehler[0].contains(QDir::toNativeSeparators(FOrdner.path())));
        QCOMPARE(THauptZugang::TagNr(*F), 2);
        QCOMPARE(THauptZugang::Daten(*F).Tag(1).TagDaten()[0][0], QStringLiteral("8"));

        // Gone between the dialog and the read: "not found", and the diary keeps its own name.
        const QString Weg = Pfad("weg.MRV");
        P->Dateien << Weg;
        P->Antworten << TPlattform::TAntwort::Nein;
        Taste(Qt::Key_O);
        QCOMPARE(P->Texte(TFakePlattform::TArt::Fehler).size(), 2);
        QCOMPARE(P->Texte(TFakePlattform::TArt::Fehler)[1],
                 QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.\n"
                                "Die Datei oder der Ordner existiert nicht.")
                     .arg(QDir::toNativeSeparators(Weg)));
        QCOMPARE(F->windowTitle(), QStringLiteral("KeinName - Merovan V1.02"));
        QCOMPARE(THauptZugang::TagNr(*F), 2);
        QCOMPARE(THauptZugang::Daten(*F).Tag(1).TagDaten()[0][0], QStringLiteral("8"));
        QVERIFY(!THauptZugang::Daten(*F).Ident(THauptZugang::SaveDaten(*F)));
    }

    void SchliessenOhneAenderung()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s, u"B"_s}, {1, 2}, 2, 2));
        const QString Datei = Pfad("Aug.MRV");
        // A file name set without changes, so closing asks nothing.
        THauptZugang::setFilename(*F, Datei);
        Taste(Qt::Key_F4);
        QVERIFY(P->Meldungen.isEmpty());
        QCOMPARE(F->windowTitle(), QStringLiteral("KeinName - Merovan V1.02"));
        // After closing, the name becomes the file's folder with a trailing separator.
        QCOMPARE(QDir(THauptZugang::Filename(*F)).absolutePath(), QDir(FOrdner.path()).absolutePath());
        QVERIFY(THauptZugang::Filename(*F).endsWith(QDir::separator()));
        // No day is left, so the position is zero and no edit box is visible.
        QCOMPARE(Position(*F), QStringLiteral("Tag: 0/0|0/0"));
        QCOMPARE(THauptZugang::MaxEditNr(*F), 0);
        QVERIFY(!Feld(*F, 1)->isVisible());
        QCOMPARE(Feld(*F, 0)->text(), QStringLiteral("Mo., 05. Jänner 2015"));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
        QCOMPARE(Hinweis(*F), QStringLiteral("Strg+N erzeugt einen neuen Tag"));
        // The saved state is reset along with the live data.
        QCOMPARE(THauptZugang::SaveDaten(*F).Count(), 0);
        QVERIFY(THauptZugang::SaveDaten(*F).Felder.isEmpty());
    }

    void BeendenMitAenderungen()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {1}, 1, 1));
        Feld(*F, 1)->setFocus();
        QTest::keyClicks(Feld(*F, 1), QStringLiteral("3"));
        // Abbrechen at the question keeps the window open.
        P->Antworten << TPlattform::TAntwort::Abbrechen;
        Taste(Qt::Key_F4, Qt::AltModifier);
        QVERIFY(F->isVisible());
        QCOMPARE(P->Texte(TFakePlattform::TArt::Frage).size(), 1);
        // Ja with a file name: saved, then closed.
        const QString Datei = Pfad("Ende.MRV");
        THauptZugang::setFilename(*F, Datei);
        P->Antworten << TPlattform::TAntwort::Ja;
        // Ja with a file name saves first, then lets the window close.
        QVERIFY(F->close());
        TDaten Gelesen;
        QVERIFY(Gelesen.LoadFromFile(Datei));
        QCOMPARE(Gelesen.Tag(0).TagDaten()[0][0], QStringLiteral("3"));
    }

    void RundlaufDesKleinenBeispiels()
    {
        const QString Datei = Pfad("beispiel.MRV");
        const QByteArray Beispiel
            = QByteArray::fromHex("00054D52563031 0006580D0A590D0A 01000000 150000A4 0000 01000000 0006350D0A370D0A");
        QVERIFY(DateiSchreiben(Datei, Beispiel));
        P->Antworten << TPlattform::TAntwort::Nein;
        F->show();
        QVERIFY(QTest::qWaitForWindowActive(F.get()));
        // Waits until the window has finished starting before sending keys.
        QTRY_VERIFY(THauptZugang::Gestartet(*F));
        P->Dateien << Datei;
        Taste(Qt::Key_O);
        QCOMPARE(Feld(*F, 0)->text(), QStringLiteral("Do., 01. Jänner 2015"));
        QCOMPARE(Feld(*F, 1)->text(), QStringLiteral("5"));
        QCOMPARE(Beschriftung(*F, 2)->text(), QStringLiteral("Y"));
        Feld(*F, 1)->setFocus();
        // Opening selected the value, so typing replaces it instead of appending.
        QTest::keyClicks(Feld(*F, 1), QStringLiteral("6"));  // replaces the selected value
        Taste(Qt::Key_S);
        QByteArray Erwartet = Beispiel;
        // The saved file must differ from the example in byte 31 only; comparing hex with spaces
        // makes any mismatch readable.
        Erwartet[31] = '6';
        QCOMPARE(DateiLesen(Datei).toHex(' '), Erwartet.toHex(' '));
        P->Dateien << Datei;
        Taste(Qt::Key_O);
        QCOMPARE(Feld(*F, 1)->text(), QStringLiteral("6"));
        // Reopening shows the new value and leaves the file as it was saved.
        QCOMPARE(DateiLesen(Datei), Erwartet);
    }
};

MEROVAN_GUI_TEST_MAIN(TestHauptMenu)
#include "TestHauptMenu.moc"
