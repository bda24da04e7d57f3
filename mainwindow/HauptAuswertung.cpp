// The evaluations of the menu "Aktionen": the statistics of a period, a field's course and its
// typical day.

#include "Haupt.h"

#include "Auswertung.h"
#include "Einstellungen.h"
#include "Plattform.h"
#include "Praxisbericht.h"
#include "TagesprofilFenster.h"
#include "VerlaufFenster.h"
#include "Zeitraum.h"

#include <QApplication>
#include <QSettings>
#include <algorithm>
#include <memory>

std::optional<TZeitraumWahl> TForm1::ZeitraumWaehlen(const QString& ATitel, bool AVerlaufS)
{
    QSettings S = Einstellungsspeicher();
    const QList<TFeldart> Arten = FeldartenLaden(S, Daten.Felder, FeldartenRaten(Daten));
    int Feld = 0;
    if (AVerlaufS) {
        // The first blood sugar field, else the first that is evaluated at all.
        const auto B = std::find_if(Arten.begin(), Arten.end(), IstBlutzucker);
        const auto G = std::find_if(Arten.begin(), Arten.end(), Ausgewertet);
        Feld = B != Arten.end() ? int(B - Arten.begin()) : G != Arten.end() ? int(G - Arten.begin()) : 0;
    }
    std::optional<TZeitraumWahl> Wahl = ZeitraumForm().Waehlen(ATitel, Daten, FDatum, Arten, Feld);
    // The kinds chosen come back at the next evaluation, also of another diary with the same names.
    if (Wahl && Wahl->Arten != Arten && !FeldartenSpeichern(S, Daten.Felder, Arten, Wahl->Arten))
        EinstellungsfehlerMelden(S);
    return Wahl;
}

void TForm1::MenuAktAuswertungClick()
{
    if (FTagNr == 0)
        return;
    MerkActiveControl = QApplication::focusWidget();
    const std::optional<TZeitraumWahl> Wahl = ZeitraumWaehlen(QStringLiteral("Auswertung"), false);
    if (!Wahl) {
        SetActiveControl();
        return;
    }
    const QString Bericht = AuswertungText(Daten, Wahl->Arten, Wahl->Zeitraum, Wahl->Art != TZeitraumArt::Alle);
    // The days evaluated go with the view, so its table holds them.
    auto Tage = TageKopie(Daten, Wahl->Zeitraum);
    // The page for the diabetes team, of the first blood sugar field and the first time field.
    TPraxisQuelle Praxis;
    const auto Bz = std::find_if(Wahl->Arten.begin(), Wahl->Arten.end(), IstBlutzucker);
    if (Bz != Wahl->Arten.end()) {
        const int Feld = int(Bz - Wahl->Arten.begin());
        const int Uhr = int(Wahl->Arten.indexOf(TFeldart::Uhrzeit));
        Praxis = [Feld, Art = *Bz, Uhr, Zeitraum = Wahl->Zeitraum](const TDaten& ATage) {
            return PraxisberichtBerechnen(ATage, Feld, Art, Uhr, Zeitraum);
        };
    }
    BerichtZeigen(QStringLiteral("Auswertung"), std::move(Tage), Bericht, std::move(Praxis));
}

void TForm1::MenuAktVerlaufClick()
{
    if (FTagNr == 0)
        return;
    MerkActiveControl = QApplication::focusWidget();
    const std::optional<TZeitraumWahl> Wahl = ZeitraumWaehlen(QStringLiteral("Verlauf"), true);
    if (Wahl) {
        const TFeldart Art = Wahl->Arten.value(Wahl->Feld, TFeldart::NichtAuswerten);
        if (!Ausgewertet(Art))
            Plattform().Information(QStringLiteral("Das Feld \"%1\" wird als \"%2\" nicht ausgewertet. Bitte wählen "
                                                   "Sie für den Verlauf ein Feld mit Werten.")
                                        .arg(Daten.Felder.value(Wahl->Feld), FeldartText(Art)));
        else {
            VerlaufForm().setOrdner(FFilename.isEmpty() ? DatenOrdner() : Ordnerteil(FFilename));
            VerlaufForm().Zeigen(Daten, Wahl->Feld, Art, Wahl->Zeitraum);
        }
    }
    SetActiveControl();
}

void TForm1::MenuAktTagesprofilClick()
{
    if (FTagNr == 0)
        return;
    MerkActiveControl = QApplication::focusWidget();
    const std::optional<TZeitraumWahl> Wahl = ZeitraumWaehlen(QStringLiteral("Tagesprofil"), true);
    if (Wahl) {
        // The kinds as chosen in the dialog: a time field the guess missed may have been named there.
        const TFeldart Art = Wahl->Arten.value(Wahl->Feld, TFeldart::NichtAuswerten);
        const int Uhrfeld = int(Wahl->Arten.indexOf(TFeldart::Uhrzeit));
        if (!IstBlutzucker(Art))
            Plattform().Information(
                QStringLiteral("Das Feld \"%1\" ist als \"%2\" kein Blutzuckerfeld. Das Tagesprofil zeigt den "
                               "Blutzucker; bitte wählen Sie ein Feld der Art Blutzucker.")
                    .arg(Daten.Felder.value(Wahl->Feld), FeldartText(Art)));
        else if (Uhrfeld < 0)
            Plattform().Information(QStringLiteral(
                "Das Tagebuch hat kein Feld für die Uhrzeit. Das Tagesprofil ordnet die Werte nach der Stunde ihres "
                "Eintrags; bitte legen Sie ein Feld \"Uhrzeit\" an oder wählen Sie für ein Feld die Art "
                "\"Uhrzeit\"."));
        else {
            TagesprofilForm().setOrdner(FFilename.isEmpty() ? DatenOrdner() : Ordnerteil(FFilename));
            TagesprofilForm().Zeigen(Daten, Wahl->Feld, Art, Uhrfeld, Wahl->Zeitraum);
        }
    }
    SetActiveControl();
}
