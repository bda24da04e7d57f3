#pragma once
// The dialog that asks for the period and the fields of an evaluation: the statistics of a period,
// and the course of one field.

#include "Auswertung.h"
#include "LuDialog.h"

#include <QList>
#include <optional>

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
    QLabel* Label1;
    TListBox* Zeitraeume;
    QLabel* Label2;
    TDatePicker* Von;
    QLabel* Label3;
    TDatePicker* Bis;
    QLabel* Label4;
    TListBox* Felder;
    QLabel* Label5;
    QComboBox* Art;
    QPushButton* Button1;
    QPushButton* Button2;

    const TDaten* FDaten = nullptr;
    int FEnde = 0;
    QList<TFeldart> FArten;
};
