/*
 * The daily profile window. Zeigen computes the profile for a field and period, passes it to the
 * chart, the sound playback and the picture saving, shows the window modally, and releases all of
 * it afterwards. The other methods read FProfil or FPraxisbericht, so they work only while Zeigen
 * is running.
 */
#include "TagesprofilFenster.h"

#include "LuLayout.h"
#include "LuUtils.h"
#include "LuUtilsGui.h"
#include "Plattform.h"
#include "Praxisseite.h"
#include "TDaten.h"
#include "TagesprofilBild.h"
#include "Wiedergabe.h"

TTagesprofilForm::TTagesprofilForm(QWidget* AParent)
    : TBildFenster("TagesprofilForm", new TTagesprofilBild, AParent)
    , Bild(static_cast<TTagesprofilBild*>(FBild))
{
}

void TTagesprofilForm::Zeigen(const TDaten& ADaten, int AFeld, TFeldart AArt, int AUhrfeld, TZeitraum AZeitraum)
{
    FProfil = TagesprofilBerechnen(ADaten, AFeld, AArt, AUhrfeld, AZeitraum);
    setWindowTitle(QStringLiteral("Tagesprofil von %1").arg(FProfil->Feld));
    Bild->setProfil(FProfil);
    // The 24 hours are one piece: the profile is kept by the playback while it plays.
    FWiedergabe->setToene(24, [P = FProfil](int AVon, int ABis) { return TagesprofilToene(*P, AVon, ABis); });
    BildVorbereiten(QStringLiteral("Tagesprofil %1.png").arg(DateinamenTeil(FProfil->Feld)));
    // The practice report is computed only when it is asked for, from the period's days that
    // TageKopie returns; the lambda keeps them in a shared pointer, so they do not depend on
    // ADaten staying alive.
    FPraxisbericht = [Tage = std::shared_ptr<const TDaten>(TageKopie(ADaten, AZeitraum)), AFeld, AArt, AUhrfeld,
                      AZeitraum] { return PraxisberichtBerechnen(*Tage, AFeld, AArt, AUhrfeld, AZeitraum); };
    ModalZeigen(*this);
    // Once the window closes, the chart shows nothing, playback has no tones, and the profile and
    // report are dropped.
    Bild->setProfil(nullptr);
    FWiedergabe->setToene(0, nullptr);
    FProfil.reset();
    FPraxisbericht = nullptr;
}

bool TTagesprofilForm::AnderesDrucken(std::optional<QString>& AGedruckt)
{
    // "Ja" prints the practice page and returns true, meaning it was handled. "Nein" returns
    // false, so the picture is printed. Cancel also returns true with AGedruckt left unchanged, so
    // nothing is printed.
    switch (Plattform().Wahl(QStringLiteral("Was möchten Sie drucken?"), QStringLiteral("Bericht für die &Praxis"),
                             QStringLiteral("&Bild des Tagesprofils"))) {
    case TPlattform::TAntwort::Ja:
        AGedruckt = PraxisberichtDrucken(this, *FPraxisbericht());
        return true;
    case TPlattform::TAntwort::Nein:
        return false;
    case TPlattform::TAntwort::Abbrechen:
        break;
    }
    return true;
}

void TTagesprofilForm::Malen(QPainter& AMaler, const QRect& ARect, const QColor& AText,
                             const QColor& AHintergrund) const
{
    // −1 means no hour is marked in a saved or printed picture.
    TagesprofilMalen(AMaler, ARect, *FProfil, -1, Benutzerschrift().Font, AText, AHintergrund);
}

TTon TTagesprofilForm::Ton(int AStunde) const
{
    return StundenTon(*FProfil, AStunde);
}

QString TTagesprofilForm::Drucktitel() const
{
    return QStringLiteral("%1 vom %2 bis %3")
        .arg(windowTitle(), DatumText(FProfil->Zeitraum.Von), DatumText(FProfil->Zeitraum.Bis));
}

QString TTagesprofilForm::Druckfehler() const
{
    return QStringLiteral("Das Tagesprofil konnte nicht gedruckt werden.");
}
