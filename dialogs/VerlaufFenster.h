#pragma once
// The window "Verlauf von <Feld>": a field's course over a period as a large picture that is also
// heard, as a tone per day whose pitch follows the value, and walked day by day by keys.

#include "BildFenster.h"
#include "Verlauf.h"

#include <memory>

class TDaten;
class TVerlaufBild;

class TVerlaufForm : public TBildFenster {
    Q_OBJECT

public:
    explicit TVerlaufForm(QWidget* AParent = nullptr);  // FormCreate

    // Shows field AFeld of ADaten over AZeitraum, counted as AArt, until the user closes it.
    void Zeigen(const TDaten& ADaten, int AFeld, TFeldart AArt, TZeitraum AZeitraum);

protected:
    void Malen(QPainter& AMaler, const QRect& ARect, const QColor& AText, const QColor& AHintergrund) const override;
    TTon Ton(int ATag) const override;
    QString Drucktitel() const override;
    QString Druckfehler() const override;

private:
    TVerlaufBild* Bild;
    std::shared_ptr<const TVerlauf> FVerlauf;
};
