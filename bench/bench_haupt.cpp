// From creating the main window to the diary on show (start step done), for an
// empty start and a ten-year diary, next to creating and showing a bare QMainWindow
// and one with a menu and eleven edit boxes. "--speicher N" prints the memory a
// started program holds with an N-day diary above an empty start, each in a fresh process;
// "--prozess" times whole processes from start to quit: the program with a ten-year diary
// against the bare window with a menu and eleven edit boxes.

#include "BenchMain.h"
#include "Haupt.h"
#include "Tagebuch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

void BisZumTagebuch(benchmark::State& S, const QString& ADatei)
{
    for (auto _ : S) {
        TForm1 F(ADatei);
        F.show();
        while (F.Timer1.isActive() || !F.isVisible())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        benchmark::DoNotOptimize(F.PositionText());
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
// Milliseconds from starting this program again with AArgumente until it has ended.
double ProzessMs(const QStringList& AArgumente)
{
    QElapsedTimer Uhr;
    Uhr.start();
    QProcess P;
    P.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    P.setStandardErrorFile(QProcess::nullDevice());
    P.start(QCoreApplication::applicationFilePath(), AArgumente);
    if (!P.waitForFinished(60000) || P.exitCode() != 0)
        return -1;
    return double(Uhr.nsecsElapsed()) / 1e6;
}

long RssKiB()
{
    long Seiten = 0;
    long Resident = 0;
    if (FILE* F = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(F, "%ld %ld", &Seiten, &Resident) != 2)
            Resident = 0;
        std::fclose(F);
    }
    return Resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The program's memory once started with ADatei and on show, in a fresh child.
long GestartetKiB(const QString& ADatei)
{
    int Rohr[2];
    if (pipe(Rohr) != 0)
        std::abort();
    if (fork() == 0) {
        close(Rohr[0]);
        long Kib = 0;
        {
            TForm1 F(ADatei);
            F.show();
            while (F.Timer1.isActive() || !F.isVisible())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            Kib = RssKiB();
        }
        if (write(Rohr[1], &Kib, sizeof Kib) != sizeof Kib)
            _exit(1);
        _exit(0);
    }
    close(Rohr[1]);
    long Kib = -1;
    if (read(Rohr[0], &Kib, sizeof Kib) != sizeof Kib)
        Kib = -1;
    close(Rohr[0]);
    wait(nullptr);
    return Kib;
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
    // One whole process: the bare window, or the program with the diary named.
    if (argc == 2 && std::strcmp(argv[1], "--einmal-fenster") == 0) {
        QApplication App(argc, argv);
        MenuUndFelderZeigen();
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--einmal-start") == 0) {
        QApplication App(argc, argv);
        ProgrammEinrichten();
        TForm1 F(QString::fromLocal8Bit(argv[2]));
        F.show();
        while (F.Timer1.isActive() || !F.isVisible())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        return F.PositionText().isEmpty() ? 1 : 0;
    }
    QApplication App(argc, argv);
    ProgrammEinrichten();
#ifdef Q_OS_UNIX
    if (argc == 2 && std::strcmp(argv[1], "--prozess") == 0) {
        QTemporaryDir Ordner;
        const QString Datei = Ordner.filePath(QStringLiteral("zehn.MRV"));
        GrossesTagebuch(3650).SaveToFile(Datei);
        std::vector<double> Programm;
        std::vector<double> Fenster;
        for (int i = 0; i < 11; ++i) {
            Fenster.push_back(ProzessMs({QStringLiteral("--einmal-fenster")}));
            Programm.push_back(ProzessMs({QStringLiteral("--einmal-start"), Datei}));
        }
        std::sort(Programm.begin(), Programm.end());
        std::sort(Fenster.begin(), Fenster.end());
        const double P = Programm[Programm.size() / 2];
        const double F = Fenster[Fenster.size() / 2];
        std::printf("whole processes, median of 11: program with a ten-year diary %.1f ms, bare window %.1f ms "
                    "(%.2fx)\n",
                    P, F, P / F);
        return Programm.front() < 0 || Fenster.front() < 0 ? 1 : 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--speicher") == 0) {
        QTemporaryDir Ordner;
        const QString Datei = Ordner.filePath(QStringLiteral("gross.MRV"));
        if (const pid_t Kind = fork(); Kind == 0)
            _exit(GrossesTagebuch(std::atoi(argv[2])).SaveToFile(Datei) ? 0 : 1);
        else
            waitpid(Kind, nullptr, 0);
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
