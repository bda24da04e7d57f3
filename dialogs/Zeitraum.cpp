#include "Zeitraum.h"

#include "LuDatePicker.h"
#include "LuLayout.h"
#include "LuListBox.h"
#include "LuUtils.h"
#include "LuUtilsGui.h"
#include "Plattform.h"
#include "TDaten.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

int Tag(TDatePicker* APicker)
{
    return int(std::trunc(APicker->Datum()));
}

}

TZeitraumForm::TZeitraumForm(QWidget* AParent)
    : TLuDialog("ZeitraumForm", AParent)
    , FRollen(new QScrollArea(this))
    , FInhalt(new QWidget)
    , Label1(new QLabel(QStringLiteral("&Zeitraum:"), FInhalt))
    , Zeitraeume(new TListBox(FInhalt))
    , Label2(new QLabel(QStringLiteral("&Von:"), FInhalt))
    , Von(new TDatePicker(FInhalt))
    , Label3(new QLabel(QStringLiteral("&Bis:"), FInhalt))
    , Bis(new TDatePicker(FInhalt))
    , Label4(new QLabel(QStringLiteral("&Felder:"), FInhalt))
    , Felder(new TListBox(FInhalt))
    , Label5(new QLabel(QStringLiteral("&Art des Feldes:"), FInhalt))
    , Art(new QComboBox(FInhalt))
    , Button1(Knopf("Button1"))
    , Button2(Knopf("Button2"))
{
    FRollen->setObjectName(QStringLiteral("Rollen"));
    FRollen->setFrameShape(QFrame::NoFrame);
    FRollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FRollen->setFocusPolicy(Qt::NoFocus);
    FRollen->setWidget(FInhalt);
    // The box the focus comes to is brought into sight with its label.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ANeu) {
        if (!ANeu || !FInhalt->isAncestorOf(ANeu))
            return;
        for (QLabel* L : FInhalt->findChildren<QLabel*>()) {
            if (L->buddy() == ANeu)
                FRollen->ensureWidgetVisible(L, 0, 0);
        }
        FRollen->ensureWidgetVisible(ANeu, 0, 0);
    });
    // A long field name with its kind wraps rather than being cut at a large font.
    Felder->setUniformItemSizes(false);
    Felder->setWordWrap(true);
    Zeitraeume->setObjectName(QStringLiteral("Zeitraum"));
    Von->setObjectName(QStringLiteral("Von"));
    Bis->setObjectName(QStringLiteral("Bis"));
    Felder->setObjectName(QStringLiteral("Felder"));
    Art->setObjectName(QStringLiteral("Art"));
    // Each box is named by its label, which also gives its Alt key.
    Label1->setBuddy(Zeitraeume);
    Label2->setBuddy(Von);
    Label3->setBuddy(Bis);
    Label4->setBuddy(Felder);
    Label5->setBuddy(Art);
    Zeitraeume->setAccessibleName(QStringLiteral("Zeitraum"));
    Felder->setAccessibleName(QStringLiteral("Felder"));
    Art->setAccessibleName(QStringLiteral("Art des Feldes"));
    QStringList Namen;
    for (TZeitraumArt Z : AlleZeitraumarten)
        Namen << ZeitraumText(Z);
    Zeitraeume->setItems(Namen);
    for (TFeldart F : AlleFeldarten)
        Art->addItem(FeldartText(F));
    for (TDatePicker* D : {Von, Bis}) {
        D->setMinDatum(ErstesDatum);
        D->setMaxDatum(LetztesDatum);
    }
    Button1->setText(QStringLiteral("O&K"));
    Button2->setText(QStringLiteral("&Abbrechen"));
    OkAbbrechen(Button1, Button2);
    Tabfolge({Zeitraeume, Von, Bis, Felder, Art, Button1, Button2});

    connect(Zeitraeume->selectionModel(), &QItemSelectionModel::currentChanged, this, &TZeitraumForm::ZeitraumGewaehlt);
    connect(Felder->selectionModel(), &QItemSelectionModel::currentChanged, this, &TZeitraumForm::FeldGewaehlt);
    connect(Art, &QComboBox::currentIndexChanged, this, &TZeitraumForm::ArtGewaehlt);
}

std::optional<TZeitraumWahl> TZeitraumForm::Waehlen(const QString& ATitel, const TDaten& ADaten, int AEnde,
                                                    const QList<TFeldart>& AArten, int AFeld)
{
    setWindowTitle(ATitel);
    FDaten = &ADaten;
    FEnde = AEnde;
    FArten = AArten;
    QStringList Zeilen;
    for (int i = 0; i < FArten.size(); ++i)
        Zeilen << FeldZeile(i);
    Felder->setItems(Zeilen);
    Felder->setCurrentRow(FArten.isEmpty() ? -1 : std::clamp(AFeld, 0, int(FArten.size()) - 1));
    FeldGewaehlt();
    Von->setDatum(AEnde - 13);
    Bis->setDatum(AEnde);
    Zeitraeume->setCurrentRow(1);  // "Letzte 14 Tage"
    ZeitraumGewaehlt();
    SchriftartZuweisen();
    std::optional<TZeitraumWahl> Wahl;
    if (ModalZeigen(*this) == QDialog::Accepted)
        Wahl = TZeitraumWahl{GewaehlteArt(), Zeitraum(), FArten, std::max(0, Felder->currentRow())};
    FDaten = nullptr;
    return Wahl;
}

QString TZeitraumForm::FeldZeile(int ANr) const
{
    return QStringLiteral("%1: %2").arg(FDaten->Felder.value(ANr), FeldartText(FArten[ANr]));
}

TZeitraumArt TZeitraumForm::GewaehlteArt() const
{
    return AlleZeitraumarten[std::max(0, Zeitraeume->currentRow())];
}

TZeitraum TZeitraumForm::Zeitraum() const
{
    const TZeitraumArt Z = GewaehlteArt();
    if (Z == TZeitraumArt::Frei)
        return {Tag(Von), Tag(Bis)};
    return ZeitraumFuer(Z, *FDaten, FEnde);
}

void TZeitraumForm::ZeitraumGewaehlt()
{
    // The dates count only for a free period; otherwise Tab passes them by.
    const bool FreiS = GewaehlteArt() == TZeitraumArt::Frei;
    for (QWidget* W : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Von), static_cast<QWidget*>(Von->UpDown),
                       static_cast<QWidget*>(Label3), static_cast<QWidget*>(Bis), static_cast<QWidget*>(Bis->UpDown)})
        W->setEnabled(FreiS);
}

void TZeitraumForm::FeldGewaehlt()
{
    const int Nr = Felder->currentRow();
    const QSignalBlocker Still(Art);
    Art->setEnabled(Nr >= 0);
    if (Nr >= 0)
        Art->setCurrentIndex(
            int(std::find(std::begin(AlleFeldarten), std::end(AlleFeldarten), FArten[Nr]) - std::begin(AlleFeldarten)));
}

void TZeitraumForm::ArtGewaehlt(int AIndex)
{
    const int Nr = Felder->currentRow();
    if (Nr < 0 || AIndex < 0 || !FDaten)
        return;
    FArten[Nr] = AlleFeldarten[AIndex];
    QStringList Zeilen = Felder->Items();
    Zeilen[Nr] = FeldZeile(Nr);
    Felder->setItems(Zeilen);
    Felder->setCurrentRow(Nr);
}

void TZeitraumForm::accept()
{
    if (GewaehlteArt() == TZeitraumArt::Frei) {
        const TZeitraum Z = Zeitraum();
        QString Fehler;
        if (Z.Von > Z.Bis) {
            Fehler = QStringLiteral("Das Datum \"Von\" (%1) liegt nach dem Datum \"Bis\" (%2). Bitte wählen Sie "
                                    "einen Zeitraum, der mit \"Von\" beginnt und mit \"Bis\" endet.")
                         .arg(DatumText(Z.Von), DatumText(Z.Bis));
        } else if (const auto [Erster, Ende] = TageIm(*FDaten, Z); Erster >= Ende) {
            Fehler = QStringLiteral("Vom %1 bis %2 enthält das Tagebuch keinen Tag. Bitte wählen Sie einen "
                                    "anderen Zeitraum.")
                         .arg(DatumText(Z.Von), DatumText(Z.Bis));
        }
        if (!Fehler.isEmpty()) {
            Plattform().Information(Fehler);
            Von->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    TLuDialog::accept();
}

void TZeitraumForm::SchalterEinrichten()
{
    // Each label above its box, so a large font widens nothing but the boxes.
    KnoepfeAngleichen({Button1, Button2});
    resize(screen()->geometry().size());
    const int Zeile = SchalterHoehe(Felder->font(), TSteuerArt::Sonstige);
    for (QLabel* L : {Label1, Label2, Label3, Label4, Label5})
        LabelAnpassen(L);
    const int Datumshoehe = Von->sizeHint().height();
    const int Kombihoehe = Art->sizeHint().height();

    const int B = KnopfAbstand(this, Button1->width(), 2, Button1->width() / 2);
    int Breite = 2 * B + 2 * Button1->width() + B;
    for (QLabel* L : {Label1, Label2, Label3, Label4, Label5})
        Breite = std::max(Breite, L->width() + 2 * DialogRand);
    Breite = std::max(Breite, Art->sizeHint().width() + 2 * DialogRand);
    Breite = std::min(Breite * 3 / 2, VerfuegbareBreite(this));

    // The boxes laid out AInnen wide; their height.
    const auto Legen = [&](int AInnen) {
        const int Feldbreite = AInnen - 2 * DialogRand;
        const QFontMetrics M(Felder->font());
        const int Rahmen = 2 * Felder->frameWidth() + 4;
        int Felderhoehe = Rahmen;
        for (int i = 0; i < std::min(int(Felder->count()), 10); ++i)
            Felderhoehe
                += M.boundingRect(QRect(0, 0, Feldbreite - Rahmen, 0), Qt::TextWordWrap, Felder->Item(i)).height() + 2;
        Felderhoehe = std::max(Felderhoehe, Zeile + Zeile / 2);
        int Oben = DialogRand;
        const auto Reihe = [&](QLabel* ALabel, QWidget* AFeld, int AHoehe) {
            ALabel->move(DialogRand, Oben);
            Oben += ALabel->height() + LabelAbstand;
            if (auto* D = qobject_cast<TDatePicker*>(AFeld)) {
                // The date box places its step buttons itself.
                D->resize(D->width(), AHoehe);
                D->Bounds(Oben, DialogRand, Feldbreite);
            } else {
                AFeld->setGeometry(DialogRand, Oben, Feldbreite, AHoehe);
            }
            Oben += AHoehe + ZeilenAbstand;
        };
        Reihe(Label1, Zeitraeume, 7 * Zeile + Zeile / 2);
        Reihe(Label2, Von, Datumshoehe);
        Reihe(Label3, Bis, Datumshoehe);
        Reihe(Label4, Felder, Felderhoehe);
        Reihe(Label5, Art, Kombihoehe);
        return Oben - ZeilenAbstand + DialogRand;
    };
    const int Knopfteil = ZeilenAbstand + Button1->height() + DialogRand;
    const int Sichtbar = std::max(Zeile, VerfuegbareHoehe(this) - Knopfteil);
    int Innen = Breite;
    int Hoehe = Legen(Innen);
    if (Hoehe > Sichtbar) {
        Innen = Breite - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FRollen);
        Hoehe = Legen(Innen);
    }
    FInhalt->setFixedSize(Innen, Hoehe);
    FRollen->setGeometry(0, 0, Breite, std::min(Hoehe, Sichtbar));
    const int KnopfOben = FRollen->height() + ZeilenAbstand;
    Button1->move(B, KnopfOben);
    Button2->move(2 * B + Button1->width(), KnopfOben);
    setFixedSize(Breite, KnopfOben + Button1->height() + DialogRand);
    FensterEinrichten();
}

void TZeitraumForm::Fokussieren()
{
    Zeitraeume->setFocus(Qt::OtherFocusReason);
}
