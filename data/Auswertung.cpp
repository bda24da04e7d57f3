#include "Auswertung.h"

#include "LuUtils.h"
#include "TDaten.h"

#include <QAnyStringView>
#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The blood sugar bands, lowest first; the target range is index 2.
constexpr int ZielBand = 2;

// A value's text read, without a string of its own: the views point into the diary's lines.
enum class TLesung { Leer, Wert, Unlesbar };
struct TGelesen {
    TLesung Art = TLesung::Leer;
    double Wert = 0;
};

template <typename C>
unsigned Code(C c)
{
    if constexpr (sizeof(C) == 1)
        return uchar(c);
    else
        return unsigned(c);
}

// Trimmed as Gestutzt trims: the characters of code 0 to 32 at both ends.
template <typename C>
void Stutzen(const C*& p, const C*& e)
{
    while (p < e && Code(*p) <= 32)
        ++p;
    while (e > p && Code(e[-1]) <= 32)
        --e;
}

template <typename C>
void Leerzeichen(const C*& p, const C* e)
{
    while (p < e && Code(*p) <= 32)
        ++p;
}

constexpr std::array<double, 16> Zehnerpotenz{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Digits with at most one separator at p, p moved past them. "3,9" gives the same double as the
// constant 3.9, so a value on a band's edge falls on the side the edge names.
template <typename C>
bool ZahlLesen(const C*& p, const C* e, double& AWert)
{
    const C* const Anfang = p;
    quint64 Mantisse = 0;
    int Ziffern = 0, Nachkomma = 0;
    bool TrennerS = false;
    for (; p < e; ++p) {
        const unsigned c = Code(*p);
        if (c >= '0' && c <= '9') {
            if (Ziffern < 19)
                Mantisse = Mantisse * 10 + (c - '0');
            ++Ziffern;
            if (TrennerS)
                ++Nachkomma;
        } else if ((c == ',' || c == '.') && !TrennerS) {
            TrennerS = true;
        } else {
            break;
        }
    }
    if (Ziffern == 0)
        return false;
    // Up to 15 digits the quotient is exact before it is rounded once; beyond, the library's
    // correctly rounded conversion.
    if (Ziffern <= 15) {
        AWert = double(Mantisse) / Zehnerpotenz[size_t(Nachkomma)];
        return true;
    }
    std::string s;
    for (const C* q = Anfang; q < p; ++q)
        s += Code(*q) == ',' ? '.' : char(Code(*q));
    const auto [Ende, Fehler] = std::from_chars(s.data(), s.data() + s.size(), AWert);
    return Fehler == std::errc() && Ende == s.data() + s.size();
}

template <typename C>
TGelesen WertLesenAllgemein(const C* p, const C* e, bool ASummeS)
{
    Stutzen(p, e);
    if (p == e)
        return {};
    double Vorzeichen = 1;
    if (Code(*p) == '+' || Code(*p) == '-') {
        Vorzeichen = Code(*p) == '-' ? -1 : 1;
        ++p;
    }
    double Summe = 0;
    if (!ZahlLesen(p, e, Summe))
        return {TLesung::Unlesbar};
    Summe *= Vorzeichen;
    // A dose given in parts, "4+7" or "4 + 7".
    while (ASummeS && p < e) {
        Leerzeichen(p, e);
        if (p == e || Code(*p) != '+')
            return {TLesung::Unlesbar};
        ++p;
        Leerzeichen(p, e);
        double Teil = 0;
        if (!ZahlLesen(p, e, Teil))
            return {TLesung::Unlesbar};
        Summe += Teil;
    }
    if (p != e)
        return {TLesung::Unlesbar};
    return {TLesung::Wert, Summe};
}

// Most values are a few digits alone: those without the general rules, inline in the loop over
// a lifetime's values.
template <typename C>
Q_ALWAYS_INLINE TGelesen WertLesen(const C* p, const C* e, bool ASummeS)
{
    if (e - p <= 9) {
        quint32 Ganz = 0;
        const C* q = p;
        for (; q < e && Code(*q) - '0' <= 9; ++q)
            Ganz = Ganz * 10 + (Code(*q) - '0');
        if (q == e && q > p)
            return {TLesung::Wert, double(Ganz)};
    }
    return WertLesenAllgemein(p, e, ASummeS);
}

template <typename C>
int UhrzeitLesen(const C* p, const C* e)
{
    Stutzen(p, e);
    const auto Ziffer = [](const C* q) { return Code(*q) >= '0' && Code(*q) <= '9' ? int(Code(*q) - '0') : -1; };
    const qsizetype n = e - p;
    if (n != 4 && n != 5)
        return -1;
    int Stunde = Ziffer(p);
    if (n == 5) {
        const int Zweite = Ziffer(p + 1);
        Stunde = Stunde < 0 || Zweite < 0 ? -1 : Stunde * 10 + Zweite;
    }
    const C* m = e - 3;
    const int Zehner = Ziffer(m + 1), Einer = Ziffer(m + 2);
    if (Stunde < 0 || Stunde > 23 || (Code(*m) != ':' && Code(*m) != '.') || Zehner < 0 || Zehner > 5 || Einer < 0)
        return -1;
    return Stunde * 60 + Zehner * 10 + Einer;
}

// The view's characters as a pointer range, whatever its encoding; the file's lines are Latin-1,
// lists of the day's own UTF-16.
template <typename F>
auto MitZeichen(QAnyStringView AText, F AFunktion)
{
    return AText.visit([&](auto V) {
        if constexpr (std::is_same_v<decltype(V), QLatin1StringView>)
            return AFunktion(V.data(), V.data() + V.size());
        else if constexpr (std::is_same_v<decltype(V), QStringView>)
            return AFunktion(V.utf16(), V.utf16() + V.size());
        else {
            const QString S = V.toString();
            return AFunktion(S.utf16(), S.utf16() + S.size());
        }
    });
}

Q_ALWAYS_INLINE TGelesen WertLesen(QAnyStringView AText, bool ASummeS)
{
    return MitZeichen(AText, [&](auto p, auto e) { return WertLesen(p, e, ASummeS); });
}

int UhrzeitLesen(QAnyStringView AText)
{
    return MitZeichen(AText, [](auto p, auto e) { return UhrzeitLesen(p, e); });
}

// For a blood sugar kind only.
int Band(double AWert, TFeldart AArt)
{
    const auto [Unten, Oben] = *Zielbereich(AArt);
    if (AArt == TFeldart::BlutzuckerMmol)
        return AWert < 3.0 ? 0 : AWert < Unten ? 1 : AWert <= Oben ? 2 : AWert <= 13.9 ? 3 : 4;
    return AWert < 54 ? 0 : AWert < Unten ? 1 : AWert <= Oben ? 2 : AWert <= 250 ? 3 : 4;
}

// 0 to 6, 6 to 11, 11 to 17 and 17 to 24 o'clock.
int Tageszeit(int AMinute)
{
    return AMinute < 6 * 60 ? 0 : AMinute < 11 * 60 ? 1 : AMinute < 17 * 60 ? 2 : 3;
}

double Median(std::vector<double>& AWerte)
{
    const size_t n = AWerte.size();
    const auto Mitte = AWerte.begin() + qsizetype(n / 2);
    std::nth_element(AWerte.begin(), Mitte, AWerte.end());
    if (n % 2 == 1)
        return *Mitte;
    return (*std::max_element(AWerte.begin(), Mitte) + *Mitte) / 2;
}

// Where a value stands: the day's index and the entry.
struct TOrt {
    int Tag = -1;
    int Eintrag = 0;
};

// The figures of one field over a run of days, gathered in one pass.
struct TStatistik {
    int Feld = 0;
    TFeldart Art = TFeldart::NichtAuswerten;
    bool WerteS = false;  // keeps every value, for the median and the deviation of the whole period
    std::vector<double> Werte;
    qint64 Anzahl = 0;
    double Summe = 0;
    int Tage = 0;
    double Min = 0, Max = 0;
    TOrt MinOrt, MaxOrt;
    std::array<qint64, 5> Baender{};
    std::array<qint64, 4> ZeitAnzahl{};
    std::array<double, 4> ZeitSumme{};
    qint64 Unlesbar = 0;
    TOrt UnlesbarOrt;
    // The days' totals; the day's figures are reset at each day.
    bool HeuteS = false;
    double Tagessumme = 0;
    double SummeDerTage = 0;
    double MinTag = 0, MaxTag = 0;
    int MinTagDatum = 0, MaxTagDatum = 0;

    void Wert(double W, int ATag, int AEintrag, int AMinute)
    {
        if (Anzahl == 0 || W < Min) {
            Min = W;
            MinOrt = {ATag, AEintrag};
        }
        if (Anzahl == 0 || W > Max) {
            Max = W;
            MaxOrt = {ATag, AEintrag};
        }
        ++Anzahl;
        Summe += W;
        if (WerteS)
            Werte.push_back(W);
        HeuteS = true;
        Tagessumme += W;
        if (IstBlutzucker(Art)) {
            ++Baender[size_t(Band(W, Art))];
            if (AMinute >= 0) {
                ++ZeitAnzahl[size_t(Tageszeit(AMinute))];
                ZeitSumme[size_t(Tageszeit(AMinute))] += W;
            }
        }
    }
    void TagBeenden(int ADatum)
    {
        if (!HeuteS)
            return;
        if (Tage == 0 || Tagessumme < MinTag) {
            MinTag = Tagessumme;
            MinTagDatum = ADatum;
        }
        if (Tage == 0 || Tagessumme > MaxTag) {
            MaxTag = Tagessumme;
            MaxTagDatum = ADatum;
        }
        ++Tage;
        SummeDerTage += Tagessumme;
        HeuteS = false;
        Tagessumme = 0;
    }
    double Mittelwert() const { return Summe / double(Anzahl); }
};

// The counted fields of AArten, and the days [ATage.first, ATage.second) gathered into them.
std::vector<TStatistik> Sammeln(const TDaten& ADaten, const QList<TFeldart>& AArten, std::pair<int, int> ATage,
                                bool AWerteS)
{
    std::vector<TStatistik> S;
    int Uhrfeld = -1;
    bool BlutzuckerS = false;
    const int Felder = int(std::min(ADaten.Felder.size(), AArten.size()));
    for (int f = 0; f < Felder; ++f) {
        const TFeldart Art = AArten[f];
        if (Art == TFeldart::Uhrzeit && Uhrfeld < 0)
            Uhrfeld = f;
        if (!Ausgewertet(Art))
            continue;
        BlutzuckerS = BlutzuckerS || IstBlutzucker(Art);
        TStatistik St;
        St.Feld = f;
        St.Art = Art;
        St.WerteS = AWerteS && Art != TFeldart::SummeJeTag;
        S.push_back(std::move(St));
    }
    // The time is read only where a blood sugar value needs it.
    if (!BlutzuckerS)
        Uhrfeld = -1;
    if (AWerteS) {
        // Room for every value at once: growing a lifetime's values field by field costs more than reading them.
        qsizetype Alle = 0;
        for (int i = ATage.first; i < ATage.second; ++i)
            Alle += ADaten.Tag(i).Count();
        for (TStatistik& St : S) {
            if (St.WerteS)
                St.Werte.reserve(size_t(Alle));
        }
    }
    std::vector<std::vector<QAnyStringView>> Eintraege;
    for (int i = ATage.first; i < ATage.second; ++i) {
        const TTag& T = ADaten.Tag(i);
        if (T.Count() == 0)
            continue;
        T.AlleZeilen(Eintraege);
        for (int q = 0; q < T.Count(); ++q) {
            const std::vector<QAnyStringView>& Z = Eintraege[size_t(q)];
            const int Minute = Uhrfeld >= 0 && size_t(Uhrfeld) < Z.size() ? UhrzeitLesen(Z[size_t(Uhrfeld)]) : -1;
            for (TStatistik& St : S) {
                if (size_t(St.Feld) >= Z.size())
                    continue;
                const TGelesen G = WertLesen(Z[size_t(St.Feld)], St.Art == TFeldart::SummeJeTag);
                if (G.Art == TLesung::Wert) {
                    St.Wert(G.Wert, i, q, Minute);
                } else if (G.Art == TLesung::Unlesbar) {
                    if (St.Unlesbar++ == 0)
                        St.UnlesbarOrt = {i, q};
                }
            }
        }
        for (TStatistik& St : S)
            St.TagBeenden(T.Datum);
    }
    return S;
}

// One decimal with a comma; no "-0,0" for a small negative mean.
QString Eins(double AWert)
{
    QString T = QString::number(AWert, 'f', 1);
    if (T == u"-0.0")
        T = u"0.0"_s;
    T.replace(u'.', u',');
    return T;
}

// A day's total as a number: whole without decimals, else with one.
QString Summe(double AWert)
{
    QString T = Eins(AWert);
    if (T.endsWith(u",0"))
        T.chop(2);
    return T;
}

// Whole per cent, half rounded up.
qint64 Prozent(qint64 ATeil, qint64 AGanzes)
{
    return (200 * ATeil + AGanzes) / (2 * AGanzes);
}

QString Werte(qint64 AAnzahl)
{
    return AAnzahl == 1 ? u"1 Wert"_s : u"%1 Werte"_s.arg(AAnzahl);
}

QString AnTagen(qint64 AAnzahl)
{
    return AAnzahl == 1 ? u"an 1 Tag"_s : u"an %1 Tagen"_s.arg(AAnzahl);
}

QString ZeitraumVonBis(TZeitraum AZeitraum)
{
    return u"vom %1 bis %2"_s.arg(DatumText(AZeitraum.Von), DatumText(AZeitraum.Bis));
}

// The field's text at a place, trimmed as it was counted.
QString Text(const TDaten& ADaten, TOrt AOrt, int AFeld)
{
    return Gestutzt(ADaten.Tag(AOrt.Tag).Eintrag(AOrt.Eintrag).value(AFeld));
}

struct TBandname {
    QString MgDl, MmolL;
};
const std::array<TBandname, 5> Bandnamen{{
    {u"sehr niedrig (unter 54)"_s, u"sehr niedrig (unter 3,0)"_s},
    {u"niedrig (54 bis 69)"_s, u"niedrig (3,0 bis 3,8)"_s},
    {u"im Zielbereich (70 bis 180)"_s, u"im Zielbereich (3,9 bis 10,0)"_s},
    {u"hoch (181 bis 250)"_s, u"hoch (10,1 bis 13,9)"_s},
    {u"sehr hoch (über 250)"_s, u"sehr hoch (über 13,9)"_s},
}};

const std::array<QString, 4> Tageszeitnamen{u"nachts (0 bis 6 Uhr)"_s, u"morgens (6 bis 11 Uhr)"_s,
                                            u"mittags (11 bis 17 Uhr)"_s, u"abends (17 bis 24 Uhr)"_s};

// The lines of one field; AVor: the same field in the period before, or none.
QStringList Feldzeilen(const TDaten& ADaten, TStatistik& St, const TStatistik* AVor, TZeitraum AVorzeitraum)
{
    const QString Name = Gestutzt(ADaten.Felder[St.Feld]);
    QStringList L;
    const auto Zeile = [&](const QString& AText) { L << Name + u": "_s + AText; };
    if (St.Anzahl == 0) {
        Zeile(u"keine Werte"_s);
        return L;
    }
    const bool BlutzuckerS = IstBlutzucker(St.Art);
    const QString Einheit = St.Art == TFeldart::BlutzuckerMmol ? u" mmol/L"_s
        : St.Art == TFeldart::BlutzuckerMgdl                   ? u" mg/dL"_s
                                                               : QString();
    Zeile(u"%1 %2"_s.arg(Werte(St.Anzahl), AnTagen(St.Tage)));
    if (St.Art == TFeldart::SummeJeTag) {
        Zeile(u"Summe je Tag im Mittel %1 %2"_s.arg(Eins(St.SummeDerTage / St.Tage), AnTagen(St.Tage)));
        Zeile(u"kleinste Tagessumme %1 am %2"_s.arg(Summe(St.MinTag), DatumText(St.MinTagDatum)));
        Zeile(u"größte Tagessumme %1 am %2"_s.arg(Summe(St.MaxTag), DatumText(St.MaxTagDatum)));
    } else {
        const double Mittel = St.Mittelwert();
        Zeile(u"Mittelwert %1%2"_s.arg(Eins(Mittel), Einheit));
        Zeile(u"Median %1%2"_s.arg(Eins(Median(St.Werte)), Einheit));
        if (St.Anzahl >= 2) {
            double Quadrate = 0;
            for (const double W : St.Werte)
                Quadrate += (W - Mittel) * (W - Mittel);
            const double Abweichung = std::sqrt(Quadrate / double(St.Anzahl - 1));
            Zeile(u"Standardabweichung %1%2"_s.arg(Eins(Abweichung), Einheit));
            if (BlutzuckerS && Mittel > 0)
                Zeile(u"Variationskoeffizient %1 %"_s.arg(Eins(Abweichung / Mittel * 100)));
        }
        Zeile(u"niedrigster Wert %1 am %2"_s.arg(Text(ADaten, St.MinOrt, St.Feld),
                                                 DatumText(ADaten.Tag(St.MinOrt.Tag).Datum)));
        Zeile(u"höchster Wert %1 am %2"_s.arg(Text(ADaten, St.MaxOrt, St.Feld),
                                              DatumText(ADaten.Tag(St.MaxOrt.Tag).Datum)));
    }
    if (BlutzuckerS) {
        const bool MmolS = St.Art == TFeldart::BlutzuckerMmol;
        for (size_t b = 0; b < Bandnamen.size(); ++b)
            Zeile(u"%1: %2, %3 %"_s.arg(MmolS ? Bandnamen[b].MmolL : Bandnamen[b].MgDl, Werte(St.Baender[b]))
                      .arg(Prozent(St.Baender[b], St.Anzahl)));
        // The estimate holds only for two weeks of values or more.
        if (St.Tage >= 14) {
            const double MgDl = St.Mittelwert() * (MmolS ? 18.016 : 1);
            Zeile(u"GMI %1 % (aus dem Mittelwert geschätzt)"_s.arg(Eins(3.31 + 0.02392 * MgDl)));
        }
        for (size_t z = 0; z < Tageszeitnamen.size(); ++z) {
            if (St.ZeitAnzahl[z] > 0)
                L << u"%1 %2: Mittelwert %3%4, %5"_s.arg(Name, Tageszeitnamen[z],
                                                         Eins(St.ZeitSumme[z] / double(St.ZeitAnzahl[z])), Einheit,
                                                         Werte(St.ZeitAnzahl[z]));
        }
    }
    if (St.Unlesbar > 0) {
        const QString Anzahl = St.Unlesbar == 1 ? u"1 Wert"_s : u"%1 Werte"_s.arg(St.Unlesbar);
        Zeile(u"%1 nicht auswertbar, zum Beispiel \"%2\""_s.arg(Anzahl, Text(ADaten, St.UnlesbarOrt, St.Feld)));
    }
    if (AVor && AVor->Anzahl > 0) {
        QString Figuren;
        if (St.Art == TFeldart::SummeJeTag)
            Figuren = u"Summe je Tag im Mittel %1"_s.arg(Eins(AVor->SummeDerTage / AVor->Tage));
        else
            Figuren = u"Mittelwert %1%2"_s.arg(Eins(AVor->Mittelwert()), Einheit);
        if (BlutzuckerS)
            Figuren += u", im Zielbereich %1 %"_s.arg(Prozent(AVor->Baender[ZielBand], AVor->Anzahl));
        L << u"%1 im Vorzeitraum %2: %3"_s.arg(Name, ZeitraumVonBis(AVorzeitraum), Figuren);
    }
    return L;
}

bool NameIst(const QString& AName, std::initializer_list<QLatin1StringView> ANamen)
{
    const QString Name = Gestutzt(AName).toCaseFolded();
    qsizetype n = 0;
    while (n < Name.size() && Name[n].isLetterOrNumber())
        ++n;
    const QStringView Wort = QStringView(Name).left(n);
    return std::any_of(ANamen.begin(), ANamen.end(), [&](QLatin1StringView N) {
        return Name.compare(N, Qt::CaseInsensitive) == 0 || Wort.compare(N, Qt::CaseInsensitive) == 0;
    });
}

// The kinds of the fields AVon … ABis − 1: by name, else by the values of all days.
QList<TFeldart> Raten(const TDaten& ADaten, int AVon, int ABis)
{
    QList<TFeldart> Arten;
    std::vector<int> NachWerten;  // fields whose values decide
    for (int f = AVon; f < ABis; ++f) {
        const QString& Name = ADaten.Felder[f];
        if (NameIst(Name, {"blutzucker"_L1, "bz"_L1, "glukose"_L1, "glucose"_L1, "zucker"_L1})) {
            Arten << TFeldart::BlutzuckerMgdl;
            NachWerten.push_back(f);
        } else if (NameIst(Name,
                           {"insulin"_L1, "bolus"_L1, "basal"_L1, "ie"_L1, "kh"_L1, "be"_L1, "ke"_L1,
                            "kohlenhydrate"_L1, "carbs"_L1})) {
            Arten << TFeldart::SummeJeTag;
        } else if (NameIst(Name, {"uhrzeit"_L1, "zeit"_L1})) {
            Arten << TFeldart::Uhrzeit;
        } else {
            Arten << TFeldart::NichtAuswerten;
            NachWerten.push_back(f);
        }
    }
    if (NachWerten.empty())
        return Arten;
    std::vector<std::vector<double>> Zahlen(NachWerten.size());
    std::vector<qint64> Belegt(NachWerten.size(), 0);
    std::vector<std::vector<QAnyStringView>> Eintraege;
    for (int i = 0; i < ADaten.Count(); ++i) {
        const TTag& T = ADaten.Tag(i);
        T.AlleZeilen(Eintraege);
        for (int q = 0; q < T.Count(); ++q) {
            const std::vector<QAnyStringView>& Z = Eintraege[size_t(q)];
            for (size_t k = 0; k < NachWerten.size(); ++k) {
                if (size_t(NachWerten[k]) >= Z.size())
                    continue;
                const TGelesen G = WertLesen(Z[size_t(NachWerten[k])], false);
                if (G.Art != TLesung::Leer)
                    ++Belegt[k];
                if (G.Art == TLesung::Wert)
                    Zahlen[k].push_back(G.Wert);
            }
        }
    }
    for (size_t k = 0; k < NachWerten.size(); ++k) {
        TFeldart& Art = Arten[NachWerten[k] - AVon];
        if (Art == TFeldart::BlutzuckerMgdl) {
            // No one measures in mg/dL below 36 for long; mmol/L rarely goes above 35.
            if (!Zahlen[k].empty() && Median(Zahlen[k]) <= 35)
                Art = TFeldart::BlutzuckerMmol;
        } else if (2 * qint64(Zahlen[k].size()) > Belegt[k]) {
            Art = TFeldart::Mittelwert;
        }
    }
    return Arten;
}

}

bool IstBlutzucker(TFeldart AArt)
{
    return AArt == TFeldart::BlutzuckerMgdl || AArt == TFeldart::BlutzuckerMmol;
}

bool Ausgewertet(TFeldart AArt)
{
    return AArt != TFeldart::Uhrzeit && AArt != TFeldart::NichtAuswerten;
}

std::optional<std::pair<double, double>> Zielbereich(TFeldart AArt)
{
    if (AArt == TFeldart::BlutzuckerMgdl)
        return std::pair{70.0, 180.0};
    if (AArt == TFeldart::BlutzuckerMmol)
        return std::pair{3.9, 10.0};
    return std::nullopt;
}

QString FeldartText(TFeldart AArt)
{
    switch (AArt) {
    case TFeldart::BlutzuckerMgdl:
        return u"Blutzucker in mg/dL"_s;
    case TFeldart::BlutzuckerMmol:
        return u"Blutzucker in mmol/L"_s;
    case TFeldart::SummeJeTag:
        return u"Summe je Tag"_s;
    case TFeldart::Mittelwert:
        return u"Mittelwert"_s;
    case TFeldart::Uhrzeit:
        return u"Uhrzeit"_s;
    case TFeldart::NichtAuswerten:
        break;
    }
    return u"Nicht auswerten"_s;
}

QLatin1StringView FeldartSchluessel(TFeldart AArt)
{
    switch (AArt) {
    case TFeldart::BlutzuckerMgdl:
        return "mgdl"_L1;
    case TFeldart::BlutzuckerMmol:
        return "mmol"_L1;
    case TFeldart::SummeJeTag:
        return "summe"_L1;
    case TFeldart::Mittelwert:
        return "mittel"_L1;
    case TFeldart::Uhrzeit:
        return "uhrzeit"_L1;
    case TFeldart::NichtAuswerten:
        break;
    }
    return "nicht"_L1;
}

std::optional<TFeldart> FeldartAusSchluessel(QStringView ASchluessel)
{
    for (TFeldart A : AlleFeldarten) {
        if (ASchluessel == FeldartSchluessel(A))
            return A;
    }
    return std::nullopt;
}

TFeldart FeldartRaten(const TDaten& ADaten, int AFeld)
{
    if (AFeld < 0 || AFeld >= ADaten.Felder.size())
        return TFeldart::NichtAuswerten;
    return Raten(ADaten, AFeld, AFeld + 1).constFirst();
}

QList<TFeldart> FeldartenRaten(const TDaten& ADaten)
{
    return Raten(ADaten, 0, int(ADaten.Felder.size()));
}

QString ZeitraumText(TZeitraumArt AArt)
{
    switch (AArt) {
    case TZeitraumArt::Tage7:
        return u"Letzte 7 Tage"_s;
    case TZeitraumArt::Tage14:
        return u"Letzte 14 Tage"_s;
    case TZeitraumArt::Tage30:
        return u"Letzte 30 Tage"_s;
    case TZeitraumArt::Tage90:
        return u"Letzte 90 Tage"_s;
    case TZeitraumArt::Jahr:
        return u"Letztes Jahr"_s;
    case TZeitraumArt::Alle:
        return u"Alle Tage"_s;
    case TZeitraumArt::Frei:
        break;
    }
    return u"Frei wählen"_s;
}

TZeitraum ZeitraumFuer(TZeitraumArt AArt, const TDaten& ADaten, int AEnde)
{
    int Tage = 1;
    switch (AArt) {
    case TZeitraumArt::Tage7:
        Tage = 7;
        break;
    case TZeitraumArt::Tage14:
        Tage = 14;
        break;
    case TZeitraumArt::Tage30:
        Tage = 30;
        break;
    case TZeitraumArt::Tage90:
        Tage = 90;
        break;
    case TZeitraumArt::Jahr:
        Tage = 365;
        break;
    case TZeitraumArt::Alle:
        if (ADaten.Count() > 0)
            return {ADaten.Tag(0).Datum, ADaten.Tag(ADaten.Count() - 1).Datum};
        break;
    case TZeitraumArt::Frei:
        break;
    }
    return {AEnde - Tage + 1, AEnde};
}

std::optional<double> Messwert(QAnyStringView AText, TFeldart AArt)
{
    const TGelesen G = WertLesen(AText, AArt == TFeldart::SummeJeTag);
    if (G.Art != TLesung::Wert)
        return std::nullopt;
    return G.Wert;
}

std::optional<int> Uhrzeit(QAnyStringView AText)
{
    const int Minute = UhrzeitLesen(AText);
    if (Minute < 0)
        return std::nullopt;
    return Minute;
}

std::pair<int, int> TageIm(const TDaten& ADaten, TZeitraum AZeitraum)
{
    const auto Datum = [](const std::unique_ptr<TTag>& T, int D) { return T->Datum < D; };
    const auto Anfang = ADaten.Liste.begin();
    const auto Von = std::lower_bound(Anfang, ADaten.Liste.end(), AZeitraum.Von, Datum);
    const auto Bis = std::lower_bound(Von, ADaten.Liste.end(), qint64(AZeitraum.Bis) + 1,
                                      [](const std::unique_ptr<TTag>& T, qint64 D) { return T->Datum < D; });
    return {int(Von - Anfang), int(Bis - Anfang)};
}

QString AuswertungText(const TDaten& ADaten, const QList<TFeldart>& AArten, TZeitraum AZeitraum, bool AVorzeitraumS)
{
    if (AZeitraum.Von > AZeitraum.Bis)
        std::swap(AZeitraum.Von, AZeitraum.Bis);
    const std::pair<int, int> Tage = TageIm(ADaten, AZeitraum);
    int MitEintraegen = 0;
    for (int i = Tage.first; i < Tage.second; ++i)
        MitEintraegen += ADaten.Tag(i).Count() > 0 ? 1 : 0;
    const qint64 Laenge = qint64(AZeitraum.Bis) - AZeitraum.Von + 1;
    QStringList Zeilen;
    Zeilen << u"Auswertung %1"_s.arg(ZeitraumVonBis(AZeitraum));
    Zeilen
        << u"%1, davon %2 mit Einträgen"_s.arg(Laenge == 1 ? u"1 Tag"_s : u"%1 Tage"_s.arg(Laenge)).arg(MitEintraegen);

    std::vector<TStatistik> Jetzt = Sammeln(ADaten, AArten, Tage, true);
    const TZeitraum Vorzeitraum{int(AZeitraum.Von - Laenge), AZeitraum.Von - 1};
    std::vector<TStatistik> Vorher;
    if (AVorzeitraumS)
        Vorher = Sammeln(ADaten, AArten, TageIm(ADaten, Vorzeitraum), false);
    for (size_t k = 0; k < Jetzt.size(); ++k) {
        Zeilen << QString();
        Zeilen << Feldzeilen(ADaten, Jetzt[k], AVorzeitraumS ? &Vorher[k] : nullptr, Vorzeitraum);
    }
    return ZeilenText(Zeilen);
}
