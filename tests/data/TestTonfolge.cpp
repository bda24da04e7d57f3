#include "Tonfolge.h"

#include "Grenzwerte.h"
#include "LuUtils.h"
#include "TDaten.h"
#include "Tagebuecher.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <complex>
#include <numbers>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::vector<TTon>)

namespace {

// The course of a field "Blutzucker" over days 0 … ABis from short descriptions (Kurztagebuch).
TVerlauf Verlauf(TFeldart AArt, const QStringList& ATage, int ABis)
{
    const TDaten D = Geladen(Kurztagebuch(QStringList{u"Blutzucker"_s, u"Notiz"_s}, ATage));
    return VerlaufBerechnen(D, 0, AArt, {Tag0(), Tag0() + ABis});
}

std::vector<qint16> Gelesen(const QByteArray& APcm)
{
    std::vector<qint16> S(size_t(APcm.size() / 2));
    for (size_t i = 0; i < S.size(); ++i)
        S[i] = qFromLittleEndian<qint16>(APcm.constData() + 2 * i);
    return S;
}

// The magnitude of the samples [AVon, ABis) at frequency AF, as one bin of a DFT.
double Betrag(const std::vector<qint16>& AS, size_t AVon, size_t ABis, double AF, int ARate)
{
    const std::complex<double> Schritt = std::polar(1.0, -2 * std::numbers::pi * AF / ARate);
    std::complex<double> z = 1, Summe = 0;
    for (size_t i = AVon; i < ABis; ++i) {
        Summe += double(AS[i]) * z;
        z *= Schritt;
    }
    return std::abs(Summe) / double(ABis - AVon);
}

// The strongest frequency between 100 Hz and 4 kHz, in steps of 0.2 %.
double Hauptfrequenz(const std::vector<qint16>& AS, size_t AVon, size_t ABis, int ARate)
{
    double Beste = 0, BesterBetrag = -1;
    for (double f = 100; f < 4000 && f < ARate / 2.0; f *= 1.002) {
        const double b = Betrag(AS, AVon, ABis, f, ARate);
        if (b > BesterBetrag) {
            BesterBetrag = b;
            Beste = f;
        }
    }
    return Beste;
}

}

class TestTonfolge : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DatumsnamenAnpassen(); }

    // A day's pitch from 200 Hz at the axis' foot to 1000 Hz at its top, equal value steps giving
    // equal intervals: the middle of the axis is √(200 · 1000) = 447.21 Hz, a quarter of it
    // 200 · 5^¼ = 299.07 Hz. Out of the target band rough; a gap a rest of a tone's length; after
    // each tone or gap a rest of 40 ms.
    void Toene_data()
    {
        QTest::addColumn<TFeldart>("Art");
        QTest::addColumn<QStringList>("Tage");
        QTest::addColumn<QList<double>>("Frequenzen");  // 0: a rest
        QTest::addColumn<QList<bool>>("Rau");

        // Axis 60 … 180 (whole 20s around the band 70 … 180): 120 is its middle; 70 and 180 are
        // still in the band, 60 below it. 70 is 1/12 up: 200 · 5^(1/12) Hz.
        QTest::newRow("mg/dL") << TFeldart::BlutzuckerMgdl
                               << QStringList{u"0|60"_s, u"1|120"_s, u"2|180"_s, u"3"_s, u"4|70"_s, u"5|90"_s}
                               << QList<double>{200, 447.21, 1000, 0, 228.71, 299.07}
                               << QList<bool>{true, false, false, false, false, false};
        // Axis 3 … 11 (whole 1s around the band 3.9 … 10.0): 3.8 is 0.8/8 up, 200 · 5^0.1 Hz.
        QTest::newRow("mmol/L") << TFeldart::BlutzuckerMmol
                                << QStringList{u"0|3,8"_s, u"1|3,9"_s, u"2|10,0"_s, u"3|10,1"_s, u"4|;"_s, u"5|7"_s}
                                << QList<double>{234.92, 239.70, 817.77, 834.38, 0, 447.21}
                                << QList<bool>{true, false, false, true, false, false};
        // Day totals 12, 3, none: axis 2 … 12; a sum far from any band is never rough.
        QTest::newRow("Summen") << TFeldart::SummeJeTag << QStringList{u"0|4+2|6"_s, u"1|3"_s, u"2"_s, u"3|200"_s}
                                << QList<double>{1000, 234.92, 0} << QList<bool>{false, false, false};
        // Three equal days: the axis lies evenly around the value, which sounds its middle.
        QTest::newRow("gleiche Werte") << TFeldart::Mittelwert << QStringList{u"0|5"_s, u"1|5"_s, u"2|5"_s}
                                       << QList<double>{447.21, 447.21, 447.21} << QList<bool>{false, false, false};
    }
    void Toene()
    {
        QFETCH(TFeldart, Art);
        QFETCH(QStringList, Tage);
        QFETCH(QList<double>, Frequenzen);
        QFETCH(QList<bool>, Rau);

        const std::vector<TTon> Folge = Tonfolge(Verlauf(Art, Tage, int(Frequenzen.size()) - 1));
        QCOMPARE(Folge.size(), size_t(2 * Frequenzen.size()));
        for (qsizetype i = 0; i < Frequenzen.size(); ++i) {
            const TTon& Ton = Folge[size_t(2 * i)];
            QVERIFY2(std::abs(Ton.Frequenz - Frequenzen[i]) < 0.01,
                     qPrintable(u"Tag %1: %2 Hz"_s.arg(i).arg(Ton.Frequenz)));
            QCOMPARE(Ton.RauS, Rau[i]);
            QCOMPARE(Ton.Millisekunden, 150);
            const TTon& Pause = Folge[size_t(2 * i + 1)];
            QCOMPARE(Pause.Frequenz, 0.0);
            QCOMPARE(Pause.RauS, false);
            QCOMPARE(Pause.Millisekunden, 40);
        }
    }

    // A piece of the period: its days' tones in order, nothing from before or after it.
    void Stueck()
    {
        const TVerlauf V = Verlauf(TFeldart::BlutzuckerMgdl, {u"0|60"_s, u"1|120"_s, u"2|180"_s, u"3"_s, u"4|70"_s}, 4);
        const std::vector<TTon> Folge = Tonfolge(V, 1, 3);
        QCOMPARE(Folge.size(), size_t(4));
        QVERIFY(std::abs(Folge[0].Frequenz - 447.21) < 0.01);
        QCOMPARE(Folge[2].Frequenz, 1000.0);
        QCOMPARE(Tonfolge(V, 3, 99).size(), size_t(4));
        QCOMPARE(Tonfolge(V, 5).size(), size_t(0));
    }

    // Whatever the values, every day sounds between 200 and 1000 Hz or rests.
    void Grenzwerte_data() { GrenzfaelleAlsZeilen(); }
    void Grenzwerte()
    {
        QFETCH(TFeldart, Art);
        QFETCH(QStringList, Tage);
        const TVerlauf V = Verlauf(Art, Tage, 13);
        const std::vector<TTon> Folge = Tonfolge(V);
        QCOMPARE(Folge.size(), size_t(28));
        int Toene = 0;
        for (size_t i = 0; i < Folge.size(); i += 2) {
            const double f = Folge[i].Frequenz;
            QVERIFY2(f == 0 || (f >= 200 && f <= 1000), qPrintable(u"Tag %1: %2 Hz"_s.arg(i / 2).arg(f)));
            QCOMPARE(f == 0, !V.Punkte[i / 2].Wert.has_value());
            Toene += f > 0 ? 1 : 0;
        }
        QVERIFY(Toene > 0);
    }

    // Each tone read back from the samples: its length, its pitch, silence in the rests, and
    // no clicks.
    void Samples_data()
    {
        QTest::addColumn<std::vector<TTon>>("Toene");
        QTest::addColumn<int>("Rate");
        QTest::addColumn<QList<int>>("Laengen");  // in samples: ms · rate / 1000, rounded

        QTest::newRow("ein Ton") << std::vector<TTon>{{440, false, 150}} << 22050 << QList<int>{3308};
        QTest::newRow("Folge mit Lücke") << std::vector<TTon>{{200, false, 150},    {0, false, 40},  {1000, true, 150},
                                                              {0, false, 40},       {0, false, 150}, {0, false, 40},
                                                              {447.21, false, 150}, {0, false, 40}}
                                         << 22050 << QList<int>{3308, 882, 3308, 882, 3308, 882, 3308, 882};
        QTest::newRow("rau und tief") << std::vector<TTon>{{200, true, 150}, {234.92, true, 150}} << 22050
                                      << QList<int>{3308, 3308};
        QTest::newRow("44,1 kHz") << std::vector<TTon>{{0, false, 40}, {523.25, false, 100}, {0, false, 40}} << 44100
                                  << QList<int>{1764, 4410, 1764};
        QTest::newRow("8 kHz, hoch und rau") << std::vector<TTon>{{1000, true, 150}} << 8000 << QList<int>{1200};
    }
    void Samples()
    {
        QFETCH(std::vector<TTon>, Toene);
        QFETCH(int, Rate);
        QFETCH(QList<int>, Laengen);

        const QByteArray Pcm = TonfolgePcm(Toene, Rate);
        const std::vector<qint16> S = Gelesen(Pcm);
        int Summe = 0;
        for (int l : Laengen)
            Summe += l;
        QCOMPARE(Pcm.size(), 2 * Summe);

        // The steepest step a full-scale sine of the segment's highest frequency can take.
        std::vector<double> Grenze(S.size());
        size_t Anfang = 0;
        for (size_t t = 0; t < Toene.size(); ++t) {
            const TTon& Ton = Toene[t];
            const size_t Ende = Anfang + size_t(Laengen[qsizetype(t)]);
            const QByteArray Wo = u"Ton %1"_s.arg(t).toUtf8();
            const double Hoechste = Ton.RauS ? 3 * Ton.Frequenz : Ton.Frequenz;
            for (size_t i = Anfang; i < Ende; ++i)
                Grenze[i] = 32767 * 2 * std::numbers::pi * Hoechste / Rate;
            if (Ton.Frequenz == 0) {
                for (size_t i = Anfang; i < Ende; ++i)
                    QVERIFY2(S[i] == 0, Wo.constData());
            } else {
                QVERIFY2(std::abs(S[Anfang]) <= 100 && std::abs(S[Ende - 1]) <= 100, Wo.constData());
                int Spitze = 0;
                for (size_t i = Anfang; i < Ende; ++i)
                    Spitze = std::max(Spitze, std::abs(int(S[i])));
                // Clearly audible, and not clipped.
                QVERIFY2(Spitze > 32767 / 5 && Spitze < 32767, Wo.constData());
                const double f = Hauptfrequenz(S, Anfang, Ende, Rate);
                QVERIFY2(std::abs(f - Ton.Frequenz) <= 0.02 * Ton.Frequenz,
                         qPrintable(u"Ton %1: %2 Hz statt %3 Hz"_s.arg(t).arg(f).arg(Ton.Frequenz)));
                // Rough means overtones: the octave is strong in a rough tone, absent in a clean one.
                const double Oktave
                    = Betrag(S, Anfang, Ende, 2 * Ton.Frequenz, Rate) / Betrag(S, Anfang, Ende, Ton.Frequenz, Rate);
                QVERIFY2(Ton.RauS ? Oktave > 0.2 : Oktave < 0.02, qPrintable(u"Ton %1: %2"_s.arg(t).arg(Oktave)));
            }
            Anfang = Ende;
        }
        for (size_t i = 1; i < S.size(); ++i) {
            const double Erlaubt = std::max(Grenze[i - 1], Grenze[i]) + 2;
            QVERIFY2(std::abs(int(S[i]) - int(S[i - 1])) <= Erlaubt, qPrintable(u"Sprung bei Sample %1"_s.arg(i)));
        }
    }

    void WavKopf_data()
    {
        QTest::addColumn<int>("Rate");
        QTest::addColumn<QByteArray>("Kopf");  // %1: the data's size, %2: the size + 36, both as 4 bytes

        QTest::newRow("22050")
            << 22050 << "52494646 %2 57415645 666d7420 10000000 0100 0100 22560000 44ac0000 0200 1000 64617461 %1"_ba;
        QTest::newRow("44100")
            << 44100 << "52494646 %2 57415645 666d7420 10000000 0100 0100 44ac0000 88580100 0200 1000 64617461 %1"_ba;
    }
    void WavKopf()
    {
        QFETCH(int, Rate);
        QFETCH(QByteArray, Kopf);

        const QByteArray Pcm = TonfolgePcm({{440, false, 20}, {0, false, 10}}, Rate);
        const QByteArray Wav = WavDatei(Pcm, Rate);
        QCOMPARE(Wav.size(), 44 + Pcm.size());
        const auto Vier = [](quint32 n) {
            char B[4];
            qToLittleEndian(n, B);
            return QByteArray(B, 4).toHex();
        };
        Kopf.replace("%1", Vier(quint32(Pcm.size()))).replace("%2", Vier(quint32(Pcm.size() + 36)));
        QCOMPARE(Wav.first(44).toHex(), Kopf.replace(" ", ""));
        QCOMPARE(Wav.sliced(44), Pcm);
    }

    // A reader we did not write: sox's own view of the file.
    void WavLiestEinFremderLeser_data()
    {
        QTest::addColumn<int>("Rate");
        QTest::addColumn<double>("Frequenz");
        QTest::newRow("22050") << 22050 << 440.0;
        QTest::newRow("44100") << 44100 << 733.0;
    }
    void WavLiestEinFremderLeser()
    {
        QFETCH(int, Rate);
        QFETCH(double, Frequenz);
        const QString Sox = QStandardPaths::findExecutable(u"sox"_s);
#ifdef Q_OS_WIN
        // The set-up installs the Linux program, which Wine cannot start.
        if (Sox.isEmpty())
            QSKIP("no sox for Windows installed");
#endif
        QVERIFY2(!Sox.isEmpty(), "sox is installed by the project's set-up");
        QTemporaryDir Ordner;
        const QString Datei = Ordner.filePath(u"ton.wav"_s);
        QFile F(Datei);
        QVERIFY(F.open(QIODevice::WriteOnly));
        const QByteArray Pcm = TonfolgePcm({{Frequenz, false, 1000}}, Rate);
        F.write(WavDatei(Pcm, Rate));
        F.close();

        QProcess P;
        P.start(Sox, {u"--i"_s, Datei});
        QVERIFY(P.waitForFinished(20000));
        QCOMPARE(P.exitCode(), 0);
        const QString Info = QString::fromUtf8(P.readAllStandardOutput());
        const auto Zeile = [&](const QString& AName) {
            for (const QString& Z : Info.split(u'\n'))
                if (Z.startsWith(AName))
                    return Z.section(u':', 1).trimmed();
            return QString();
        };
        QCOMPARE(Zeile(u"Channels"_s), u"1"_s);
        QCOMPARE(Zeile(u"Sample Rate"_s), QString::number(Rate));
        QCOMPARE(Zeile(u"Precision"_s), u"16-bit"_s);
        QCOMPARE(Zeile(u"Sample Encoding"_s), u"16-bit Signed Integer PCM"_s);
        QVERIFY2(Zeile(u"Duration"_s).contains(u"= %1 samples"_s.arg(Rate)), qPrintable(Zeile(u"Duration"_s)));

        // sox's estimate of the pitch, from its own decoding of the samples.
        P.start(Sox, {Datei, u"-n"_s, u"stat"_s});
        QVERIFY(P.waitForFinished(20000));
        QCOMPARE(P.exitCode(), 0);
        double Geschaetzt = 0;
        for (const QString& Z : QString::fromUtf8(P.readAllStandardError()).split(u'\n'))
            if (Z.startsWith(u"Rough   frequency"))
                Geschaetzt = Z.section(u':', 1).trimmed().toDouble();
        QVERIFY2(std::abs(Geschaetzt - Frequenz) <= 0.02 * Frequenz, qPrintable(QString::number(Geschaetzt)));
    }
};

QTEST_GUILESS_MAIN(TestTonfolge)
#include "TestTonfolge.moc"
