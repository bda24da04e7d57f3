// The two evaluations as a user starts them, for 3,650 and 36,500 days of 6 entries × 10 fields:
// Ctrl+R and Enter ("Alle Tage") to the figures shown in the report view, and the course of
// "Alle Tage" from Enter in the period dialog to the chart painted, and Space to the tones playing.

#include "BenchMain.h"
#include "GrossesTagebuch.h"
#include "HauptZugang.h"
#include "LuListBox.h"
#include "ReAnsicht.h"
#include "VerlaufBild.h"
#include "VerlaufFenster.h"
#include "Zeitraum.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Uhr = std::chrono::steady_clock;

// The diary opened from a file, as the program opens it, its last day on show.
struct TFenster {
    QTemporaryDir Ordner;
    std::unique_ptr<TForm1> F;
    explicit TFenster(int ATage)
    {
        const QString Datei = Ordner.filePath(QStringLiteral("tage.MRV"));
        GrossesTagebuch(ATage).SaveToFile(Datei);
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
        AZeitraum->findChild<TListBox*>(QStringLiteral("Zeitraum"))->setCurrentRow(5);
        AWeiter();
        QKeyEvent Enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(AZeitraum->findChild<TListBox*>(QStringLiteral("Zeitraum")), &Enter);
    });
}

void Auswertung(benchmark::State& S)
{
    TFenster W(int(S.range(0)));
    TReAnsichtForm* R = Dialogfenster<TReAnsichtForm>(*W.F);
    TZeitraumForm* Z = Dialogfenster<TZeitraumForm>(*W.F);
    Uhr::time_point Enter, Gezeigt;
    QString Text;
    const auto Einmal = [&] {
        AlleTageWaehlen(Z, [&] {
            // Runs once the report shows: one full paint, then Escape.
            QTimer::singleShot(0, R, [&] {
                R->repaint();
                Gezeigt = Uhr::now();
                Text = R->Text();
                R->reject();
            });
            Enter = Uhr::now();
        });
        Befehl(*W.F, "MenuAktAuswertung")->trigger();
    };
    Einmal();  // the windows' first showing is not the command's
    for (auto _ : S) {
        Einmal();
        S.SetIterationTime(std::chrono::duration<double>(Gezeigt - Enter).count());
    }
    if (!Text.startsWith(QLatin1String("Auswertung vom")))
        S.SkipWithError("no figures in the report view");
}

void Verlauf(benchmark::State& S)
{
    const int Tage = int(S.range(0));
    TFenster W(Tage);
    TVerlaufForm* V = Dialogfenster<TVerlaufForm>(*W.F);
    TZeitraumForm* Z = Dialogfenster<TZeitraumForm>(*W.F);
    Uhr::time_point Enter, Gezeigt;
    int Punkte = 0;
    const auto Einmal = [&] {
        AlleTageWaehlen(Z, [&] {
            QTimer::singleShot(0, V, [&] {
                auto* Bild = V->findChild<TVerlaufBild*>(QStringLiteral("Bild"));
                Bild->repaint();
                Gezeigt = Uhr::now();
                Punkte = int(Bild->Verlauf()->Punkte.size());
                V->reject();
            });
            Enter = Uhr::now();
        });
        Befehl(*W.F, "MenuAktVerlauf")->trigger();
    };
    Einmal();
    for (auto _ : S) {
        Einmal();
        S.SetIterationTime(std::chrono::duration<double>(Gezeigt - Enter).count());
    }
    // The diary's days are consecutive: one point per day of it.
    if (Punkte != Tage)
        S.SkipWithError("not one point per day");
}

// Space in the chart of "Alle Tage" until the key's handler returns with the first piece playing:
// the tones are computed and handed to the sound device within this time.
void Abspielen(benchmark::State& S)
{
    TFenster W(int(S.range(0)));
    TVerlaufForm* V = Dialogfenster<TVerlaufForm>(*W.F);
    TZeitraumForm* Z = Dialogfenster<TZeitraumForm>(*W.F);
    AlleTageWaehlen(Z, [&] {
        QTimer::singleShot(0, V, [&] {
            auto* Bild = V->findChild<TVerlaufBild*>(QStringLiteral("Bild"));
            for (auto _ : S) {
                QKeyEvent Leer(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
                const auto Anfang = Uhr::now();
                QApplication::sendEvent(Bild, &Leer);  // starts
                S.SetIterationTime(std::chrono::duration<double>(Uhr::now() - Anfang).count());
                QApplication::sendEvent(Bild, &Leer);  // and stops
            }
            V->reject();
        });
    });
    Befehl(*W.F, "MenuAktVerlauf")->trigger();
}

}

BENCHMARK(Auswertung)->Arg(3650)->Arg(36500)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Verlauf)->Arg(3650)->Arg(36500)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Abspielen)->Arg(36500)->UseManualTime()->Unit(benchmark::kMillisecond);

MEROVAN_BENCH_MAIN()
