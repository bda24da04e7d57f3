#pragma once
// The window "Tagesprofil von <Feld>": the typical day of a period, hour by hour, as a large picture
// that is also heard, as a tone per hour whose pitch follows the median, and walked by keys.

#include "BildFenster.h"
#include "Praxisbericht.h"
#include "Tagesprofil.h"

#include <functional>
#include <memory>

class TDaten;
class TTagesprofilBild;

class TTagesprofilForm : public TBildFenster {
    Q_OBJECT

public:
    explicit TTagesprofilForm(QWidget* AParent = nullptr);  // FormCreate

    // Shows the profile of field AFeld of ADaten over AZeitraum, counted as AArt at the times of
    // field AUhrfeld, until the user closes it.
    void Zeigen(const TDaten& ADaten, int AFeld, TFeldart AArt, int AUhrfeld, TZeitraum AZeitraum);

protected:
    void Malen(QPainter& AMaler, const QRect& ARect, const QColor& AText, const QColor& AHintergrund) const override;
    TTon Ton(int AStunde) const override;
    QString Drucktitel() const override;
    QString Druckfehler() const override;
    bool AnderesDrucken(std::optional<QString>& AGedruckt) override;

private:
    TTagesprofilBild* Bild;
    std::shared_ptr<const TTagesprofil> FProfil;
    // The page for the diabetes team, made from the period's days only when it is printed.
    std::function<std::shared_ptr<const TPraxisbericht>()> FPraxisbericht;
};
