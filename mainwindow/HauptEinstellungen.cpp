// The settings (file, user font, background row) and the menu "Ansicht".

#include "Haupt.h"

#include "Einstellungen.h"
#include "Historie.h"
#include "LuHintergrund.h"
#include "LuLayout.h"
#include "LuUtilsGui.h"
#include "Plattform.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <optional>

namespace {

// A colour pair a person can hardly read: the question before it is taken; true to take it.
bool KontrastAnnehmen(const QColor& ASchrift, const QColor& AHintergrund)
{
    const double K = Kontrast(ASchrift, AHintergrund);
    if (K >= 4.5)
        return true;
    const QString Text
        = QStringLiteral("Die Schriftfarbe %1 hebt sich vom Hintergrund %2 nur im Verhältnis %3 : 1 ab. "
                         "Gut lesbar ist Text ab einem Verhältnis von 4,5 : 1.\r\n"
                         "Soll die Auswahl trotzdem übernommen werden?")
              .arg(Farbname(ASchrift), Farbname(AHintergrund), QLocale(QLocale::German).toString(K, 'f', 1));
    return Plattform().Frage(Text, false) == TPlattform::TAntwort::Ja;
}

}

void TForm1::EinstellungsfehlerMelden(const QSettings& AEinstellungen)
{
    // Once: the program goes on, and every later attempt would only say the same again.
    if (FEinstellungsfehlerGemeldetS)
        return;
    FEinstellungsfehlerGemeldetS = true;
    Plattform().Fehler(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden (%1).\n"
                                      "Merovan arbeitet weiter; beim nächsten Start gelten die zuletzt "
                                      "gespeicherten Einstellungen.")
                           .arg(QDir::toNativeSeparators(AEinstellungen.fileName())));
}

void TForm1::RegistryLadenSpeichern(bool LadenS)
{
    QSettings S = Einstellungsspeicher();
    if (!LadenS) {
        if (!TEinstellungen{FFilename, HintergrundNr(), Benutzerschrift()}.Speichern(S))
            EinstellungsfehlerMelden(S);
        return;
    }
    const TEinstellungen E = TEinstellungen::Laden(S, FStartDatei, DatenOrdner());
    FFilename = E.Filename;
    Benutzerschrift() = E.Schrift;
    // Last: the row applies the font just loaded and the colour, and lays the window out.
    setHintergrundNr(E.HintergrundNr);
}

int TForm1::HintergrundNr() const
{
    return FHintergrundNr;
}

void TForm1::setHintergrundNr(int ANr)
{
    // A row outside the list is the first, as the dialog takes it.
    FHintergrundNr = ANr < 0 || ANr >= HintergrundZeilen ? 0 : ANr;
    if (FHintergrundForm)
        FHintergrundForm->setHintergrundNr(FHintergrundNr);
    Hintergrundfarbe() = THintergrundForm::Farbe(FHintergrundNr);
    SchriftartZuweisen();
    // The change history, if open, follows at once; the dialogs take it when they show next.
    if (HistorieForm)
        HistorieForm->SchriftartZuweisen();
}

void TForm1::AnsichtErstellen()
{
    MenuAns = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    MenuAns->setObjectName(QStringLiteral("MenuAns"));
    MenuAnsSchriftart = MenuAns->addAction(QStringLiteral("&Schriftart..."));
    MenuAnsSchriftart->setObjectName(QStringLiteral("MenuAnsSchriftart"));
    connect(MenuAnsSchriftart, &QAction::triggered, this, &TForm1::MenuAnsSchriftartClick);
    MenuAnsHintergrund = MenuAns->addAction(QStringLiteral("Schrift&hintergrund..."));
    MenuAnsHintergrund->setObjectName(QStringLiteral("MenuAnsHintergrund"));
    connect(MenuAnsHintergrund, &QAction::triggered, this, &TForm1::MenuAnsHintergrundClick);
}

void TForm1::MenuAnsSchriftartClick()
{
    MerkActiveControl = QApplication::focusWidget();
    TSchriftart Neu = Benutzerschrift();
    if (Plattform().SchriftartDialog(this, Neu) && KontrastAnnehmen(Neu.Farbe, Hintergrundfarbe())) {
        Benutzerschrift() = Neu;
        setHintergrundNr(HintergrundNr());
        RegistryLadenSpeichern(false);
    }
    SetActiveControl();
}

void TForm1::MenuAnsHintergrundClick()
{
    MerkActiveControl = QApplication::focusWidget();
    const int Vorher = HintergrundNr();
    if (const std::optional<int> Zeile = HintergrundForm().ZeileWaehlen(Benutzerschrift(), Hintergrundfarbe())) {
        if (KontrastAnnehmen(Benutzerschrift().Farbe, THintergrundForm::Farbe(*Zeile))) {
            setHintergrundNr(*Zeile);
            RegistryLadenSpeichern(false);
        } else {
            HintergrundForm().setHintergrundNr(Vorher);
        }
    }
    SetActiveControl();
}
