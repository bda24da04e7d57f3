#include "Tonfolge.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Half of full scale: loud enough beside a screen reader's voice, with room for the overtones.
constexpr double Lautstaerke = 0.5 * 32767;
// The overtones of a rough tone, weaker than the fundamental so the pitch stays where it was.
constexpr double Oberton2 = 0.5, Oberton3 = 0.3;

qint64 Samples(int AMillisekunden, int ARate)
{
    return (qint64(std::max(AMillisekunden, 0)) * ARate + 500) / 1000;
}

void Anhaengen(QByteArray& APcm, qint16 AWert)
{
    char B[2];
    qToLittleEndian(AWert, B);
    APcm.append(B, 2);
}

}

QByteArray TonfolgePcm(const std::vector<TTon>& AToene, int ARate)
{
    qint64 Gesamt = 0;
    for (const TTon& Ton : AToene)
        Gesamt += Samples(Ton.Millisekunden, ARate);
    QByteArray Pcm;
    Pcm.reserve(Gesamt * 2);
    // A sine cut off mid-wave clicks; 5 ms ramps are too short to be heard as a fade.
    const qint64 Rampe = std::max<qint64>(1, qint64(ARate) * 5 / 1000);
    for (const TTon& Ton : AToene) {
        const qint64 n = Samples(Ton.Millisekunden, ARate);
        if (Ton.Frequenz <= 0) {
            Pcm.append(n * 2, '\0');
            continue;
        }
        const qint64 r = std::min(Rampe, n / 2);
        const double w = 2 * std::numbers::pi * Ton.Frequenz / ARate;
        const double Teiler = Ton.RauS ? 1 + Oberton2 + Oberton3 : 1;
        for (qint64 i = 0; i < n; ++i) {
            const double x = w * double(i);
            double s = std::sin(x);
            if (Ton.RauS)
                s += Oberton2 * std::sin(2 * x) + Oberton3 * std::sin(3 * x);
            // Raised-cosine ramps: zero at the tone's first and last sample.
            const qint64 Rand = std::min(i, n - 1 - i);
            const double Huelle = Rand < r ? 0.5 * (1 - std::cos(std::numbers::pi * double(Rand) / double(r))) : 1;
            Anhaengen(Pcm, qint16(std::lround(s / Teiler * Huelle * Lautstaerke)));
        }
    }
    return Pcm;
}

TTon TonFuer(const TVerlauf& AVerlauf, int ATag)
{
    TTon Ton;
    if (ATag < 0 || size_t(ATag) >= AVerlauf.Punkte.size())
        return Ton;
    const std::optional<double>& W = AVerlauf.Punkte[size_t(ATag)].Wert;
    if (!W)
        return Ton;
    // Pitch is heard logarithmically: equal value steps give equal intervals, 200 Hz to 1000 Hz.
    // Halves where an axis across both signs is wider than a double holds.
    const double Min = AVerlauf.AchseMin, Max = AVerlauf.AchseMax;
    double t = (*W - Min) / (Max - Min);
    if (!std::isfinite(t))
        t = (*W / 2 - Min / 2) / (Max / 2 - Min / 2);
    t = std::isnan(t) ? 0 : std::clamp(t, 0.0, 1.0);
    Ton.Frequenz = 200 * std::pow(5.0, t);
    if (const std::optional<std::pair<double, double>> Ziel = Zielbereich(AVerlauf.Art))
        Ton.RauS = *W < Ziel->first || *W > Ziel->second;
    return Ton;
}

std::vector<TTon> Tonfolge(const TVerlauf& AVerlauf, int AVon, int ABis)
{
    const int Tage = int(AVerlauf.Punkte.size());
    const int Bis = ABis < 0 ? Tage : std::min(ABis, Tage);
    std::vector<TTon> Folge;
    for (int i = std::max(0, AVon); i < Bis; ++i) {
        Folge.push_back(TonFuer(AVerlauf, i));
        Folge.push_back(TTon{0, false, TonPause});
    }
    return Folge;
}
