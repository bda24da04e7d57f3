#pragma once
// The dialog that asks for the period and the fields of an evaluation: the statistics of a period,
// and the course of one field.

#include "Auswertung.h"
#include "LuDialog.h"

#include <QList>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class TDatePicker;
class TDaten;
class TListBox;

// What the user chose: the period (days, both ends included), every field's kind, and the field
// the list stood on.
struct TZeitraumWahl {
    TZeitraumArt Art = TZeitraumArt::Tage14;
    TZeitraum Zeitraum;
    QList<TFeldart> Arten;
    int Feld = 0;
};

class TZeitraumForm : public TLuDialog {
    Q_OBJECT

public:
    explicit TZeitraumForm(QWidget* AParent = nullptr);  // FormCreate

    // Shows the dialog titled ATitel over ADaten, the period ending at AEnde (the day on show),
    // AArten the kinds to start from and AFeld the field to stand on; the choice after OK.
    std::optional<TZeitraumWahl> Waehlen(const QString& ATitel, const TDaten& ADaten, int AEnde,
                                         const QList<TFeldart>& AArten, int AFeld = 0);

    void SchalterEinrichten() override;

public Q_SLOTS:
    void accept() override;  // OK: a free period is checked first

protected:
    void Fokussieren() override;

private:
    void ZeitraumGewaehlt();
    void FeldGewaehlt();
    void ArtGewaehlt(int AIndex);
    QString FeldZeile(int ANr) const;
    TZeitraumArt GewaehlteArt() const;
    // The period of the list's choice; for "Frei wählen" the two date boxes.
    TZeitraum Zeitraum() const;

    // The boxes scroll above the buttons where a large font makes them taller than the screen.
    QScrollArea* FRollen;
    QWidget* FInhalt;
    QLabel* ZeitraumLabel;
    TListBox* Zeitraeume;
    QLabel* VonLabel;
    TDatePicker* Von;
    QLabel* BisLabel;
    TDatePicker* Bis;
    QLabel* FelderLabel;
    TListBox* Felder;
    QLabel* ArtLabel;
    QComboBox* Art;
    QPushButton* OkKnopf;
    QPushButton* AbbrechenKnopf;

    // What the dialog needs of the diary, kept while it shows: the field names, the period of each
    // choice in the list, and the diary's dates (sorted) for the check of a free period.
    QStringList FFeldnamen;
    std::array<TZeitraum, std::size(AlleZeitraumarten)> FZeitraeume;
    std::vector<int> FTage;
    QList<TFeldart> FArten;
};
