#include "TagesprofilBild.h"

#include "LuLayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// The shades behind the median: a share of the line's colour over the background. Far enough apart
// to be told apart on screen and printed in grey, the darkest still leaving the line above 4.5 : 1.
constexpr double ZielAnteil = 0.10, AeussererAnteil = 0.22, InnererAnteil = 0.42;

}

QList<QRect> TagesprofilMalen(QPainter& AMaler, const QRect& ARect, const TTagesprofil& AProfil, int AStunde,
                              const QFont& AFont, const QColor& AText, const QColor& AHintergrund)
{
    QList<QRect> Labels;
    // A label is drawn only where it stays inside and covers no other.
    const auto Frei = [&](const QRect& R) { return LabelFrei(ARect, Labels, R); };
    AMaler.save();
    AMaler.setRenderHint(QPainter::Antialiasing, true);
    AMaler.fillRect(ARect, AHintergrund);
    AMaler.setFont(AFont);
    const QFontMetrics M(AFont, AMaler.device());
    const QColor Farbe = Linienfarbe(AText, AHintergrund);
    const int Zeile = M.height();
    const int Rand = std::max(4, Zeile / 3);
    const int Linie = std::max(3, Zeile / 8);
    double Min = AProfil.AchseMin, Max = AProfil.AchseMax;
    if (!std::isfinite(Min) || !std::isfinite(Max) || !(Max > Min)) {
        Min = 0;
        Max = 1;
    }
    const std::optional<std::pair<double, double>> Band = Zielbereich(AProfil.Art);

    const TWertachse Achse = WertachseLegen(M, ARect, Rand, Min, Max, Band);
    const QRect& Flaeche = Achse.Flaeche;
    if (Flaeche.width() < 1 || Flaeche.height() < 1) {
        AMaler.restore();
        return Labels;
    }
    const auto Y = [&](double AWert) {
        return Flaeche.bottom() - std::clamp((AWert - Min) / (Max - Min), -0.05, 1.05) * Flaeche.height();
    };
    const double Spalte = double(Flaeche.width()) / 24;
    const auto X = [&](int AStd) { return Flaeche.left() + (AStd + 0.5) * Spalte; };

    // The target band, shaded, its limits as thin dashed lines labelled at the right.
    if (Band) {
        const double Oben = Y(std::min(Band->second, Max));
        const double Unten = Y(std::max(Band->first, Min));
        AMaler.fillRect(QRectF(Flaeche.left(), Oben, Flaeche.width(), Unten - Oben),
                        Mischung(Farbe, AHintergrund, ZielAnteil));
    }

    // The two bands of the readings, the outer lighter under the inner; an hour with fewer readings
    // than bands need breaks them, a lone hour is a column's half wide.
    const auto BandMalen = [&](auto AUnten, auto AOben, double AAnteil) {
        AMaler.setPen(Qt::NoPen);
        AMaler.setBrush(Mischung(Farbe, AHintergrund, AAnteil));
        for (int Von = 0; Von < 24;) {
            if (!AProfil.Stunden[size_t(Von)].BaenderS) {
                ++Von;
                continue;
            }
            int Bis = Von;
            while (Bis + 1 < 24 && AProfil.Stunden[size_t(Bis + 1)].BaenderS)
                ++Bis;
            const auto& S = AProfil.Stunden;
            if (Von == Bis) {
                AMaler.drawRect(QRectF(QPointF(X(Von) - Spalte / 4, Y(AOben(S[size_t(Von)]))),
                                       QPointF(X(Von) + Spalte / 4, Y(AUnten(S[size_t(Von)])))));
            } else {
                QPolygonF Zug;
                for (int h = Von; h <= Bis; ++h)
                    Zug << QPointF(X(h), Y(AOben(S[size_t(h)])));
                for (int h = Bis; h >= Von; --h)
                    Zug << QPointF(X(h), Y(AUnten(S[size_t(h)])));
                AMaler.drawPolygon(Zug);
            }
            Von = Bis + 1;
        }
        AMaler.setBrush(Qt::NoBrush);
    };
    BandMalen([](const TProfilStunde& S) { return S.P5; }, [](const TProfilStunde& S) { return S.P95; },
              AeussererAnteil);
    BandMalen([](const TProfilStunde& S) { return S.P25; }, [](const TProfilStunde& S) { return S.P75; },
              InnererAnteil);

    if (Band)
        BandgrenzenMalen(AMaler, M, ARect, Achse, *Band, Min, Max, Y, Farbe, Rand, Labels);

    // The axes and their labels.
    WertachseMalen(AMaler, M, ARect, Achse, Y, Farbe, Rand, Linie, Labels);
    // The hours: every 1, 2, 3, 4, 6 or 12 hours, whichever first lets the labels stand a blank apart.
    const int Stellenbreite = M.horizontalAdvance(QStringLiteral("00")) + 2 * M.horizontalAdvance(u' ');
    int Stundenschritt = 12;
    for (int S : {1, 2, 3, 4, 6, 12}) {
        if (S * Spalte >= Stellenbreite) {
            Stundenschritt = S;
            break;
        }
    }
    for (int h = 0; h < 24; h += Stundenschritt) {
        const QString T = QString::number(h);
        const int B = M.horizontalAdvance(T);
        const QRect R(int(std::lround(X(h))) - B / 2, Flaeche.bottom() + Rand, B, Zeile);
        if (!Frei(R))
            continue;
        AMaler.drawText(R, Qt::AlignCenter, T);
        Labels << R;
    }

    // The median: joined points broken at the hours without readings.
    AMaler.setPen(QPen(Farbe, Linie, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath Pfad;
    bool OffenS = false;
    for (int h = 0; h < 24; ++h) {
        const std::optional<double>& W = AProfil.Stunden[size_t(h)].Median;
        if (!W) {
            OffenS = false;
            continue;
        }
        const QPointF P(X(h), Y(*W));
        if (OffenS)
            Pfad.lineTo(P);
        else
            Pfad.moveTo(P);
        OffenS = true;
    }
    AMaler.drawPath(Pfad);
    // An hour alone, without a neighbour to join, is a dot; a dot on the line would hide the bands.
    AMaler.setBrush(Farbe);
    const double Punkt = std::min(Spalte / 3, 1.5 * Linie);
    const auto MitMedian = [&](int h) { return h >= 0 && h < 24 && AProfil.Stunden[size_t(h)].Median; };
    for (int h = 0; h < 24; ++h) {
        if (MitMedian(h) && !MitMedian(h - 1) && !MitMedian(h + 1))
            AMaler.drawEllipse(QPointF(X(h), Y(*AProfil.Stunden[size_t(h)].Median)), Punkt, Punkt);
    }
    AMaler.setBrush(Qt::NoBrush);
    if (AProfil.Werte == 0) {
        const QString T = QStringLiteral("keine Werte");
        const QRect R(Flaeche.center().x() - M.horizontalAdvance(T) / 2, Flaeche.center().y() - Zeile / 2,
                      M.horizontalAdvance(T), Zeile);
        if (Frei(R)) {
            AMaler.setPen(Farbe);
            AMaler.drawText(R, Qt::AlignCenter, T);
            Labels << R;
        }
    }

    // The hour stood on.
    if (AStunde >= 0 && AStunde < 24) {
        AMaler.setPen(QPen(Farbe, 2 * Linie, Qt::SolidLine, Qt::FlatCap));
        AMaler.drawLine(QPointF(X(AStunde), Flaeche.top()), QPointF(X(AStunde), Flaeche.bottom()));
    }
    AMaler.restore();
    return Labels;
}

TTagesprofilBild::TTagesprofilBild(QWidget* AParent)
    : TSchrittBild(AParent)
{
}

void TTagesprofilBild::setProfil(std::shared_ptr<const TTagesprofil> AProfil)
{
    FProfil = std::move(AProfil);
    setSchritt(0);
}

int TTagesprofilBild::Schritte() const
{
    return FProfil ? 24 : 0;
}

QString TTagesprofilBild::Name() const
{
    return FProfil ? TagesprofilName(*FProfil) : QString();
}

QString TTagesprofilBild::Beschreibung() const
{
    return FProfil ? TagesprofilBeschreibung(*FProfil) : QString();
}

QString TTagesprofilBild::Schritttext(int AStunde) const
{
    return FProfil ? StundenText(*FProfil, AStunde) : QString();
}

void TTagesprofilBild::paintEvent(QPaintEvent*)
{
    if (!FProfil)
        return;
    QPainter Maler(this);
    FBeschriftungen = TagesprofilMalen(Maler, rect(), *FProfil, Stunde(), Benutzerschrift().Font,
                                       Benutzerschrift().Farbe, Hintergrundfarbe());
}
