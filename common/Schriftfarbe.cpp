/*
 * Builds the colour list shown after Qt's font dialog. Row 0 is the system's window text colour.
 * Next comes the font's present colour when it is not a system colour and Farbzeile gives no row
 * for it. Every Farbliste entry follows. FWahlen runs parallel to the rows with each row's system
 * code and colour, and Uebernehmen copies the current row's pair into the font.
 * SchriftfarbeWaehlen applies the choice only after OK.
 */
#include "Schriftfarbe.h"

#include "LuLayout.h"
#include "LuUtilsGui.h"
#include "LuZugang.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The frame stays QDialog's own: the layouts, not the fixed layout rules, size this one.
TSchriftfarbeForm::TSchriftfarbeForm(QWidget* AParent, const TSchriftart& ASchrift)
    : TLuDialog("SchriftfarbeForm", AParent, {})
{
    setWindowTitle(QStringLiteral("Schriftfarbe wählen"));
    Liste = new QListWidget(this);
    Liste->setAccessibleName(QStringLiteral("Schriftfarbe"));
    ZeileNurImFokus(Liste);
    // The names are shown in the chosen font, minus underline and strike-out.
    QFont Listenschrift = ASchrift.Font;
    Listenschrift.setUnderline(false);
    Listenschrift.setStrikeOut(false);
    Liste->setFont(Listenschrift);
    Liste->addItem(QStringLiteral("Fenstertextfarbe des Systems"));
    TSchriftart System;
    FarbCodeSetzen(System, Fenstertextfarbe);
    // Row 0 keeps the system code together with the colour FarbCodeSetzen filled in, so Farbe is
    // set even for a system colour.
    FWahlen.append({Fenstertextfarbe, System.Farbe});
    const int Zeile = Farbzeile(ASchrift.Farbe);
    // A non-system colour with a negative Zeile gets a row of its own, showing its name.
    const bool EigeneS = ASchrift.Systemfarbe == 0 && Zeile < 0;
    if (EigeneS) {
        Liste->addItem(QStringLiteral("Bisherige Farbe %1").arg(Farbname(ASchrift.Farbe)));
        FWahlen.append({0, ASchrift.Farbe});
    }
    const int ErsteZeile = int(FWahlen.size());  // the list's first colour
    for (const TFarbeintrag& E : Farbliste) {
        Liste->addItem(QString::fromUtf16(E.Name));
        FWahlen.append({0, QColor(E.Farbe)});
    }
    // With a system colour set, row 0; with an own colour, row 1; otherwise ErsteZeile (1, as no
    // own row was added) plus Zeile, so Zeile 3 selects row 4.
    Liste->setCurrentRow(ASchrift.Systemfarbe != 0 ? 0 : EigeneS ? 1 : ErsteZeile + Zeile);
    Ok = Knopf("Ok");
    Ok->setText(QStringLiteral("O&K"));
    Abbrechen = Knopf("Abbrechen");
    Abbrechen->setText(QStringLiteral("&Abbrechen"));
    OkAbbrechen(Ok, Abbrechen);
    auto* Knoepfe = new QHBoxLayout;
    Knoepfe->addStretch();
    Knoepfe->addWidget(Ok);
    Knoepfe->addWidget(Abbrechen);
    auto* Aufbau = new QVBoxLayout(this);
    Aufbau->addWidget(Liste);
    Aufbau->addLayout(Knoepfe);
}

void TSchriftfarbeForm::Fokussieren()
{
    Liste->setFocus();
}

bool TSchriftfarbeForm::Uebernehmen(TSchriftart& ASchrift) const
{
    // No current row reports false and leaves ASchrift unchanged.
    if (Liste->currentRow() < 0)
        return false;
    const TWahl& W = FWahlen[Liste->currentRow()];
    ASchrift.Systemfarbe = W.Code;
    ASchrift.Farbe = W.Farbe;
    return true;
}

bool SchriftfarbeWaehlen(QWidget* AParent, TSchriftart& ASchrift)
{
    TSchriftfarbeForm D(AParent, ASchrift);
    // Because of &&, Uebernehmen runs only after OK, while D still exists.
    return ModalZeigen(D) == QDialog::Accepted && D.Uebernehmen(ASchrift);
}
