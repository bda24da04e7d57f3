// The import of 5-minute sensor readings of three months and of a year, as LibreView and Clarity
// export them (English and German), into a hundred-year diary: "Lesen" reads the file and shows
// the import dialog with what it holds (built, shown, its events processed, closed), "Datei" merges
// what was read into the diary as loaded from its file. "Uebernahme" merges readings made here,
// on the diary's last days, on new days after them, and a second time, when every value is there
// already. "--speicher" prints, per file, the peak memory of reading and merging above the loaded
// diary, each in a fresh process, against the file's size.

#include "GrossesTagebuch.h"
#include "Importieren.h"
#include "Kindprozess.h"
#include "LuUtils.h"
#include "LuUtilsGui.h"
#include "Tagebuecher.h"
#include "Uebernahme.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#ifdef Q_OS_UNIX
#include <malloc.h>
#endif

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

// The hundred-year diary's file, written once; its last day.
struct TTagebuchDatei {
    QTemporaryDir Ordner;
    QString Pfad;
    int Letzter = 0;
};
const TTagebuchDatei& Tagebuchdatei()
{
    static TTagebuchDatei D;
    if (D.Pfad.isEmpty()) {
        D.Pfad = D.Ordner.filePath(QStringLiteral("gross.MRV"));
        if (!GrossesTagebuchSpeichern(Tagebuchtage, D.Pfad))
            qFatal("Tagebuch nicht gespeichert");
        D.Letzter = 42005 + Tagebuchtage - 1;
    }
    return D;
}

TDaten TagebuchGeladen()
{
    TDaten D;
    if (!D.LoadFromFile(Tagebuchdatei().Pfad))
        qFatal("Tagebuch nicht geladen");
    return D;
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

// The exports measured: 0 LibreView English (mg/dL), 1 LibreView German (mmol/L with the decimal
// comma, quoted), 2 Clarity English (mg/dL), 3 Clarity German (semicolons, every field quoted).
constexpr int Formate = 4;
const char* const Formatnamen[Formate] = {"LibreView", "LibreView deutsch", "Clarity", "Clarity deutsch"};

// A glucose in mg/dL that wanders through the day, from 60 to 259.
int Glukose(int ATag, int AMinute)
{
    return 60 + (ATag * 37 + AMinute / 5 * 11 + (AMinute / 60) * (AMinute / 60)) % 200;
}

QByteArray Zahl(qint64 A)
{
    return QByteArray::number(A);
}

QByteArray Zweistellig(int A)
{
    return Zahl(A).rightJustified(2, '0');
}

// "20-12-2021 23:15" as LibreView writes it with the day first.
QByteArray LibreZeit(int ATag, int AMinute)
{
    const QDate D = TagZuDatum(ATag);
    return Zweistellig(D.day()) + '-' + Zweistellig(D.month()) + '-' + Zahl(D.year()) + ' ' + Zweistellig(AMinute / 60)
        + ':' + Zweistellig(AMinute % 60);
}

// "2021-12-20T23:15:00" as Clarity writes it.
QByteArray ClarityZeit(int ATag, int AMinute)
{
    const QDate D = TagZuDatum(ATag);
    return Zahl(D.year()) + '-' + Zweistellig(D.month()) + '-' + Zweistellig(D.day()) + 'T' + Zweistellig(AMinute / 60)
        + ':' + Zweistellig(AMinute % 60) + ":00";
}

// A LibreView export of the app: title, header, the sensor's history every 5 minutes, and each day
// three doses of rapid insulin, three meals and a long-acting dose, grouped by record type.
QByteArray LibreView(int AErster, int ATage, bool ADeutsch)
{
    QByteArray B;
    B.reserve(qsizetype(ATage) * 288 * 110);
    const QByteArray Geraet = "FreeStyle LibreLink,6b1d2f0e-3c4a-4e5b-9a8c-7d6e5f4a3b2c,";
    if (ADeutsch) {
        B += "Glukose-Werte,Erstellt am,01-07-2026 08:12 UTC,Erstellt von,Erika Mustermann\r\n";
        B += QByteArray("Gerät,Seriennummer,Gerätezeitstempel,Aufzeichnungstyp,Glukosewert-Verlauf mmol/L,"
                        "Glukose-Scan mmol/L,Nicht numerisches schnellwirkendes Insulin,"
                        "Schnellwirkendes Insulin (Einheiten),Nicht numerische Nahrungsdaten,Kohlenhydrate (Gramm),"
                        "Kohlenhydrate (Portionen),Nicht numerisches Depotinsulin,Depotinsulin (Einheiten),Notizen,"
                        "Glukose-Teststreifen mmol/L,Keton mmol/L,Mahlzeiteninsulin (Einheiten),"
                        "Korrekturinsulin (Einheiten),Insulin-Änderung durch Anwender (Einheiten)\r\n");
    } else {
        B += "Glucose Data,Generated on,07-01-2026 08:12 UTC,Generated by,Jane Doe\r\n";
        B += "Device,Serial Number,Device Timestamp,Record Type,Historic Glucose mg/dL,Scan Glucose mg/dL,"
             "Non-numeric Rapid-Acting Insulin,Rapid-Acting Insulin (units),Non-numeric Food,Carbohydrates (grams),"
             "Carbohydrates (servings),Non-numeric Long-Acting Insulin,Long-Acting Insulin (units),Notes,"
             "Strip Glucose mg/dL,Ketone mmol/L,Meal Insulin (units),Correction Insulin (units),"
             "User Change Insulin (units)\r\n";
    }
    for (int d = 0; d < ATage; ++d) {
        for (int m = 0; m < 1440; m += 5) {
            const int G = Glukose(d, m);
            B += Geraet + LibreZeit(AErster + d, m) + ",0,";
            if (ADeutsch)
                B += '"' + Zahl(G * 10 / 18 / 10) + ',' + Zahl(G * 10 / 18 % 10) + '"';
            else
                B += Zahl(G);
            B += ",,,,,,,,,,,,,,\r\n";
        }
    }
    for (int d = 0; d < ATage; ++d) {
        for (const int m : {7 * 60 + 10, 12 * 60 + 30, 18 * 60 + 45})
            B += Geraet + LibreZeit(AErster + d, m) + ",4,,,," + Zahl(2 + (d + m) % 9) + ",,,,,,,,,,,\r\n";
        B += Geraet + LibreZeit(AErster + d, 22 * 60) + ",4,,,,,,,,," + Zahl(18 + d % 3) + ",,,,,,\r\n";
    }
    for (int d = 0; d < ATage; ++d)
        for (const int m : {7 * 60 + 12, 12 * 60 + 31, 18 * 60 + 47})
            B += Geraet + LibreZeit(AErster + d, m) + ",5,,,,,," + Zahl(20 + (d * 3 + m) % 70) + ",,,,,,,,,\r\n";
    return B;
}

// A Clarity export: header, the untimed rows of patient and devices, then the sensor's readings
// every 5 minutes with three doses and three meals a day among them.
QByteArray Clarity(int AErster, int ATage, bool ADeutsch)
{
    QByteArray B;
    B.reserve(qsizetype(ATage) * 294 * 110);
    const char T = ADeutsch ? ';' : ',';
    // The fields of a row, quoted in the German file.
    const auto Zeile = [&](std::initializer_list<QByteArray> AFelder) {
        bool Erstes = true;
        for (const QByteArray& F : AFelder) {
            if (!Erstes)
                B += T;
            Erstes = false;
            if (ADeutsch)
                B += '"' + F + '"';
            else
                B += F;
        }
        B += "\r\n";
    };
    if (ADeutsch)
        Zeile({"Index", "Zeitstempel (JJJJ-MM-TTThh:mm:ss)", "Ereignisart", "Ereignis-Unterart", "Patienten-Info",
               "Geräteinfo", "Quellengerät-ID", "Glukosewert (mg/dL)", "Insulinwert (E)", "Kohlenh.-Wert (Gramm)",
               "Dauer (hh:mm:ss)", "Glukose-Änderungsgeschwindigkeit (mg/dL/min)", "Transmitterzeit (Lange Ganzzahl)",
               "Transmitter-ID"});
    else
        Zeile({"Index", "Timestamp (YYYY-MM-DDThh:mm:ss)", "Event Type", "Event Subtype", "Patient Info", "Device Info",
               "Source Device ID", "Glucose Value (mg/dL)", "Insulin Value (u)", "Carb Value (grams)",
               "Duration (hh:mm:ss)", "Glucose Rate of Change (mg/dL/min)", "Transmitter Time (Long Integer)",
               "Transmitter ID"});
    qint64 Index = 1;
    Zeile({Zahl(Index++), "", ADeutsch ? "Vorname" : "FirstName", "", "Erika", "", "", "", "", "", "", "", ""});
    Zeile({Zahl(Index++), "", ADeutsch ? "Nachname" : "LastName", "", "Mustermann", "", "", "", "", "", "", "", ""});
    Zeile({Zahl(Index++), "", ADeutsch ? "Gerät" : "Device", "", "", "Android G7", "", "", "", "", "", "", ""});
    const QByteArray Quelle = "Android G7";
    const QByteArray Sender = "8QW2RT";
    for (int d = 0; d < ATage; ++d) {
        for (int m = 0; m < 1440; m += 5) {
            const QByteArray Zeit = ClarityZeit(AErster + d, m);
            Zeile({Zahl(Index++), Zeit, "EGV", "", "", "", Quelle, Zahl(Glukose(d, m)), "", "", "",
                   ADeutsch ? "-0,5" : "-0.5", Zahl((qint64(d) * 1440 + m) * 60 + 123456), Sender});
            if (m == 7 * 60 + 10 || m == 12 * 60 + 30 || m == 18 * 60 + 45) {
                Zeile({Zahl(Index++), ClarityZeit(AErster + d, m + 1), "Insulin",
                       ADeutsch ? "Schnell wirkend" : "Fast-Acting", "", "", Quelle, "", Zahl(2 + (d + m) % 9), "", "",
                       "", "", ""});
                Zeile({Zahl(Index++), ClarityZeit(AErster + d, m + 2), ADeutsch ? "Kohlenhydrate" : "Carbs", "", "", "",
                       Quelle, "", "", Zahl(20 + (d * 3 + m) % 70), "", "", "", ""});
            }
        }
    }
    return B;
}

QByteArray Export(int AFormat, int AErster, int ATage)
{
    return AFormat < 2 ? LibreView(AErster, ATage, AFormat == 1) : Clarity(AErster, ATage, AFormat == 3);
}

// The export of AFormat over the diary's last ATage days, written once as a file.
const QString& Exportdatei(int AFormat, int ATage)
{
    static QTemporaryDir Ordner;
    static std::map<std::pair<int, int>, QString> Dateien;
    QString& Pfad = Dateien[{AFormat, ATage}];
    if (Pfad.isEmpty()) {
        Pfad = Ordner.filePath(QStringLiteral("export-%1-%2.csv").arg(AFormat).arg(ATage));
        QFile F(Pfad);
        if (!F.open(QIODevice::WriteOnly) || F.write(Export(AFormat, Tagebuchdatei().Letzter - ATage + 1, ATage)) < 0
            || !F.flush())
            qFatal("Export nicht geschrieben");
    }
    return Pfad;
}

// The file read as the command reads it, with the day first where the file leaves it open.
TImportDatei ExportGelesen(const QString& APfad)
{
    std::optional<TImportDatei> Gelesen = ImportLesenDatei(APfad, nullptr);
    if (Gelesen && !Gelesen->Mehrdeutig.isEmpty())
        Gelesen = ImportLesenDatei(APfad, nullptr, TTagMonat::TagZuerst);
    if (!Gelesen)
        qFatal("Export nicht lesbar");
    return std::move(*Gelesen);
}

QStringList Feldnamen()
{
    QStringList F;
    for (int f = 0; f < 10; ++f)
        F << QStringLiteral("Feld %1").arg(f + 1);
    return F;
}

// S.range(0): the format; S.range(1): days. The file read from the disk, its readings recognised,
// the dialog built and shown with them, its events processed, then closed.
void Lesen(benchmark::State& S)
{
    const QString& Pfad = Exportdatei(int(S.range(0)), int(S.range(1)));
    const QStringList Felder = Feldnamen();
    const QList<TFeldart> A = Arten();
    const qint64 Bytes = QFile(Pfad).size();
    size_t Werte = 0;
    bool Gezeigt = true;
    for (auto _ : S) {
        const TImportDatei Gelesen = ExportGelesen(Pfad);
        Werte = Gelesen.Werte.size();
        TImportForm F;
        bool Sichtbar = false;
        // Closed as soon as it shows and the events of its showing are done.
        std::function<void()> Schliessen = [&] {
            if (QApplication::activeModalWidget() == &F && F.isVisible()) {
                Sichtbar = true;
                QCoreApplication::processEvents();
                F.reject();
            } else {
                QTimer::singleShot(0, &F, Schliessen);
            }
        };
        QTimer::singleShot(0, &F, Schliessen);
        benchmark::DoNotOptimize(F.Waehlen(Gelesen, Felder, Vorauswahl(Felder, A)));
        Gezeigt = Gezeigt && Sichtbar;
    }
    if (!Gezeigt)
        S.SkipWithError("Dialog nicht gezeigt");
    if (Werte < size_t(S.range(1)) * 288)
        S.SkipWithError("nicht jeder Wert gelesen");
    S.counters["MB"] = double(Bytes) / 1e6;
    S.SetItemsProcessed(S.iterations() * qint64(Werte));
}

// S.range(0): the format; S.range(1): days. What was read merged into the loaded diary, on its last days.
void Datei(benchmark::State& S)
{
    const TImportDatei Gelesen = ExportGelesen(Exportdatei(int(S.range(0)), int(S.range(1))));
    const TDaten Basis = TagebuchGeladen();
    const QList<TFeldart> A = Arten();
    const TImportZuordnung Z = Vorauswahl(Feldnamen(), A);
    qsizetype Werte = 0;
    for (auto _ : S) {
        S.PauseTiming();
        auto D = std::make_unique<TDaten>(Basis);
        S.ResumeTiming();
        const TUebernahme U = Uebernehmen(*D, Gelesen, Z, A);
        Werte = U.Werte;
        S.PauseTiming();
        D.reset();
        S.ResumeTiming();
    }
    if (Werte < S.range(1) * 288)
        S.SkipWithError("nicht jeder Wert übernommen");
    S.SetItemsProcessed(S.iterations() * qint64(Gelesen.Werte.size()));
}

#ifdef Q_OS_UNIX
// The highest resident memory since it was last reset, in KiB.
long SpitzeKiB()
{
    long Wert = -1;
    if (FILE* F = std::fopen("/proc/self/status", "r")) {
        char Zeile[256];
        while (std::fgets(Zeile, sizeof Zeile, F))
            if (std::sscanf(Zeile, "VmHWM: %ld", &Wert) == 1)
                break;
        std::fclose(F);
    }
    return Wert;
}

// Sets the highest resident memory back to what the process holds now.
bool SpitzeZuruecksetzen()
{
    FILE* F = std::fopen("/proc/self/clear_refs", "w");
    if (!F)
        return false;
    const bool Ok = std::fputs("5", F) >= 0;
    return std::fclose(F) == 0 && Ok;
}

// In a fresh child: the diary loaded, then the file read and merged as the command does it. The
// memory the loaded diary holds, and the peak during reading and merging. A day's export of the
// same format is imported first into an empty diary, so that the program's code and the
// libraries' first use are resident already, as after the import dialog: the peak is the data's.
struct TSpeicher {
    long Tagebuch = -1;
    long Gelesen = -1;  // the peak until the readings are there
    long Spitze = -1;
};
TSpeicher ImportSpeicher(int AFormat, int ATage)
{
    return ImKind(
        [AFormat, ATage] {
            TDaten D = TagebuchGeladen();
            const QList<TFeldart> A = Arten();
            const TImportZuordnung Z = Vorauswahl(Feldnamen(), A);
            {
                TDaten Leer;
                Leer.Felder = D.Felder;
                Uebernehmen(Leer, ExportGelesen(Exportdatei(AFormat, 1)), Z, A);
            }
            const QString& AExport = Exportdatei(AFormat, ATage);
            // Freed memory handed back, so that the import cannot hide in what the parent and the
            // loading left free.
            malloc_trim(0);
            TSpeicher M;
            if (!SpitzeZuruecksetzen())
                return M;
            M.Tagebuch = RssKiB();
            const TImportDatei Gelesen = ExportGelesen(AExport);
            M.Gelesen = SpitzeKiB();
            const TUebernahme U = Uebernehmen(D, Gelesen, Z, A);
            M.Spitze = U.Werte > 0 ? SpitzeKiB() : -1;
            return M;
        },
        TSpeicher{});
}
#endif

}

BENCHMARK(Lesen)->ArgsProduct({{0, 1, 2, 3}, {92, 365}})->ArgNames({"Format", "Tage"})->Unit(benchmark::kMillisecond);
BENCHMARK(Datei)->ArgsProduct({{0, 1, 2, 3}, {92, 365}})->ArgNames({"Format", "Tage"})->Unit(benchmark::kMillisecond);
BENCHMARK(Uebernahme)->ArgsProduct({{92, 365}, {0, 1, 2}})->ArgNames({"Tage", "Ort"})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings of their own: the user's font must not size the dialog.
    const QTemporaryDir Einstellungen;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Einstellungen.path()));
    QApplication App(argc, argv);
    ProgrammEinrichten();
    DatumsnamenAnpassen();
#ifdef Q_OS_UNIX
    if (argc == 2 && std::strcmp(argv[1], "--speicher") == 0) {
        bool Fehler = false;
        for (int Format = 0; Format < Formate; ++Format) {
            for (const int Tage : {92, 365}) {
                const QString& Pfad = Exportdatei(Format, Tage);
                const double Mb = double(QFile(Pfad).size()) / (1 << 20);
                const TSpeicher M = ImportSpeicher(Format, Tage);
                if (M.Tagebuch < 0 || M.Spitze < 0) {
                    std::printf("%s, %d days: not measured\n", Formatnamen[Format], Tage);
                    Fehler = true;
                    continue;
                }
                const double Mehr = double(M.Spitze - M.Tagebuch) / 1024;
                std::printf("%s, %d days, file %.1f MB: peak of reading and merging +%.1f MB above the loaded "
                            "diary (%.1f MB), %.2fx the file; of reading alone +%.1f MB\n",
                            Formatnamen[Format], Tage, Mb, Mehr, double(M.Tagebuch) / 1024, Mehr / Mb,
                            double(M.Gelesen - M.Tagebuch) / 1024);
            }
        }
        return Fehler ? 1 : 0;
    }
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
