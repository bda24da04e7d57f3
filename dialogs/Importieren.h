#pragma once
// The dialog "Importieren": what the file holds, and which field of the diary each kind of reading
// goes into; for "Andere Tabelle" which column holds the date, the time and each field's values.

#include "Import.h"
#include "LuDialog.h"
#include "Uebernahme.h"

#include <QList>
#include <QStringList>
#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

// What the user chose.
struct TImportWahl {
    TImportZuordnung Zuordnung;  // the kinds' fields, the time field, the sensor readings kept
    // "Andere Tabelle": the columns of the date and the time (−1: none), and for each field of
    // the diary the column it receives (−1: none; the time field receives the row's time).
    int DatumSpalte = -1;
    int UhrzeitSpalte = -1;
    QList<int> Spalten;
};

class TImportForm : public TLuDialog {
    Q_OBJECT

public:
    explicit TImportForm(QWidget* AParent = nullptr);  // FormCreate

    // Shows what ADatei holds with a row for each kind of reading in it (for a table: its
    // columns), the fields AFelder to choose from and AVorauswahl chosen; the choice after OK.
    std::optional<TImportWahl> Waehlen(const TImportDatei& ADatei, const QStringList& AFelder,
                                       const TImportZuordnung& AVorauswahl);

    void SchalterEinrichten() override;

public Q_SLOTS:
    void accept() override;  // OK: a table needs its date column

protected:
    void Fokussieren() override;

private:
    // A row: the label above its box, and for the date column the date form found beside it.
    struct TZeile {
        QLabel* Label;
        QWidget* Feld;
        QLabel* Hinweis = nullptr;
    };
    QComboBox* Kombi(const QString& AName, const QString& ALabel, const QStringList& AEintraege, int AWahl);
    void ZeilenLeeren();
    TImportWahl Wahl() const;

    QScrollArea* FRollen;
    QWidget* FInhalt;
    QLabel* DateiLabel;
    QLineEdit* DateiZeile;
    QPushButton* OkKnopf;
    QPushButton* AbbrechenKnopf;

    // The rows of the file on show, after the "Datei" line.
    QList<TZeile> FZeilen;
    std::array<QComboBox*, ImportartAnzahl> FArten{};
    QComboBox* FDichte = nullptr;
    QComboBox* FDatum = nullptr;
    QComboBox* FUhrzeit = nullptr;
    QList<QComboBox*> FSpalten;  // per field; none for the time field
    QString FKuerzel;  // the Alt letters given so far, so that none is given twice
    QStringList FFelder;
    TImportZuordnung FVorauswahl;
    int FSpaltenzahl = 0;
};
