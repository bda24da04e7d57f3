/*
 * Drives the main window TForm1 without a person at the keys: its first start with and without a
 * diary, the rows of names and boxes, the keys that move between them, what a screen reader is
 * given, saving, the layout at several font sizes, and bringing the window to the front. Most
 * tests call Zeigen to fill the diary and show one day and entry, then read the widgets through
 * Feld, Beschriftung, Kommentarknopf and Statusleiste, and set inner state through THauptZugang.
 * Questions are answered from P->Antworten, so an answer is queued before the step that asks.
 * Tests that need another start reset F and build a new TForm1 with the file to open.
 */
#include "Felder.h"
#include "GuiTestMain.h"
#include "Haupt.h"
#include "HauptTest.h"
#include "LuLayout.h"
#include "Mithoeren.h"
#include "TFakePlattform.h"
#include "TestDateien.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString Name(QWidget* W)
{
    QAccessibleInterface* I = QAccessible::queryAccessibleInterface(W);
    // The name a screen reader is given, or empty when Qt has no accessible interface for the
    // widget.
    return I ? I->text(QAccessible::Name) : QString();
}

}

class TestHaupt : public THauptTest {
    Q_OBJECT

public:
    TestHaupt() { FSchriftS = true; }

private:
    // Shows the given field names, AEintraege holding the number of entries of each day, with day
    // ATag and entry AEintrag selected; the tests read the values as day and entry digits, so day
    // 2, entry 3 shows "23".
    void Zeigen(const QStringList& AFelder, const QList<int>& AEintraege, int ATag, int AEintrag)
    {
        QVERIFY(::Zeigen(*F, *P, AFelder, AEintraege, ATag, AEintrag));
    }

private Q_SLOTS:
    void Anfangszustand()
    {
        QCOMPARE(F->windowTitle(), QStringLiteral("KeinName - Merovan V1.02"));
        QCOMPARE(Position(*F), QStringLiteral("Tag: 0/0|0/0"));
        QCOMPARE(THauptZugang::Datum(*F), 42009);
        QVERIFY(
            THauptZugang::Filename(*F).endsWith(QStringLiteral("Merovan") + QDir::separator()));  // native, as shown
        QVERIFY(QDir(DatenOrdner()).exists());
        // No day yet: the start step asks the first-run question; No leaves the empty window.
        P->Antworten << TPlattform::TAntwort::Nein;
        F->show();
        QVERIFY(QTest::qWaitForWindowActive(F.get()));
        // The start step runs after the window is shown, so its messages are read only once
        // Gestartet is set.
        QTRY_VERIFY(THauptZugang::Gestartet(*F));
        QCOMPARE(P->Texte(TFakePlattform::TArt::Frage),
                 QStringList{u"Es ist noch kein Tag vorhanden!\r\nNach Klick auf \"Ja\" werden Sie nach "
                             u"Feldbezeichnungen gefragt. \r\nGeben Sie dann alle Felder ein, die benötigt werden."
                             u"\r\nAnschließend wird nach dem Erstellungsdatum des Tages gefragt.\r\nSoll jetzt ein "
                             u"neuer Tag erstellt werden?"_s});
        QCOMPARE(Hinweis(*F), QStringLiteral("Strg+N erzeugt einen neuen Tag"));
        QCOMPARE(Feld(*F, 0)->text(), QStringLiteral("Mo., 05. Jänner 2015"));
        // After the start the focus rests in the date row.
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
        QVERIFY(Feld(*F, 0)->isReadOnly());
        QVERIFY(!Kommentarknopf(*F)->isEnabled());
        QCOMPARE(Kommentarknopf(*F)->text(), QStringLiteral("Tageskommentar..."));
        // With no fields, rows 1 to 10 are all hidden.
        for (int k = 1; k <= 10; ++k)
            QVERIFY(!Feld(*F, k)->isVisible());
    }

    void Steuerelemente()
    {
        // Creation order of the rows, as the walks over them expect it.
        const QList<QWidget*> Kinder = F->findChild<QWidget*>(QStringLiteral("Client"))
                                           ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QStringList Namen;
        for (QWidget* W : Kinder)
            Namen << W->objectName();
        QStringList Erwartet;
        for (int k = 1; k <= 10; ++k)
            Erwartet << QStringLiteral("Label%1").arg(k);
        // The date row's label and box, Label0 and Edit0, follow the numbered ones, and the
        // comment button comes last.
        Erwartet << QStringLiteral("Label0");
        for (int k = 1; k <= 10; ++k)
            Erwartet << QStringLiteral("Edit%1").arg(k);
        Erwartet << QStringLiteral("Edit0") << QStringLiteral("Button1");
        QCOMPARE(Namen, Erwartet);
        QVERIFY(!Statusleiste(*F)->isSizeGripEnabled());
    }

    void BildschirmleserNamen()
    {
        // "B&E" tests a name holding an ampersand.
        Zeigen({u"Blutzucker"_s, u"Insulin"_s, u"B&E"_s}, {1}, 1, 1);
        QCOMPARE(Name(Feld(*F, 0)), QStringLiteral("Tag:"));
        QCOMPARE(Name(Feld(*F, 1)), QStringLiteral("Blutzucker"));
        QCOMPARE(Name(Feld(*F, 2)), QStringLiteral("Insulin"));
        QCOMPARE(Name(Feld(*F, 3)), QStringLiteral("B&E"));
        QCOMPARE(Beschriftung(*F, 3)->text(), QStringLiteral("B&&E"));  // text, not an access key
        QCOMPARE(Name(Kommentarknopf(*F)), QStringLiteral("Tageskommentar..."));
        QAccessibleInterface* I = QAccessible::queryAccessibleInterface(Feld(*F, 1));
        // The value is the entry's contents, "11" for day 1, entry 1.
        QCOMPARE(I->text(QAccessible::Value), QStringLiteral("11"));
        int Start = -1, Ende = -1;
        I->textInterface()->attributes(1, &Start, &Ende);
        QCOMPARE(QPair(Start, Ende), QPair(0, 2));  // one run over the whole value
        QVERIFY(I->state().readOnly == false);
        // The date box is read-only and offers no editable text interface, so a screen reader
        // treats it as text to read.
        QVERIFY(QAccessible::queryAccessibleInterface(Feld(*F, 0))->state().readOnly);
        QVERIFY(!QAccessible::queryAccessibleInterface(Feld(*F, 0))->editableTextInterface());
    }

    void TagNrUndTagDatenNr_data()
    {
        QTest::addColumn<int>("TagNr");
        QTest::addColumn<int>("TagDatenNr");
        QTest::addColumn<QString>("Anzeige");
        // Three days with 1, 2 and 4 entries, filled below. A day below 1 becomes 0, and with no
        // day shown the entry is 0 too.
        QTest::newRow("negativ") << -5 << 1 << "Tag: 0/3|0/0";
        // 9 is cut to the last day, 3, and the entry to that day's count, 4.
        QTest::newRow("zu gross") << 9 << 9 << "Tag: 3/3|4/4";
        // Entry 0 stays 0 and a negative entry becomes 0, while the day keeps its number.
        QTest::newRow("Eintrag 0") << 2 << 0 << "Tag: 2/3|0/2";
        QTest::newRow("Eintrag negativ") << 1 << -3 << "Tag: 1/3|0/1";
        QTest::newRow("genau") << 2 << 2 << "Tag: 2/3|2/2";
    }
    void TagNrUndTagDatenNr()
    {
        QFETCH(int, TagNr);
        QFETCH(int, TagDatenNr);
        QFETCH(QString, Anzeige);
        Fuellen(THauptZugang::Daten(*F), {u"A"_s}, {1, 2, 4});
        // The sounds from filling are cleared, so the counts below hold only this test's.
        P->Klaenge.clear();
        THauptZugang::setTagNr(*F, TagNr);
        // Setting the day alone plays nothing; the sound belongs to setting the entry.
        QVERIFY(P->Klaenge.isEmpty());
        THauptZugang::setTagDatenNr(*F, TagDatenNr);
        QCOMPARE(Position(*F), Anzeige);
        QCOMPARE(P->Klaenge.size(), 1);  // every write sounds once
        QVERIFY(P->Klaenge[0].endsWith(QStringLiteral("NeueZeile.wav")));
        THauptZugang::setTagDatenNr(*F, THauptZugang::TagDatenNr(*F));
        QCOMPARE(P->Klaenge.size(), 2);  // also when nothing changes
    }

    void OhneKlangdateiKeinKlang()
    {
        const QString Datei = ProgrammDatei(QStringLiteral("NeueZeile.wav"));
        // The program's sound file is moved away for the one call and put back before any check,
        // so a failing check cannot leave it missing for later tests.
        QVERIFY(QFile::rename(Datei, Datei + QStringLiteral(".weg")));
        THauptZugang::setTagDatenNr(*F, 1);
        QVERIFY(QFile::rename(Datei + QStringLiteral(".weg"), Datei));
        QVERIFY(P->Klaenge.isEmpty());
        // With no day, entry 1 is cut to 0.
        QCOMPARE(THauptZugang::TagDatenNr(*F), 0);
    }

    void TausenderPunkte()
    {
        // Only the last of 1000 days has an entry, so day 1000 with entry 1 can be shown.
        QList<int> Tage(1000, 0);
        Tage.last() = 1;
        Fuellen(THauptZugang::Daten(*F), {u"A"_s}, Tage);
        THauptZugang::setTagNr(*F, 1000);
        THauptZugang::setTagDatenNr(*F, 1);
        // Both counts group their digits by three with dots.
        QCOMPARE(Position(*F), QStringLiteral("Tag: 1.000/1.000|1/1"));
        QCOMPARE(MitTausenderPunkten(7), QStringLiteral("7"));
        QCOMPARE(MitTausenderPunkten(1234567), QStringLiteral("1.234.567"));
        QCOMPARE(MitTausenderPunkten(100000), QStringLiteral("100.000"));
    }

    void Feldzeilen()
    {
        Zeigen({u"A"_s, u"B"_s, u"C"_s}, {1}, 1, 1);
        // MaxEditNr is the number of rows in use, one per name.
        QCOMPARE(THauptZugang::MaxEditNr(*F), 3);
        for (int k = 1; k <= 10; ++k) {
            QCOMPARE(Feld(*F, k)->isVisible(), k <= 3);
            QCOMPARE(Beschriftung(*F, k)->isVisible(), k <= 3);
            if (k > 3) {
                QVERIFY(Feld(*F, k)->text().isEmpty());
                QVERIFY(Beschriftung(*F, k)->text().isEmpty());
            }
        }
        Feld(*F, 1)->setFocus();
        QTest::keyClicks(Feld(*F, 1), QStringLiteral("123456"));
        // A box takes at most five characters, so the sixth key is dropped.
        QCOMPARE(Feld(*F, 1)->text(), QStringLiteral("12345"));

        // Fewer names later: the rows beyond them are emptied and hidden.
        THauptZugang::Daten(*F).Felder = QStringList{u"A"_s};
        // CaptionZuweisen re-reads the names from Daten and hides the rows beyond them.
        THauptZugang::CaptionZuweisen(*F, false);
        QCOMPARE(THauptZugang::MaxEditNr(*F), 1);
        QVERIFY(!Feld(*F, 2)->isVisible());
        QVERIFY(Feld(*F, 2)->text().isEmpty());
    }

    void Zeilentasten_data()
    {
        QTest::addColumn<int>("Felder");
        QTest::addColumn<int>("Von");
        QTest::addColumn<int>("Taste");
        QTest::addColumn<int>("Modifier");
        QTest::addColumn<int>("Nach");
        QTest::addColumn<int>("Piepse");
        // Felder is the number of names, Von and Nach the rows the focus starts and ends in, 0
        // being the date row, and Piepse the beeps. Down, Return and keypad Enter move one row
        // down, Up one row up.
        QTest::newRow("Runter aus der Datumszeile") << 3 << 0 << int(Qt::Key_Down) << 0 << 1 << 0;
        QTest::newRow("Return aus der Datumszeile") << 3 << 0 << int(Qt::Key_Return) << 0 << 1 << 0;
        QTest::newRow("Enter im Feld") << 3 << 1 << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 2 << 0;
        QTest::newRow("Hoch im Feld") << 3 << 2 << int(Qt::Key_Up) << 0 << 1 << 0;
        QTest::newRow("Hoch in Zeile 1") << 3 << 1 << int(Qt::Key_Up) << 0 << 0 << 0;
        // Past the last row or above the date row the focus stays and one beep sounds.
        QTest::newRow("Runter in der letzten Zeile") << 3 << 3 << int(Qt::Key_Down) << 0 << 3 << 1;
        QTest::newRow("Return in der letzten Zeile") << 3 << 3 << int(Qt::Key_Return) << 0 << 3 << 1;
        QTest::newRow("Hoch in der Datumszeile") << 3 << 0 << int(Qt::Key_Up) << 0 << 0 << 1;
        // Shift+Down moves nothing and does not beep.
        QTest::newRow("Umschalt+Runter bleibt") << 3 << 0 << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 0 << 0;
        // With no fields the date row has no row below it, so Down and Return beep.
        QTest::newRow("ohne Felder") << 0 << 0 << int(Qt::Key_Down) << 0 << 0 << 1;
        QTest::newRow("ohne Felder Return") << 0 << 0 << int(Qt::Key_Return) << 0 << 0 << 1;
    }
    void Zeilentasten()
    {
        QFETCH(int, Felder);
        QFETCH(int, Von);
        QFETCH(int, Taste);
        QFETCH(int, Modifier);
        QFETCH(int, Nach);
        QFETCH(int, Piepse);
        QStringList Namen;
        // Names F0, F1 and so on, as many as the row asks for.
        for (int i = 0; i < Felder; ++i)
            Namen << QStringLiteral("F%1").arg(i);
        Zeigen(Namen, {1}, 1, 1);
        Feld(*F, Von)->setFocus();
        // The key is sent only once the focus is known to be in the start row.
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, Von));
        QTest::keyClick(Feld(*F, Von), Qt::Key(Taste), Qt::KeyboardModifiers(Modifier));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, Nach));
        QCOMPARE(P->Piepse, Piepse);
    }

    void FeldWaehltAllesBeiJedemFokus()
    {
        Zeigen({u"A"_s, u"B"_s}, {1}, 1, 1);
        QCOMPARE(Feld(*F, 1)->text(), QStringLiteral("11"));
        THauptZugang::EditSetFocus(*F, 1);  // focus from code
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
        // Either way of arriving selects the whole value.
        QCOMPARE(Feld(*F, 1)->selectedText(), QStringLiteral("11"));
        QTest::keyClick(Feld(*F, 1), Qt::Key_Return);  // focus by the row keys
        QCOMPARE(Feld(*F, 2)->selectedText(), QStringLiteral("11"));
        QTest::keyClicks(Feld(*F, 2), QStringLiteral("7"));
        // So typing replaces the value instead of adding to it.
        QCOMPARE(Feld(*F, 2)->text(), QStringLiteral("7"));
    }

    // The position goes with the box the focus arrives in, for the screen reader to say after name and value.
    void PositionAlsBeschreibung()
    {
        // Day 2 of 3 days, showing entry 2 of its 3.
        Zeigen({u"A"_s, u"B"_s}, {1, 3, 2}, 2, 2);
        THauptZugang::EditSetFocus(*F, 1);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
        QCOMPARE(QAccessible::queryAccessibleInterface(Feld(*F, 1))->text(QAccessible::Description),
                 QStringLiteral("Eintrag 2 von 3"));
        QCOMPARE(QAccessible::queryAccessibleInterface(Feld(*F, 0))->text(QAccessible::Description),
                 QStringLiteral("Tag 2 von 3"));
    }

    // A jump is heard as one arrival of the focus in the box: no typing, no selection, no pass
    // through the button, and an accessible of a new identity even where the box had the focus
    // (Orca ignores a focus event for the object it stands on).
    void SprungAlsAnkunftGehoert()
    {
        Zeigen({u"A"_s, u"B"_s}, {1, 3, 2}, 2, 3);
        THauptZugang::EditSetFocus(*F, 1);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
        TMithoeren Ohr;
        // Identities seen so far, starting with the box's own before any jump.
        QList<QAccessible::Id> Identitaeten{QAccessible::uniqueId(QAccessible::queryAccessibleInterface(Feld(*F, 1)))};
        for (int Sprung = 0; Sprung < 2; ++Sprung) {
            Gehoert().clear();
            // Ctrl+Left goes one entry back, from 3 to 2 and then to 1, with the values "22" and
            // "21".
            QTest::keyClick(Feld(*F, 1), Qt::Key_Left, Qt::ControlModifier);
            QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
            QCOMPARE(THauptZugang::TagDatenNr(*F), 2 - Sprung);
            QCOMPARE(Feld(*F, 1)->text(), QStringLiteral("2%1").arg(2 - Sprung));
            const QAccessible::Id Neu = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(Feld(*F, 1)));
            // Each jump gives the box an accessible with an identity not seen before.
            QVERIFY(!Identitaeten.contains(Neu));
            Identitaeten << Neu;
            // Exactly one event is heard: the focus arriving at the box under its new identity.
            QCOMPARE(Gehoert(), QStringList{QStringLiteral("Fokus Edit1 #%1").arg(Neu)});
        }
        // The whole value is selected, so typing replaces it; the screen reader is not told of that
        // selection, but of one the user makes.
        QAccessibleTextInterface* Text = QAccessible::queryAccessibleInterface(Feld(*F, 1))->textInterface();
        QCOMPARE(Feld(*F, 1)->selectedText(), QStringLiteral("21"));
        QCOMPARE(Text->selectionCount(), 0);
        QTest::keyClick(Feld(*F, 1), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(Text->selectionCount(), 1);
        int Start = -1, Ende = -1;
        Text->selection(0, &Start, &Ende);
        // Shift+Left from the whole selection leaves only the first character, "2", selected.
        QCOMPARE(Text->text(Start, Ende), QStringLiteral("2"));
        // A day jump from a field: the date line arrives, the field it left is not said.
        Gehoert().clear();
        // Ctrl+Down jumps a day, here from day 2 to day 1, as the description then shows.
        QTest::keyClick(Feld(*F, 1), Qt::Key_Down, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
        QCOMPARE(Gehoert().filter(QStringLiteral("Fokus")).size(), 1);
        QVERIFY2(Gehoert().size() == 1 && Gehoert()[0].startsWith(QStringLiteral("Fokus Edit0")),
                 qPrintable(Gehoert().join(u',')));
        QCOMPARE(QAccessible::queryAccessibleInterface(Feld(*F, 0))->text(QAccessible::Description),
                 QStringLiteral("Tag 1 von 3"));
        // A plain move to the next row is the toolkit's own focus change, said once.
        Gehoert().clear();
        QTest::keyClick(Feld(*F, 0), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), Feld(*F, 1));
        QCOMPARE(Gehoert().filter(QStringLiteral("Fokus")),
                 QStringList{QStringLiteral("Fokus Edit1 #%1")
                                 .arg(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(Feld(*F, 1))))});
    }

    // A save ends without a box and without a move of the focus: it is confirmed in words, said
    // by the screen reader and shown where the hints are. A failed save has its error box and no
    // confirmation.
    void SpeichernBestaetigt()
    {
        Zeigen({u"A"_s, u"B"_s}, {1}, 1, 1);
        THauptZugang::EditSetFocus(*F, 1);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
        QTemporaryDir Ordner;
        const QString Datei = Ordner.filePath(QStringLiteral("Juni.MRV"));
        // The file goes to a fresh temporary folder, so the save has a place to write.
        THauptZugang::setFilename(*F, Datei);
        // Typing makes a change, so there is something to save.
        QTest::keyClicks(Feld(*F, 1), QStringLiteral("7"));
        TMithoeren Ohr;
        QTest::keyClick(Feld(*F, 1), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(Datei));
        QCOMPARE(QApplication::focusWidget(), Feld(*F, 1));
        QCOMPARE(Gehoert().filter(QStringLiteral("Fokus")), QStringList{});
        QCOMPARE(Gehoert().filter(QStringLiteral("Ansage")),
                 QStringList{QStringLiteral("Ansage Gespeichert: Juni.MRV")});
        QCOMPARE(Hinweis(*F), QStringLiteral("Gespeichert: Juni.MRV"));
        // The platform's own notification (UI Automation's on Windows) carries the same text.
        QCOMPARE(P->Mitteilungen, QStringList{QStringLiteral("Gespeichert: Juni.MRV")});
        // An unnamed notification in the status bar: Orca says no role word, and the Braille
        // display flashes the text, not an empty name.
        auto* Zeile = Statusleiste(*F)->findChild<QLabel*>(QStringLiteral("Meldung"));
        QAccessibleInterface* Ansage = QAccessible::queryAccessibleInterface(Zeile->parentWidget());
        QCOMPARE(Ansage->role(), QAccessible::Notification);
        QCOMPARE(Ansage->text(QAccessible::Name), QString());
        QCOMPARE(Ansage->parent()->role(), QAccessible::StatusBar);
        QVERIFY(Zeile->isVisible());
        // While the confirmation shows, the hint panel is hidden.
        QVERIFY(Statusleiste(*F)->findChild<QLabel*>(QStringLiteral("Panel1"))->isHidden());
        // The next hint takes the place again.
        THauptZugang::HinweisNeuerEintrag(*F);
        QVERIFY(!Zeile->isVisible());
        QCOMPARE(Hinweis(*F), QStringLiteral("Strg+E erzeugt einen neuen Eintrag"));

        Gehoert().clear();
        // A folder that does not exist makes the next save fail.
        THauptZugang::setFilename(*F, Ordner.filePath(QStringLiteral("fehlt/Juli.MRV")));
        QTest::keyClicks(Feld(*F, 1), QStringLiteral("8"));
        QTest::keyClick(Feld(*F, 1), Qt::Key_S, Qt::ControlModifier);
        // The failure shows exactly one error box.
        QCOMPARE(P->Texte(TFakePlattform::TArt::Fehler).size(), 1);
        QCOMPARE(Gehoert().filter(QStringLiteral("Ansage")), QStringList{});
        // The error just checked is cleared from the recorded messages.
        P->Meldungen.clear();
    }

    // The focus passes through the comment button on its way to the box; what is typed meanwhile
    // goes to the box, and a blank does not press the button.
    void TastenWaehrendDerUebergabe()
    {
        Zeigen({u"A"_s, u"B"_s}, {1}, 1, 1);
        // Were the button pressed, its dialog would open: it is closed at once and noted.
        struct TWaechter : QObject {
            bool GezeigtS = false;
            bool eventFilter(QObject* AObjekt, QEvent* AEvent) override
            {
                if (AEvent->type() == QEvent::Show) {
                    GezeigtS = true;
                    // The dialog is rejected on the next pass of the event loop, not inside its
                    // Show event; returning false lets the show go on.
                    QTimer::singleShot(0, AObjekt, [AObjekt] { static_cast<QDialog*>(AObjekt)->reject(); });
                }
                return false;
            }
        } Waechter;
        Dialogfenster<TFelderForm>(*F)->installEventFilter(&Waechter);
        THauptZugang::EditSetFocus(*F, 1);
        // Focus set from code lands first on the comment button, on its way to the box.
        QCOMPARE(QApplication::focusWidget(), Kommentarknopf(*F));
        for (QChar c : QStringLiteral(" 42"))  // each key to where the focus is at that moment
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
        QCOMPARE(Feld(*F, 1)->text(), QStringLiteral(" 42"));
        // The blank went into the box and did not press the button, so the dialog never showed.
        QVERIFY(!Waechter.GezeigtS);
    }

    void EditInDatenStutzt()
    {
        // Day 1 with two entries, entry 2 shown.
        Zeigen({u"A"_s, u"B"_s}, {2}, 1, 2);
        Feld(*F, 1)->setText(QStringLiteral(" 120 "));
        Feld(*F, 2)->setText(QStringLiteral("\t8"));
        // EditInDaten stores the boxes into the shown entry, dropping blanks and tabs around each
        // value.
        THauptZugang::EditInDaten(*F);
        QCOMPARE(THauptZugang::Daten(*F).Tag(0).TagDaten()[1], (QStringList{u"120"_s, u"8"_s}));
        // Entry 1 keeps the values it was filled with.
        QCOMPARE(THauptZugang::Daten(*F).Tag(0).TagDaten()[0], (QStringList{u"11"_s, u"11"_s}));
        // The data no longer equal the saved copy, so they count as changed.
        QVERIFY(!THauptZugang::Daten(*F).Ident(THauptZugang::SaveDaten(*F)));
        // Without an entry on show nothing is stored.
        THauptZugang::setTagDatenNr(*F, 0);
        Feld(*F, 1)->setText(QStringLiteral("999"));
        THauptZugang::EditInDaten(*F);
        // Entry 2 still holds "120"; the "999" typed with no entry shown was dropped.
        QCOMPARE(THauptZugang::Daten(*F).Tag(0).TagDaten()[1][0], QStringLiteral("120"));
    }

    void EditZuweisenOhneEintrag()
    {
        // Day 1 has no entry and day 2 has two; day 1 is shown with entry 0.
        Zeigen({u"A"_s, u"B"_s}, {0, 2}, 1, 0);
        QCOMPARE(Feld(*F, 0)->text(), QStringLiteral("Do., 01. Jänner 2015"));
        QVERIFY(Feld(*F, 1)->text().isEmpty());
        // The comment button needs only a day, not an entry.
        QVERIFY(Kommentarknopf(*F)->isEnabled());
        THauptZugang::setTagNr(*F, 2);
        THauptZugang::setTagDatenNr(*F, 2);
        // EditZuweisen fills the date and the boxes from the day and entry now set.
        THauptZugang::EditZuweisen(*F);
        QCOMPARE(Feld(*F, 0)->text(), QStringLiteral("Fr., 02. Jänner 2015"));
        QCOMPARE(Feld(*F, 1)->text(), QStringLiteral("22"));
    }

    void SetActiveControl()
    {
        Zeigen({u"A"_s, u"B"_s, u"C"_s}, {1}, 1, 1);
        Feld(*F, 3)->setFocus();
        // MerkeFokus notes row 3, and SetActiveControl returns the focus there from the date row.
        THauptZugang::MerkeFokus(*F, Feld(*F, 3));
        Feld(*F, 0)->setFocus();
        THauptZugang::SetActiveControl(*F);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 3));
        // A row that is no longer in use keeps the focus where it is.
        Feld(*F, 1)->setFocus();
        // One name only: the noted row 3 is hidden now, so SetActiveControl leaves the focus in
        // row 1.
        THauptZugang::Daten(*F).Felder = QStringList{u"A"_s};
        THauptZugang::CaptionZuweisen(*F, false);
        THauptZugang::SetActiveControl(*F);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
    }

    void Anordnung_data()
    {
        QTest::addColumn<int>("Punkte");
        // 8 points, where the gaps have their smallest sizes, and 24 points, where they grow with
        // the font.
        QTest::newRow("klein") << 8;
        QTest::newRow("gross") << 24;
    }
    void Anordnung()
    {
        QFETCH(int, Punkte);
        Zeigen({u"Blutzucker"_s, u"Insulin"_s, u"BE"_s}, {1}, 1, 1);
        // Setting Benutzerschrift and calling SchriftartZuweisen is how these tests give the
        // window a new font.
        Benutzerschrift().Font = QFont(QStringLiteral("Liberation Sans"), Punkte);
        THauptZugang::SchriftartZuweisen(*F);
        QCoreApplication::processEvents();  // the status bar lays its panels out on the next pass
        const int Breite = F->findChild<QWidget*>(QStringLiteral("Client"))->width();
        // The window spans the full width of the work area.
        QCOMPARE(F->frameGeometry().width(), F->screen()->availableGeometry().width());
        int W = 0;
        for (int k = 0; k <= 10; ++k)
            W = std::max(W, Beschriftung(*F, k)->width());
        QCOMPARE(W, Beschriftung(*F, 1)->sizeHint().width());  // the widest name
        int Oben = 10;
        for (int k = 0; k <= 10; ++k) {
            QLabel* L = Beschriftung(*F, k);
            TFeldEdit* E = Feld(*F, k);
            QCOMPARE(L->x(), 10);
            // At small fonts 5 between name and box; at larger ones a blank of the font.
            const int Luecke = std::max(5, Beschriftung(*F, 0)->fontMetrics().horizontalAdvance(u' '));
            // The box starts after 10, the names' width and the gap, and leaves 10 at the right:
            // with Breite 1000, W 80 and Luecke 5 it starts at 95 and is 895 wide, ending at 990.
            QCOMPARE(E->geometry(), QRect(W + 10 + Luecke, Oben, Breite - W - 20 - Luecke, E->sizeHint().height()));
            if (Punkte == 8)
                QCOMPARE(Luecke, 5);
            // Each name is centred on its box by height, rounding down.
            QCOMPARE(L->y(), E->y() + (E->height() - L->height()) / 2);
            QCOMPARE(E->font().pointSize(), Punkte);
            if (!L->text().isEmpty())
                QVERIFY(L->width() >= L->sizeHint().width() && L->height() >= L->sizeHint().height());
            QVERIFY(E->height() >= QFontMetrics(E->font()).height());
            // Rows begin 10 from the top and stand 5 apart.
            Oben += E->height() + 5;
        }
        QVERIFY(Kommentarknopf(*F)->width() >= Kommentarknopf(*F)->sizeHint().width());  // never cut
        QVERIFY(Kommentarknopf(*F)->width() >= 250);
        // The button's height comes from its font as SchalterHoehe gives it for a button.
        QCOMPARE(Kommentarknopf(*F)->height(), SchalterHoehe(Kommentarknopf(*F)->font(), TSteuerArt::Knopf));
        // The button is centred across the client area.
        QCOMPARE(Kommentarknopf(*F)->x(), (Breite - Kommentarknopf(*F)->width()) / 2);
        // The button stands 11 below row 10 however many rows are used, and the client area ends
        // 11 below the button.
        QCOMPARE(Kommentarknopf(*F)->y(), Feld(*F, 10)->geometry().bottom() + 11);
        QCOMPARE(F->findChild<QWidget*>(QStringLiteral("Client"))->height(),
                 Kommentarknopf(*F)->geometry().bottom() + 11);
        if (Punkte == 8)
            QCOMPARE(Statusleiste(*F)->height(), SchalterHoehe(Statusleiste(*F)->font(), TSteuerArt::Statusleiste));
        auto* Panel0 = Statusleiste(*F)->findChild<QLabel*>(QStringLiteral("Panel0"));
        // Panel0 gets at least a fifth of the width in whole hundredths: Breite 1013 gives (1013 /
        // 100) * 20 = 200; at 8 points exactly that.
        QVERIFY(Panel0->width() >= (Breite / 100) * 20);
        if (Punkte == 8)
            QCOMPARE(Panel0->width(), (Breite / 100) * 20);
        // At a larger font Panel0 widens until its text fits.
        QVERIFY(Panel0->width() >= Panel0->fontMetrics().horizontalAdvance(Panel0->text()));
        // The hint wraps at a large font instead of being cut.
        auto* Panel1 = Statusleiste(*F)->findChild<QLabel*>(QStringLiteral("Panel1"));
        THauptZugang::setStatusText(*F, QStringLiteral("Strg+N erzeugt einen neuen Tag"));
        QVERIFY(Panel1->height() >= Panel1->heightForWidth(Panel1->width()));

        // The height does not depend on the number of fields.
        const int Hoehe = F->height();
        // Ten names instead of three: hidden rows keep their places, so the window's height stays.
        THauptZugang::Daten(*F).Felder
            = QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s, u"I"_s, u"J"_s};
        THauptZugang::CaptionZuweisen(*F, false);
        QCOMPARE(F->height(), Hoehe);
    }

    // At a font where the date would not fit beside the widest name, every name stands above its
    // box, and each box has the window's width.
    void NamenUeberDenFeldern()
    {
        Zeigen({u"Blutzucker"_s, u"Insulin"_s, u"BE"_s}, {1}, 1, 1);
        // At 48 points the date does not fit beside "Blutzucker".
        Benutzerschrift().Font = QFont(QStringLiteral("Liberation Sans"), 48);
        THauptZugang::SchriftartZuweisen(*F);
        const int Breite = F->findChild<QWidget*>(QStringLiteral("Client"))->width();
        for (int k = 0; k <= 10; ++k) {
            QCOMPARE(Beschriftung(*F, k)->x(), 10);
            QCOMPARE(Feld(*F, k)->geometry().left(), 10);
            // Each box leaves 10 at either side of the client area.
            QCOMPARE(Feld(*F, k)->width(), Breite - 20);
            // Each name ends above its box, and each box above the next name.
            QVERIFY(Beschriftung(*F, k)->geometry().bottom() < Feld(*F, k)->y());
            if (k < 10)
                QVERIFY(Feld(*F, k)->geometry().bottom() < Beschriftung(*F, k + 1)->y());
        }
        // The date fits in its box at this width.
        QVERIFY(Feld(*F, 0)->width() > Feld(*F, 0)->fontMetrics().horizontalAdvance(Feld(*F, 0)->text()));
    }

    void NeueSchriftVerschiebtFelder()
    {
        Zeigen({u"Blutzucker"_s}, {1}, 1, 1);
        const int Vorher = Feld(*F, 1)->x();
        Benutzerschrift().Font = QFont(QStringLiteral("Liberation Sans"), 30);
        THauptZugang::SchriftartZuweisen(*F);
        QVERIFY(Feld(*F, 1)->x() > Vorher);
        // The box starts at 10, plus the name's width, plus the gap computed as in Anordnung.
        QCOMPARE(Feld(*F, 1)->x(),
                 10 + Beschriftung(*F, 1)->width()
                     + std::max(5, Beschriftung(*F, 0)->fontMetrics().horizontalAdvance(u' ')));
    }

    void Platzierung()
    {
        Zeigen({u"A"_s}, {1}, 1, 1);
        const QRect Arbeit = F->screen()->availableGeometry();
        const QRect Aussen = F->frameGeometry();
        // The window is centred by height in the work area, the halving rounding down.
        QCOMPARE(Aussen.top(), Arbeit.top() + (Arbeit.height() - Aussen.height()) / 2);
        QCOMPARE(Aussen.left(), Arbeit.left());
        // Too tall for the work area at this font: the window keeps to it, its rows scroll.
        Benutzerschrift().Font = QFont(QStringLiteral("Liberation Sans"), 60);
        THauptZugang::SchriftartZuweisen(*F);
        // At 60 points the window is cut to the work area's height and starts at its top.
        QCOMPARE(F->frameGeometry().height(), Arbeit.height());
        QCOMPARE(F->frameGeometry().top(), Arbeit.top());
        // The rows go on below the visible part, so they scroll.
        QVERIFY(F->findChild<QWidget*>(QStringLiteral("Client"))->height() > F->centralWidget()->height());
    }

    void SchalterHoehen()
    {
        const QFont Schrift(QStringLiteral("Liberation Sans"), 20);
        // M is the line height of the font; each kind of control adds its own padding: box and
        // check box 8, status bar 6, button 12, others none.
        const int M = QFontMetrics(Schrift).height();
        QCOMPARE(SchalterHoehe(Schrift, TSteuerArt::Sonstige), M);
        QCOMPARE(SchalterHoehe(Schrift, TSteuerArt::Edit), M + 8);
        QCOMPARE(SchalterHoehe(Schrift, TSteuerArt::Kontrollkaestchen), M + 8);
        QCOMPARE(SchalterHoehe(Schrift, TSteuerArt::Statusleiste), M + 6);
        QCOMPARE(SchalterHoehe(Schrift, TSteuerArt::Knopf), M + 12);
    }

    void StartMitTagebuch()
    {
        F.reset();
        QTemporaryDir Ordner;
        const QString Datei = Ordner.filePath(QStringLiteral("Juni.MRV"));
        TDaten D;
        // Two days with 1 and 3 entries, saved as a real diary.
        Fuellen(D, {u"Blutzucker"_s, u"Insulin"_s}, {1, 3});
        QVERIFY(D.SaveToFile(Datei));
        F = std::make_unique<TForm1>(Datei);
        F->show();
        QVERIFY(QTest::qWaitForWindowActive(F.get()));
        QTRY_VERIFY(THauptZugang::Gestartet(*F));
        QCOMPARE(F->windowTitle(), QStringLiteral("Juni.MRV - Merovan V1.02"));
        // Opened, the window shows the last day with its last entry: "Tag: 2/2|3/3" and the value
        // "23".
        QCOMPARE(Position(*F), QStringLiteral("Tag: 2/2|3/3"));
        QCOMPARE(Feld(*F, 0)->text(), QStringLiteral("Fr., 02. Jänner 2015"));
        QCOMPARE(Feld(*F, 1)->text(), QStringLiteral("23"));
        QCOMPARE(Beschriftung(*F, 2)->text(), QStringLiteral("Insulin"));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
        QCOMPARE(Hinweis(*F), QStringLiteral("Strg+E erzeugt einen neuen Eintrag"));
        // Just loaded, the data equal the saved copy.
        QVERIFY(THauptZugang::Daten(*F).Ident(THauptZugang::SaveDaten(*F)));
        // One sound, from setting the entry at the start.
        QCOMPARE(P->Klaenge.size(), 1);
    }

    void StartMitFremderDatei()
    {
        F.reset();
        QTemporaryDir Ordner;
        const QString Datei = Ordner.filePath(QStringLiteral("brief.txt"));
        // A text file that is no diary.
        QVERIFY(DateiSchreiben(Datei, "Lieber Doktor"));
        F = std::make_unique<TForm1>(Datei);
        P->Antworten << TPlattform::TAntwort::Nein;
        F->show();
        QTRY_VERIFY(THauptZugang::Gestartet(*F));
        // One information box about the file comes before the first-run question.
        QCOMPARE(P->Texte(TFakePlattform::TArt::Information).size(), 1);
        QCOMPARE(P->Texte(TFakePlattform::TArt::Frage).size(), 1);  // then the first-run question
        // The file is not taken as the diary's name, so no save can write over it.
        QCOMPARE(F->windowTitle(), QStringLiteral("KeinName - Merovan V1.02"));
        QCOMPARE(Position(*F), QStringLiteral("Tag: 0/0|0/0"));
    }

    void StartMitFehlenderDatei()
    {
        F.reset();
        // A path that does not exist: the start passes it by without a message of its own.
        F = std::make_unique<TForm1>(QStringLiteral("/gibt/es/nicht.MRV"));
        P->Antworten << TPlattform::TAntwort::Nein;
        F->show();
        QTRY_VERIFY(THauptZugang::Gestartet(*F));
        QCOMPARE(P->Meldungen.size(), 1);  // the first-run question only
        QCOMPARE(F->windowTitle(), QStringLiteral("KeinName - Merovan V1.02"));
    }

    void DatenordnerWirdAufgeraeumt()
    {
        const QString Ordner = DatenOrdner();
        QVERIFY(QDir(Ordner).exists());
        // Destroying the window removes its data folder while that is empty.
        F.reset();
        QVERIFY(!QDir(Ordner).exists());
        // A new window makes the folder again, so the file can be created in it.
        F = std::make_unique<TForm1>();
        QFile Tagebuch(Ordner + QStringLiteral("bleibt.MRV"));
        QVERIFY(Tagebuch.open(QIODevice::WriteOnly));
        Tagebuch.close();
        F.reset();
        // A folder that holds a diary is kept.
        QVERIFY(QDir(Ordner).exists());
        QVERIFY(QFile::remove(Ordner + QStringLiteral("bleibt.MRV")));
        // The file is removed and F holds a window again, as at the start of the test.
        F = std::make_unique<TForm1>();
    }

    void AktivierenStelltWiederHer()
    {
        F->show();
        QVERIFY(QTest::qWaitForWindowActive(F.get()));
        F->showMinimized();
        QTRY_VERIFY(F->isMinimized());
        // Aktivieren restores the minimized window and makes it the active one.
        F->Aktivieren();
        QVERIFY(!F->isMinimized());
        QCOMPARE(QApplication::activeWindow(), F.get());
    }

    void ModalerDialogKommtNachVorne()
    {
        // The start step's first-run question is done before the test's own dialog opens.
        P->Antworten << TPlattform::TAntwort::Nein;
        F->show();
        QVERIFY(QTest::qWaitForWindowActive(F.get()));
        // Waiting until the queue is empty makes sure the first-run answer was used before the
        // test's own dialog opens.
        QTRY_VERIFY(THauptZugang::Gestartet(*F) && P->Antworten.isEmpty());
        QDialog Dialog(F.get());
        Dialog.setModal(true);
        Dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&Dialog));
        F->showMinimized();
        F->Aktivieren();
        QVERIFY(!F->isMinimized());
        // With a modal dialog open, the dialog, not the main window, becomes active.
        QCOMPARE(QApplication::activeWindow(), &Dialog);
    }

    void ZugriffstastenEindeutig()
    {
        Zeigen({u"Blutzucker"_s, u"Insulin"_s, u"BE"_s}, {1}, 1, 1);
        // Every access key of the window: its menus, its labels and its button.
        QStringList Texte;
        for (QAction* A : F->menuBar()->actions())
            Texte << A->text();
        for (QWidget* W : F->centralWidget()->findChildren<QWidget*>()) {
            if (auto* L = qobject_cast<QLabel*>(W))
                Texte << L->text();
            else if (auto* K = qobject_cast<QPushButton*>(W))
                Texte << K->text();
        }
        QStringList Tasten;
        for (const QString& T : Texte) {
            // "&&" is a literal ampersand and is removed first, so "B&&E" yields no key.
            const QString Ohne = QString(T).remove(QStringLiteral("&&"));
            const qsizetype i = Ohne.indexOf(u'&');
            // Only the letter after the first ampersand counts, lowercased; an ampersand at the
            // end gives none.
            if (i >= 0 && i + 1 < Ohne.size())
                Tasten << Ohne.mid(i + 1, 1).toLower();
        }
        // No key appears twice.
        QCOMPARE(Tasten.size(), QSet<QString>(Tasten.begin(), Tasten.end()).size());
        // Menus come first, then the labels and the button, in the order they were collected.
        QCOMPARE(Tasten, (QStringList{u"d"_s, u"s"_s, u"k"_s, u"a"_s, u"h"_s}));
    }

    void SchliessenUebernimmtWerte()
    {
        Zeigen({u"A"_s}, {1}, 1, 1);
        Feld(*F, 1)->setText(QStringLiteral("55"));
        // Closing asks a question, answered No.
        P->Antworten << TPlattform::TAntwort::Nein;
        QVERIFY(F->close());
        // The value typed in the box is in the data after the close, so closing stores the boxes
        // first.
        QCOMPARE(THauptZugang::Daten(*F).Tag(0).TagDaten()[0][0], QStringLiteral("55"));
    }
};

MEROVAN_GUI_TEST_MAIN(TestHaupt)
#include "TestHaupt.moc"
