#pragma once
// What the charts share when they draw: the colour of their lines, a lighter shade, and the value
// axis's steps and labels, so that every chart reads alike and none repeats the arithmetic.

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QFontMetrics;
class QPainter;

// The colour of the line and the labels: the text colour, or black or white where the text colour
// stands out less than 4.5 : 1 from the background.
QColor Linienfarbe(const QColor& AText, const QColor& AHintergrund);

// AVorne laid over AHinten with the share AAnteil (0 … 1): the shades of bands behind a line.
QColor Mischung(const QColor& AVorne, const QColor& AHinten, double AAnteil);

// A step of 1, 2 or 5 times a power of ten, so that at most AHoechstens steps fill ASpanne; 0 where
// no such step exists as a double (a span of zero, below the normal range, or beyond the largest).
double RunderSchritt(double ASpanne, int AHoechstens);

// The labels' values: the multiples of ASchritt between the ends, at most AHoechstens + 1 of them;
// without a step, the two ends.
QList<double> Skalenwerte(double AMin, double AMax, double ASchritt, int AHoechstens);

// A label's text: as the figures are written and spoken up to nine digits, with the decimals the
// step needs; beyond, as a power of ten, so that no label grows wider than a few dozen characters.
QString Skalentext(double AWert, double ASchritt);

// Where a chart of values AMin … AMax draws inside ARect: the value labels at the left (as many as
// fit one above the other with a line's room between, none where they would leave less than two
// thirds of the width), the target band's limits labelled at the right, the plot between.
struct TWertachse {
    double Schritt = 0;
    QList<double> Werte;
    QRect Flaeche;  // empty: no room for a plot
};
TWertachse WertachseLegen(const QFontMetrics& AMetrik, const QRect& ARect, int ARand, double AMin, double AMax,
                          const std::optional<std::pair<double, double>>& ABand);

// Whether a label at ALabel stays inside ARect and covers none of ALabels.
bool LabelFrei(const QRect& ARect, const QList<QRect>& ALabels, const QRect& ALabel);

// The target band's limits as thin dashed lines across the plot, each labelled at its right where the
// label is free (ALabels grows by it); AY gives a value's height.
void BandgrenzenMalen(QPainter& AMaler, const QFontMetrics& AMetrik, const QRect& ARect, const TWertachse& AAchse,
                      std::pair<double, double> ABand, double AMin, double AMax,
                      const std::function<double(double)>& AY, const QColor& AFarbe, int ARand, QList<QRect>& ALabels);

// The two axes, and the value labels at the left where they are free.
void WertachseMalen(QPainter& AMaler, const QFontMetrics& AMetrik, const QRect& ARect, const TWertachse& AAchse,
                    const std::function<double(double)>& AY, const QColor& AFarbe, int ARand, int ALinie,
                    QList<QRect>& ALabels);
