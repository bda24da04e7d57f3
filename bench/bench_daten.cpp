// Loading, saving (with and without the backup it keeps) and comparing diaries of ten, a hundred
// and about 275 years, next to merely reading the file's bytes and writing them through the same
// safe path.
// "--frisch N" times one load and one read of the bytes, each in a fresh process.
// "--spitze N" loads N days once and prints the peak memory; "--speicher N" the memory
// the diary and its saved copy hold, as the main window keeps them.
// "--dauerspeichern DATEI N [SAVES]" saves two versions of an N-day diary to
// DATEI by turns until it is killed, or SAVES times (scripts/kill-speichern.sh).

#include "GrossesTagebuch.h"
#include "Kindprozess.h"

#include "Dateizugriff.h"
#include "Sicherung.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

QString DateiFuer(int ATage)
{
    static QTemporaryDir Ordner;
    const QString Pfad = Ordner.filePath(QStringLiteral("bench%1.mrv").arg(ATage));
    if (!QFile::exists(Pfad) && !GrossesTagebuchSpeichern(ATage, Pfad))
        std::abort();
    return Pfad;
}

void Laden(benchmark::State& S)
{
    const QString Pfad = DateiFuer(int(S.range(0)));
    for (auto _ : S) {
        TDaten D;
        if (!D.LoadFromFile(Pfad))
            S.SkipWithError("load failed");
        benchmark::DoNotOptimize(D.Count());
    }
    S.SetItemsProcessed(S.iterations() * S.range(0));
}

void NurBytesLesen(benchmark::State& S)
{
    const QString Pfad = DateiFuer(int(S.range(0)));
    for (auto _ : S) {
        QFile F(Pfad);
        F.open(QIODevice::ReadOnly);
        QByteArray A = F.readAll();
        benchmark::DoNotOptimize(A.data());
    }
    S.SetItemsProcessed(S.iterations() * S.range(0));
}

// The diary as the main window has it before a save: loaded, one day changed.
void GeaendertLaden(TDaten& AD, int ATage)
{
    AD.LoadFromFile(DateiFuer(ATage));
    AD.Tag(AD.Count() / 2).Kommentar = QStringLiteral("geändert");
}

// Such a diary saved as the main window saves it.
void Speichern(benchmark::State& S)
{
    QTemporaryDir Ordner;
    const QString Pfad = Ordner.filePath(QStringLiteral("s.mrv"));
    TDaten D;
    GeaendertLaden(D, int(S.range(0)));
    for (auto _ : S) {
        if (!D.SaveToFile(Pfad))
            S.SkipWithError("save failed");
    }
    S.SetItemsProcessed(S.iterations() * S.range(0));
}

// The same save with the backup the main window keeps of the replaced file: a hard link, and
// beyond ten backups the oldest removed.
void SpeichernMitSicherung(benchmark::State& S)
{
    QTemporaryDir Ordner;
    const QString Pfad = Ordner.filePath(QStringLiteral("s.mrv"));
    TDaten D;
    GeaendertLaden(D, int(S.range(0)));
    if (!D.SaveToFile(Pfad))
        S.SkipWithError("save failed");
    // Saves seconds apart, as a user makes them: each replaced version has a time of its own, so
    // its backup's name is free at the first try.
    QDateTime Zeit = QDateTime::currentDateTime().addYears(-1);
    for (auto _ : S) {
        S.PauseTiming();
        Zeit = Zeit.addSecs(1);
        QFile Datei(Pfad);
        if (!Datei.open(QIODevice::ReadWrite) || !Datei.setFileTime(Zeit, QFileDevice::FileModificationTime))
            S.SkipWithError("time not set");
        Datei.close();
        S.ResumeTiming();
        TSicherung Sicherung(Pfad);
        const bool OkS = D.SaveToFile(Pfad);
        Sicherung.Abschliessen(OkS);
        if (!OkS || Sicherung.Datei().isEmpty())
            S.SkipWithError("save or backup failed");
    }
    S.SetItemsProcessed(S.iterations() * S.range(0));
}

// The same bytes through the same safe path, without the diary.
void NurBytesSchreiben(benchmark::State& S)
{
    QTemporaryDir Ordner;
    const QString Pfad = Ordner.filePath(QStringLiteral("s.mrv"));
    TDaten D;
    GeaendertLaden(D, int(S.range(0)));
    QByteArray Inhalt;
    D.SaveToBytes(Inhalt);
    for (auto _ : S) {
        if (!DateiErsetzen(Pfad, Inhalt, nullptr))
            S.SkipWithError("write failed");
    }
    S.SetItemsProcessed(S.iterations() * S.range(0));
}

// As before every command of the Datei menu: the loaded diary against the copy taken
// after the load, nothing changed.
void Vergleichen(benchmark::State& S)
{
    TDaten D;
    D.LoadFromFile(DateiFuer(int(S.range(0))));
    TDaten K;
    K.Assign(D);
    for (auto _ : S)
        benchmark::DoNotOptimize(D.Ident(K));
    S.SetItemsProcessed(S.iterations() * S.range(0));
}

// A diary built in memory against the same days loaded from its file: nothing shared.
void VergleichenFremd(benchmark::State& S)
{
    TDaten D = GrossesTagebuch(int(S.range(0)));
    TDaten K;
    K.LoadFromFile(DateiFuer(int(S.range(0))));
    for (auto _ : S)
        benchmark::DoNotOptimize(D.Ident(K));
    S.SetItemsProcessed(S.iterations() * S.range(0));
}

#ifdef Q_OS_UNIX
double EinmalLaden(const QString& APfad)
{
    QElapsedTimer Uhr;
    Uhr.start();
    TDaten D;
    const bool GeladenS = D.LoadFromFile(APfad);
    const double Ms = double(Uhr.nsecsElapsed()) / 1e6;
    return GeladenS && D.Count() > 0 ? Ms : -1;
}

double EinmalLesen(const QString& APfad)
{
    QElapsedTimer Uhr;
    Uhr.start();
    QFile F(APfad);
    F.open(QIODevice::ReadOnly);
    const QByteArray A = F.readAll();
    const double Ms = double(Uhr.nsecsElapsed()) / 1e6;
    return A.isEmpty() ? -1 : Ms;
}

double Median(std::vector<double> A)
{
    std::sort(A.begin(), A.end());
    return A[A.size() / 2];
}
#endif

}

#define GROESSEN Arg(3650)->Arg(36500)->Arg(100000)->Unit(benchmark::kMillisecond)
BENCHMARK(Laden)->GROESSEN;
BENCHMARK(NurBytesLesen)->GROESSEN;
BENCHMARK(Speichern)->GROESSEN;
BENCHMARK(SpeichernMitSicherung)->GROESSEN;
BENCHMARK(NurBytesSchreiben)->GROESSEN;
BENCHMARK(Vergleichen)->GROESSEN;
BENCHMARK(VergleichenFremd)->GROESSEN;

int main(int argc, char** argv)
{
#ifdef Q_OS_UNIX
    if (argc == 3 && std::strcmp(argv[1], "--frisch") == 0) {
        const int Tage = std::atoi(argv[2]);
        const QString Pfad = DateiFuer(Tage);
        std::vector<double> Laden;
        std::vector<double> Lesen;
        for (int i = 0; i < 9; ++i) {
            Lesen.push_back(ImKind([&Pfad] { return EinmalLesen(Pfad); }, -1.0));
            Laden.push_back(ImKind([&Pfad] { return EinmalLaden(Pfad); }, -1.0));
        }
        const double Ml = Median(Laden);
        const double Mb = Median(Lesen);
        std::printf("%d days, %lld bytes, fresh processes, median of 9: read %.2f ms, load %.2f ms (%.1fx)\n", Tage,
                    QFile(Pfad).size(), Mb, Ml, Ml / Mb);
        return Ml < 0 || Mb < 0 ? 1 : 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--speicher") == 0) {
        const int Tage = std::atoi(argv[2]);
        const QString Pfad = DateiFuer(Tage);
        if (fork() == 0) {
            TDaten D;
            TDaten SaveDaten;
            const long Leer = RssKiB();
            D.LoadFromFile(Pfad);
            SaveDaten.Assign(D);
            const long Voll = RssKiB();
            const double Datei = double(QFile(Pfad).size()) / 1024;
            std::printf("%d days, file %.0f KiB: diary and saved copy hold %ld KiB above an empty diary (%.2fx)\n",
                        D.Count(), Datei, Voll - Leer, double(Voll - Leer) / Datei);
            std::fflush(stdout);
            _exit(0);
        }
        int Status = 0;
        wait(&Status);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--spitze") == 0) {
        const int Tage = std::atoi(argv[2]);
        QTemporaryDir Ordner;
        const QString Pfad = Ordner.filePath(QStringLiteral("spitze.mrv"));
        GrossesTagebuchSpeichern(Tage, Pfad);
        rusage Vorher{};
        getrusage(RUSAGE_SELF, &Vorher);
        TDaten D;
        D.LoadFromFile(Pfad);
        rusage Nachher{};
        getrusage(RUSAGE_SELF, &Nachher);
        std::printf("%d days, file %lld bytes: peak RSS %ld KiB before the load, %ld KiB after\n", D.Count(),
                    QFile(Pfad).size(), Vorher.ru_maxrss, Nachher.ru_maxrss);
        return 0;
    }
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "--dauerspeichern") == 0) {
        const QString Datei = QString::fromLocal8Bit(argv[2]);
        TDaten A = GrossesTagebuch(std::atoi(argv[3]));
        TDaten B(A);
        B.Tag(0).Kommentar = QStringLiteral("Die andere Fassung");
        TTag Mehr(1);
        Mehr.Add(QStringList{QStringLiteral("1")});
        B.Add(Mehr);
        // The two versions for comparison, then the first save; the marker says all are there.
        if (!A.SaveToFile(Datei + QStringLiteral(".a")) || !B.SaveToFile(Datei + QStringLiteral(".b"))
            || !A.SaveToFile(Datei) || !QFile(Datei + QStringLiteral(".bereit")).open(QIODevice::WriteOnly))
            return 1;
        // A limit, if given, ends the loop after that many further saves.
        const int Grenze = argc == 5 ? std::atoi(argv[4]) : -1;
        for (int n = 0; n != Grenze; ++n)
            if (!(n % 2 ? A : B).SaveToFile(Datei))
                return 1;
        return 0;
    }
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
