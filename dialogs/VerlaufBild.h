#pragma once
// A field's course drawn large: the line of the day points, the target band, the axes and the
// day the user stands on, in the user's font and colours. The same drawing goes into a picture
// file and on paper.

#include "Verlauf.h"

#include <QList>
#include <QRect>
#include <QWidget>

#include <memory>

class QPainter;

// Draws AVerlauf into ARect with ATag (a day index, −1 for none) as a thick vertical line.
// Returns the rectangles of the labels drawn: at a large font fewer are drawn, never smaller ones;
// none leaves ARect or covers another, whatever numbers the course holds.
QList<QRect> VerlaufMalen(QPainter& AMaler, const QRect& ARect, const TVerlauf& AVerlauf, int ATag, const QFont& AFont,
                          const QColor& AText, const QColor& AHintergrund);

// The colour of the line and the labels: the text colour, or black or white where the text colour
// stands out less than 4.5 : 1 from the background.
QColor Linienfarbe(const QColor& AText, const QColor& AHintergrund);

// The chart the course window shows. It takes the focus and walks the days by keys: Left and
// Right a day, Home and End to the ends, Page Up a week on and Page Down a week back; a step past
// an end beeps. The screen reader knows it as a chart named by the course, its summary as the
// description, and the day it stands on as its value and its text.
class TVerlaufBild : public QWidget {
    Q_OBJECT

public:
    explicit TVerlaufBild(QWidget* AParent = nullptr);

    // Shows AVerlauf standing on its last day; nullptr shows nothing.
    void setVerlauf(std::shared_ptr<const TVerlauf> AVerlauf);
    const std::shared_ptr<const TVerlauf>& Verlauf() const { return FVerlauf; }
    // The day stood on, an index into the course's points; −1 without days.
    int Tag() const { return FTag; }
    // Clamped to the period; no signal.
    void setTag(int ATag);
    // The labels of the last drawing.
    QList<QRect> Beschriftungen() const { return FBeschriftungen; }

Q_SIGNALS:
    // The user moved to day ATag by a key.
    void TagGewechselt(int ATag);

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    void Gehen(int ATag);

    std::shared_ptr<const TVerlauf> FVerlauf;
    int FTag = -1;
    QList<QRect> FBeschriftungen;
};
