/*
 * Works out a field's course once per showing and gives the same shared course to the chart and to
 * the player; after the modal window closes, both let it go. Malen, Ton and Drucktitel read
 * FVerlauf, which is set only while Zeigen runs.
 */
#include "VerlaufFenster.h"

#include "LuLayout.h"
#include "LuUtils.h"
#include "LuUtilsGui.h"
#include "TDaten.h"
#include "VerlaufBild.h"
#include "Wiedergabe.h"

TVerlaufForm::TVerlaufForm(QWidget* AParent)
    : TBildFenster("VerlaufForm", new TVerlaufBild, AParent)
    , Bild(static_cast<TVerlaufBild*>(FBild))
{
}

void TVerlaufForm::Zeigen(const TDaten& ADaten, int AFeld, TFeldart AArt, TZeitraum AZeitraum)
{
    FVerlauf = std::make_shared<const TVerlauf>(VerlaufBerechnen(ADaten, AFeld, AArt, AZeitraum));
    setWindowTitle(QStringLiteral("Verlauf von %1").arg(FVerlauf->Feld));
    Bild->setVerlauf(FVerlauf);
    FWiedergabe->setVerlauf(FVerlauf);
    BildVorbereiten(QStringLiteral("Verlauf %1.png").arg(DateinamenTeil(FVerlauf->Feld)));
    ModalZeigen(*this);
    // A lifetime's points are not kept until the next course.
    Bild->setVerlauf(nullptr);
    FWiedergabe->setVerlauf(nullptr);
    FVerlauf.reset();
}

void TVerlaufForm::Malen(QPainter& AMaler, const QRect& ARect, const QColor& AText, const QColor& AHintergrund) const
{
    // A day index of −1 draws no day line in a picture file or on paper.
    VerlaufMalen(AMaler, ARect, *FVerlauf, -1, Benutzerschrift().Font, AText, AHintergrund);
}

TTon TVerlaufForm::Ton(int ATag) const
{
    return TonFuer(*FVerlauf, ATag);
}

QString TVerlaufForm::Drucktitel() const
{
    return QStringLiteral("%1 vom %2 bis %3")
        .arg(windowTitle(), DatumText(FVerlauf->Zeitraum.Von), DatumText(FVerlauf->Zeitraum.Bis));
}

QString TVerlaufForm::Druckfehler() const
{
    return QStringLiteral("Der Verlauf konnte nicht gedruckt werden.");
}
