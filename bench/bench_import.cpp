// The merge of an import: 5-minute sensor readings of three months and of a year into a
// hundred-year diary as the program has it after loading, on its last days, on new days after
// them, and a second time, when every value is there already.

#include "GrossesTagebuch.h"
#include "LuUtils.h"
#include "Tagebuecher.h"
#include "Uebernahme.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Tagebuchtage = 36500;

// The diary's fields "Feld 1" … "Feld 10" hold numbers: the glucose goes into the first, taken as
// mg/dL, the time into the second.
QList<TFeldart> Arten()
{
    QList<TFeldart> A{TFeldart::BlutzuckerMgdl, TFeldart::Uhrzeit};
    while (A.size() < 10)
        A << TFeldart::Mittelwert;
    return A;
}

TImportZuordnung Zuordnung()
{
    TImportZuordnung Z;
    Z.Ziel.fill(NichtUebernehmen);
    Z.Ziel[size_t(TImportArt::Sensor)] = 0;
    Z.UhrzeitFeld = 1;
    return Z;
}

// ATage days of readings every 5 minutes from day AErster on, newest first as most exports write them.
TImportDatei Sensorwerte(int AErster, int ATage)
{
    TImportDatei F;
    F.Format = QStringLiteral("FreeStyle Libre (LibreView)");
    F.Werte.reserve(size_t(ATage) * 288);
    for (int d = ATage - 1; d >= 0; --d) {
        for (int m = 1435; m >= 0; m -= 5) {
            TImportWert W;
            W.Datum = AErster + d;
            W.Minute = m;
            W.Art = TImportArt::Sensor;
            W.Wert = 70 + (d * 7 + m / 5 * 13) % 200;
            F.Werte.push_back(W);
        }
    }
    return F;
}

// S.range(0): days of readings; S.range(1): 0 on the diary's last days, 1 on new days after them,
// 2 a second time.
void Uebernahme(benchmark::State& S)
{
    DatumsnamenAnpassen();
    const int Tage = int(S.range(0));
    const TDaten Vorlage = Geladen(GrossesTagebuch(Tagebuchtage));
    const int Letzter = Vorlage.Tag(Vorlage.Count() - 1).Datum;
    const TImportDatei F = Sensorwerte(S.range(1) == 1 ? Letzter + 1 : Letzter - Tage + 1, Tage);
    const QList<TFeldart> A = Arten();
    const TImportZuordnung Z = Zuordnung();
    TDaten Basis(Vorlage);
    if (S.range(1) == 2)
        Uebernehmen(Basis, F, Z, A);
    qsizetype Werte = 0;
    for (auto _ : S) {
        S.PauseTiming();
        auto D = std::make_unique<TDaten>(Basis);
        S.ResumeTiming();
        const TUebernahme U = Uebernehmen(*D, F, Z, A);
        Werte = U.Werte + U.SchonDa;
        S.PauseTiming();
        D.reset();
        S.ResumeTiming();
    }
    if (Werte != qsizetype(F.Werte.size()))
        S.SkipWithError("nicht jeder Wert übernommen oder gefunden");
    S.SetItemsProcessed(S.iterations() * qint64(F.Werte.size()));
}

}

BENCHMARK(Uebernahme)->ArgsProduct({{92, 365}, {0, 1, 2}})->ArgNames({"Tage", "Ort"})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
