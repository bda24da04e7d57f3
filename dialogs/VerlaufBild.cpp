#include "VerlaufBild.h"

#include "Diagramm.h"
#include "LuLayout.h"
#include "LuUtils.h"
#include "Zahltext.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The value axis as drawn: finite and never too narrow for a double to tell its ends apart,
// whatever the course holds.
std::pair<double, double> Wertachse(const TVerlauf& AVerlauf)
{
    double Min = AVerlauf.AchseMin, Max = AVerlauf.AchseMax;
    if (!std::isfinite(Min) || !std::isfinite(Max)) {
        // An axis that is no number: the values' own span.
        Min = 0;
        Max = 1;
        bool ErsterS = true;
        for (const TVerlaufPunkt& P : AVerlauf.Punkte) {
            if (P.Wert && std::isfinite(*P.Wert)) {
                Min = ErsterS ? *P.Wert : std::min(Min, *P.Wert);
                Max = ErsterS ? *P.Wert : std::max(Max, *P.Wert);
                ErsterS = false;
            }
        }
    }
    if (Max < Min)
        std::swap(Min, Max);
    const double Groesse = std::max(std::abs(Min), std::abs(Max));
    // Halved, so that a span wider than the largest double stays a number.
    if (!(Max / 2 - Min / 2 >= std::max(Groesse * 1e-15, std::numeric_limits<double>::min()))) {
        // Near 1e16 one more changes nothing: a millionth of the value does.
        const double Rand = std::max(1.0, Groesse * 1e-6);
        const double Mitte = Min / 2 + Max / 2;
        Min = Mitte - Rand;
        Max = Mitte + Rand;
        if (!std::isfinite(Min)) {
            Min = Mitte;
            Max = Mitte + Rand;
        } else if (!std::isfinite(Max)) {
            Min = Mitte - Rand;
            Max = Mitte;
        }
    }
    return {Min, Max};
}

// Where AWert lies on the axis, 0 at AMin and 1 at AMax, kept near the picture for values far off.
double Anteil(double AWert, double AMin, double AMax)
{
    return std::clamp((AWert / 2 - AMin / 2) / (AMax / 2 - AMin / 2), -1.0, 2.0);
}

}

QList<QRect> VerlaufMalen(QPainter& AMaler, const QRect& ARect, const TVerlauf& AVerlauf, int ATag, const QFont& AFont,
                          const QColor& AText, const QColor& AHintergrund)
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
    const int Tage = int(AVerlauf.Punkte.size());
    const std::pair<double, double> Grenzen = Wertachse(AVerlauf);
    const double Min = Grenzen.first, Max = Grenzen.second;
    const std::optional<std::pair<double, double>> Band = Zielbereich(AVerlauf.Art);

    const TWertachse Achse = WertachseLegen(M, ARect, Rand, Min, Max, Band);
    const QRect& Flaeche = Achse.Flaeche;
    if (Flaeche.width() < 1 || Flaeche.height() < 1) {
        AMaler.restore();
        return Labels;
    }
    const auto Y = [&](double AWert) { return Flaeche.bottom() - Anteil(AWert, Min, Max) * Flaeche.height(); };
    const auto X = [&](int ATag) { return Flaeche.left() + (ATag + 0.5) * Flaeche.width() / std::max(1, Tage); };
    // A day's value as drawn: none for a gap and for a value that is no number.
    const auto Wert = [&](int ATag) -> std::optional<double> {
        const std::optional<double>& W = AVerlauf.Punkte[size_t(ATag)].Wert;
        return W && std::isfinite(*W) ? W : std::nullopt;
    };

    // The target band, shaded, its limits as thin lines labelled at the right.
    if (Band) {
        const double Oben = Y(std::min(Band->second, Max));
        const double Unten = Y(std::max(Band->first, Min));
        AMaler.fillRect(QRectF(Flaeche.left(), Oben, Flaeche.width(), Unten - Oben),
                        Mischung(Farbe, AHintergrund, 0.18));
        BandgrenzenMalen(AMaler, M, ARect, Achse, *Band, Min, Max, Y, Farbe, Rand, Labels);
    }

    // The axes and their labels.
    WertachseMalen(AMaler, M, ARect, Achse, Y, Farbe, Rand, Linie, Labels);
    // The days: "dd.MM." under every so many days that the labels stand a blank apart.
    const int Datumsbreite = M.horizontalAdvance(QStringLiteral("00.00.")) + M.horizontalAdvance(u' ') * 2;
    const int Platz = std::max(1, Flaeche.width() / Datumsbreite);
    const int Tagesschritt = std::max(1, (Tage + Platz - 1) / Platz);
    int LetzteRechts = ARect.left();
    for (int i = 0; i < Tage; i += Tagesschritt) {
        const QString T = TagZuDatum(AVerlauf.Punkte[size_t(i)].Datum).toString(QStringLiteral("dd.MM."));
        const int B = M.horizontalAdvance(T);
        const int Links
            = std::max(std::min(int(std::lround(X(i))) - B / 2, ARect.right() - Rand - B), ARect.left() + Rand);
        const QRect R(Links, Flaeche.bottom() + Rand, B, Zeile);
        if (Links < LetzteRechts || !Frei(R))
            continue;
        AMaler.drawText(R, Qt::AlignCenter, T);
        Labels << R;
        LetzteRechts = R.right() + M.horizontalAdvance(u' ');
    }

    // The line: where days are fewer than pixel columns, joined points broken at the gaps; else per
    // pixel column the low and the high of its days.
    AMaler.setPen(QPen(Farbe, Linie, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (Tage <= Flaeche.width()) {
        QPainterPath Pfad;
        bool OffenS = false;
        for (int i = 0; i < Tage; ++i) {
            const std::optional<double> W = Wert(i);
            if (!W) {
                OffenS = false;
                continue;
            }
            const QPointF P(X(i), Y(*W));
            if (OffenS)
                Pfad.lineTo(P);
            else
                Pfad.moveTo(P);
            OffenS = true;
        }
        AMaler.drawPath(Pfad);
        const double Abstand = double(Flaeche.width()) / std::max(1, Tage);
        if (Abstand >= 2 * Linie) {
            AMaler.setBrush(Farbe);
            const double R = std::min(Abstand / 2, 1.5 * Linie);
            for (int i = 0; i < Tage; ++i) {
                if (const std::optional<double> W = Wert(i))
                    AMaler.drawEllipse(QPointF(X(i), Y(*W)), R, R);
            }
            AMaler.setBrush(Qt::NoBrush);
        }
    } else {
        AMaler.setPen(QPen(Farbe, 1));
        for (int Spalte = 0; Spalte < Flaeche.width(); ++Spalte) {
            const int Von = int(qint64(Spalte) * Tage / Flaeche.width());
            const int Bis = std::max(Von + 1, int(qint64(Spalte + 1) * Tage / Flaeche.width()));
            double Tief = 0, Hoch = 0;
            bool WertS = false;
            for (int i = Von; i < Bis; ++i) {
                if (const std::optional<double> W = Wert(i)) {
                    Tief = WertS ? std::min(Tief, *W) : *W;
                    Hoch = WertS ? std::max(Hoch, *W) : *W;
                    WertS = true;
                }
            }
            if (WertS) {
                const int S = Flaeche.left() + Spalte;
                AMaler.drawLine(QPointF(S, Y(Tief) + Linie / 2.0), QPointF(S, Y(Hoch) - Linie / 2.0));
            }
        }
    }
    if (!AVerlauf.Mittelwert) {
        const QString T = QStringLiteral("keine Werte");
        const QRect R(Flaeche.center().x() - M.horizontalAdvance(T) / 2, Flaeche.center().y() - Zeile / 2,
                      M.horizontalAdvance(T), Zeile);
        if (Frei(R)) {
            AMaler.setPen(Farbe);
            AMaler.drawText(R, Qt::AlignCenter, T);
            Labels << R;
        }
    }

    // The day stood on.
    if (ATag >= 0 && ATag < Tage) {
        AMaler.setPen(QPen(Farbe, 2 * Linie, Qt::SolidLine, Qt::FlatCap));
        AMaler.drawLine(QPointF(X(ATag), Flaeche.top()), QPointF(X(ATag), Flaeche.bottom()));
    }
    AMaler.restore();
    return Labels;
}

TVerlaufBild::TVerlaufBild(QWidget* AParent)
    : TSchrittBild(AParent)
{
}

void TVerlaufBild::setVerlauf(std::shared_ptr<const TVerlauf> AVerlauf)
{
    FVerlauf = std::move(AVerlauf);
    setSchritt(Schritte() - 1);
}

int TVerlaufBild::Schritte() const
{
    return FVerlauf ? int(FVerlauf->Punkte.size()) : 0;
}

QString TVerlaufBild::Name() const
{
    return FVerlauf ? VerlaufName(*FVerlauf) : QString();
}

QString TVerlaufBild::Beschreibung() const
{
    return FVerlauf ? VerlaufBeschreibung(*FVerlauf) : QString();
}

QString TVerlaufBild::Schritttext(int ASchritt) const
{
    return FVerlauf ? PunktText(*FVerlauf, ASchritt) : QString();
}

std::optional<int> TVerlaufBild::Sprungziel(int ATaste) const
{
    // As the main window's weeks: Page Up a week on, Page Down a week back.
    if (ATaste == Qt::Key_PageUp)
        return Tag() + 7;
    if (ATaste == Qt::Key_PageDown)
        return Tag() - 7;
    return std::nullopt;
}

void TVerlaufBild::paintEvent(QPaintEvent*)
{
    if (!FVerlauf)
        return;
    QPainter Maler(this);
    FBeschriftungen = VerlaufMalen(Maler, rect(), *FVerlauf, Tag(), Benutzerschrift().Font, Benutzerschrift().Farbe,
                                   Hintergrundfarbe());
}
