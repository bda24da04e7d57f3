#pragma once
// The typical day drawn large, as a diabetes team knows it from a sensor's report: the 24 hours
// across, the target band behind, the band of 90 % of the readings lighter, the middle half darker,
// the median as the line; in the user's font and colours. The same drawing goes into a picture file
// and on paper.

#include "Diagramm.h"
#include "SchrittBild.h"
#include "Tagesprofil.h"

#include <QList>
#include <QRect>

#include <memory>

class QPainter;

// Draws AProfil into ARect with AStunde (0 … 23, −1 for none) as a thick vertical line. Returns the
// rectangles of the labels drawn: at a large font fewer are drawn, never smaller ones; none leaves
// ARect or covers another.
QList<QRect> TagesprofilMalen(QPainter& AMaler, const QRect& ARect, const TTagesprofil& AProfil, int AStunde,
                              const QFont& AFont, const QColor& AText, const QColor& AHintergrund);

// The chart the profile window shows: its hours are its steps, from 0 Uhr.
class TTagesprofilBild : public TSchrittBild {
    Q_OBJECT

public:
    explicit TTagesprofilBild(QWidget* AParent = nullptr);

    // Shows AProfil standing on 0 Uhr; nullptr shows nothing.
    void setProfil(std::shared_ptr<const TTagesprofil> AProfil);
    const std::shared_ptr<const TTagesprofil>& Profil() const { return FProfil; }
    // The hour stood on; −1 without a profile.
    int Stunde() const { return Schritt(); }

    int Schritte() const override;
    QString Name() const override;
    QString Beschreibung() const override;
    QString Schritttext(int AStunde) const override;

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    std::shared_ptr<const TTagesprofil> FProfil;
};
