#pragma once
// A chart walked step by step by keys: the days of a course, the hours of a day's profile. Left and
// Right a step, Home and End to the ends; a step past an end beeps. The screen reader knows it as a
// chart with a name and a description, and the step it stands on as its value and its text, read
// afresh whenever it is asked.

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

class TSchrittBild : public QWidget {
    Q_OBJECT

public:
    explicit TSchrittBild(QWidget* AParent = nullptr);

    // The step stood on; −1 without steps.
    int Schritt() const { return FSchritt; }
    // Clamped to the steps; no signal.
    void setSchritt(int ASchritt);
    // The labels of the last drawing.
    QList<QRect> Beschriftungen() const { return FBeschriftungen; }

    // What the chart shows: how many steps, and its texts for the screen reader; empty names and
    // no steps while it shows nothing.
    virtual int Schritte() const = 0;
    virtual QString Name() const = 0;
    virtual QString Beschreibung() const = 0;
    virtual QString Schritttext(int ASchritt) const = 0;

Q_SIGNALS:
    // The user moved to step ASchritt by a key.
    void SchrittGewechselt(int ASchritt);

protected:
    // A key of the chart's own beyond the four: the step it goes to; none where the key is not the chart's.
    virtual std::optional<int> Sprungziel(int ATaste) const;

    void keyPressEvent(QKeyEvent* AEvent) override;

    QList<QRect> FBeschriftungen;

private:
    void Gehen(int ASchritt);

    int FSchritt = -1;
};
