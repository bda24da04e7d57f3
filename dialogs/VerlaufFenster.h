#pragma once
// The window "Verlauf von <Feld>": a field's course over a period as a large picture that is also
// heard, as a tone per day whose pitch follows the value, and walked day by day by keys.

#include "LuDialog.h"
#include "Plattform.h"
#include "Verlauf.h"

#include <QPointer>

#include <memory>

class QPushButton;
class TAnsage;
class TDaten;
class TVerlaufBild;
class TWiedergabe;

class TVerlaufForm : public TLuDialog {
    Q_OBJECT

public:
    explicit TVerlaufForm(QWidget* AParent = nullptr);  // FormCreate

    // Shows field AFeld of ADaten over AZeitraum, counted as AArt, until the user closes it.
    void Zeigen(const TDaten& ADaten, int AFeld, TFeldart AArt, TZeitraum AZeitraum);
    // The folder "Bild speichern..." starts in: the open diary's.
    void setOrdner(const QString& AOrdner) { FOrdner = AOrdner; }

    void SchalterEinrichten() override;

public Q_SLOTS:
    void BildSpeichernClick();
    void DruckenClick();

protected:
    void Fokussieren() override;
    // Space plays the period or stops it; Escape stops a playing period before it closes; Ctrl+P prints.
    void keyPressEvent(QKeyEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;

private:
    // The chart moved to day ATag: its tone and its text.
    void TagGewechselt(int ATag);
    void SetActiveControl();

    TVerlaufBild* Bild;
    QPushButton* SpeichernKnopf;
    QPushButton* DruckenKnopf;
    QPushButton* SchliessenKnopf;
    TAnsage* FAnsage;
    TWiedergabe* FWiedergabe;
    std::shared_ptr<const TVerlauf> FVerlauf;
    QString FOrdner;
    TDateiDialog FBildDialog;
    QPointer<QWidget> MerkActiveControl;
};
