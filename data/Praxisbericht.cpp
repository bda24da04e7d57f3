/*
 * Builds the data for the diabetes team's page and writes its key lines and band lines.
 * PraxisberichtBerechnen takes the key figures and the day profile from their own calculations. It
 * then reads the time and value fields of every stored row in the period's last days into per-day
 * lists of timed readings. The text functions format a finished report's figures in the unit of
 * its field kind.
 */
#include "Praxisbericht.h"

#include "LuUtils.h"
#include "Messwert.h"
#include "TDaten.h"
#include "Zahltext.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

std::shared_ptr<const TPraxisbericht> PraxisberichtBerechnen(const TDaten& ADaten, int AFeld, TFeldart AArt,
                                                             int AUhrfeld, TZeitraum AZeitraum)
{
    // A period given backwards is turned round, so everything below can count from Von to Bis.
    if (AZeitraum.Von > AZeitraum.Bis)
        std::swap(AZeitraum.Von, AZeitraum.Bis);
    auto B = std::make_shared<TPraxisbericht>();
    B->Feld = Gestutzt(ADaten.Felder.value(AFeld));
    B->Art = AArt;
    B->Zeitraum = AZeitraum;
    B->Kennzahlen = AuswertungKennzahlen(ADaten, AFeld, AArt, AUhrfeld, AZeitraum);
    B->Profil = TagesprofilBerechnen(ADaten, AFeld, AArt, AUhrfeld, AZeitraum);

    // Every calendar day of the last ones, also those the diary lacks: a gap is part of the course.
    const int Erster = int(std::max<qint64>(AZeitraum.Von, qint64(AZeitraum.Bis) - TPraxisbericht::TageMax + 1));
    for (int d = Erster; d <= AZeitraum.Bis; ++d)
        B->Tage.push_back({d, {}});
    // Without a value or time field the days stay listed but hold no readings.
    if (AFeld < 0 || AUhrfeld < 0)
        return B;
    const TTagesprofil& P = *B->Profil;
    // Beyond the meter's range at the profile's stand-ins, else at the axis's ends.
    const double Hoch = P.HochErsatz.value_or(P.AchseMax), Niedrig = P.NiedrigErsatz.value_or(P.AchseMin);
    // TageIm gives the index range of the stored days in the window; each lands in its slot by its
    // date less Erster.
    const auto [Von, Bis] = TageIm(ADaten, {Erster, AZeitraum.Bis});
    std::vector<std::vector<QAnyStringView>> Eintraege;
    for (int i = Von; i < Bis; ++i) {
        const TTag& T = ADaten.Tag(i);
        TPraxistag& Tag = B->Tage[size_t(T.Datum - Erster)];
        // Eintraege is filled anew for each day and reused across days.
        T.AlleZeilen(Eintraege);
        for (int q = 0; q < T.Count(); ++q) {
            const std::vector<QAnyStringView>& Z = Eintraege[size_t(q)];
            // Rows too short for either field are skipped, as are rows whose time does not read.
            if (size_t(AFeld) >= Z.size() || size_t(AUhrfeld) >= Z.size())
                continue;
            const int Minute = UhrzeitGelesen(Z[size_t(AUhrfeld)]);
            if (Minute < 0)
                continue;
            const TGelesen G = WertGelesen(Z[size_t(AFeld)], false);
            if (G.Art == TLesung::Wert)
                Tag.Werte.push_back({Minute, G.Wert});
            else if (G.Art == TLesung::Unlesbar) {
                const TMessbereich M = Messbereich(Z[size_t(AFeld)]);
                if (M != TMessbereich::Innen)
                    Tag.Werte.push_back({Minute, M == TMessbereich::Hoch ? Hoch : Niedrig});
            }
        }
        // Rows need not come in time order; the stable sort keeps equal minutes in row order.
        std::stable_sort(Tag.Werte.begin(), Tag.Werte.end(),
                         [](const TPraxislesung& L, const TPraxislesung& R) { return L.Minute < R.Minute; });
    }
    return B;
}

namespace {

QString Zahl(const TPraxisbericht& B, double AWert, bool AEinheitS)
{
    const bool MmolS = B.Art == TFeldart::BlutzuckerMmol;
    // mmol/L is written with one decimal, mg/dL as a whole number.
    QString T = KommaZahl(AWert, MmolS ? 1 : 0);
    if (AEinheitS)
        T += MmolS ? u" mmol/L"_s : u" mg/dL"_s;
    return T;
}

}

QStringList PraxisKennzeilen(const TPraxisbericht& ABericht)
{
    const TKennzahlen& K = ABericht.Kennzahlen;
    QStringList L;
    // No readings and all five band counts zero give the single line.
    if (K.Werte == 0 && K.Baender == std::array<qint64, 5>{}) {
        L << u"Werte: keine"_s;
        return L;
    }
    L << u"Werte: %1 %2"_s.arg(K.Werte).arg(AnTagenText(K.Tage));
    if (K.SensorAktiv)
        L << u"Sensor aktiv: %1 % (%2 von %3 Tagen)"_s.arg(*K.SensorAktiv).arg(K.SensorTage).arg(K.SensorTageGesamt);
    else
        L << u"Sensor aktiv: keine Sensorwerte"_s;
    if (K.Mittelwert)
        L << u"Mittelwert: %1"_s.arg(Zahl(ABericht, *K.Mittelwert, true));
    // Without a GMI the line says that it needs 14 days with values.
    L << (K.Gmi ? u"GMI: %1 %"_s.arg(KommaZahl(*K.Gmi, 1)) : u"GMI: erst ab 14 Tagen mit Werten"_s);
    if (K.Variationskoeffizient)
        L << u"Variationskoeffizient: %1 %"_s.arg(KommaZahl(*K.Variationskoeffizient, 1));
    return L;
}

QStringList PraxisBandzeilen(const TPraxisbericht& ABericht)
{
    static const QStringList MgDl{u"sehr niedrig (unter 54)"_s, u"niedrig (54 bis 69)"_s,
                                  u"im Zielbereich (70 bis 180)"_s, u"hoch (181 bis 250)"_s, u"sehr hoch (über 250)"_s};
    static const QStringList Mmol{u"sehr niedrig (unter 3,0)"_s, u"niedrig (3,0 bis 3,8)"_s,
                                  u"im Zielbereich (3,9 bis 10,0)"_s, u"hoch (10,1 bis 13,9)"_s,
                                  u"sehr hoch (über 13,9)"_s};
    // Five bands from very low to very high, each with its per cent from BandProzent at the same
    // index.
    const QStringList& Namen = ABericht.Art == TFeldart::BlutzuckerMmol ? Mmol : MgDl;
    QStringList L;
    for (int b = 0; b < 5; ++b)
        L << u"%1: %2 %"_s.arg(Namen[b]).arg(ABericht.Kennzahlen.BandProzent[size_t(b)]);
    return L;
}
