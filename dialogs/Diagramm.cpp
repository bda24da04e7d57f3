/*
 * Computes what the charts share when they draw: a readable line colour, blended shades, and a
 * value axis whose step, labels and plot rectangle come from the font and the rectangle given.
 * WertachseLegen picks the step with RunderSchritt and the values with Skalenwerte, measures their
 * texts from Skalentext, then leaves the plot area. WertachseMalen and BandgrenzenMalen draw
 * around that area. Each adds the rectangles of the labels it drew to a list the caller passes
 * along, so a later label that would overlap an earlier one is left out.
 */
#include "Diagramm.h"

#include "LuLayout.h"
#include "Zahltext.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

QColor Linienfarbe(const QColor& AText, const QColor& AHintergrund)
{
    if (Kontrast(AText, AHintergrund) >= 4.5)
        return AText;
    // When the text colour falls short, whichever of black and white contrasts more with the
    // background is taken; on equal contrast, black.
    return Kontrast(Qt::black, AHintergrund) >= Kontrast(Qt::white, AHintergrund) ? QColor(Qt::black)
                                                                                  : QColor(Qt::white);
}

QColor Mischung(const QColor& AVorne, const QColor& AHinten, double AAnteil)
{
    // Each channel is mixed linearly and alpha stays opaque: AAnteil 1 gives AVorne, 0 gives
    // AHinten, and 0.25 of white over black gives a grey of 0.25.
    return QColor::fromRgbF(float(AVorne.redF() * AAnteil + AHinten.redF() * (1 - AAnteil)),
                            float(AVorne.greenF() * AAnteil + AHinten.greenF() * (1 - AAnteil)),
                            float(AVorne.blueF() * AAnteil + AHinten.blueF() * (1 - AAnteil)));
}

double RunderSchritt(double ASpanne, int AHoechstens)
{
    const double Roh = ASpanne / std::max(1, AHoechstens);
    // The negated comparison also catches NaN, zero and negative spans and a quotient below the
    // smallest normal double, so log10 below never sees them.
    if (!std::isfinite(Roh) || !(Roh >= std::numeric_limits<double>::min()))
        return 0;
    // Zehner is the power of ten at or below Roh; the first of 1, 2, 5 or 10 times it that reaches
    // Roh is the step. Example: a span of 17 over 4 steps gives Roh 4.25 and Zehner 1, and 5 is
    // chosen, so 17 is covered in under four steps of 5.
    const double Zehner = std::pow(10.0, std::floor(std::log10(Roh)));
    // Near the largest double, ten times Zehner can overflow; such an infinite step is returned as
    // 0.
    for (double F : {1.0, 2.0, 5.0, 10.0}) {
        if (F * Zehner >= Roh)
            return std::isfinite(F * Zehner) ? F * Zehner : 0;
    }
    return 0;
}

// Counted as whole steps, so that a step too small to change a value cannot run on.
QList<double> Skalenwerte(double AMin, double AMax, double ASchritt, int AHoechstens)
{
    QList<double> Werte;
    if (ASchritt > 0) {
        // Erster is the index of the first multiple at or above AMin; if the quotient overflows,
        // the loop does not run and the two ends serve instead.
        const double Erster = std::ceil(AMin / ASchritt);
        for (int k = 0; k <= AHoechstens + 1 && std::isfinite(Erster); ++k) {
            // Example: AMin 3, AMax 17, step 5: Erster is 1, W runs 5, 10, 15, and 20 stops the
            // loop, giving 5, 10 and 15.
            const double W = (Erster + k) * ASchritt;
            // The tolerance of a billionth of a step keeps AMax itself when rounding puts its
            // multiple a hair above it; the negated test also stops on NaN.
            if (!(W <= AMax + ASchritt * 1e-9))
                break;
            // Only values above the last are kept, so where a step is too small to change a large
            // value, the repeats are dropped.
            if (Werte.isEmpty() || W > Werte.last())
                Werte << W;
        }
    }
    // With no multiple inside the range, or no step, the two ends are the labels.
    if (Werte.isEmpty())
        Werte << AMin << AMax;
    return Werte;
}

QString Skalentext(double AWert, double ASchritt)
{
    // As the figures are written and spoken up to nine digits; beyond, or for steps finer than a
    // millionth, as a power of ten with the digits the step needs, so that no label grows wider
    // than a few dozen characters.
    if (std::abs(AWert) < 1e9 && (ASchritt >= 1e-6 || AWert == 0)) {
        // The decimals follow the step: none for steps of 1 or more, otherwise the place of the
        // step's first digit, at least 1 and at most 6; a step of 0.2 gives 1 and a step of 0.05
        // gives 2.
        const int Nachkomma
            = ASchritt >= 1 || ASchritt <= 0 ? 0 : std::clamp(int(-std::floor(std::log10(ASchritt))), 1, 6);
        return KommaZahl(AWert, Nachkomma);
    }
    // Otherwise the number is written in German notation in 'g' form, with significant digits
    // reaching from the value's leading digit down to the step's.
    const QLocale Deutsch(QLocale::German);
    int Stellen = 3;
    // Example: 1.23e10 with a step of 1e8 gives 10 − 8 + 1 = 3 digits; the count stays between 3
    // and 17, and it is 3 without a step or for zero.
    if (ASchritt > 0 && AWert != 0)
        Stellen
            = std::clamp(int(std::floor(std::log10(std::abs(AWert))) - std::floor(std::log10(ASchritt))) + 1, 3, 17);
    return Deutsch.toString(AWert, 'g', Stellen);
}

namespace {

// A limit's label: whole, or with the one decimal of a mmol/L limit.
QString Grenztext(double AWert)
{
    // A whole limit such as 180 takes step 1 and so has no decimals; 3.9 takes step 0.1 and has
    // one decimal.
    return Skalentext(AWert, AWert == std::floor(AWert) ? 1 : 0.1);
}

}

TWertachse WertachseLegen(const QFontMetrics& AMetrik, const QRect& ARect, int ARand, double AMin, double AMax,
                          const std::optional<std::pair<double, double>>& ABand)
{
    const int Zeile = AMetrik.height();
    TWertachse A;
    // Besides the top and bottom margins, a line and a margin are kept free below the plot.
    const int HoeheOhneAchse = ARect.height() - 2 * ARand - Zeile - ARand;
    const int Hoechstens = std::clamp(HoeheOhneAchse / (2 * Zeile), 1, 1000);
    // Halved first: the span of two values near the largest double is no double.
    A.Schritt = RunderSchritt((AMax / 2 - AMin / 2) * 2, Hoechstens);
    A.Werte = Skalenwerte(AMin, AMax, A.Schritt, Hoechstens);
    int LinksBreite = 0;
    for (double W : std::as_const(A.Werte))
        LinksBreite = std::max(LinksBreite, AMetrik.horizontalAdvance(Skalentext(W, A.Schritt)));
    // When the labels and their margins would take more than a third of the width, none are drawn
    // and the plot keeps that width.
    if (3 * (2 * ARand + LinksBreite) > ARect.width()) {
        A.Werte.clear();
        LinksBreite = 0;
    }
    int RechtsBreite = 0;
    if (ABand) {
        for (double W : {ABand->first, ABand->second})
            RechtsBreite = std::max(RechtsBreite, AMetrik.horizontalAdvance(Grenztext(W)));
    }
    // The plot starts right of the labels and their margins, and half a line down so that the top
    // label, centred on its value, is not cut off. At the right it leaves room for the band labels
    // and two margins, or one margin without a band.
    A.Flaeche = QRect(ARect.left() + ARand + LinksBreite + ARand, ARect.top() + ARand + Zeile / 2,
                      ARect.width() - 3 * ARand - LinksBreite - (ABand ? RechtsBreite + 2 * ARand : ARand),
                      HoeheOhneAchse - Zeile / 2);
    return A;
}

bool LabelFrei(const QRect& ARect, const QList<QRect>& ALabels, const QRect& ALabel)
{
    return ARect.contains(ALabel)
        && std::none_of(ALabels.begin(), ALabels.end(), [&ALabel](const QRect& L) { return L.intersects(ALabel); });
}

void BandgrenzenMalen(QPainter& AMaler, const QFontMetrics& AMetrik, const QRect& ARect, const TWertachse& AAchse,
                      std::pair<double, double> ABand, double AMin, double AMax,
                      const std::function<double(double)>& AY, const QColor& AFarbe, int ARand, QList<QRect>& ALabels)
{
    const QRect& F = AAchse.Flaeche;
    const int Zeile = AMetrik.height();
    // The dashed pen is set before the loop and set again after each label, because labels are
    // drawn with a solid pen.
    AMaler.setPen(QPen(AFarbe, 1, Qt::DashLine));
    for (double W : {ABand.second, ABand.first}) {
        if (W < AMin || W > AMax)
            continue;
        AMaler.drawLine(QPointF(F.left(), AY(W)), QPointF(F.right(), AY(W)));
        const QString T = Grenztext(W);
        // The label stands two margins right of the plot, centred on the limit's height.
        const QRect R(F.right() + 2 * ARand, int(AY(W)) - Zeile / 2, AMetrik.horizontalAdvance(T), Zeile);
        // Where the band is lower than two lines, its upper limit alone is labelled.
        if (!LabelFrei(ARect, ALabels, R))
            continue;
        AMaler.setPen(AFarbe);
        AMaler.drawText(R, Qt::AlignLeft | Qt::AlignVCenter, T);
        AMaler.setPen(QPen(AFarbe, 1, Qt::DashLine));
        ALabels << R;
    }
}

void WertachseMalen(QPainter& AMaler, const QFontMetrics& AMetrik, const QRect& ARect, const TWertachse& AAchse,
                    const std::function<double(double)>& AY, const QColor& AFarbe, int ARand, int ALinie,
                    QList<QRect>& ALabels)
{
    const QRect& F = AAchse.Flaeche;
    const int Zeile = AMetrik.height();
    // The axis lines are half the given line width, at least 1 pixel.
    AMaler.setPen(QPen(AFarbe, std::max(1, ALinie / 2)));
    AMaler.drawLine(F.bottomLeft(), F.topLeft());
    AMaler.drawLine(F.bottomLeft(), F.bottomRight());
    for (double W : AAchse.Werte) {
        const QString T = Skalentext(W, AAchse.Schritt);
        const int Mitte = int(std::lround(AY(W)));
        // Each label ends one margin left of the plot, centred on its value's height rounded to a
        // pixel; a label that would leave ARect or overlap one already in ALabels is skipped.
        const QRect R(F.left() - ARand - AMetrik.horizontalAdvance(T), Mitte - Zeile / 2, AMetrik.horizontalAdvance(T),
                      Zeile);
        if (!LabelFrei(ARect, ALabels, R))
            continue;
        AMaler.drawText(R, Qt::AlignRight | Qt::AlignVCenter, T);
        ALabels << R;
    }
}
