/*
 * Checks TDatePicker, a line edit that shows a date as fifteen characters, for example "Mo,
 * 05.01.2015 ", in four parts chosen through MarkiereNr: weekday 0 at offset 0, day 1 at 4, month
 * 2 at 7 and year 3 at 10. Before each test an owner widget is shown that holds the picker, placed
 * by Bounds, and a second line edit as a Tab target. The fake platform is built with day 42009,
 * and the picker's range is set from ErstesDatum to LetztesDatum. The helper Tasten turns a short
 * string into key presses and step-button clicks. The tests cover display, typing with
 * placeholders, steps with clamping, mouse use, range changes, beeps when read-only, and the
 * announcements and accessibility data that TMithoeren records.
 */
#include "GuiTestMain.h"
#include "LuDatePicker.h"
#include "LuZugang.h"
#include "Mithoeren.h"
#include "TFakePlattform.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Gives the picker's day number for a date.
int T(int J, int M, int D)
{
    return DatumZuTag(QDate(J, M, D));
}

// Keys in a short form: digits and letters as typed, "<" Left, ">" Right, "^" Up,
// "v" Down, "[" Page Up, "]" Page Down, "#" Backspace, "~" Delete, "H" Home, "E" End, "\t" Tab,
// "+" and "-" the step buttons.
void Tasten(QWidget* W, const QString& AFolge)
{
    for (QChar c : AFolge) {
        switch (c.unicode()) {
        case u'<':
            QTest::keyClick(W, Qt::Key_Left);
            break;
        case u'>':
            QTest::keyClick(W, Qt::Key_Right);
            break;
        case u'^':
            QTest::keyClick(W, Qt::Key_Up);
            break;
        case u'v':
            QTest::keyClick(W, Qt::Key_Down);
            break;
        case u'[':
            QTest::keyClick(W, Qt::Key_PageUp);
            break;
        case u']':
            QTest::keyClick(W, Qt::Key_PageDown);
            break;
        case u'#':
            QTest::keyClick(W, Qt::Key_Backspace);
            break;
        case u'~':
            QTest::keyClick(W, Qt::Key_Delete);
            break;
        case u'H':
            QTest::keyClick(W, Qt::Key_Home);
            break;
        case u'E':
            QTest::keyClick(W, Qt::Key_End);
            break;
        case u'\t':
            // Tab goes to the current focus widget and not to W, because the focus may already
            // have moved.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            break;
        case u'+':
            // '+' and '-' require W to be a TDatePicker; they click its step buttons instead of
            // sending a key.
            static_cast<TDatePicker*>(W)->UpDown->Hoch->click();
            break;
        case u'-':
            static_cast<TDatePicker*>(W)->UpDown->Runter->click();
            break;
        default:
            // All other characters are typed as text, so a lowercase 'v' can only mean Down and
            // uppercase H and E only Home and End.
            QTest::keyClicks(W, QString(c));
            break;
        }
    }
}

}

class TestLuDatePicker : public QObject {
    Q_OBJECT

    std::unique_ptr<TFakePlattform> P;
    // The owner deletes the picker and the second line edit; D is not owned by the test.
    std::unique_ptr<QWidget> FBesitzer;
    TDatePicker* D = nullptr;

    // The middle x of character boundary ANr.
    QPoint Stelle(int ANr)
    {
        const int Vorher = D->cursorPosition();
        D->setCursorPosition(ANr);
        // The cursor rectangle's centre plus one pixel lies just right of the boundary, at
        // mid-height; the cursor is put back afterwards.
        const QPoint Ort(D->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() + 1, D->height() / 2);
        D->setCursorPosition(Vorher);
        return Ort;
    }

private Q_SLOTS:
    void init()
    {
        P = std::make_unique<TFakePlattform>(42009);
        FBesitzer = std::make_unique<QWidget>();
        D = new TDatePicker(FBesitzer.get());
        auto* Anderes = new QLineEdit(FBesitzer.get());
        Anderes->setObjectName(QStringLiteral("Anderes"));
        Anderes->move(0, 60);
        D->setMinDatum(ErstesDatum);
        D->setMaxDatum(LetztesDatum);
        D->Bounds(10, 10, 300);
        FBesitzer->resize(400, 120);
        FBesitzer->show();
        // Key and focus events need the window to be active first.
        QVERIFY(QTest::qWaitForWindowActive(FBesitzer.get()));
        D->setFocus();
    }
    void cleanup()
    {
        FBesitzer.reset();
        P.reset();
    }

    void Anfang()
    {
        // A picker built without a range gets today, day 42009, as both its minimum and its
        // maximum.
        TDatePicker Neu(FBesitzer.get());
        QCOMPARE(Neu.text(), QStringLiteral("Mo, 05.01.2015 "));
        QCOMPARE(Neu.MarkiereNr(), 1);
        QCOMPARE(Neu.selectedText(), QStringLiteral("05"));
        QCOMPARE(Neu.UpDown->focusPolicy(), Qt::NoFocus);
        QCOMPARE(Neu.UpDown->Hoch->focusPolicy(), Qt::NoFocus);
        QCOMPARE(Neu.Width(), Neu.width() + Neu.UpDown->width());
        // Today is the whole range until the caller sets one: no step leaves it.
        Tasten(&Neu, QStringLiteral("+-^v[]"));
        QCOMPARE(Neu.text(), QStringLiteral("Mo, 05.01.2015 "));
        QCOMPARE(Neu.Datum(), 42009.0);
        // The day it showed comes back for a day typed as 0.
        Tasten(&Neu, QStringLiteral("0>"));
        QCOMPARE(Neu.text(), QStringLiteral("Mo, 05.01.2015 "));
        QCOMPARE(Neu.MarkiereNr(), 2);
    }

    void Darstellen()
    {
        // The fraction is dropped, and dates outside the range are clamped to its ends, 01.01.1900
        // and 31.12.2500; the day part stays selected.
        D->setDatum(42009.75);
        QCOMPARE(D->Datum(), 42009.0);
        QCOMPARE(D->text(), QStringLiteral("Mo, 05.01.2015 "));
        QCOMPARE(D->text().size(), 15);
        D->setDatum(-100);
        QCOMPARE(D->text(), QStringLiteral("Mo, 01.01.1900 "));
        D->setDatum(300000);
        QCOMPARE(D->text(), QStringLiteral("Fr, 31.12.2500 "));
        QCOMPARE(D->selectedText(), QStringLiteral("31"));
    }

    void Tippen_data()
    {
        QTest::addColumn<int>("Start");
        QTest::addColumn<QString>("Folge");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Datum");
        QTest::addColumn<int>("Piepse");
        QTest::newRow("ganzes Datum") << T(2020, 6, 7) << "05012015"
                                      << "Mo, 05.01.2015 " << T(2015, 1, 5) << 0;
        // A ninth digit after a full date has no place to go and beeps once.
        QTest::newRow("weitere Ziffer piept") << T(2020, 6, 7) << "050120159"
                                              << "Mo, 05.01.2015 " << T(2015, 1, 5) << 1;
        // After 3, a second digit 5 becomes 1, because no day exceeds 31. April then reads the
        // text's 31 as 30, so text and Datum differ.
        QTest::newRow("3 und 5 gibt 31") << T(2015, 4, 5) << "35"
                                         << "So, 31.04.2015 " << T(2015, 4, 30) << 0;
        QTest::newRow("0 dann Rechts gibt den alten Tag") << T(2015, 1, 5) << "0>"
                                                          << "Mo, 05.01.2015 " << T(2015, 1, 5) << 0;
        QTest::newRow("Rueckschritt im Monat dann Tab") << T(2015, 1, 5) << ">#\t"
                                                        << "Mo, 05.01.2015 " << T(2015, 1, 5) << 0;
        QTest::newRow("Jahr 18 wird 1900") << T(2015, 1, 5) << "E18"
                                           << "Fr, 05.01.1900 " << T(1900, 1, 5) << 0;
        QTest::newRow("Jahr 9999 wird 2500") << T(2015, 1, 5) << "E9999"
                                             << "Di, 05.01.2500 " << T(2500, 1, 5) << 0;
        // The text keeps the typed 30.02, while Datum reads a valid February day.
        QTest::newRow("30.02.2016 liest 28.02.2016") << T(2015, 1, 5) << "30022016"
                                                     << "Fr, 30.02.2016 " << T(2016, 2, 28) << 0;
        QTest::newRow("Monat 13 wird 12") << T(2015, 1, 5) << ">13"
                                          << "Sa, 05.12.2015 " << T(2015, 12, 5) << 0;
        QTest::newRow("Tag halb getippt") << T(2015, 1, 25) << "3"
                                          << "Sa, 03.01.2015 " << T(2015, 1, 3) << 0;
        // Digits on the weekday part and Backspace there change nothing.
        QTest::newRow("Wochentag nimmt keine Ziffer") << T(2015, 1, 5) << "H12#"
                                                      << "Mo, 05.01.2015 " << T(2015, 1, 5) << 0;
        QTest::newRow("Buchstaben fallen weg") << T(2015, 1, 5) << "ab"
                                               << "Mo, 05.01.2015 " << T(2015, 1, 5) << 0;
        QTest::newRow("Entfernen loescht nichts") << T(2015, 1, 5) << "~"
                                                  << "Mo, 05.01.2015 " << T(2015, 1, 5) << 0;
    }
    void Tippen()
    {
        QFETCH(int, Start);
        QFETCH(QString, Folge);
        QFETCH(QString, Text);
        QFETCH(int, Datum);
        QFETCH(int, Piepse);
        D->setDatum(Start);
        Tasten(D, Folge);
        const int Gelesen = int(D->Datum());
        QCOMPARE(D->text(), Text);
        QCOMPARE(Gelesen, Datum);
        // Piepse counts the beeps made through the fake platform.
        QCOMPARE(P->Piepse, Piepse);
    }

    void Platzhalter()
    {
        D->setDatum(T(2015, 1, 5));
        Tasten(D, QStringLiteral("3"));
        // A half-typed day shows a placeholder, with the caret after the digit and no selection.
        QCOMPARE(D->text(), QStringLiteral("Mo, 3_.01.2015 "));
        QCOMPARE(D->cursorPosition(), 5);
        QVERIFY(!D->hasSelectedText());
        Tasten(D, QStringLiteral(">>2"));
        QCOMPARE(D->text().mid(10, 4), QStringLiteral("2___"));
        Tasten(D, QStringLiteral("0"));
        QCOMPARE(D->text().mid(10, 4), QStringLiteral("20__"));
        Tasten(D, QStringLiteral("#"));
        // Backspace on a half-typed year clears all four places and selects them.
        QCOMPARE(D->text().mid(10, 4), QStringLiteral("____"));
        QCOMPARE(D->selectedText(), QStringLiteral("____"));
    }

    void Schritte_data()
    {
        QTest::addColumn<int>("Start");
        QTest::addColumn<QString>("Folge");
        QTest::addColumn<int>("Datum");
        // On the day part, Up and Down never leave the month.
        QTest::newRow("Tag am Monatsende hoch bleibt") << T(2015, 1, 31) << "^" << T(2015, 1, 31);
        QTest::newRow("Tag am Monatsanfang runter bleibt") << T(2015, 2, 1) << "v" << T(2015, 2, 1);
        QTest::newRow("Tag hoch") << T(2015, 2, 1) << "^" << T(2015, 2, 2);
        // The day is clamped to the new month's length: 31 Jan goes to 28 Feb, or 29 Feb in a leap
        // year.
        QTest::newRow("Monat von 31.01. auf Februar") << T(2015, 1, 31) << ">^" << T(2015, 2, 28);
        QTest::newRow("Monat im Schaltjahr") << T(2016, 1, 31) << ">^" << T(2016, 2, 29);
        QTest::newRow("Monat im Dezember hoch bleibt") << T(2015, 12, 3) << ">^" << T(2015, 12, 3);
        QTest::newRow("Monat im letzten Jahr bleibt") << T(2500, 12, 3) << ">^" << T(2500, 12, 3);
        QTest::newRow("Monat im ersten Jahr bleibt") << T(1900, 1, 3) << ">v" << T(1900, 1, 3);
        // A year step past a bound lands on that bound's first or last day.
        QTest::newRow("Jahr im letzten Jahr hoch") << T(2500, 3, 12) << "E^" << T(2500, 12, 31);
        QTest::newRow("Jahr im ersten Jahr runter") << T(1900, 3, 12) << "Ev" << T(1900, 1, 1);
        QTest::newRow("Jahr vom 29. Februar") << T(2016, 2, 29) << "E^" << T(2017, 2, 28);
        // On the weekday part Page Up and Page Down move seven days, and Up moves one day across a
        // month end; on the day part Page Up moves one day.
        QTest::newRow("Bild auf auf dem Wochentag") << T(2015, 1, 5) << "H[" << T(2015, 1, 12);
        QTest::newRow("Bild ab auf dem Wochentag") << T(2015, 1, 5) << "H]" << T(2014, 12, 29);
        QTest::newRow("Hoch auf dem Wochentag") << T(2015, 1, 31) << "H^" << T(2015, 2, 1);
        QTest::newRow("Bild auf auf dem Tag") << T(2015, 1, 5) << "[" << T(2015, 1, 6);
        QTest::newRow("Wochentag am Ende") << T(2500, 12, 30) << "H[" << T(2500, 12, 31);
    }
    void Schritte()
    {
        QFETCH(int, Start);
        QFETCH(QString, Folge);
        QFETCH(int, Datum);
        D->setDatum(Start);
        // The part the keys should end on: H gives the weekday, E the year, > the month and
        // anything else the day.
        const int Teil = Folge.contains(u'H') ? 0 : Folge.contains(u'E') ? 3 : Folge.contains(u'>') ? 2 : 1;
        // Every row starts on the day part.
        D->setMarkiereNr(1);
        Tasten(D, Folge);
        QCOMPARE(int(D->Datum()), Datum);
        QCOMPARE(D->MarkiereNr(), Teil);
        // The selection must be exactly the current part: offsets 0, 4, 7 and 10, four characters
        // for the year and two for the others.
        QCOMPARE(D->selectedText(),
                 D->text().mid(Teil == 0       ? 0
                                   : Teil == 1 ? 4
                                   : Teil == 2 ? 7
                                               : 10,
                               Teil == 3 ? 4 : 2));
    }

    void Stufenknoepfe()
    {
        D->setDatum(T(2015, 1, 5));
        D->UpDown->Hoch->click();
        // Each click moves one day, and the focus stays on the picker.
        QCOMPARE(int(D->Datum()), T(2015, 1, 6));
        D->UpDown->Runter->click();
        D->UpDown->Runter->click();
        QCOMPARE(int(D->Datum()), T(2015, 1, 4));
        QCOMPARE(QApplication::focusWidget(), D);
        // The step buttons sit right next to the box and have its height.
        QCOMPARE(D->UpDown->x(), D->x() + D->width());
        QCOMPARE(D->UpDown->height(), D->height());
    }

    void RandTeileAendernNichts()
    {
        D->setDatum(T(2015, 1, 5));
        Tasten(D, QStringLiteral("H"));
        QCOMPARE(D->selectedText(), QStringLiteral("Mo"));
        // Left on the weekday and Right on the year keep the part and its selection.
        Tasten(D, QStringLiteral("<"));
        QCOMPARE(D->MarkiereNr(), 0);
        QCOMPARE(D->selectedText(), QStringLiteral("Mo"));
        Tasten(D, QStringLiteral("E>"));
        QCOMPARE(D->MarkiereNr(), 3);
        QCOMPARE(D->selectedText(), QStringLiteral("2015"));
        Tasten(D, QStringLiteral("<"));
        QCOMPARE(D->selectedText(), QStringLiteral("01"));
    }

    void Maus()
    {
        D->setDatum(T(2015, 1, 5));
        // A click on a separator or on the final blank chooses the nearest part.
        QTest::mouseClick(D, Qt::LeftButton, {}, Stelle(2));  // the comma
        QCOMPARE(D->MarkiereNr(), 0);
        QTest::mouseClick(D, Qt::LeftButton, {}, Stelle(14));  // the final blank
        QCOMPARE(D->MarkiereNr(), 3);
        QCOMPARE(D->selectedText(), QStringLiteral("2015"));
        QTest::mouseClick(D, Qt::LeftButton, {}, Stelle(6));  // the full stop after the day
        QCOMPARE(D->MarkiereNr(), 1);

        // A click into the current part leaves the caret there: a digit places
        // nothing (no placeholder after the caret) and moves on to the month.
        QTest::mouseClick(D, Qt::LeftButton, {}, Stelle(5));
        QCOMPARE(D->MarkiereNr(), 1);
        QVERIFY(!D->hasSelectedText());
        // With the caret after "05" there is no placeholder, so the 7 is dropped and the month
        // becomes current.
        Tasten(D, QStringLiteral("7"));
        QCOMPARE(D->text(), QStringLiteral("Mo, 05.01.2015 "));
        QCOMPARE(D->MarkiereNr(), 2);
    }

    void MausauswahlUeberMehrereTeile()
    {
        D->setDatum(T(2015, 1, 5));
        // Dragged from the day into the year while the day is current: shrinks to the day.
        const QPoint Von = Stelle(4), Bis = Stelle(13);
        QTest::mousePress(D, Qt::LeftButton, {}, Von);
        // A move event with the left button held makes the box see a drag.
        QMouseEvent Ziehen(QEvent::MouseMove, Bis, D->mapToGlobal(Bis), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(D, &Ziehen);
        QVERIFY(D->selectedText().size() > 4);
        QTest::mouseRelease(D, Qt::LeftButton, {}, Bis);
        // When the button is released, the selection shrinks back to the part that was current.
        QCOMPARE(D->MarkiereNr(), 1);
        QCOMPARE(D->selectedText(), QStringLiteral("05"));
        Tasten(D, QStringLiteral("2"));
        QCOMPARE(D->text(), QStringLiteral("Mo, 2_.01.2015 "));
        // Select all cannot break the layout either.
        D->selectAll();
        // Backspace after Select All clears only the day and keeps the fifteen-character layout.
        Tasten(D, QStringLiteral("#"));
        QCOMPARE(D->text(), QStringLiteral("Mo, __.01.2015 "));
        QCOMPARE(D->text().size(), 15);
    }

    void BereichAendern()
    {
        D->setDatum(T(2015, 6, 10));
        // A new maximum below the date pulls the date down to it; raising the maximum again leaves
        // the date where it is.
        D->setMaxDatum(T(2015, 6, 1));
        QCOMPARE(int(D->Datum()), T(2015, 6, 1));
        D->setMaxDatum(T(2016, 1, 1));
        QCOMPARE(int(D->Datum()), T(2015, 6, 1));
        // A minimum above the date pulls the date up to it.
        D->setMinDatum(T(2015, 7, 1));
        QCOMPARE(int(D->Datum()), T(2015, 7, 1));
    }

    void NurLesen_data()
    {
        QTest::addColumn<QString>("Folge");
        QTest::addColumn<int>("Piepse");
        // Each key that would change the date beeps once: seven keys give seven beeps, and two
        // letters give two. Changing parts never beeps.
        QTest::newRow("Aenderungstasten") << "^v[]~5#" << 7;
        QTest::newRow("Zeichen") << "ab" << 2;
        QTest::newRow("Teile wechseln") << "<>HE" << 0;
    }
    void NurLesen()
    {
        QFETCH(QString, Folge);
        QFETCH(int, Piepse);
        D->setDatum(T(2015, 1, 5));
        D->setReadOnly(true);
        Tasten(D, Folge);
        QCOMPARE(P->Piepse, Piepse);
        QCOMPARE(D->text(), QStringLiteral("Mo, 05.01.2015 "));
        // The step button beeps too and leaves the date alone.
        D->UpDown->Hoch->click();
        QCOMPARE(P->Piepse, Piepse + 1);
        QCOMPARE(D->text(), QStringLiteral("Mo, 05.01.2015 "));
        Tasten(D, QStringLiteral("E"));
        QCOMPARE(D->selectedText(), QStringLiteral("2015"));
        // setDatum still works when read-only.
        D->setDatum(T(2016, 2, 29));  // the program may still show another date
        QCOMPARE(D->text(), QStringLiteral("Mo, 29.02.2016 "));
    }

    void BildschirmleserSiehtGanzenText()
    {
        D->setDatum(T(2015, 1, 5));
        QAccessibleInterface* I = QAccessible::queryAccessibleInterface(D);
        QCOMPARE(I->text(QAccessible::Value), QStringLiteral("Mo, 05.01.2015 "));
        QAccessibleTextInterface* Text = I->textInterface();
        QVERIFY(Text);
        int Start = -1, Ende = -1;
        // The attribute run at offset 3 covers all fifteen characters.
        Text->attributes(3, &Start, &Ende);
        QCOMPARE(Start, 0);
        QCOMPARE(Ende, 15);
        // The part is said by its name, not as a selection ("selected", "unselected").
        QCOMPARE(D->selectedText(), QStringLiteral("05"));
        // The day is selected inside the widget, yet no selection is reported.
        QCOMPARE(Text->selectionCount(), 0);
        QCOMPARE(I->text(QAccessible::Description), QStringLiteral("Tag 5"));
        QVERIFY(I->state().editable);
        // Text written through the screen reader obeys the typing rules.
        QAccessibleEditableTextInterface* Schreiben = I->editableTextInterface();
        QVERIFY(Schreiben);
        // Replacing characters 4 to 6 with "3" acts like typing 3 on the day part, placeholder
        // included.
        Schreiben->replaceText(4, 6, QStringLiteral("3"));
        QCOMPARE(D->text(), QStringLiteral("Mo, 3_.01.2015 "));
        D->setReadOnly(true);
        // A read-only picker offers no editable interface.
        QVERIFY(!I->editableTextInterface());
        QVERIFY(I->state().readOnly);
    }

    // What the screen reader hears at each key: a part chosen by its name and value, a new date in
    // words, nothing for a key that changes nothing or a part half typed, and never the box's own edits.
    void Ansagen_data()
    {
        QTest::addColumn<QString>("Folge");
        QTest::addColumn<bool>("NurLesenS");
        QTest::addColumn<QStringList>("Gesagt");
        // Moving to a part says its name and value, and a change says the whole date. Keys at a
        // bound that change nothing say nothing, and a half-typed part stays silent.
        QTest::newRow("Rechts") << u">"_s << false << QStringList{u"Monat 1"_s};
        QTest::newRow("Ende, Pos1") << u"EH"_s << false << QStringList{u"Jahr 2015"_s, u"Wochentag Montag"_s};
        QTest::newRow("Links am Wochentag") << u"H<"_s << false << QStringList{u"Wochentag Montag"_s};
        QTest::newRow("Rechts am Jahr") << u"E>"_s << false << QStringList{u"Jahr 2015"_s};
        QTest::newRow("hinauf") << u"^"_s << false << QStringList{u"Dienstag, 6. Jänner 2015"_s};
        QTest::newRow("Knöpfe") << u"+-"_s << false
                                << QStringList{u"Dienstag, 6. Jänner 2015"_s, u"Montag, 5. Jänner 2015"_s};
        QTest::newRow("Bild ab am Wochentag")
            << u"H]"_s << false << QStringList{u"Wochentag Montag"_s, u"Montag, 29. Dezember 2014"_s};
        QTest::newRow("Monat hinauf") << u">^"_s << false
                                      << QStringList{u"Monat 1"_s, u"Donnerstag, 5. Februar 2015"_s};
        QTest::newRow("Monat an der Grenze") << u">v"_s << false << QStringList{u"Monat 1"_s};
        QTest::newRow("Tag an der Grenze")
            << "vvvvv" << false
            << QStringList{u"Sonntag, 4. Jänner 2015"_s, u"Samstag, 3. Jänner 2015"_s, u"Freitag, 2. Jänner 2015"_s,
                           u"Donnerstag, 1. Jänner 2015"_s};
        QTest::newRow("Tag getippt") << u"12"_s << false << QStringList{u"Montag, 12. Jänner 2015"_s};
        QTest::newRow("halb getippt") << "1" << false << QStringList{};
        QTest::newRow("Rücktaste") << "#" << false << QStringList{};
        // A half-typed day made final by Right is said together with the new part, in one message.
        QTest::newRow("halb getippt, rechts") << u"3>"_s << false << QStringList{u"Samstag, 3. Jänner 2015, Monat 1"_s};
        QTest::newRow("Jahr getippt") << u"E2016"_s << false
                                      << QStringList{u"Jahr 2015"_s, u"Dienstag, 5. Jänner 2016"_s};
        QTest::newRow("Jahr getippt, links")
            << u"E2016<"_s << false << QStringList{u"Jahr 2015"_s, u"Dienstag, 5. Jänner 2016"_s, u"Monat 1"_s};
        QTest::newRow("Tag wie zuvor getippt") << u"05"_s << false << QStringList{u"Montag, 5. Jänner 2015"_s};
        QTest::newRow("Jahr voll, noch eine Ziffer")
            << u"E20169"_s << false << QStringList{u"Jahr 2015"_s, u"Dienstag, 5. Jänner 2016"_s};
        // The typed 31 is said against January first, then the month 04 clamps it to 30 April.
        QTest::newRow("31. April") << "3104" << false
                                   << QStringList{u"Samstag, 31. Jänner 2015"_s, u"Donnerstag, 30. April 2015"_s};
        // When read-only, changing keys say nothing, but moving between parts is still said.
        QTest::newRow("nur lesen") << "^v[]~5#+" << true << QStringList{};
        QTest::newRow("nur lesen, Teile") << u">E"_s << true << QStringList{u"Monat 1"_s, u"Jahr 2015"_s};
    }
    void Ansagen()
    {
        QFETCH(QString, Folge);
        QFETCH(bool, NurLesenS);
        QFETCH(QStringList, Gesagt);
        D->setDatum(T(2015, 1, 5));
        D->setReadOnly(NurLesenS);
        // Ohr records for as long as it lives; Gehoert returns the recorded lines.
        TMithoeren Ohr;
        Tasten(D, Folge);
        QStringList Ansagen = Gehoert().filter(QRegularExpression(QStringLiteral("^Ansage ")));
        // The prefix is removed so that only the spoken text is compared.
        Ansagen.replaceInStrings(QRegularExpression(QStringLiteral("^Ansage ")), QString());
        QCOMPARE(Ansagen, Gesagt);
        // The box's own edits and moves never reach the screen reader; one selection event with each
        // message, which renews Orca's Braille line and says nothing, as no selection is reported.
        // UI Automation needs no such event, and Windows gets none.
        QCOMPARE(Gehoert().filter(QRegularExpression(QStringLiteral("^(Text|Cursor) "))), QStringList{});
#ifdef Q_OS_WIN
        QCOMPARE(Gehoert().filter(QRegularExpression(QStringLiteral("^Auswahl "))).size(), 0);
#else
        QCOMPARE(Gehoert().filter(QRegularExpression(QStringLiteral("^Auswahl "))).size(), Gesagt.size());
#endif
        // The description always matches TeilInWorten after the keys.
        QCOMPARE(QAccessible::queryAccessibleInterface(D)->text(QAccessible::Description), D->TeilInWorten());
    }

    // The part chosen with the mouse is said too; a click inside the current part says nothing.
    void TeilPerKlickGesagt()
    {
        D->setDatum(T(2015, 1, 5));
        TMithoeren Ohr;
        // Position 12 lies in the year, 13 is still in the year and says nothing, and 1 is the
        // weekday.
        QTest::mouseClick(D, Qt::LeftButton, {}, Stelle(12));
        QTest::mouseClick(D, Qt::LeftButton, {}, Stelle(13));
        QTest::mouseClick(D, Qt::LeftButton, {}, Stelle(1));
        QCOMPARE(Gehoert().filter(QStringLiteral("Ansage")),
                 (QStringList{u"Ansage Jahr 2015"_s, u"Ansage Wochentag Montag"_s}));
    }

    // The messages come from an unnamed notification inside a status bar of no size: Orca says
    // no role word before them, and the dialog's look and layout stay as they are. Its own holder
    // of the role Window keeps Orca from saying the dialog's name before each message, and the
    // text is hidden at once, so that it is never read as part of the dialog.
    void AnsageOhneNameUndGroesse()
    {
        QAccessibleInterface* I = QAccessible::queryAccessibleInterface(D->Ansage());
        QCOMPARE(I->role(), QAccessible::Notification);
        QCOMPARE(I->text(QAccessible::Name), QString());
        QCOMPARE(I->parent()->role(), QAccessible::Window);
        QCOMPARE(I->parent()->parent()->role(), QAccessible::StatusBar);
        TMithoeren Ohr;
        // Right says only the new part, Monat 1.
        Tasten(D, QStringLiteral(">"));
        QCOMPARE(Gehoert().filter(QStringLiteral("Ansage")), QStringList{QStringLiteral("Ansage Monat 1")});
        QVERIFY(D->Ansage()->isHidden());
        // The hidden notification still holds the last text that was said.
        QCOMPARE(D->Ansage()->Zeile()->text(), QStringLiteral("Monat 1"));
        auto* Leiste = qobject_cast<QStatusBar*>(D->Ansage()->parentWidget()->parentWidget());
        QVERIFY(Leiste);
        QVERIFY(Leiste->isVisible());
        QCOMPARE(Leiste->size(), QSize(0, 0));
        QCOMPARE(Leiste->focusPolicy(), Qt::NoFocus);
    }

    void KeinKontextmenue()
    {
        QContextMenuEvent E(QContextMenuEvent::Mouse, QPoint(5, 5), D->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(D, &E);
        // The event must open no popup menu.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void FokusWaehltDenTag()
    {
        D->setDatum(T(2015, 1, 5));
        Tasten(D, QStringLiteral("E"));
        // The focus leaves from the year part and comes back with Backtab.
        QTest::keyClick(D, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != D);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), D);
        // Coming back always chooses the day, whatever part was current when the focus left.
        QCOMPARE(D->MarkiereNr(), 1);
        QCOMPARE(D->selectedText(), QStringLiteral("05"));
        // Said with the box when the focus arrives.
        QCOMPARE(QAccessible::queryAccessibleInterface(D)->text(QAccessible::Description), QStringLiteral("Tag 5"));
    }
};

MEROVAN_GUI_TEST_MAIN(TestLuDatePicker)
#include "TestLuDatePicker.moc"
