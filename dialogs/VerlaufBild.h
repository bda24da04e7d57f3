#pragma once
// A field's course drawn large: the line of the day points, the target band, the axes and the
// cursor, in the user's font and colours. The same drawing goes into a picture file and on paper.

#include "Verlauf.h"

#include <QList>
#include <QRect>
#include <QWidget>

class QPainter;

// Draws AVerlauf into ARect with ACursor (a day index, −1 for none) as a thick vertical line.
// Returns the rectangles of the labels drawn: at a large font fewer are drawn, never smaller ones,
// and none leaves ARect.
QList<QRect> VerlaufMalen(QPainter& AMaler, const QRect& ARect, const TVerlauf& AVerlauf, int ACursor,
                          const QFont& AFont, const QColor& AText, const QColor& AHintergrund);

// The colour of the line and the labels: the text colour, or black or white where the text colour
// stands out less than 4.5 : 1 from the background.
QColor Linienfarbe(const QColor& AText, const QColor& AHintergrund);

// The chart the course window shows; it takes the focus, and the screen reader knows it as a
// chart whose name, description and value are the course's.
class TVerlaufBild : public QWidget {
    Q_OBJECT

public:
    explicit TVerlaufBild(QWidget* AParent = nullptr);

    // AVerlauf stays the caller's and must outlive its showing here.
    void setVerlauf(const TVerlauf* AVerlauf);
    const TVerlauf* Verlauf() const { return FVerlauf; }
    int Cursor() const { return FCursor; }
    void setCursor(int ATag);
    // The labels of the last drawing.
    QList<QRect> Beschriftungen() const { return FBeschriftungen; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    const TVerlauf* FVerlauf = nullptr;
    int FCursor = -1;
    QList<QRect> FBeschriftungen;
};
