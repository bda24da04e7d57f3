#pragma once
// The window "Verlauf von <Feld>": a field's course over a period as a large picture that is also
// heard, as a tone per day whose pitch follows the value, and walked day by day by keys.

#include "LuDialog.h"
#include "Plattform.h"
#include "Verlauf.h"

#include <QPointer>
#include <QTimer>

class QPushButton;
class TAnsage;
class TDaten;
class TVerlaufBild;

class TVerlaufForm : public TLuDialog {
    Q_OBJECT

public:
    explicit TVerlaufForm(QWidget* AParent = nullptr);  // FormCreate

    // Shows field AFeld of ADaten over AZeitraum, counted as AArt, until the user closes it.
    void Zeigen(const TDaten& ADaten, int AFeld, TFeldart AArt, TZeitraum AZeitraum);

    void SchalterEinrichten() override;

public Q_SLOTS:
    void reject() override;  // Escape: a playing period stops first
    void BildSpeichernClick();
    void DruckenClick();

protected:
    void Fokussieren() override;
    bool eventFilter(QObject* AObjekt, QEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;

private:
    // The cursor to day ATag (clamped to the period); at the end it stands on already, a beep.
    void Gehen(int ATag);
    void Abspielen();
    void Stoppen();
    void Weiterspielen();
    bool SpieltS() const { return FSpielNr >= 0; }
    void SetActiveControl();

    TVerlaufBild* Bild;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    TAnsage* FAnsage;
    TVerlauf FVerlauf;
    // The period played in pieces, so a long one starts at once: the next day to hand on, −1 when
    // nothing plays.
    int FSpielNr = -1;
    QTimer FSpieluhr;
    TDateiDialog FBildDialog;
    QPointer<QWidget> MerkActiveControl;
};
