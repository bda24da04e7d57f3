// The finding commands of the menu "Aktionen": a day found by its comment, and the overviews.

#include "Haupt.h"

#include "LuUtils.h"
#include "LuUtilsGui.h"
#include "ReAnsicht.h"
#include "Suchen.h"
#include "Uebersicht.h"
#include "Uebersichtstage.h"

#include <QApplication>
#include <memory>

void TForm1::MenuAktSucheClick()
{
    MerkActiveControl = QApplication::focusWidget();
    if (const std::optional<int> Nr = SuchenForm().TagSuchen(Daten))
        GeheZuTag(*Nr);
    else
        SetActiveControl();
}

void TForm1::MenuAktTagesansichtClick(TUebersichtArt AArt)
{
    if (FTagNr == 0)
        return;
    MerkActiveControl = QApplication::focusWidget();
    // The chosen days stay with the view while it shows: its table is saved from them. Made in
    // place, since a data set has no move and a copy would copy every day once more.
    std::unique_ptr<TDaten> Tage(new TDaten(Uebersichtstage(Daten, FTagNr - 1, AArt)));
    const QString Bericht = Tage->TabellenStr();
    const QString& Titel = UebersichtTitel[size_t(AArt) - 1];
    BerichtZeigen(Titel.contains(QLatin1String("%1")) ? Titel.arg(Edit(0)->text()) : Titel, std::move(Tage), Bericht);
}

void TForm1::BerichtZeigen(const QString& ATitel, std::unique_ptr<TDaten> ATage, const QString& AText,
                           TPraxisQuelle APraxisbericht)
{
    TReAnsichtForm& R = ReAnsichtForm();
    R.setWindowTitle(ATitel);
    R.SchriftartZuweisen();
    R.setTage(std::move(ATage));
    R.setPraxisbericht(std::move(APraxisbericht));
    R.setText(AText);
    ModalZeigen(R);
    SetActiveControl();
}
