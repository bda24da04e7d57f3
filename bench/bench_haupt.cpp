// From creating the main window to the diary on show (start step done), for an
// empty start and a ten-year diary, next to creating and showing a bare QMainWindow
// and one with a menu and eleven edit boxes. "--speicher N" prints the memory a
// started program holds with an N-day diary above an empty start, each in a fresh process;
// "--prozess" times whole processes from start to quit: the program with a ten-year diary
// against the bare window with a menu and eleven edit boxes. "--zehn-jahre FILE" writes that
// diary, "--einmal-start FILE" is one such start and "--einmal-fenster" the bare window, for a
// profiler.

#include "GrossesTagebuch.h"
#include "HauptZugang.h"
#include "Kindprozess.h"
#include "LuUtilsGui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

void BisZumTagebuch(benchmark::State& S, const QString& ADatei)
{
    for (auto _ : S) {
        TForm1 F(ADatei);
        F.show();
        while (!THauptZugang::Gestartet(F) || !F.isVisible())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        benchmark::DoNotOptimize(Position(F));
    }
}

void LeererStart(benchmark::State& S)
{
    BisZumTagebuch(S, QString());
}

void ZehnJahre(benchmark::State& S)
{
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("zehn.MRV"));
    GrossesTagebuch(3650).SaveToFile(Datei);
    BisZumTagebuch(S, Datei);
}

void LeeresQtFenster(benchmark::State& S)
{
    for (auto _ : S) {
        QMainWindow F;
        F.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(F.isVisible());
    }
}

void MenuUndFelderZeigen()
{
    {
        QMainWindow F;
        for (const char* Titel : {"&Datei", "A&ktionen", "&Sprünge", "&Ansicht", "&Hilfe"}) {
            QMenu* M = F.menuBar()->addMenu(QString::fromUtf8(Titel));
            for (int i = 0; i < 8; ++i)
                M->addAction(QStringLiteral("Befehl %1").arg(i));
        }
        auto* Mitte = new QWidget(&F);
        auto* Spalte = new QVBoxLayout(Mitte);
        for (int i = 0; i < 11; ++i)
            Spalte->addWidget(new QLineEdit(QStringLiteral("%1").arg(i), Mitte));
        F.setCentralWidget(Mitte);
        F.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(F.isVisible());
    }
}

void FensterMitMenuUndFeldern(benchmark::State& S)
{
    for (auto _ : S)
        MenuUndFelderZeigen();
}

#ifdef Q_OS_UNIX
// This program started again with AArgumente, until it has ended: the time it took and the
// processor time it used, in milliseconds.
struct TProzessZeit {
    double Dauer = -1;
    double Rechenzeit = -1;
};
TProzessZeit ProzessMs(const std::vector<const char*>& AArgumente)
{
    std::vector<char*> Argv;
    const QByteArray Programm = QFile::encodeName(QCoreApplication::applicationFilePath());
    Argv.push_back(const_cast<char*>(Programm.constData()));
    for (const char* A : AArgumente)
        Argv.push_back(const_cast<char*>(A));
    Argv.push_back(nullptr);
    QElapsedTimer Uhr;
    Uhr.start();
    const pid_t Kind = fork();
    if (Kind == 0) {
        if (const int Null = ::open("/dev/null", O_WRONLY); Null >= 0) {
            dup2(Null, 1);
            dup2(Null, 2);
        }
        execv(Argv[0], Argv.data());
        _exit(127);
    }
    int Status = 0;
    rusage Verbrauch{};
    if (wait4(Kind, &Status, 0, &Verbrauch) != Kind || !WIFEXITED(Status) || WEXITSTATUS(Status) != 0)
        return {};
    const auto Ms = [](const timeval& T) { return double(T.tv_sec) * 1e3 + double(T.tv_usec) / 1e3; };
    return {double(Uhr.nsecsElapsed()) / 1e6, Ms(Verbrauch.ru_utime) + Ms(Verbrauch.ru_stime)};
}

// The program's memory once started with ADatei and on show, in a fresh child.
long GestartetKiB(const QString& ADatei)
{
    return ImKind(
        [&ADatei] {
            TForm1 F(ADatei);
            F.show();
            while (!THauptZugang::Gestartet(F) || !F.isVisible())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            return RssKiB();
        },
        -1L);
}
#endif

}

// The start step waits for a 25 ms timer, as the program does; the figures include it.
BENCHMARK(LeererStart)->Unit(benchmark::kMillisecond);
BENCHMARK(ZehnJahre)->Unit(benchmark::kMillisecond);
BENCHMARK(LeeresQtFenster)->Unit(benchmark::kMillisecond);
BENCHMARK(FensterMitMenuUndFeldern)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings of their own, shared by the processes started from here: the user's last
    // diary must not open in an empty start.
    const QTemporaryDir Einstellungen;
    if (qEnvironmentVariableIsEmpty("MEROVAN_BENCH_EINSTELLUNGEN")) {
        qputenv("MEROVAN_BENCH_EINSTELLUNGEN", "1");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Einstellungen.path()));
    }
    // One whole process: the bare window, or the program with the diary named.
    if (argc == 2 && std::strcmp(argv[1], "--einmal-fenster") == 0) {
        QApplication App(argc, argv);
        MenuUndFelderZeigen();
        return 0;
    }
    // The ten-year diary the process figures start with, kept as a file for a profiler's run of
    // "--einmal-start".
    if (argc == 3 && std::strcmp(argv[1], "--zehn-jahre") == 0) {
        QCoreApplication App(argc, argv);
        return GrossesTagebuch(3650).SaveToFile(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--einmal-start") == 0) {
        QApplication App(argc, argv);
        ProgrammEinrichten();
        TForm1 F(QString::fromLocal8Bit(argv[2]));
        // The program's own event loop, ended once the start step has run and its results are on show.
        QObject::connect(&THauptZugang::Startuhr(F), &QTimer::timeout, &App,
                         [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
        F.show();
        App.exec();
        return Position(F).isEmpty() ? 1 : 0;
    }
    QApplication App(argc, argv);
    ProgrammEinrichten();
#ifdef Q_OS_UNIX
    if (argc == 2 && std::strcmp(argv[1], "--prozess") == 0) {
        QTemporaryDir Ordner;
        const QString Datei = Ordner.filePath(QStringLiteral("zehn.MRV"));
        GrossesTagebuch(3650).SaveToFile(Datei);
        const QByteArray DateiC = QFile::encodeName(Datei);
        // In pairs, each in turn first: a machine whose speed drifts over seconds slows both of a
        // pair alike, so the pairs' ratios scatter less than the ratio of the medians.
        constexpr int Paare = 31;
        std::vector<TProzessZeit> Programm;
        std::vector<TProzessZeit> Fenster;
        for (int i = 0; i < Paare; ++i) {
            if (i % 2 == 0)
                Fenster.push_back(ProzessMs({"--einmal-fenster"}));
            Programm.push_back(ProzessMs({"--einmal-start", DateiC.constData()}));
            if (i % 2 != 0)
                Fenster.push_back(ProzessMs({"--einmal-fenster"}));
        }
        const auto Median = [](std::vector<TProzessZeit> A, double TProzessZeit::*Wert) {
            std::sort(A.begin(), A.end(), [Wert](const auto& x, const auto& y) { return x.*Wert < y.*Wert; });
            return A[A.size() / 2].*Wert;
        };
        const double P = Median(Programm, &TProzessZeit::Dauer);
        const double F = Median(Fenster, &TProzessZeit::Dauer);
        const double Pc = Median(Programm, &TProzessZeit::Rechenzeit);
        const double Fc = Median(Fenster, &TProzessZeit::Rechenzeit);
        std::vector<double> Verhaeltnisse;
        for (int i = 0; i < Paare; ++i)
            Verhaeltnisse.push_back(Programm[size_t(i)].Rechenzeit / Fenster[size_t(i)].Rechenzeit);
        std::sort(Verhaeltnisse.begin(), Verhaeltnisse.end());
        std::printf("whole processes, median of %d: program with a ten-year diary %.1f ms, bare window %.1f ms "
                    "(%.2fx); processor time %.1f ms against %.1f ms (%.2fx); processor time pair by pair: "
                    "median %.2fx, quartiles %.2fx to %.2fx\n",
                    Paare, P, F, P / F, Pc, Fc, Pc / Fc, Verhaeltnisse[Paare / 2], Verhaeltnisse[Paare / 4],
                    Verhaeltnisse[3 * Paare / 4]);
        const auto Fehlt = [](const TProzessZeit& Z) { return Z.Dauer < 0; };
        return std::any_of(Programm.begin(), Programm.end(), Fehlt)
                || std::any_of(Fenster.begin(), Fenster.end(), Fehlt)
            ? 1
            : 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--speicher") == 0) {
        QTemporaryDir Ordner;
        const QString Datei = Ordner.filePath(QStringLiteral("gross.MRV"));
        GrossesTagebuchSpeichern(std::atoi(argv[2]), Datei);
        const long Leer = GestartetKiB(QString());
        const long Voll = GestartetKiB(Datei);
        std::printf("%s days: started with the diary %ld KiB, empty start %ld KiB, +%.1f MB\n", argv[2], Voll, Leer,
                    double(Voll - Leer) / 1024);
        return 0;
    }
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
