// The menu "Aktionen": new, deleted, moved and copied days and entries, the
// field names and the day's comment.

#include "Haupt.h"

#include "Felder.h"
#include "GeheDatum.h"
#include "LuUtils.h"
#include "LuUtilsGui.h"
#include "Plattform.h"
#include "Tagregeln.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Asked instead of the short question when the diary has no day yet (FTagNr 0); a yes leads to
// NeuerTag, which then asks for the field names before it asks for the date.
const QString ErsterTagText = QStringLiteral(
    "Es ist noch kein Tag vorhanden!\r\nNach Klick auf \"Ja\" werden Sie nach Feldbezeichnungen gefragt. \r\n"
    "Geben Sie dann alle Felder ein, die benötigt werden.\r\nAnschließend wird nach dem Erstellungsdatum des "
    "Tages gefragt.\r\nSoll jetzt ein neuer Tag erstellt werden?");

// True only for the answer Ja; every other answer of Plattform().Frage counts as no.
bool Ja(const QString& AText)
{
    return Plattform().Frage(AText, false) == TPlattform::TAntwort::Ja;
}

}

// Builds the Aktionen menu in its display order, with separators grouping the new, overview and
// evaluation, day transfer, naming, deletion and search commands.
void TForm1::AktionenErstellen()
{
    MenuAkt = menuBar()->addMenu(QStringLiteral("A&ktionen"));
    MenuAkt->setObjectName(QStringLiteral("MenuAkt"));
    MenuAktNeuerTag = Befehl(MenuAkt, QStringLiteral("&Neuen Tag erstellen..."), Qt::CTRL | Qt::Key_N,
                             &TForm1::MenuAktNeuerTagClick);
    MenuAktNeuerEintrag = Befehl(MenuAkt, QStringLiteral("Neuen &Eintrag des Tages erstellen"), Qt::CTRL | Qt::Key_E,
                                 &TForm1::MenuAktNeuerEintragClick);
    MenuAkt->addSeparator();
    // The three overview items share one slot: the kind is captured in the closure and is also
    // stored as an int in the action's data.
    const auto Uebersicht = [this](const QString& AText, const QKeySequence& ATasten, TUebersichtArt AArt) {
        QAction* A = Befehl(MenuAkt, AText, ATasten, [this, AArt] { MenuAktTagesansichtClick(AArt); });
        A->setData(int(AArt));
        return A;
    };
    MenuAktTagesansicht
        = Uebersicht(QStringLiteral("Übersicht des &Tages..."), Qt::CTRL | Qt::Key_T, TUebersichtArt::Tag);
    MenuAktWochenansicht
        = Uebersicht(QStringLiteral("Übersicht einer Woche..."), Qt::CTRL | Qt::Key_W, TUebersichtArt::Woche);
    MenuAktAlleansicht
        = Uebersicht(QStringLiteral("Übersicht &aller Tage..."), Qt::CTRL | Qt::Key_A, TUebersichtArt::Alle);
    MenuAktAuswertung
        = Befehl(MenuAkt, QStringLiteral("Aus&wertung..."), Qt::CTRL | Qt::Key_R, &TForm1::MenuAktAuswertungClick);
    MenuAktVerlauf = Befehl(MenuAkt, QStringLiteral("&Verlauf..."), Qt::CTRL | Qt::Key_H, &TForm1::MenuAktVerlaufClick);
    MenuAktTagesprofil
        = Befehl(MenuAkt, QStringLiteral("Ta&gesprofil..."), Qt::CTRL | Qt::Key_D, &TForm1::MenuAktTagesprofilClick);
    MenuAkt->addSeparator();
    MenuAktTagKopieren
        = Befehl(MenuAkt, QStringLiteral("Tag kopieren..."), Qt::CTRL | Qt::Key_C, &TForm1::MenuAktTagKopierenClick);
    MenuAktTagVerschieben = Befehl(MenuAkt, QStringLiteral("Tag &verschieben..."), Qt::CTRL | Qt::Key_V,
                                   &TForm1::MenuAktTagVerschiebenClick);
    MenuAkt->addSeparator();
    MenuAktFelder = Befehl(MenuAkt, QStringLiteral("Feld&bezeichnungen ändern..."), Qt::CTRL | Qt::Key_B,
                           &TForm1::MenuAktFelderClick);
    // The menu item and Button1 both run Button1Click.
    MenuAktKommentar = Befehl(MenuAkt, QStringLiteral("&Kommentar des Tages ändern..."), Qt::CTRL | Qt::Key_K,
                              &TForm1::Button1Click);
    MenuAkt->addSeparator();
    MenuAktLoescheEintrag = Befehl(MenuAkt, QStringLiteral("&Lösche aktuellen Eintrag des Tages"),
                                   Qt::CTRL | Qt::Key_Delete, &TForm1::MenuAktLoescheEintragClick);
    // Deleting a whole day has no shortcut; only the menu item runs it.
    MenuAktLoescheTag
        = Befehl(MenuAkt, QStringLiteral("Lösche aktuellen Tag"), QKeySequence(), &TForm1::MenuAktLoescheTagClick);
    MenuAkt->addSeparator();
    MenuAktSuche
        = Befehl(MenuAkt, QStringLiteral("&Suche Kommentar..."), Qt::CTRL | Qt::Key_F, &TForm1::MenuAktSucheClick);
    // The button is not a menu item, so no menu update runs before it, and Ausfuehren only settles
    // the focus afterwards; that is why Button1Click checks for a day itself.
    connect(Button1, &QPushButton::clicked, this, [this] { Ausfuehren([this] { Button1Click(); }); });
}

// EditInDaten comes first so the boxes' text is in Daten before any command reads it. FTagNr is
// 1-based and 0 means no day, so without a day only the new-day items stay enabled, plus the field
// names once fields exist. Deleting an entry needs an entry number other than 0.
void TForm1::AktMenuUpdate()
{
    EditInDaten();
    const bool TagS = FTagNr != 0;
    Freigeben(MenuAktNeuerTag, true);
    Freigeben(PuNeuerTag, true);
    Freigeben(MenuAktNeuerEintrag, TagS);
    Freigeben(MenuAktFelder, !Daten.Felder.isEmpty());
    for (QAction* A : {MenuAktTagesansicht, MenuAktWochenansicht, MenuAktAlleansicht, MenuAktAuswertung, MenuAktVerlauf,
                       MenuAktTagesprofil, MenuAktTagKopieren, MenuAktTagVerschieben, MenuAktKommentar,
                       MenuAktLoescheTag, PuLoescheTag, MenuAktSuche})
        Freigeben(A, TagS);
    Freigeben(MenuAktLoescheEintrag, FTagDatenNr != 0);
}

// ANr is 0-based while TagNr is 1-based: ANr 0 shows day 1 and ANr -1 sets day 0. The entry number
// is set to the count, so the last entry is shown.
void TForm1::GeheZuTag(int ANr)
{
    setTagNr(ANr + 1);
    setTagDatenNr(TagDatenCount());
    EditZuweisen();
    EditSetFocus(0);
}

int TForm1::DatumEingeben(int ADatum, int ANr)
{
    return GeheDatumForm().DatumEingeben(ADatum, ANr);
}

void TForm1::MenuAktNeuerTagClick()
{
    // Remembered so that SetActiveControl can give the focus back when the question is declined.
    MerkActiveControl = QApplication::focusWidget();
    if (Ja(FTagNr == 0 ? ErsterTagText : QStringLiteral("Soll jetzt ein neuer Tag erstellt werden?")))
        NeuerTag();
    else
        SetActiveControl();
}

// Without field names the field dialog comes first, and cancelling it ends the command. The date
// dialog opens on today; after a declined jump to an existing day it reopens on that date. This
// repeats until a free date is chosen, an existing day is visited or the dialog is cancelled.
void TForm1::NeuerTag()
{
    MerkActiveControl = QApplication::focusWidget();
    if (Daten.Felder.isEmpty() && !FelderOk())
        return;
    TTagregeln Regeln(Daten);
    int D = Plattform().Heute();
    for (;;) {
        D = DatumEingeben(D, DatumNeu);
        // 0 means cancelled; NeuerTagAbgebrochen decides whether the caption is refreshed with the
        // focus set, or the focus merely goes back.
        if (D == 0) {
            if (Regeln.NeuerTagAbgebrochen())
                CaptionZuweisen(true);
            else
                SetActiveControl();
            return;
        }
        const TTagregeln::TNeuerTag Neu = Regeln.NeuerTag(D);
        // A free date: the day number Neu.TagNr is shown and NeuerEintrag adds an entry to it.
        if (!Neu.VorhandenS) {
            setTagNr(Neu.TagNr);
            setTagDatenNr(0);
            NeuerEintrag();
            return;
        }
        if (Ja(QStringLiteral("%1 ist bereits vorhanden!\r\nSoll dieser Tag aufgerufen werden?").arg(DatumText(D)))) {
            GeheZuTag(Neu.TagNr - 1);
            return;
        }
    }
}

void TForm1::MenuAktNeuerEintragClick()
{
    MerkActiveControl = QApplication::focusWidget();
    if (Ja(QStringLiteral("Soll zum %1 ein neuer Eintrag hinzugefügt werden?").arg(Edit(0)->text())))
        NeuerEintrag();
    else
        SetActiveControl();
}

// Without a day this becomes NeuerTag, which comes back here once it has set a day number.
// Otherwise the rules add the entry and return its number. The boxes are filled and the focus put
// on the first field row while the entry number is still 0; only then is Nr set and the Strg+E
// hint shown.
void TForm1::NeuerEintrag()
{
    if (FTagNr == 0) {
        NeuerTag();
        return;
    }
    const int Nr = TTagregeln(Daten).NeuerEintrag(FTagNr);
    setTagDatenNr(0);
    EditZuweisen();
    EditSetFocus(1);
    setTagDatenNr(Nr);
    HinweisNeuerEintrag();
}

bool TForm1::FelderOk()
{
    MerkActiveControl = QApplication::focusWidget();
    // An empty result means cancelled: the fields stay as they were and the focus goes back.
    // Otherwise MinTagDaten gets the field count, e.g. 5 for five names, and the caption is
    // refreshed.
    const std::optional<QStringList> Felder = FelderForm().FelderEingeben(Daten.Felder);
    if (!Felder) {
        SetActiveControl();
        return false;
    }
    Daten.Felder = *Felder;
    Daten.MinTagDaten(int(Daten.Felder.size()));
    CaptionZuweisen(true);
    return true;
}

void TForm1::MenuAktFelderClick()
{
    FelderOk();
}

void TForm1::Button1Click()
{
    // Needed because the button reaches here without the menu update that would disable the
    // command.
    if (FTagNr == 0)
        return;
    MerkActiveControl = QApplication::focusWidget();
    const std::optional<QString> Kommentar = FelderForm().KommentarEingeben(
        QStringLiteral("Kommentar zum %1").arg(Edit(0)->text()), Daten.Tag(FTagNr - 1).Kommentar);
    // Cancelling keeps the old comment; an accepted one is trimmed by Gestutzt and ends in \r\n.
    // The focus goes back either way.
    if (Kommentar)
        Daten.Tag(FTagNr - 1).Kommentar = Gestutzt(*Kommentar) + QStringLiteral("\r\n");
    SetActiveControl();
}

void TForm1::MenuAktLoescheTagClick()
{
    MerkActiveControl = QApplication::focusWidget();
    if (!Ja(QStringLiteral("Soll der %1 und all seine Einträge wirklich gelöscht werden?").arg(Edit(0)->text()))) {
        SetActiveControl();
        return;
    }
    // The rules return the 1-based day to show next, and GeleertS when the deletion emptied the
    // diary. A TagNr of 0 reaches GeheZuTag as -1 and sets day number 0.
    const TTagregeln::TTagGeloescht Geloescht = TTagregeln(Daten).TagLoeschen(FTagNr);
    if (Geloescht.GeleertS)
        Plattform().Information(QStringLiteral("Alle Daten wurden gelöscht!"));
    GeheZuTag(Geloescht.TagNr - 1);
}

void TForm1::MenuAktLoescheEintragClick()
{
    // When removing this entry would take the day with it, the day's deletion runs instead, with
    // its own question, so only one question is asked.
    if (TTagregeln(Daten).EintragLoeschtTag(FTagNr)) {
        MenuAktLoescheTagClick();
        return;
    }
    MerkActiveControl = QApplication::focusWidget();
    if (!Ja(QStringLiteral("Soll der Eintrag %1 von %2 wirklich gelöscht werden?")
                .arg(FTagDatenNr)
                .arg(Edit(0)->text()))) {
        SetActiveControl();
        return;
    }
    // EintragLoeschen returns the entry number to show after the deletion.
    setTagDatenNr(TTagregeln(Daten).EintragLoeschen(FTagNr, FTagDatenNr));
    EditZuweisen();
    EditSetFocus(1);
}

void TForm1::MenuAktTagVerschiebenClick()
{
    TagVerschiebenOderKopieren(false);
}

void TForm1::MenuAktTagKopierenClick()
{
    TagVerschiebenOderKopieren(true);
}

void TForm1::TagVerschiebenOderKopieren(bool KopierenS)
{
    if (FTagNr == 0)
        return;
    MerkActiveControl = QApplication::focusWidget();
    // The date line is read before any dialog, so every message names the source day as it was.
    const QString Datumzeile = Edit(0)->text();
    const QString Selbst = KopierenS ? QStringLiteral("%1 kann nicht auf sich selbst kopiert werden!")
                                     : QStringLiteral("%1 kann nicht auf sich selbst verschoben werden!");
    const QString Vorhanden = KopierenS
        ? QStringLiteral("%1 ist bereits vorhanden! \r\nSollen alle Einträge von %2 in %3 kopiert werden?")
        : QStringLiteral("%1 ist bereits vorhanden! \r\nSollen alle Einträge von %2 in %3 verschoben werden?");
    TTagregeln Regeln(Daten);
    // The dialog first opens on the source day's date; after a refused target it reopens on that
    // target.
    int D = FDatum;
    for (;;) {
        D = DatumEingeben(D, KopierenS ? DatumKopieren : DatumVerschieben);
        if (D == 0) {
            SetActiveControl();
            return;
        }
        // Selbst: the target is the source day, so a message is shown and the date asked again.
        // Zusammenfuehren: the target day exists and the merge must be confirmed; a no asks again.
        // Frei: nothing is in the way.
        switch (Regeln.Uebertrag(FTagNr, D)) {
        case TTagregeln::TUebertrag::Selbst:
            Plattform().Information(Selbst.arg(Datumzeile));
            continue;
        case TTagregeln::TUebertrag::Zusammenfuehren:
            if (!Ja(Vorhanden.arg(DatumText(D), Datumzeile, DatumText(D))))
                continue;
            break;
        case TTagregeln::TUebertrag::Frei:
            break;
        }
        // Uebertragen returns the 1-based number of the day to show, which GeheZuTag takes
        // 0-based.
        GeheZuTag(Regeln.Uebertragen(FTagNr, D, KopierenS) - 1);
        return;
    }
}
