#include "Auswertung.h"

#include "LuUtils.h"
#include "Sensorwerte.h"
#include "Summe.h"
#include "TDaten.h"
#include "Verteilung.h"
#include "Zahltext.h"

#include <QAnyStringView>
#include <QStringList>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The blood sugar bands, lowest first; the target range is index 2.
constexpr int ZielBand = 2;

// The edges of the five bands of a blood sugar kind: below the first very low, below the second low,
// up to the third in the target band, up to the fourth high, above it very high.
struct TBandgrenzen {
    double SehrNiedrig = 0, Niedrig = 0, Hoch = 0, SehrHoch = 0;
};

TBandgrenzen Bandgrenzen(TFeldart AArt)
{
    const auto [Unten, Oben] = *Zielbereich(AArt);
    if (AArt == TFeldart::BlutzuckerMmol)
        return {3.0, Unten, Oben, 13.9};
    return {54, Unten, Oben, 250};
}

int Band(double AWert, const TBandgrenzen& G)
{
    return AWert < G.SehrNiedrig ? 0 : AWert < G.Niedrig ? 1 : AWert <= G.Hoch ? 2 : AWert <= G.SehrHoch ? 3 : 4;
}

// 0 to 6, 6 to 11, 11 to 17 and 17 to 24 o'clock.
int Tageszeit(int AMinute)
{
    return AMinute < 6 * 60 ? 0 : AMinute < 11 * 60 ? 1 : AMinute < 17 * 60 ? 2 : 3;
}

// Where a value stands: the day's index and the entry.
struct TOrt {
    int Tag = -1;
    int Eintrag = 0;
};

// The figures of one field over a run of days, gathered in one pass.
struct TStatistik {
    int Feld = 0;
    TFeldart Art = TFeldart::NichtAuswerten;
    bool BlutzuckerS = false;
    TBandgrenzen Grenzen;  // for blood sugar
    bool WerteS = false;  // keeps the values, for the median and the deviation of the whole period
    TVerteilung Werte;
    qint64 Anzahl = 0;
    TSumme Summe;
    int Tage = 0;
    double Min = 0, Max = 0;
    TOrt MinOrt, MaxOrt;
    std::array<qint64, 5> Baender{};
    std::array<qint64, 4> ZeitAnzahl{};
    std::array<TSumme, 4> ZeitSumme{};
    qint64 Unlesbar = 0;
    TOrt UnlesbarOrt;
    qint64 Hoch = 0, Niedrig = 0;  // blood sugar "HI" and "LO": in the outer bands, in no other figure
    // Blood sugar with a time field, in the period itself: the sensor's figures.
    std::optional<TSensorwerte> Sensor;
    // The days' totals; the day's figures are reset at each day.
    bool HeuteS = false;
    TSumme Tagessumme;
    TSumme SummeDerTage;
    TSumme MinTag, MaxTag;
    int MinTagDatum = 0, MaxTagDatum = 0;

    void Wert(double W, int ATag, int AEintrag, int AMinute)
    {
        if (Anzahl == 0 || W < Min) {
            Min = W;
            MinOrt = {ATag, AEintrag};
        }
        if (Anzahl == 0 || W > Max) {
            Max = W;
            MaxOrt = {ATag, AEintrag};
        }
        ++Anzahl;
        Summe += W;
        if (WerteS)
            Werte.Dazu(W);
        HeuteS = true;
        Tagessumme += W;
        if (BlutzuckerS) {
            ++Baender[size_t(Band(W, Grenzen))];
            if (AMinute >= 0) {
                if (Sensor)
                    Sensor->Wert(AMinute, W);
                ++ZeitAnzahl[size_t(Tageszeit(AMinute))];
                ZeitSumme[size_t(Tageszeit(AMinute))] += W;
            }
        }
    }
    void TagBeenden(int ADatum)
    {
        if (Sensor)
            Sensor->TagBeenden(ADatum);
        if (!HeuteS)
            return;
        if (Tage == 0 || Tagessumme < MinTag) {
            MinTag = Tagessumme;
            MinTagDatum = ADatum;
        }
        if (Tage == 0 || Tagessumme > MaxTag) {
            MaxTag = Tagessumme;
            MaxTagDatum = ADatum;
        }
        ++Tage;
        SummeDerTage += Tagessumme;
        HeuteS = false;
        Tagessumme = TSumme();
    }
    double Mittelwert() const { return Summe.Geteilt(Anzahl).Wert(); }
    // Whether a text that is no number is a blood sugar beyond the meter's range, counted here.
    bool Grenzwert(QAnyStringView AText, int AMinute)
    {
        if (!BlutzuckerS)
            return false;
        const TMessbereich B = Messbereich(AText);
        Hoch += B == TMessbereich::Hoch;
        Niedrig += B == TMessbereich::Niedrig;
        // Beyond the meter's range: above or below every limit the episodes have.
        if (Sensor && AMinute >= 0 && B != TMessbereich::Innen)
            Sensor->Wert(AMinute,
                         B == TMessbereich::Hoch ? std::numeric_limits<double>::infinity()
                                                 : -std::numeric_limits<double>::infinity());
        return B != TMessbereich::Innen;
    }
    // The values the bands count: the numbers and HI and LO.
    qint64 ImBand() const { return Anzahl + Hoch + Niedrig; }
};

// The counted fields of AArten, and the days [ATage.first, ATage.second) gathered into them;
// AMitEintraegen: the days that have entries.
std::vector<TStatistik> Sammeln(const TDaten& ADaten, const QList<TFeldart>& AArten, std::pair<int, int> ATage,
                                bool AWerteS, int& AMitEintraegen)
{
    std::vector<TStatistik> S;
    int Uhrfeld = -1;
    bool BlutzuckerS = false;
    const int Felder = int(std::min(ADaten.Felder.size(), AArten.size()));
    for (int f = 0; f < Felder; ++f) {
        const TFeldart Art = AArten[f];
        if (Art == TFeldart::Uhrzeit && Uhrfeld < 0)
            Uhrfeld = f;
        if (!Ausgewertet(Art))
            continue;
        BlutzuckerS = BlutzuckerS || IstBlutzucker(Art);
        TStatistik St;
        St.Feld = f;
        St.Art = Art;
        St.BlutzuckerS = IstBlutzucker(Art);
        if (St.BlutzuckerS)
            St.Grenzen = Bandgrenzen(Art);
        St.WerteS = AWerteS && Art != TFeldart::SummeJeTag;
        S.push_back(std::move(St));
    }
    // The time is read only where a blood sugar value needs it.
    if (!BlutzuckerS)
        Uhrfeld = -1;
    // The sensor's figures only for the period itself, which keeps the values.
    for (TStatistik& St : S) {
        if (St.BlutzuckerS && Uhrfeld >= 0 && AWerteS)
            St.Sensor.emplace(St.Art);
    }
    std::vector<std::vector<QAnyStringView>> Eintraege;
    AMitEintraegen = 0;
    for (int i = ATage.first; i < ATage.second; ++i) {
        // The days are objects of their own, spread over the memory: a lifetime's days do not fit
        // the cache, and waiting for each in turn took a quarter of the time. The day after next is
        // asked for early, so that it arrives while this one is read. (Written out here: a function
        // holding only the hint would count as doing nothing and be left out.)
#if defined(__GNUC__)
        if (i + 2 < ATage.second)
            __builtin_prefetch(ADaten.Liste[size_t(i + 2)].get());
#endif
        const TTag& T = ADaten.Tag(i);
        if (T.Count() == 0)
            continue;
        ++AMitEintraegen;
        T.AlleZeilen(Eintraege);
        for (int q = 0; q < T.Count(); ++q) {
            const std::vector<QAnyStringView>& Z = Eintraege[size_t(q)];
            const int Minute = Uhrfeld >= 0 && size_t(Uhrfeld) < Z.size() ? UhrzeitGelesen(Z[size_t(Uhrfeld)]) : -1;
            for (TStatistik& St : S) {
                if (size_t(St.Feld) >= Z.size())
                    continue;
                const TGelesen G = WertGelesen(Z[size_t(St.Feld)], St.Art == TFeldart::SummeJeTag);
                if (G.Art == TLesung::Wert) {
                    St.Wert(G.Wert, i, q, Minute);
                } else if (G.Art == TLesung::Unlesbar && !St.Grenzwert(Z[size_t(St.Feld)], Minute)) {
                    if (St.Unlesbar++ == 0)
                        St.UnlesbarOrt = {i, q};
                }
            }
        }
        for (TStatistik& St : S)
            St.TagBeenden(T.Datum);
    }
    for (TStatistik& St : S) {
        if (St.Sensor)
            St.Sensor->Beenden();
    }
    return S;
}

// One decimal with a comma; no "-0,0" for a small negative mean.
QString Eins(double AWert)
{
    return KommaZahl(AWert, 1);
}

QString Eins(std::pair<double, int> AZehnerform)
{
    return KommaZahl(AZehnerform.first, 1, AZehnerform.second);
}

// A day's total as a number: whole without decimals, else with one; beyond the largest double
// whole, as its digits are.
QString Summe(const TSumme& ASumme)
{
    if (ASumme.Endlich())
        return KurzeZahl(ASumme.Wert());
    const auto [Mantisse, Zehner] = ASumme.Zehnerform();
    return KommaZahl(Mantisse, 0, Zehner);
}

// Whole per cent, half rounded up.
qint64 Prozent(qint64 ATeil, qint64 AGanzes)
{
    return (200 * ATeil + AGanzes) / (2 * AGanzes);
}

// The coefficient of variation in per cent from the deviation AAbweichung · 10^AZehner, as a mantissa
// and a power of ten: over a mean near zero it lies beyond the largest double.
std::pair<double, int> Variationskoeffizient(double AAbweichung, int AZehner, double AMittel)
{
    const double Prozent = AAbweichung / AMittel * 100;
    if (std::isfinite(Prozent))
        return {Prozent, AZehner};
    const int p = int(std::floor(std::log10(AMittel)));
    const double Mantisse = AMittel * std::pow(10.0, -(p / 2)) * std::pow(10.0, -(p - p / 2));
    return {AAbweichung / Mantisse * 100, AZehner - p};
}

// The standard deviation as a mantissa and a power of ten. Values up to 2^400 square and add up
// within a double as they are; larger ones are first scaled down by a power of ten.
std::pair<double, int> Abweichung(const TStatistik& St, double AMittel)
{
    const double Gross = std::max(std::abs(St.Min), std::abs(St.Max));
    int Zehner = 0;
    if (Gross >= 0x1p400)
        Zehner = int(std::floor(std::log10(Gross)));
    const double Skala = Zehner == 0 ? 1 : std::pow(10.0, -Zehner);
    const double Quadrate = St.Werte.Quadratsumme(AMittel * Skala, Skala);
    return {std::sqrt(Quadrate / double(St.Anzahl - 1)), Zehner};
}

QString ZeitraumVonBis(TZeitraum AZeitraum)
{
    return u"vom %1 bis %2"_s.arg(DatumText(AZeitraum.Von), DatumText(AZeitraum.Bis));
}

// The field's text at a place, trimmed as it was counted.
QString Text(const TDaten& ADaten, TOrt AOrt, int AFeld)
{
    return Gestutzt(ADaten.Tag(AOrt.Tag).Eintrag(AOrt.Eintrag).value(AFeld));
}

struct TBandname {
    QString MgDl, MmolL;
};
const std::array<TBandname, 5> Bandnamen{{
    {u"sehr niedrig (unter 54)"_s, u"sehr niedrig (unter 3,0)"_s},
    {u"niedrig (54 bis 69)"_s, u"niedrig (3,0 bis 3,8)"_s},
    {u"im Zielbereich (70 bis 180)"_s, u"im Zielbereich (3,9 bis 10,0)"_s},
    {u"hoch (181 bis 250)"_s, u"hoch (10,1 bis 13,9)"_s},
    {u"sehr hoch (über 250)"_s, u"sehr hoch (über 13,9)"_s},
}};

const std::array<QString, 4> Tageszeitnamen{u"nachts (0 bis 6 Uhr)"_s, u"morgens (6 bis 11 Uhr)"_s,
                                            u"mittags (11 bis 17 Uhr)"_s, u"abends (17 bis 24 Uhr)"_s};

// A limit as the bands write it: 70, 3,9.
QString Grenze(double AWert, bool AMmolS)
{
    return AMmolS ? KommaZahl(AWert, 1) : KommaZahl(AWert, 0);
}

QString EpisodenText(const TEpisoden& AEpisoden)
{
    if (AEpisoden.Anzahl == 0)
        return u"keine Episode von mindestens 15 Minuten"_s;
    return u"%1 von mindestens 15 Minuten"_s.arg(AnzahlText(AEpisoden.Anzahl, u"Episode", u"Episoden"));
}

QString LaengsteText(const TEpisoden& AEpisoden)
{
    return u"%1 am %2 um %3:%4 Uhr"_s.arg(DauerText(AEpisoden.Laengste), DatumText(AEpisoden.LaengsteDatum))
        .arg(AEpisoden.LaengsteMinute / 60)
        .arg(AEpisoden.LaengsteMinute % 60, 2, 10, QChar(u'0'));
}

// The sensor's lines without the field's name: worn, time in the target band and below, episodes.
QStringList Sensorzeilen(const TSensorwerte& ASensor, const TStatistik& St, bool AMmolS)
{
    QStringList L;
    L << u"Sensor aktiv %1 % (%2 von %3 mit Werten, Abstand %4 Minuten)"_s.arg(ASensor.AktivProzent())
             .arg(ASensor.TageMitWerten())
             .arg(AnzahlText(ASensor.TageGesamt(), u"Tag", u"Tagen"))
             .arg(ASensor.Abstand());
    L << u"im Zielbereich %1 am Tag"_s.arg(DauerText(MinutenAmTag(St.Baender[ZielBand], St.ImBand())));
    const qint64 Unter = St.Baender[0] + St.Baender[1] + St.Niedrig;
    L << u"unter %1 im Mittel %2 am Tag, %3"_s.arg(Grenze(ASensor.Grenze(0), AMmolS),
                                                   DauerText(MinutenAmTag(Unter, St.ImBand())),
                                                   EpisodenText(ASensor.UnterNiedrig()));
    const TEpisoden& E = ASensor.UnterSehrNiedrig();
    QString Sehr = u"unter %1: %2"_s.arg(Grenze(ASensor.Grenze(1), AMmolS), EpisodenText(E));
    if (E.Anzahl == 1)
        Sehr += u", "_s + LaengsteText(E);
    else if (E.Anzahl > 1)
        Sehr += u", die längste "_s + LaengsteText(E);
    L << Sehr;
    return L;
}

// The figures a page draws; the lines above write the same bands and GMI from here.
TKennzahlen Kennzahlen(const TStatistik& St)
{
    TKennzahlen K;
    K.Werte = St.Anzahl;
    K.Tage = St.Tage;
    if (St.Anzahl > 0)
        K.Mittelwert = St.Mittelwert();
    for (size_t b = 0; b < K.Baender.size(); ++b) {
        K.Baender[b] = St.Baender[b] + (b == 0 ? St.Niedrig : b == 4 ? St.Hoch : 0);
        if (St.ImBand() > 0)
            K.BandProzent[b] = Prozent(K.Baender[b], St.ImBand());
    }
    // The estimate holds only for two weeks of values or more.
    if (St.Tage >= 14) {
        const double Mittel = St.Mittelwert();
        const double MgDl = Mittel * (St.Art == TFeldart::BlutzuckerMmol ? 18.016 : 1);
        // A mean near the largest double in mmol/L has no mg/dL a double holds; the estimate does.
        K.Gmi = std::isfinite(MgDl) ? 3.31 + 0.02392 * MgDl : 3.31 + Mittel * (0.02392 * 18.016);
    }
    if (St.Anzahl >= 2 && St.Mittelwert() > 0) {
        const auto [Abw, Zehner] = Abweichung(St, St.Mittelwert());
        const auto [Mantisse, Hoch] = Variationskoeffizient(Abw, Zehner, St.Mittelwert());
        K.Variationskoeffizient = Mantisse * std::pow(10.0, Hoch);
    }
    if (St.Sensor && St.Sensor->SensorS()) {
        K.SensorAktiv = St.Sensor->AktivProzent();
        K.SensorTage = St.Sensor->TageMitWerten();
        K.SensorTageGesamt = St.Sensor->TageGesamt();
        K.SensorAbstand = St.Sensor->Abstand();
    }
    return K;
}

// The lines of one field; AVor: the same field in the period before, or none.
QStringList Feldzeilen(const TDaten& ADaten, TStatistik& St, const TStatistik* AVor, TZeitraum AVorzeitraum)
{
    const QString Name = Gestutzt(ADaten.Felder[St.Feld]);
    QStringList L;
    const auto Zeile = [&](const QString& AText) { L << Name + u": "_s + AText; };
    if (St.ImBand() == 0) {
        Zeile(u"keine Werte"_s);
        return L;
    }
    const bool BlutzuckerS = IstBlutzucker(St.Art);
    const QString Einheit = St.Art == TFeldart::BlutzuckerMmol ? u" mmol/L"_s
        : St.Art == TFeldart::BlutzuckerMgdl                   ? u" mg/dL"_s
                                                               : QString();
    if (St.Anzahl > 0)
        Zeile(u"%1 %2"_s.arg(WerteText(St.Anzahl), AnTagenText(St.Tage)));
    if (St.Art == TFeldart::SummeJeTag) {
        Zeile(u"Summe je Tag im Mittel %1 %2"_s.arg(Eins(St.SummeDerTage.Geteilt(St.Tage).Zehnerform()),
                                                    AnTagenText(St.Tage)));
        Zeile(u"kleinste Tagessumme %1 am %2"_s.arg(Summe(St.MinTag), DatumText(St.MinTagDatum)));
        Zeile(u"größte Tagessumme %1 am %2"_s.arg(Summe(St.MaxTag), DatumText(St.MaxTagDatum)));
    } else if (St.Anzahl > 0) {
        const double Mittel = St.Mittelwert();
        Zeile(u"Mittelwert %1%2"_s.arg(Eins(Mittel), Einheit));
        Zeile(u"Median %1%2"_s.arg(Eins(St.Werte.Median()), Einheit));
        if (St.Anzahl >= 2) {
            const auto [Abw, Zehner] = Abweichung(St, Mittel);
            Zeile(u"Standardabweichung %1%2"_s.arg(Eins({Abw, Zehner}), Einheit));
            if (BlutzuckerS && Mittel > 0)
                Zeile(u"Variationskoeffizient %1 %"_s.arg(Eins(Variationskoeffizient(Abw, Zehner, Mittel))));
        }
        Zeile(u"niedrigster Wert %1 am %2"_s.arg(Text(ADaten, St.MinOrt, St.Feld),
                                                 DatumText(ADaten.Tag(St.MinOrt.Tag).Datum)));
        Zeile(u"höchster Wert %1 am %2"_s.arg(Text(ADaten, St.MaxOrt, St.Feld),
                                              DatumText(ADaten.Tag(St.MaxOrt.Tag).Datum)));
    }
    if (BlutzuckerS) {
        const bool MmolS = St.Art == TFeldart::BlutzuckerMmol;
        const TKennzahlen K = Kennzahlen(St);
        for (size_t b = 0; b < Bandnamen.size(); ++b)
            Zeile(u"%1: %2, %3 %"_s.arg(MmolS ? Bandnamen[b].MmolL : Bandnamen[b].MgDl, WerteText(K.Baender[b]))
                      .arg(K.BandProzent[b]));
        QStringList Grenzen;
        if (St.Niedrig > 0)
            Grenzen << WerteText(St.Niedrig) + u" LO als sehr niedrig"_s;
        if (St.Hoch > 0)
            Grenzen << WerteText(St.Hoch) + u" HI als sehr hoch"_s;
        if (!Grenzen.isEmpty())
            Zeile(Grenzen.join(u", "_s) + u" gezählt"_s);
        // The estimate holds only for two weeks of values or more.
        if (K.Gmi)
            Zeile(u"GMI %1 % (aus dem Mittelwert geschätzt)"_s.arg(Eins(*K.Gmi)));
        if (St.Sensor && St.Sensor->SensorS()) {
            for (const QString& Z : Sensorzeilen(*St.Sensor, St, MmolS))
                Zeile(Z);
        }
        for (size_t z = 0; z < Tageszeitnamen.size(); ++z) {
            if (St.ZeitAnzahl[z] > 0)
                L << u"%1 %2: Mittelwert %3%4, %5"_s.arg(Name, Tageszeitnamen[z],
                                                         Eins(St.ZeitSumme[z].Geteilt(St.ZeitAnzahl[z]).Wert()),
                                                         Einheit, WerteText(St.ZeitAnzahl[z]));
        }
    }
    if (St.Unlesbar > 0)
        Zeile(u"%1 nicht auswertbar, zum Beispiel \"%2\""_s.arg(WerteText(St.Unlesbar),
                                                                Text(ADaten, St.UnlesbarOrt, St.Feld)));
    if (AVor && AVor->Anzahl > 0) {
        QString Figuren;
        if (St.Art == TFeldart::SummeJeTag)
            Figuren = u"Summe je Tag im Mittel %1"_s.arg(Eins(AVor->SummeDerTage.Geteilt(AVor->Tage).Zehnerform()));
        else
            Figuren = u"Mittelwert %1%2"_s.arg(Eins(AVor->Mittelwert()), Einheit);
        if (BlutzuckerS)
            Figuren += u", im Zielbereich %1 %"_s.arg(Prozent(AVor->Baender[ZielBand], AVor->ImBand()));
        L << u"%1 im Vorzeitraum %2: %3"_s.arg(Name, ZeitraumVonBis(AVorzeitraum), Figuren);
    }
    return L;
}

}

QString AuswertungText(const TDaten& ADaten, const QList<TFeldart>& AArten, TZeitraum AZeitraum, bool AVorzeitraumS)
{
    if (AZeitraum.Von > AZeitraum.Bis)
        std::swap(AZeitraum.Von, AZeitraum.Bis);
    int MitEintraegen = 0, VorherMitEintraegen = 0;
    std::vector<TStatistik> Jetzt = Sammeln(ADaten, AArten, TageIm(ADaten, AZeitraum), true, MitEintraegen);
    const TZeitraum Davor = Vorzeitraum(AZeitraum);
    std::vector<TStatistik> Vorher;
    if (AVorzeitraumS)
        Vorher = Sammeln(ADaten, AArten, TageIm(ADaten, Davor), false, VorherMitEintraegen);
    const qint64 Laenge = qint64(AZeitraum.Bis) - AZeitraum.Von + 1;
    QStringList Zeilen;
    Zeilen << u"Auswertung %1"_s.arg(ZeitraumVonBis(AZeitraum));
    Zeilen << u"%1, davon %2 mit Einträgen"_s.arg(TageText(Laenge)).arg(MitEintraegen);

    for (size_t k = 0; k < Jetzt.size(); ++k) {
        Zeilen << QString();
        Zeilen << Feldzeilen(ADaten, Jetzt[k], AVorzeitraumS ? &Vorher[k] : nullptr, Davor);
    }
    return ZeilenText(Zeilen);
}

TKennzahlen AuswertungKennzahlen(const TDaten& ADaten, int AFeld, TFeldart AArt, int AUhrfeld, TZeitraum AZeitraum)
{
    if (AZeitraum.Von > AZeitraum.Bis)
        std::swap(AZeitraum.Von, AZeitraum.Bis);
    if (AFeld < 0 || AFeld >= ADaten.Felder.size() || !IstBlutzucker(AArt))
        return {};
    // Only this field and the time are counted.
    QList<TFeldart> Arten(ADaten.Felder.size(), TFeldart::NichtAuswerten);
    Arten[AFeld] = AArt;
    if (AUhrfeld >= 0 && AUhrfeld < Arten.size() && AUhrfeld != AFeld)
        Arten[AUhrfeld] = TFeldart::Uhrzeit;
    int MitEintraegen = 0;
    const std::vector<TStatistik> S = Sammeln(ADaten, Arten, TageIm(ADaten, AZeitraum), true, MitEintraegen);
    return S.empty() ? TKennzahlen() : Kennzahlen(S.front());
}
