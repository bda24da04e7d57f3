/*
 * Asks, for one import file, where its data should go, and builds the dialog's rows anew on each
 * call to Waehlen. A file with a table gets boxes for the date column, the time column and one
 * column per field. A file of other kinds gets one box per kind it holds and, when it has sensor
 * values, a box for their density. Each row's label, box and optional hint are kept in FZeilen,
 * which ZeilenLeeren deletes before the next call. FArten, FDatum, FUhrzeit, FDichte and FSpalten
 * point at the boxes that Wahl reads after OK, starting from the preselection so that entries not
 * asked about keep their values.
 */
#include "Importieren.h"

#include "LuLayout.h"
#include "LuUtilsGui.h"
#include "LuZugang.h"
#include "Plattform.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>

namespace {

// The last entry of a field box, and the second of the note box: any index at or past the field
// count means the data is not taken.
const QString NichtUebernehmenText = QStringLiteral("Nicht übernehmen");
// Follows the table's columns at index FSpaltenzahl, meaning no column.
const QString KeineText = QStringLiteral("Keine");

// The object name of a kind's box: "Feld" and the kind.
QString FeldName(TImportArt AArt)
{
    // Indexed by the kind's enum value, so this order must follow TImportArt's.
    static const char* const Namen[] = {"FeldSensor",      "FeldScan",          "FeldStreifen", "FeldInsulinSchnell",
                                        "FeldInsulinLang", "FeldKohlenhydrate", "FeldKeton",    "FeldNotiz"};
    return QLatin1String(Namen[int(AArt)]);
}

}

TImportForm::TImportForm(QWidget* AParent)
    : TLuDialog("ImportForm", AParent)
    , FRollen(new QScrollArea(this))
    , FInhalt(new QWidget)
    , DateiLabel(new QLabel(QStringLiteral("&Datei:"), FInhalt))
    , DateiZeile(new QLineEdit(FInhalt))
    , OkKnopf(Knopf("OkKnopf"))
    , AbbrechenKnopf(Knopf("AbbrechenKnopf"))
{
    setWindowTitle(QStringLiteral("Importieren"));
    FRollen->setObjectName(QStringLiteral("Rollen"));
    FRollen->setFrameShape(QFrame::NoFrame);
    FRollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FRollen->setFocusPolicy(Qt::NoFocus);
    // From here the scroll area owns FInhalt, which was created without a parent.
    FRollen->setWidget(FInhalt);
    // The box the focus comes to is brought into sight with its label.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ANeu) {
        // Only boxes inside the scroll area count. The label is brought into view first and the
        // box last, so on a short window the box wins.
        if (!ANeu || !FInhalt->isAncestorOf(ANeu))
            return;
        for (const TZeile& Z : std::as_const(FZeilen)) {
            if (Z.Feld == ANeu)
                FRollen->ensureWidgetVisible(Z.Label, 0, 0);
        }
        FRollen->ensureWidgetVisible(ANeu, 0, 0);
    });
    DateiLabel->setObjectName(QStringLiteral("DateiLabel"));
    DateiZeile->setObjectName(QStringLiteral("Datei"));
    DateiZeile->setReadOnly(true);
    // With the buddy set, Alt+D moves the focus to the read-only file line.
    DateiLabel->setBuddy(DateiZeile);
    DateiZeile->setAccessibleName(QStringLiteral("Datei"));
    AnkunftsauswahlVerschweigen(DateiZeile);
    OkKnopf->setText(QStringLiteral("O&K"));
    AbbrechenKnopf->setText(QStringLiteral("&Abbrechen"));
    OkAbbrechen(OkKnopf, AbbrechenKnopf);
}

QComboBox* TImportForm::Kombi(const QString& AName, const QString& ALabel, const QStringList& AEintraege, int AWahl)
{
    // Alt and the first letter of the label not given yet; the name is the label without it.
    const QString Text = MitKuerzel(ALabel, FKuerzel);
    // Made unheard: UI Automation would say each box's first value as news before the dialog shows.
    TZugangStumm Stumm;
    auto* L = new QLabel(Text + u':', FInhalt);
    auto* K = new QComboBox(FInhalt);
    K->setObjectName(AName);
    L->setObjectName(AName + QStringLiteral("Label"));
    L->setBuddy(K);
    // On Linux a combo box's own name is its value: the label's text is set as its name.
    K->setAccessibleName(ALabel);
    K->addItems(AEintraege);
    // The choice is clamped into the list, so an index out of range selects the first or the last
    // entry.
    K->setCurrentIndex(std::clamp(AWahl, 0, int(AEintraege.size()) - 1));
    // Shown explicitly, because children added to a parent that is already shown stay hidden
    // otherwise.
    L->show();
    K->show();
    // Rows go into FZeilen in the order they are created, which later sets both the tab order and
    // the layout.
    FZeilen.append({L, K});
    return K;
}

void TImportForm::ZeilenLeeren()
{
    for (const TZeile& Z : std::as_const(FZeilen)) {
        // The rows of the previous call are deleted (a null hint deletes nothing) and every box
        // pointer is cleared, so Wahl and accept see only boxes made in this call.
        delete Z.Label;
        delete Z.Feld;
        delete Z.Hinweis;
    }
    FZeilen.clear();
    FArten.fill(nullptr);
    FDichte = FDatum = FUhrzeit = nullptr;
    FSpalten.clear();
    // Taken by the "Datei" line and the buttons.
    FKuerzel = QStringLiteral("dka");
}

std::optional<TImportWahl> TImportForm::Waehlen(const TImportDatei& ADatei, const QStringList& AFelder,
                                                const TImportZuordnung& AVorauswahl)
{
    ZeilenLeeren();
    FFelder = AFelder;
    FVorauswahl = AVorauswahl;
    DateiZeile->setText(ImportInhaltText(ADatei));
    DateiZeile->setCursorPosition(0);
    const int Nicht = int(AFelder.size());  // the index of "Nicht übernehmen" in a field box

    if (ADatei.Tabelle) {
        const TImportTabelle& T = *ADatei.Tabelle;
        FSpaltenzahl = int(T.Spalten.size());
        // Wahl maps any column outside the table, such as −1 for none found, to "Keine": with 5
        // columns, −1 selects index 5.
        const QStringList Spalten = T.Spalten + QStringList{KeineText};
        const auto Wahl = [&](int ASpalte) { return ASpalte >= 0 && ASpalte < FSpaltenzahl ? ASpalte : FSpaltenzahl; };
        FDatum = Kombi(QStringLiteral("Datum"), QStringLiteral("Datum"), Spalten, Wahl(T.DatumSpalte));
        if (!T.Datumsform.isEmpty()) {
            // Said beside the box, and with it to the screen reader.
            auto* H = new QLabel(QStringLiteral("Gefundene Datumsform: %1").arg(T.Datumsform), FInhalt);
            H->setObjectName(QStringLiteral("Datumsform"));
            H->show();
            // The hint belongs to the date row, which Kombi has just appended last.
            FZeilen.last().Hinweis = H;
            FDatum->setAccessibleDescription(H->text());
        }
        FUhrzeit = Kombi(QStringLiteral("Uhrzeit"), QStringLiteral("Uhrzeit"), Spalten, Wahl(T.UhrzeitSpalte));
        for (int i = 0; i < AFelder.size(); ++i) {
            // The field that receives the row's time gets no box, but its null entry keeps
            // FSpalten aligned with the field indices.
            if (i == AVorauswahl.UhrzeitFeld) {
                FSpalten << nullptr;  // receives the row's time
                continue;
            }
            // A column headed with the field's name is offered for it.
            int Spalte = -1;
            // The first column other than date and time whose heading equals the field's name,
            // trimmed and ignoring case, is preselected: the field "Glukose" finds a column
            // "glukose ".
            for (int s = 0; s < FSpaltenzahl && Spalte < 0; ++s) {
                if (s != T.DatumSpalte && s != T.UhrzeitSpalte
                    && T.Spalten.at(s).trimmed().compare(AFelder.at(i).trimmed(), Qt::CaseInsensitive) == 0)
                    Spalte = s;
            }
            FSpalten << Kombi(QStringLiteral("Spalte%1").arg(i + 1), AFelder.at(i), Spalten, Wahl(Spalte));
        }
    } else {
        FSpaltenzahl = 0;
        for (TImportArt A : AlleImportarten) {
            // Kinds the file lacks get no box, and their null entry in FArten makes Wahl set
            // NichtUebernehmen for them.
            if (ImportAnzahl(ADatei, A) == 0)
                continue;
            const int Ziel = AVorauswahl.Ziel[size_t(A)];
            // Notes go only to the day's comment (index 0) or nowhere. The other kinds list the
            // fields, then "Nicht übernehmen"; a preselected target outside the fields selects
            // that last entry.
            if (A == TImportArt::Notiz)
                FArten[size_t(A)]
                    = Kombi(FeldName(A), ImportartZeile(ADatei, A),
                            {QStringLiteral("Tageskommentar"), NichtUebernehmenText}, Ziel == KommentarZiel ? 0 : 1);
            else
                FArten[size_t(A)]
                    = Kombi(FeldName(A), ImportartZeile(ADatei, A), AFelder + QStringList{NichtUebernehmenText},
                            Ziel >= 0 && Ziel < Nicht ? Ziel : Nicht);
        }
        // The density box's index is the preselected TSensorDichte value.
        if (ImportAnzahl(ADatei, TImportArt::Sensor) > 0)
            FDichte = Kombi(
                QStringLiteral("Sensorwerte"), QStringLiteral("Sensorwerte"),
                {QStringLiteral("Alle"), QStringLiteral("Einer je Viertelstunde"), QStringLiteral("Einer je Stunde")},
                int(AVorauswahl.Dichte));
    }

    // The tab order: the "Datei" line, the boxes as they stand, the buttons.
    QWidget* Vorher = DateiZeile;
    for (const TZeile& Z : std::as_const(FZeilen)) {
        setTabOrder(Vorher, Z.Feld);
        Vorher = Z.Feld;
    }
    setTabOrder(Vorher, OkKnopf);
    setTabOrder(OkKnopf, AbbrechenKnopf);

    SchriftartZuweisen();
    std::optional<TImportWahl> Ergebnis;
    // Wahl reads the boxes after the dialog has closed; they live until the next ZeilenLeeren.
    if (ModalZeigen(*this) == QDialog::Accepted)
        Ergebnis = Wahl();
    return Ergebnis;
}

TImportWahl TImportForm::Wahl() const
{
    TImportWahl W;
    // Starting from the preselection lets the time field, and the density when it had no box, keep
    // their values.
    W.Zuordnung = FVorauswahl;
    const int Nicht = int(FFelder.size());
    for (TImportArt A : AlleImportarten) {
        // Example: the note box at index 1, or a field box at index Nicht, both give
        // NichtUebernehmen.
        const QComboBox* K = FArten[size_t(A)];
        int& Ziel = W.Zuordnung.Ziel[size_t(A)];
        if (!K)
            Ziel = NichtUebernehmen;  // the file holds none
        else if (A == TImportArt::Notiz)
            Ziel = K->currentIndex() == 0 ? KommentarZiel : NichtUebernehmen;
        else
            Ziel = K->currentIndex() < Nicht ? K->currentIndex() : NichtUebernehmen;
    }
    if (FDichte)
        W.Zuordnung.Dichte = TSensorDichte(FDichte->currentIndex());
    const auto Spalte
        = [this](const QComboBox* K) { return K && K->currentIndex() < FSpaltenzahl ? K->currentIndex() : -1; };
    // Columns are read only for a table, since only a table has a date box.
    if (FDatum) {
        W.DatumSpalte = Spalte(FDatum);
        W.UhrzeitSpalte = Spalte(FUhrzeit);
        for (const QComboBox* K : FSpalten)
            W.Spalten << Spalte(K);
    }
    return W;
}

void TImportForm::accept()
{
    // Index FSpaltenzahl is "Keine": the dialog stays open with the focus on the date box.
    if (FDatum && FDatum->currentIndex() >= FSpaltenzahl) {
        Plattform().Information(QStringLiteral("Bitte wählen Sie die Spalte, die das Datum enthält."));
        FDatum->setFocus(Qt::OtherFocusReason);
        return;
    }
    TLuDialog::accept();
}

void TImportForm::SchalterEinrichten()
{
    // Each label above its box, so a large font widens nothing but the boxes.
    KnoepfeAngleichen({OkKnopf, AbbrechenKnopf});
    resize(screen()->geometry().size());
    LabelAnpassen(DateiLabel);
    // The width covers three buttons, half the file text, each label, and each box with its hint
    // beside it, and is capped at the width available.
    int Breite = 2 * DialogRand + 3 * OkKnopf->width();
    const QFontMetrics M(DateiZeile->font());
    Breite = std::max(Breite, M.horizontalAdvance(DateiZeile->text()) / 2 + 2 * DialogRand);
    for (const TZeile& Z : std::as_const(FZeilen)) {
        LabelAnpassen(Z.Label);
        Breite = std::max(Breite, Z.Label->width() + 2 * DialogRand);
        int Feld = Z.Feld->sizeHint().width();
        if (Z.Hinweis) {
            LabelAnpassen(Z.Hinweis);
            Feld += LabelLuecke(Z.Hinweis) + Z.Hinweis->width();
        }
        Breite = std::max(Breite, Feld + 2 * DialogRand);
    }
    Breite = std::min(Breite, VerfuegbareBreite(this));

    const int Zeilenhoehe = DateiZeile->sizeHint().height();
    // Legen lays out every row for the inner width AInnen and returns the content's height,
    // margins included.
    const auto Legen = [&](int AInnen) {
        const int Feldbreite = AInnen - 2 * DialogRand;
        int Oben = DialogRand;
        const auto Reihe = [&](QLabel* ALabel, QWidget* AFeld, QLabel* AHinweis) {
            ALabel->move(DialogRand, Oben);
            Oben += ALabel->height() + LabelAbstand;
            const int Hoehe = std::max(Zeilenhoehe, AFeld->sizeHint().height());
            // The date form beside its box where both fit, else below it.
            const int Rest = AHinweis ? Feldbreite - AHinweis->width() - LabelLuecke(AHinweis) : Feldbreite;
            const bool DanebenS = AHinweis && Rest >= AFeld->sizeHint().width();
            AFeld->setGeometry(DialogRand, Oben, DanebenS ? Rest : Feldbreite, Hoehe);
            if (DanebenS) {
                AHinweis->move(DialogRand + Rest + LabelLuecke(AHinweis), Oben);
                LabelZentrieren(AHinweis, AFeld);
            } else if (AHinweis) {
                AHinweis->move(DialogRand, Oben + Hoehe + LabelAbstand);
                // A hint placed below its box pushes the next row down by its height.
                Oben += AHinweis->height() + LabelAbstand;
            }
            Oben += Hoehe + ZeilenAbstand;
        };
        Reihe(DateiLabel, DateiZeile, nullptr);
        for (const TZeile& Z : std::as_const(FZeilen))
            Reihe(Z.Label, Z.Feld, Z.Hinweis);
        // The last row's spacing is replaced by the bottom margin.
        return Oben - ZeilenAbstand + DialogRand;
    };
    RollendLegen(this, FRollen, FInhalt, Breite, Zeilenhoehe, Legen, OkKnopf, AbbrechenKnopf,
                 KnopfAbstand(this, OkKnopf->width(), 2, OkKnopf->width() / 2));
    FensterEinrichten();
}

void TImportForm::Fokussieren()
{
    // The focus starts on the file line, the first in the tab order.
    DateiZeile->setFocus(Qt::OtherFocusReason);
}
