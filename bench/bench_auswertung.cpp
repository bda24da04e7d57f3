// The statistics of all days of a ten-year and of a hundred-year diary, built in memory and, as
// the program has it, loaded from its file; and the guess of the fields' kinds.

#include "Auswertung.h"
#include "GrossesTagebuch.h"
#include "LuUtils.h"
#include "Tagebuecher.h"

#include <benchmark/benchmark.h>

// The diary as loaded from its file (AGeladenS) or as built in memory.
static TDaten Tagebuch(int ATage, bool AGeladenS)
{
    DatumsnamenAnpassen();
    return AGeladenS ? Geladen(GrossesTagebuch(ATage)) : GrossesTagebuch(ATage);
}

// The fields are named "Feld 1" … "Feld 10" and hold numbers 0 to 399, so all would be guessed
// as averages; given, every field is read, one of each kind: blood sugar, the time (none of
// its values is a time), three daily totals and five averages.
static QList<TFeldart> Arten()
{
    QList<TFeldart> A{TFeldart::BlutzuckerMgdl, TFeldart::Uhrzeit, TFeldart::SummeJeTag, TFeldart::SummeJeTag,
                      TFeldart::SummeJeTag};
    while (A.size() < 10)
        A << TFeldart::Mittelwert;
    return A;
}

static void AlleTage(benchmark::State& S)
{
    const TDaten D = Tagebuch(int(S.range(0)), S.range(1) != 0);
    const QList<TFeldart> A = Arten();
    const TZeitraum Z = ZeitraumFuer(TZeitraumArt::Alle, D, D.Tag(D.Count() - 1).Datum);
    for (auto _ : S)
        benchmark::DoNotOptimize(AuswertungText(D, A, Z, false));
    S.SetItemsProcessed(S.iterations() * S.range(0));
}
BENCHMARK(AlleTage)->ArgsProduct({{3650, 36500}, {0, 1}})->ArgNames({"Tage", "geladen"})->Unit(benchmark::kMillisecond);

// The year before the last day, with the year before it.
static void Jahr(benchmark::State& S)
{
    const TDaten D = Tagebuch(int(S.range(0)), true);
    const QList<TFeldart> A = Arten();
    const TZeitraum Z = ZeitraumFuer(TZeitraumArt::Jahr, D, D.Tag(D.Count() - 1).Datum);
    for (auto _ : S)
        benchmark::DoNotOptimize(AuswertungText(D, A, Z, true));
}
BENCHMARK(Jahr)->Arg(3650)->Arg(36500)->ArgName("Tage")->Unit(benchmark::kMillisecond);

// The guess when the dialog opens: the newest values of the last year, the same for any length of diary.
static void Raten(benchmark::State& S)
{
    const TDaten D = Tagebuch(int(S.range(0)), true);
    for (auto _ : S)
        benchmark::DoNotOptimize(FeldartenRaten(D));
    S.SetItemsProcessed(S.iterations() * S.range(0));
}
BENCHMARK(Raten)->Arg(3650)->Arg(36500)->ArgName("Tage")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
