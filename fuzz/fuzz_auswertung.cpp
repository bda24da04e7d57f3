// A diary made from any bytes goes through both evaluations: the statistics text with the kinds
// guessed and with every kind, and each field's course in every counted kind, its texts, the tones
// of a piece and the picture. Nothing may crash, run without end or overflow; a day's text holds
// no number that is none, a piece's sound is as long as its days, and the picture's labels stay
// inside and apart.
//
// The bytes are read as lines: the first names the fields ("Blutzucker|Insulin"), each further
// one is an entry of values ("120|4+7"); "+N " before it starts a new day N days after the last
// (N = 0: the same date once more). So values near 10^16 and of 300 digits are a few bytes away.

#include "Auswertung.h"
#include "TDaten.h"
#include "Tagesprofil.h"
#include "Tonfolge.h"
#include "Verlauf.h"
#include "VerlaufBild.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int HoechstensFelder = 6;
constexpr int HoechstensZeilen = 400;
constexpr int HoechstensAbstand = 99;  // days between two days: a course of 40,000 days at most

TDaten Tagebuch(const QString& AText)
{
    TDaten D;
    const QStringList Zeilen = AText.split(u'\n');
    for (const QString& F : Zeilen.value(0).split(u'|').mid(0, HoechstensFelder))
        D.Felder << F.left(40);
    int Datum = 42000;
    TTag Tag(Datum);
    bool TagS = false;
    for (int i = 1; i < std::min(int(Zeilen.size()), HoechstensZeilen); ++i) {
        QString Z = Zeilen[i];
        if (Z.startsWith(u'+')) {
            int n = 1;
            while (n < Z.size() && n < 3 && Z[n].isDigit())
                ++n;
            if (TagS)
                D.Add(Tag);
            Datum += std::min(HoechstensAbstand, Z.mid(1, n - 1).toInt());
            Tag = TTag(Datum);
            TagS = true;
            Z = Z.mid(n).trimmed();
        }
        TagS = true;
        Tag.Add(Z.split(u'|'));
    }
    if (TagS)
        D.Add(Tag);
    return D;
}

// A day's or the course's figures as words and numbers: a number that is none shows as "inf" or "nan".
void Zahlenpruefen(const QString& AText)
{
    static const QRegularExpression KeineZahl(QStringLiteral("\\b(inf|nan)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (KeineZahl.match(AText).hasMatch())
        std::abort();
}

void Malen(const TVerlauf& V, int ATag)
{
    static QImage Bild(320, 200, QImage::Format_RGB32);
    static const QFont Schrift(QStringLiteral("Liberation Sans"), 12);
    QPainter Maler(&Bild);
    const QRect Rahmen = Bild.rect();
    const QList<QRect> Labels = VerlaufMalen(Maler, Rahmen, V, ATag, Schrift, Qt::black, Qt::white);
    for (int i = 0; i < Labels.size(); ++i) {
        if (!Rahmen.contains(Labels[i]))
            std::abort();
        for (int k = i + 1; k < Labels.size(); ++k) {
            if (Labels[i].intersects(Labels[k]))
                std::abort();
        }
    }
}

void Verlauf(const TDaten& D, int AFeld, TFeldart AArt, TZeitraum AZeitraum)
{
    const TVerlauf V = VerlaufBerechnen(D, AFeld, AArt, AZeitraum);
    const int Tage = int(V.Punkte.size());
    VerlaufName(V);
    Zahlenpruefen(VerlaufBeschreibung(V));
    for (int Tag : {0, Tage - 1, V.NiedrigsterTag, V.HoechsterTag})
        Zahlenpruefen(PunktText(V, Tag));
    // Every day's tone lies between 200 Hz and 1000 Hz, or is a rest.
    for (const TTon& Ton : Tonfolge(V)) {
        if (Ton.Frequenz != 0 && !(Ton.Frequenz >= 200 && Ton.Frequenz <= 1000 * (1 + 1e-12)))
            std::abort();
    }
    // The sound of a short piece at each end and at the lowest and highest day (the sines cost most
    // of the time, so not the window's 40 days).
    for (int Von : {0, Tage - 2, V.NiedrigsterTag, V.HoechsterTag}) {
        Von = std::max(0, Von);
        const int Bis = std::min(Tage, Von + 2);
        const QByteArray Pcm = TonfolgePcm(Tonfolge(V, Von, Bis), 22050);
        // 150 ms of tone and 40 ms of rest a day, 16 bits a sample.
        if (Pcm.size() != qsizetype(Bis - Von) * 2 * (3308 + 882))
            std::abort();
    }
    Malen(V, Tage - 1);
}

}

// The daily profile: its bands in order and on its axis, its texts numbers, its tones in range.
void Profil(const TDaten& D, int AFeld, TFeldart AArt, int AUhrfeld, TZeitraum AZeitraum)
{
    const auto P = TagesprofilBerechnen(D, AFeld, AArt, AUhrfeld, AZeitraum);
    if (!(std::isfinite(P->AchseMin) && std::isfinite(P->AchseMax) && P->AchseMin < P->AchseMax))
        std::abort();
    for (int s = 0; s < 24; ++s) {
        const TProfilStunde& St = P->Stunden[size_t(s)];
        Zahlenpruefen(StundenText(*P, s));
        if (St.Median && (*St.Median < P->AchseMin || *St.Median > P->AchseMax))
            std::abort();
        if (St.BaenderS
            && !(P->AchseMin <= St.P5 && St.P5 <= St.P25 && St.P25 <= *St.Median && *St.Median <= St.P75
                 && St.P75 <= St.P95 && St.P95 <= P->AchseMax))
            std::abort();
    }
    Zahlenpruefen(TagesprofilBeschreibung(*P));
    for (const TTon& Ton : TagesprofilToene(*P)) {
        if (Ton.Frequenz != 0 && !(Ton.Frequenz >= 200 && Ton.Frequenz <= 1000 * (1 + 1e-12)))
            std::abort();
    }
}

// fontconfig keeps what it reads of the fonts to the end of the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* AArgc, char*** AArgv)
{
    // Text is measured and drawn as on a screen, without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* Anwendung = new QGuiApplication(*AArgc, *AArgv);
    Q_UNUSED(Anwendung);
    // The fonts are found once, before the first input counts its memory.
    Malen(TVerlauf(), -1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t AGroesse)
{
    const TDaten D = Tagebuch(QString::fromUtf8(reinterpret_cast<const char*>(AData), qsizetype(AGroesse)));
    if (D.Count() == 0)
        return 0;
    const int Erster = D.Tag(0).Datum;
    const int Letzter = D.Tag(D.Count() - 1).Datum;
    const QList<TFeldart> Geraten = FeldartenRaten(D);
    // All days, the last two weeks (with the two before), and a period given backwards.
    const TZeitraum Zeitraeume[] = {{Erster, Letzter}, {Letzter - 13, Letzter}, {Letzter, Erster}};
    for (const TZeitraum& Z : Zeitraeume) {
        AuswertungText(D, Geraten, Z, true);
        for (TFeldart Art : AlleFeldarten)
            AuswertungText(D, QList<TFeldart>(D.Felder.size(), Art), Z, false);
    }
    for (int Feld = 0; Feld < D.Felder.size(); ++Feld) {
        for (TFeldart Art : AlleFeldarten) {
            if (Ausgewertet(Art))
                Verlauf(D, Feld, Art, Zeitraeume[0]);
        }
    }
    // The hours by the first field guessed as a time, else the first field.
    const qsizetype Uhrfeld = std::max<qsizetype>(0, Geraten.indexOf(TFeldart::Uhrzeit));
    for (int Feld = 0; Feld < D.Felder.size(); ++Feld) {
        for (TFeldart Art : {TFeldart::BlutzuckerMgdl, TFeldart::BlutzuckerMmol, TFeldart::Mittelwert})
            Profil(D, Feld, Art, int(Uhrfeld), Zeitraeume[0]);
    }
    return 0;
}
