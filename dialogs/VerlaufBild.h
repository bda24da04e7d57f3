#pragma once
// A field's course drawn large: the line of the day points, the target band, the axes and the
// day the user stands on, in the user's font and colours. The same drawing goes into a picture
// file and on paper.

#include "Diagramm.h"
#include "SchrittBild.h"
#include "Verlauf.h"

#include <QList>
#include <QRect>

#include <memory>

class QPainter;

// Draws AVerlauf into ARect with ATag (a day index, −1 for none) as a thick vertical line.
// Returns the rectangles of the labels drawn: at a large font fewer are drawn, never smaller ones;
// none leaves ARect or covers another, whatever numbers the course holds.
QList<QRect> VerlaufMalen(QPainter& AMaler, const QRect& ARect, const TVerlauf& AVerlauf, int ATag, const QFont& AFont,
                          const QColor& AText, const QColor& AHintergrund);

// The chart the course window shows: its days are its steps, Page Up a week on and Page Down a
// week back besides; the course's name and summary are what the screen reader knows it by.
class TVerlaufBild : public TSchrittBild {
    Q_OBJECT

public:
    explicit TVerlaufBild(QWidget* AParent = nullptr);

    // Shows AVerlauf standing on its last day; nullptr shows nothing.
    void setVerlauf(std::shared_ptr<const TVerlauf> AVerlauf);
    const std::shared_ptr<const TVerlauf>& Verlauf() const { return FVerlauf; }
    // The day stood on, an index into the course's points; −1 without days.
    int Tag() const { return Schritt(); }
    void setTag(int ATag) { setSchritt(ATag); }

    int Schritte() const override;
    QString Name() const override;
    QString Beschreibung() const override;
    QString Schritttext(int ASchritt) const override;

protected:
    std::optional<int> Sprungziel(int ATaste) const override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    std::shared_ptr<const TVerlauf> FVerlauf;
};
