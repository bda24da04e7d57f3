// Go to day and search at 36,500 days (6 entries × 10 fields, a 40-character comment each):
// from the command to the date list shown with the day on show selected and painted, and one
// case-insensitive search over all comments, alone and with the hit list filled in the dialog.

#include "BenchMain.h"
#include "Datumliste.h"
#include "GrossesTagebuch.h"
#include "HauptZugang.h"
#include "Kommentarsuche.h"
#include "LuListBox.h"
#include "Suchen.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int Tage = 36500;

const TDaten& Tagebuch()
{
    static const TDaten D = GrossesTagebuch(Tage);
    return D;
}

// The main window with the diary opened from a file, the middle day on show.
struct THauptFenster {
    QTemporaryDir Ordner;
    std::unique_ptr<TForm1> F;
    THauptFenster()
    {
        const QString Datei = Ordner.filePath(QStringLiteral("hundert.MRV"));
        TDaten(Tagebuch()).SaveToFile(Datei);
        F = std::make_unique<TForm1>(Datei);
        F->show();
        while (!THauptZugang::Gestartet(*F) || !F->isVisible())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        THauptZugang::setTagNr(*F, Tage / 2);
        THauptZugang::setTagDatenNr(*F, THauptZugang::Daten(*F).Tag(Tage / 2 - 1).Count());
        THauptZugang::EditZuweisen(*F);
    }
};

void GeheZuTagListe(benchmark::State& S)
{
    THauptFenster H;
    TDatumlisteForm* D = Dialogfenster<TDatumlisteForm>(*H.F);
    const TListBox* Liste = D->findChild<TListBox*>(QStringLiteral("ListBox1"));
    for (auto _ : S) {
        // Runs inside the dialog's event loop, once it is shown: one full paint, then Escape.
        QTimer::singleShot(0, D, [D] {
            D->repaint();
            D->reject();
        });
        Befehl(*H.F, "MenuSprungGeheZuTag")->trigger();
        if (Liste->count() != Tage || Liste->currentRow() != Tage - Tage / 2)
            S.SkipWithError("list not filled or day on show not selected");
    }
}

void SucheKeinTreffer(benchmark::State& S)
{
    const TDaten& D = Tagebuch();
    for (auto _ : S)
        benchmark::DoNotOptimize(KommentarTreffer(D, QStringLiteral("insulin"), false));
}

void SucheAlleTrefferImDialog(benchmark::State& S)
{
    TSuchenForm Form;
    const TListBox* Liste = Form.findChild<TListBox*>(QStringLiteral("ListBox1"));
    // Searched inside the dialog's own run, as the user does; the measurement starts once it shows.
    QTimer::singleShot(0, &Form, [&] {
        Form.Edit1->setText(QStringLiteral("kommentar zum"));
        for (auto _ : S) {
            Form.Button1Click();
            if (Liste->count() != Tage)
                S.SkipWithError("not every day found");
        }
        Form.reject();
    });
    Form.TagSuchen(Tagebuch());
}

}

BENCHMARK(GeheZuTagListe)->Unit(benchmark::kMillisecond);
BENCHMARK(SucheKeinTreffer)->Unit(benchmark::kMillisecond);
BENCHMARK(SucheAlleTrefferImDialog)->Unit(benchmark::kMillisecond);

MEROVAN_BENCH_MAIN()
