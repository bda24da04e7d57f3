// The daily profile as a user starts it, the tones of its 24 hours included: "Alle Tage" of a
// hundred-year diary with 6 timed entries a day, and a year of readings every 5 minutes; and the
// statistics of that year, whose sensor lines are gathered in the same pass.

#include "Auswertung.h"
#include "LuUtils.h"
#include "Tagebuecher.h"
#include "Tagesprofil.h"

#include <benchmark/benchmark.h>

namespace {

// ATage days from 1 January 2015 with AJeTag entries "HH:MM" and a blood sugar, as loaded from
// the file; the values wander between 40 and 399 so every hour has a spread.
TDaten Tagebuch(int ATage, int AJeTag)
{
    DatumsnamenAnpassen();
    TDaten D;
    D.Felder = QStringList{QStringLiteral("Uhrzeit"), QStringLiteral("Blutzucker"), QStringLiteral("Insulin")};
    for (int i = 0; i < ATage; ++i) {
        TTag T(42005 + i);
        for (int e = 0; e < AJeTag; ++e) {
            const int Minute = e * (24 * 60 / AJeTag) + (AJeTag <= 24 ? i % 50 : 0);
            const int Wert = 40 + (i * 37 + e * 11 + (i * e) % 97) % 360;
            T.TagDaten() << QStringList{
                QStringLiteral("%1:%2").arg(Minute / 60, 2, 10, QChar(u'0')).arg(Minute % 60, 2, 10, QChar(u'0')),
                Wert % 53 == 0 ? QStringLiteral("LO") : QString::number(Wert), QString()};
        }
        D.Add(T);
    }
    return Geladen(D);
}

void Profil(benchmark::State& S)
{
    const TDaten D = Tagebuch(int(S.range(0)), int(S.range(1)));
    const TZeitraum Z = ZeitraumFuer(TZeitraumArt::Alle, D, D.Tag(D.Count() - 1).Datum);
    qint64 Werte = 0;
    for (auto _ : S) {
        const auto P = TagesprofilBerechnen(D, 1, TFeldart::BlutzuckerMgdl, 0, Z);
        benchmark::DoNotOptimize(TonfolgePcm(TagesprofilToene(*P)));
        Werte = P->Werte;
    }
    S.counters["Werte"] = double(Werte);
    S.SetItemsProcessed(S.iterations() * Werte);
}
// A hundred years of 6 entries a day; a year of readings every 5 minutes (105,120).
BENCHMARK(Profil)->Args({36500, 6})->Args({365, 288})->ArgNames({"Tage", "JeTag"})->Unit(benchmark::kMillisecond);

// The statistics of the sensor year, with its sensor lines.
void Auswertung(benchmark::State& S)
{
    const TDaten D = Tagebuch(int(S.range(0)), int(S.range(1)));
    const TZeitraum Z = ZeitraumFuer(TZeitraumArt::Alle, D, D.Tag(D.Count() - 1).Datum);
    const QList<TFeldart> A{TFeldart::Uhrzeit, TFeldart::BlutzuckerMgdl, TFeldart::SummeJeTag};
    for (auto _ : S)
        benchmark::DoNotOptimize(AuswertungText(D, A, Z, false));
}
BENCHMARK(Auswertung)->Args({36500, 6})->Args({365, 288})->ArgNames({"Tage", "JeTag"})->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
