// The daily profile as a user starts it, the tones of its 24 hours included: "Alle Tage" of a
// hundred-year diary with 6 timed entries a day, and a year of readings every 5 minutes; and the
// statistics of that year, whose sensor lines are gathered in the same pass. Then the window: from
// Enter in the period dialog to the chart painted, and from Space to the tones playing.

#include "Auswertung.h"
#include "BenchMain.h"
#include "HauptZugang.h"
#include "LuListBox.h"
#include "LuUtils.h"
#include "Tagebuecher.h"
#include "Tagesprofil.h"
#include "TagesprofilBild.h"
#include "TagesprofilFenster.h"
#include "Zeitraum.h"

#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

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

using Uhr = std::chrono::steady_clock;

// The diary opened from its file, as the program opens it, its last day on show.
struct TFenster {
    QTemporaryDir Ordner;
    std::unique_ptr<TForm1> F;
    TFenster(int ATage, int AJeTag)
    {
        const QString Datei = Ordner.filePath(QStringLiteral("profil.MRV"));
        TDaten D = Tagebuch(ATage, AJeTag);
        if (!D.SaveToFile(Datei))
            qFatal("Tagebuch nicht gespeichert");
        F = std::make_unique<TForm1>(Datei);
        F->show();
        while (!THauptZugang::Gestartet(*F) || !F->isVisible())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
};

// In the period dialog once it shows: "Alle Tage" chosen, then AWeiter runs and Enter is pressed.
void AlleTageWaehlen(TZeitraumForm* AZeitraum, std::function<void()> AWeiter)
{
    QTimer::singleShot(0, AZeitraum, [AZeitraum, AWeiter] {
        auto* Liste = AZeitraum->findChild<TListBox*>(QStringLiteral("Zeitraum"));
        Liste->setCurrentRow(5);
        AWeiter();
        QKeyEvent Enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(Liste, &Enter);
    });
}

// Ctrl+D and Enter on "Alle Tage" until the chart is painted.
void Fenster(benchmark::State& S)
{
    TFenster W(int(S.range(0)), int(S.range(1)));
    TTagesprofilForm* P = Dialogfenster<TTagesprofilForm>(*W.F);
    TZeitraumForm* Z = Dialogfenster<TZeitraumForm>(*W.F);
    Uhr::time_point Enter, Gezeigt;
    qint64 Werte = 0;
    const auto Einmal = [&] {
        AlleTageWaehlen(Z, [&] {
            QTimer::singleShot(0, P, [&] {
                auto* Bild = P->findChild<TTagesprofilBild*>(QStringLiteral("Bild"));
                Bild->repaint();
                Gezeigt = Uhr::now();
                Werte = Bild->Profil() ? Bild->Profil()->Werte : 0;
                P->reject();
            });
            Enter = Uhr::now();
        });
        Befehl(*W.F, "MenuAktTagesprofil")->trigger();
    };
    Einmal();  // the windows' first showing is not the command's
    for (auto _ : S) {
        Einmal();
        S.SetIterationTime(std::chrono::duration<double>(Gezeigt - Enter).count());
    }
    // Every day's entries hold a value, none of them outside the day.
    if (Werte != S.range(0) * S.range(1))
        S.SkipWithError("the profile does not hold every value");
    S.counters["Werte"] = double(Werte);
}
BENCHMARK(Fenster)
    ->Args({36500, 6})
    ->Args({365, 288})
    ->ArgNames({"Tage", "JeTag"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Space in the chart of "Alle Tage" until the key's handler returns with the tones playing: they
// are computed and handed to the sound device within this time.
void Abspielen(benchmark::State& S)
{
    TFenster W(int(S.range(0)), int(S.range(1)));
    TTagesprofilForm* P = Dialogfenster<TTagesprofilForm>(*W.F);
    TZeitraumForm* Z = Dialogfenster<TZeitraumForm>(*W.F);
    AlleTageWaehlen(Z, [&] {
        QTimer::singleShot(0, P, [&] {
            auto* Bild = P->findChild<TTagesprofilBild*>(QStringLiteral("Bild"));
            for (auto _ : S) {
                QKeyEvent Leer(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
                const auto Anfang = Uhr::now();
                QApplication::sendEvent(Bild, &Leer);  // starts
                S.SetIterationTime(std::chrono::duration<double>(Uhr::now() - Anfang).count());
                QApplication::sendEvent(Bild, &Leer);  // and stops
            }
            P->reject();
        });
    });
    Befehl(*W.F, "MenuAktTagesprofil")->trigger();
}
BENCHMARK(Abspielen)
    ->Args({36500, 6})
    ->Args({365, 288})
    ->ArgNames({"Tage", "JeTag"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}

MEROVAN_BENCH_MAIN()
