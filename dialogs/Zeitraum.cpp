/*
 * Asks in a modal dialog for an evaluation's period and the kind of each field. Waehlen fills the
 * lists from the diary, works out the period of each listed choice up to AEnde, keeps the diary's
 * dates, and returns a choice only after OK. The field list and the kind box follow each other: a
 * new row sets the box, and a new kind rewrites FArten and that row's line. accept checks a free
 * period against the kept dates before closing, and SchalterEinrichten lays each label above its
 * box inside a scrolling area.
 */
#include "Zeitraum.h"

#include "LuDatePicker.h"
#include "LuLayout.h"
#include "LuListBox.h"
#include "LuUtils.h"
#include "LuUtilsGui.h"
#include "LuZugang.h"
#include "Plattform.h"
#include "TDaten.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>
#include <cmath>

namespace {

// The date box's value cut to a whole day number, toward zero.
int Tag(TDatePicker* APicker)
{
    return int(std::trunc(APicker->Datum()));
}

}

TZeitraumForm::TZeitraumForm(QWidget* AParent)
    : TLuDialog("ZeitraumForm", AParent)
    , FRollen(new QScrollArea(this))
    , FInhalt(new QWidget)
    , ZeitraumLabel(new QLabel(QStringLiteral("&Zeitraum:"), FInhalt))
    , Zeitraeume(new TListBox(FInhalt))
    , VonLabel(new QLabel(QStringLiteral("&Von:"), FInhalt))
    , Von(new TDatePicker(FInhalt))
    , BisLabel(new QLabel(QStringLiteral("&Bis:"), FInhalt))
    , Bis(new TDatePicker(FInhalt))
    , FelderLabel(new QLabel(QStringLiteral("&Felder:"), FInhalt))
    , Felder(new TListBox(FInhalt))
    , ArtLabel(new QLabel(QStringLiteral("A&rt des Feldes:"), FInhalt))  // Alt+A is "Abbrechen"
    , Art(new QComboBox(FInhalt))
    , OkKnopf(Knopf("OkKnopf"))
    , AbbrechenKnopf(Knopf("AbbrechenKnopf"))
{
    FRollen->setObjectName(QStringLiteral("Rollen"));
    FRollen->setFrameShape(QFrame::NoFrame);
    FRollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area itself is no Tab stop, so Tab goes from box to box.
    FRollen->setFocusPolicy(Qt::NoFocus);
    // FInhalt was made without a parent; the scroll area takes it here, and every label and box is
    // its child.
    FRollen->setWidget(FInhalt);
    // The box the focus comes to is brought into sight with its label.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ANeu) {
        // Focus outside the boxes, as on OK or Abbrechen, leaves the scrolling as it is.
        if (!ANeu || !FInhalt->isAncestorOf(ANeu))
            return;
        for (QLabel* L : FInhalt->findChildren<QLabel*>()) {
            if (L->buddy() == ANeu)
                FRollen->ensureWidgetVisible(L, 0, 0);
        }
        // Done after the label, so that where label and box do not both fit, the box is the one
        // left in sight.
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
    ZeitraumLabel->setObjectName(QStringLiteral("ZeitraumLabel"));
    VonLabel->setObjectName(QStringLiteral("VonLabel"));
    BisLabel->setObjectName(QStringLiteral("BisLabel"));
    FelderLabel->setObjectName(QStringLiteral("FelderLabel"));
    ArtLabel->setObjectName(QStringLiteral("ArtLabel"));
    // Each box is named by its label, which also gives its Alt key.
    ZeitraumLabel->setBuddy(Zeitraeume);
    VonLabel->setBuddy(Von);
    BisLabel->setBuddy(Bis);
    FelderLabel->setBuddy(Felder);
    ArtLabel->setBuddy(Art);
    Zeitraeume->setAccessibleName(QStringLiteral("Zeitraum"));
    Felder->setAccessibleName(QStringLiteral("Felder"));
    Art->setAccessibleName(QStringLiteral("Art des Feldes"));
    QStringList Namen;
    for (TZeitraumArt Z : AlleZeitraumarten)
        Namen << ZeitraumText(Z);
    // The rows follow AlleZeitraumarten, so a row number indexes both AlleZeitraumarten and
    // FZeitraeume.
    Zeitraeume->setItems(Namen);
    {
        // Filled unheard: UI Automation would say each first value as news.
        TZugangStumm Stumm;
        // The entries follow AlleFeldarten, so an entry's index is the kind's place there, as
        // FeldGewaehlt and ArtGewaehlt take it.
        for (TFeldart F : AlleFeldarten)
            Art->addItem(FeldartText(F));
    }
    for (TDatePicker* D : {Von, Bis}) {
        D->setMinDatum(ErstesDatum);
        D->setMaxDatum(LetztesDatum);
    }
    OkKnopf->setText(QStringLiteral("O&K"));
    AbbrechenKnopf->setText(QStringLiteral("&Abbrechen"));
    OkAbbrechen(OkKnopf, AbbrechenKnopf);
    Tabfolge({Zeitraeume, Von, Bis, Felder, Art, OkKnopf, AbbrechenKnopf});

    // currentChanged follows the row the keys stand on.
    connect(Zeitraeume->selectionModel(), &QItemSelectionModel::currentChanged, this, &TZeitraumForm::ZeitraumGewaehlt);
    connect(Felder->selectionModel(), &QItemSelectionModel::currentChanged, this, &TZeitraumForm::FeldGewaehlt);
    connect(Art, &QComboBox::currentIndexChanged, this, &TZeitraumForm::ArtGewaehlt);
}

std::optional<TZeitraumWahl> TZeitraumForm::Waehlen(const QString& ATitel, const TDaten& ADaten, int AEnde,
                                                    const QList<TFeldart>& AArten, int AFeld)
{
    setWindowTitle(ATitel);
    FFeldnamen = ADaten.Felder;
    // Each listed period is worked out once per showing, for AEnde, in the order of
    // AlleZeitraumarten.
    for (size_t i = 0; i < FZeitraeume.size(); ++i)
        FZeitraeume[i] = ZeitraumFuer(AlleZeitraumarten[i], ADaten, AEnde);
    FTage.resize(size_t(ADaten.Count()));
    // In diary order; accept searches these dates by halving and needs them ascending.
    for (int i = 0; i < ADaten.Count(); ++i)
        FTage[size_t(i)] = ADaten.Tag(i).Datum;
    FArten = AArten;
    QStringList Zeilen;
    for (int i = 0; i < FArten.size(); ++i)
        Zeilen << FeldZeile(i);
    Felder->setItems(Zeilen);
    // The field asked for, kept inside the list; no fields gives no row, and FeldGewaehlt then
    // disables the kind box.
    Felder->setCurrentRow(FArten.isEmpty() ? -1 : std::clamp(AFeld, 0, int(FArten.size()) - 1));
    FeldGewaehlt();
    // The free dates start as the 14 days up to AEnde, both included: AEnde 45000 gives 44987 to
    // 45000.
    Von->setDatum(AEnde - 13);
    Bis->setDatum(AEnde);
    Zeitraeume->setCurrentRow(1);  // "Letzte 14 Tage"
    // Called directly, so the date boxes are enabled or not for row 1 before the dialog shows.
    ZeitraumGewaehlt();
    SchriftartZuweisen();
    std::optional<TZeitraumWahl> Wahl;
    if (ModalZeigen(*this) == QDialog::Accepted)
        Wahl = TZeitraumWahl{GewaehlteArt(), Zeitraum(), FArten, std::max(0, Felder->currentRow())};
    FTage = {};  // a lifetime's dates are not kept until the next time
    return Wahl;
}

QString TZeitraumForm::FeldZeile(int ANr) const
{
    // A field with no name in FFeldnamen shows only its kind after the colon.
    return QStringLiteral("%1: %2").arg(FFeldnamen.value(ANr), FeldartText(FArten[ANr]));
}

TZeitraumArt TZeitraumForm::GewaehlteArt() const
{
    // No current row counts as the first entry.
    return AlleZeitraumarten[std::max(0, Zeitraeume->currentRow())];
}

TZeitraum TZeitraumForm::Zeitraum() const
{
    const int Nr = std::max(0, Zeitraeume->currentRow());
    // A free period is read from the date boxes at each call; the others are the ones worked out
    // in Waehlen.
    if (AlleZeitraumarten[Nr] == TZeitraumArt::Frei)
        return {Tag(Von), Tag(Bis)};
    return FZeitraeume[size_t(Nr)];
}

void TZeitraumForm::ZeitraumGewaehlt()
{
    // The dates count only for a free period; otherwise Tab passes them by.
    const bool FreiS = GewaehlteArt() == TZeitraumArt::Frei;
    // The step buttons are switched with their boxes, so none of them is reached by Tab while the
    // period is not free.
    for (QWidget* W : {static_cast<QWidget*>(VonLabel), static_cast<QWidget*>(Von), static_cast<QWidget*>(Von->UpDown),
                       static_cast<QWidget*>(BisLabel), static_cast<QWidget*>(Bis), static_cast<QWidget*>(Bis->UpDown)})
        W->setEnabled(FreiS);
}

void TZeitraumForm::FeldGewaehlt()
{
    const int Nr = Felder->currentRow();
    // Blocked, so setting the index does not call ArtGewaehlt, which would rebuild the list's
    // line.
    const QSignalBlocker Still(Art);
    // The box follows the list unheard: the list's line says the kind already.
    TZugangStumm Stumm;
    Art->setEnabled(Nr >= 0);
    if (Nr >= 0)
        Art->setCurrentIndex(
            int(std::find(std::begin(AlleFeldarten), std::end(AlleFeldarten), FArten[Nr]) - std::begin(AlleFeldarten)));
}

void TZeitraumForm::ArtGewaehlt(int AIndex)
{
    const int Nr = Felder->currentRow();
    // A kind set while no field stands, or past the known kinds, changes nothing.
    if (Nr < 0 || AIndex < 0 || Nr >= FArten.size())
        return;
    FArten[Nr] = AlleFeldarten[AIndex];
    // The list's line follows the box unheard: the box says the kind (after this, as Qt tells it).
    TZugangStumm Stumm;
    QStringList Zeilen = Felder->Items();
    Zeilen[Nr] = FeldZeile(Nr);
    Felder->setItems(Zeilen);
    // The row is set again after the items are replaced, so the list stays on the field.
    Felder->setCurrentRow(Nr);
}

void TZeitraumForm::accept()
{
    if (GewaehlteArt() == TZeitraumArt::Frei) {
        const TZeitraum Z = Zeitraum();
        QString Fehler;
        // Two checks for a free period: the ends in order, then a diary day between them, which is
        // missing when the first date not before Von is also the first date after Bis; dates 10
        // and 20 with Von 12 and Bis 18 give 20 for both.
        if (Z.Von > Z.Bis) {
            Fehler = QStringLiteral("Das Datum \"Von\" (%1) liegt nach dem Datum \"Bis\" (%2). Bitte wählen Sie "
                                    "einen Zeitraum, der mit \"Von\" beginnt und mit \"Bis\" endet.")
                         .arg(DatumText(Z.Von), DatumText(Z.Bis));
        } else if (std::lower_bound(FTage.begin(), FTage.end(), Z.Von)
                   == std::upper_bound(FTage.begin(), FTage.end(), Z.Bis)) {
            Fehler = QStringLiteral("Vom %1 bis %2 enthält das Tagebuch keinen Tag. Bitte wählen Sie einen "
                                    "anderen Zeitraum.")
                         .arg(DatumText(Z.Von), DatumText(Z.Bis));
        }
        if (!Fehler.isEmpty()) {
            Plattform().Information(Fehler);
            // The return keeps the dialog open, and the focus goes to Von to correct the dates.
            Von->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    TLuDialog::accept();
}

void TZeitraumForm::SchalterEinrichten()
{
    // Each label above its box, so a large font widens nothing but the boxes.
    KnoepfeAngleichen({OkKnopf, AbbrechenKnopf});
    resize(screen()->geometry().size());
    const int Zeile = SchalterHoehe(Felder->font(), TSteuerArt::Sonstige);
    for (QLabel* L : {ZeitraumLabel, VonLabel, BisLabel, FelderLabel, ArtLabel})
        LabelAnpassen(L);
    const int Datumshoehe = Von->sizeHint().height();
    const int Kombihoehe = Art->sizeHint().height();

    const int B = KnopfAbstand(this, OkKnopf->width(), 2, OkKnopf->width() / 2);
    // Wide enough for both buttons with three gaps, then for the widest label and the kind box,
    // then half as wide again up to the width available: buttons of 80 with gaps of 20 give 220,
    // then 330.
    int Breite = 2 * B + 2 * OkKnopf->width() + B;
    for (QLabel* L : {ZeitraumLabel, VonLabel, BisLabel, FelderLabel, ArtLabel})
        Breite = std::max(Breite, L->width() + 2 * DialogRand);
    Breite = std::max(Breite, Art->sizeHint().width() + 2 * DialogRand);
    Breite = std::min(Breite * 3 / 2, VerfuegbareBreite(this));

    // The boxes laid out AInnen wide; their height.
    const auto Legen = [&](int AInnen) {
        const int Feldbreite = AInnen - 2 * DialogRand;
        const QFontMetrics M(Felder->font());
        const int Rahmen = 2 * Felder->frameWidth() + 4;
        int Felderhoehe = Rahmen;
        // The list is as tall as its first 10 lines wrapped to the box's width, each 2 more, and
        // at least a line and a half.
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
        Reihe(ZeitraumLabel, Zeitraeume, 7 * Zeile + Zeile / 2);
        Reihe(VonLabel, Von, Datumshoehe);
        Reihe(BisLabel, Bis, Datumshoehe);
        Reihe(FelderLabel, Felder, Felderhoehe);
        Reihe(ArtLabel, Art, Kombihoehe);
        // The content's height: the gap after the last row taken back, the margin added.
        return Oben - ZeilenAbstand + DialogRand;
    };
    RollendLegen(this, FRollen, FInhalt, Breite, Zeile, Legen, OkKnopf, AbbrechenKnopf, B);
    FensterEinrichten();
}

void TZeitraumForm::Fokussieren()
{
    // The dialog opens on the period list.
    Zeitraeume->setFocus(Qt::OtherFocusReason);
}
