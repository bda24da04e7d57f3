// The all-days report of a ten-year and of a hundred-year diary, built in memory and,
// as the program has it, loaded from its file; and the same days as a CSV table.

#include "CsvTabelle.h"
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

static void AlleTage(benchmark::State& S)
{
    const TDaten D = Tagebuch(int(S.range(0)), S.range(1) != 0);
    for (auto _ : S) {
        TDaten Bericht(D);  // as the command does: a temporary copy, then the text
        benchmark::DoNotOptimize(Bericht.TabellenStr());
    }
    S.SetItemsProcessed(S.iterations() * S.range(0));
}
BENCHMARK(AlleTage)->ArgsProduct({{3650, 36500}, {0, 1}})->ArgNames({"Tage", "geladen"})->Unit(benchmark::kMillisecond);

static void NurText(benchmark::State& S)
{
    const TDaten D = Tagebuch(int(S.range(0)), S.range(1) != 0);
    for (auto _ : S)
        benchmark::DoNotOptimize(D.TabellenStr());
    S.SetItemsProcessed(S.iterations() * S.range(0));
}
BENCHMARK(NurText)->ArgsProduct({{3650, 36500}, {0, 1}})->ArgNames({"Tage", "geladen"})->Unit(benchmark::kMillisecond);

// The bytes of the report view's CSV table of all days, without the write.
static void Tabelle(benchmark::State& S)
{
    const TDaten D = Tagebuch(int(S.range(0)), true);
    for (auto _ : S)
        benchmark::DoNotOptimize(CsvTabelle(D));
    S.SetItemsProcessed(S.iterations() * S.range(0));
}
BENCHMARK(Tabelle)->Arg(3650)->Arg(36500)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
