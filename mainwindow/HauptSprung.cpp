// The menu "Sprünge": to the next and previous day, week and entry, the first and last entry,
// and to a day picked from the list of all days.

#include "Haupt.h"

#include "Datumliste.h"
#include "LuUtilsGui.h"
#include "Plattform.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

void TForm1::SprungErstellen()
{
    // Every command goes through Befehl, so a shortcut is checked against SprungMenuUpdate at the
    // moment it is pressed.
    MenuSprung = menuBar()->addMenu(QStringLiteral("&Sprünge"));
    MenuSprung->setObjectName(QStringLiteral("MenuSprung"));
    // Forward in time is upward.
    MenuSprungTagWeiter
        = Befehl(MenuSprung, QStringLiteral("Nächster Tag"), Qt::CTRL | Qt::Key_Up, &TForm1::MenuSprungTagWeiterClick);
    MenuSprungTagZurueck = Befehl(MenuSprung, QStringLiteral("Vorheriger Tag"), Qt::CTRL | Qt::Key_Down,
                                  &TForm1::MenuSprungTagZurueckClick);
    // Right and Left walk the current day's entries; Home and End below go to its first and last
    // one.
    MenuSprungEintragWeiter = Befehl(MenuSprung, QStringLiteral("Nächster Eintrag des Tages"), Qt::CTRL | Qt::Key_Right,
                                     &TForm1::MenuSprungEintragWeiterClick);
    MenuSprungEintragZurueck = Befehl(MenuSprung, QStringLiteral("Vorheriger Eintrag des Tages"),
                                      Qt::CTRL | Qt::Key_Left, &TForm1::MenuSprungEintragZurueckClick);
    MenuSprungWocheWeiter = Befehl(MenuSprung, QStringLiteral("Nächste Woche"), Qt::CTRL | Qt::Key_PageUp,
                                   &TForm1::MenuSprungWocheWeiterClick);
    MenuSprungWocheZurueck = Befehl(MenuSprung, QStringLiteral("Vorherige Woche"), Qt::CTRL | Qt::Key_PageDown,
                                    &TForm1::MenuSprungWocheZurueckClick);
    MenuSprungErsterEintrag = Befehl(MenuSprung, QStringLiteral("&Erster Eintrag des Tages"), Qt::CTRL | Qt::Key_Home,
                                     &TForm1::MenuSprungErsterEintragClick);
    MenuSprungLetzterEintrag = Befehl(MenuSprung, QStringLiteral("&Letzter Eintrag des Tages"), Qt::CTRL | Qt::Key_End,
                                      &TForm1::MenuSprungLetzterEintragClick);
    MenuSprung->addSeparator();
    MenuSprungGeheZuTag = Befehl(MenuSprung, QStringLiteral("&Gehe zu Tag..."), Qt::CTRL | Qt::Key_G,
                                 &TForm1::MenuSprungGeheZuTagClick);
}

void TForm1::SprungMenuUpdate()
{
    // EditInDaten runs before TagDatenCount is read, so the entry count is taken after it.
    EditInDaten();
    // FTagNr is 1-based, with 0 meaning no day is shown; then no day command is offered.
    const bool TagS = FTagNr != 0;
    const bool EintraegeS = TagDatenCount() != 0;
    for (QAction* A : {MenuSprungTagWeiter, MenuSprungTagZurueck, MenuSprungWocheWeiter, MenuSprungWocheZurueck,
                       MenuSprungGeheZuTag, PuGeheZuTag})
        Freigeben(A, TagS);
    // The states ignore whether a step is possible at either end; there Springen beeps instead.
    for (QAction* A :
         {MenuSprungEintragWeiter, MenuSprungEintragZurueck, MenuSprungErsterEintrag, MenuSprungLetzterEintrag})
        Freigeben(A, EintraegeS);
}

// A move to another day lands on its last entry (ATagDatenNr < 0).
void TForm1::Springen(bool AMoeglichS, int ATagNr, int ATagDatenNr, int AFokus)
{
    // When the move is not possible there is only a beep: day and entry stay, yet the focus is
    // still set as asked.
    if (AMoeglichS) {
        setTagNr(ATagNr);
        // A value of -1 becomes the day's entry count: a day with 3 entries lands on entry 3, and
        // a day with none on 0.
        setTagDatenNr(ATagDatenNr < 0 ? TagDatenCount() : ATagDatenNr);
        EditZuweisen();
    } else {
        Plattform().Piep();
    }
    // AFokus is 0 for the day moves and 1 for the entry moves in the commands below.
    EditSetFocus(AFokus);
}

void TForm1::MenuSprungTagWeiterClick()
{
    // With 5 days and FTagNr 5, the test 5 < 5 fails and the move beeps.
    Springen(FTagNr < Daten.Count(), FTagNr + 1, -1, 0);
}

void TForm1::MenuSprungTagZurueckClick()
{
    Springen(FTagNr > 1, FTagNr - 1, -1, 0);
}

void TForm1::MenuSprungEintragWeiterClick()
{
    Springen(FTagDatenNr < TagDatenCount(), FTagNr, FTagDatenNr + 1, 1);
}

void TForm1::MenuSprungEintragZurueckClick()
{
    Springen(FTagDatenNr > 1, FTagNr, FTagDatenNr - 1, 1);
}

void TForm1::MenuSprungErsterEintragClick()
{
    // Already on entry 1, the command beeps rather than show the same entry again.
    Springen(FTagDatenNr > 1, FTagNr, 1, 1);
}

void TForm1::MenuSprungLetzterEintragClick()
{
    // Both values come from TagDatenCount, so on an empty day with FTagDatenNr 0 the test 0 < 0
    // fails and the command beeps.
    Springen(FTagDatenNr < TagDatenCount(), FTagNr, TagDatenCount(), 1);
}

void TForm1::MenuSprungWocheWeiterClick()
{
    const bool MoeglichS = FTagNr < Daten.Count();
    // Wochensprung is called only when a later day exists and yields a 0-based index, hence the +
    // 1; the 0 passed otherwise is never used.
    Springen(MoeglichS, MoeglichS ? Daten.Wochensprung(FDatum, true) + 1 : 0, -1, 0);
}

void TForm1::MenuSprungWocheZurueckClick()
{
    const bool MoeglichS = FTagNr > 1;
    Springen(MoeglichS, MoeglichS ? Daten.Wochensprung(FDatum, false) + 1 : 0, -1, 0);
}

void TForm1::MenuSprungGeheZuTagClick()
{
    MerkActiveControl = QApplication::focusWidget();
    // The list gets the 0-based index of the current day; a cancelled choice calls
    // SetActiveControl, after MerkActiveControl was taken above.
    if (const std::optional<int> Nr = DatumlisteForm().TagWaehlen(Daten, FTagNr - 1))
        GeheZuTag(*Nr);
    else
        SetActiveControl();
}
