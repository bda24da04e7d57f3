#include "Diagramm.h"

#include "LuLayout.h"
#include "Zahltext.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

QColor Linienfarbe(const QColor& AText, const QColor& AHintergrund)
{
    if (Kontrast(AText, AHintergrund) >= 4.5)
        return AText;
    return Kontrast(Qt::black, AHintergrund) >= Kontrast(Qt::white, AHintergrund) ? QColor(Qt::black)
                                                                                  : QColor(Qt::white);
}

QColor Mischung(const QColor& AVorne, const QColor& AHinten, double AAnteil)
{
    return QColor::fromRgbF(float(AVorne.redF() * AAnteil + AHinten.redF() * (1 - AAnteil)),
                            float(AVorne.greenF() * AAnteil + AHinten.greenF() * (1 - AAnteil)),
                            float(AVorne.blueF() * AAnteil + AHinten.blueF() * (1 - AAnteil)));
}

double RunderSchritt(double ASpanne, int AHoechstens)
{
    const double Roh = ASpanne / std::max(1, AHoechstens);
    if (!std::isfinite(Roh) || !(Roh >= std::numeric_limits<double>::min()))
        return 0;
    const double Zehner = std::pow(10.0, std::floor(std::log10(Roh)));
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
        const double Erster = std::ceil(AMin / ASchritt);
        for (int k = 0; k <= AHoechstens + 1 && std::isfinite(Erster); ++k) {
            const double W = (Erster + k) * ASchritt;
            if (!(W <= AMax + ASchritt * 1e-9))
                break;
            if (Werte.isEmpty() || W > Werte.last())
                Werte << W;
        }
    }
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
        const int Nachkomma
            = ASchritt >= 1 || ASchritt <= 0 ? 0 : std::clamp(int(-std::floor(std::log10(ASchritt))), 1, 6);
        return KommaZahl(AWert, Nachkomma);
    }
    const QLocale Deutsch(QLocale::German);
    int Stellen = 3;
    if (ASchritt > 0 && AWert != 0)
        Stellen
            = std::clamp(int(std::floor(std::log10(std::abs(AWert))) - std::floor(std::log10(ASchritt))) + 1, 3, 17);
    return Deutsch.toString(AWert, 'g', Stellen);
}
