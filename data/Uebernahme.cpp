/*
 * Takes readings and notes from an import file, or the rows of a table, into the diary. Each
 * Uebernehmen turns its source into TWert and TNotiz items sorted by date and time, keeping only
 * value texts the entry form could hold, and passes them to TEinfuegen. TEinfuegen walks the dates
 * and merges each into its existing day or a new one. It matches values already present so they
 * are not added twice, and places new entries among the day's timed ones. Notes become comment
 * lines, and every count ends in a TUebernahme that UebernahmeText turns into sentences.
 */
#include "Uebernahme.h"

#include "LuUtils.h"
#include "Messwert.h"
#include "TDaten.h"
#include "Zahltext.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The most characters a value may have: what the entry form lets the user type into a field.
constexpr qsizetype WertLaenge = 5;
// mg/dL per mmol/L, used in both directions in WertText.
constexpr double MgdlJeMmol = 18.016;

bool Glukose(TImportArt AArt)
{
    return AArt == TImportArt::Sensor || AArt == TImportArt::Scan || AArt == TImportArt::Streifen;
}

bool NameIst(const QString& AName, std::initializer_list<QStringView> ANamen)
{
    // The name after Gestutzt is compared with each candidate, ignoring case.
    const QString N = Gestutzt(AName);
    return std::any_of(ANamen.begin(), ANamen.end(),
                       [&](QStringView A) { return N.compare(A, Qt::CaseInsensitive) == 0; });
}

TFeldart ArtVon(const QList<TFeldart>& AArten, int AFeld)
{
    // A field beyond the list of kinds counts as NichtAuswerten.
    return AFeld >= 0 && AFeld < AArten.size() ? AArten[AFeld] : TFeldart::NichtAuswerten;
}

// AWert with AStellen decimals, a half rounded away from zero as the file's decimal text meant it:
// 5.55 is stored a little below, and would otherwise be written "5,5".
QString Dezimal(double AWert, int AStellen)
{
    const double Skala = std::pow(10.0, AStellen);
    // The relative nudge of 1e-12 lifts a product that lands a hair below .5 over it, so round
    // goes away from zero as the decimal text intended.
    const double Gerundet = std::round(AWert * Skala * (1 + 1e-12)) / Skala;
    return KommaZahl(Gerundet, AStellen);
}

// A number with up to AStellen decimals, the trailing zeros and a bare comma left out: "4,4", "12".
QString Knapp(double AWert, int AStellen)
{
    QString T = Dezimal(AWert, AStellen);
    // Only a text with a comma is shortened, so "120" keeps its zero: "4,40" becomes "4,4" and
    // "12,00" becomes "12".
    if (T.contains(u',')) {
        while (T.endsWith(u'0'))
            T.chop(1);
        if (T.endsWith(u','))
            T.chop(1);
    }
    return T;
}

QString Ganz(double AWert)
{
    // llround rounds halves away from zero: 120.5 becomes 121.
    return QString::number(std::llround(AWert));
}

// The value as the diary writes it into a field of kind AFeldart; ATeiler turns grams into BE or
// KE. Nothing where the reading is no finite number.
std::optional<QString> WertText(const TImportWert& W, TFeldart AFeldart, int ATeiler)
{
    // A glucose reading beyond the meter's range is written as "HI" or "LO", whatever the field's
    // kind.
    if (Glukose(W.Art) && W.Grenze != TGrenzwert::Keiner)
        return W.Grenze == TGrenzwert::Hoch ? u"HI"_s : u"LO"_s;
    // Beyond this no text fits a field anyway, and llround would have no answer.
    if (!std::isfinite(W.Wert) || std::abs(W.Wert) > 1e9)
        return std::nullopt;
    switch (W.Art) {
    case TImportArt::Sensor:
    case TImportArt::Scan:
    case TImportArt::Streifen:
        // Converted to the field's unit. 7.2 mmol/L into mg/dL is 7.2 · 18.016 = 129.7, written
        // "130"; 130 mg/dL into mmol/L is 7.2158, written "7,2".
        if (AFeldart == TFeldart::BlutzuckerMgdl)
            return Ganz(W.Mmol ? W.Wert * MgdlJeMmol : W.Wert);
        if (AFeldart == TFeldart::BlutzuckerMmol)
            return Dezimal(W.Mmol ? W.Wert : W.Wert / MgdlJeMmol, 1);
        // A field not marked as blood sugar keeps the file's own unit.
        return W.Mmol ? Dezimal(W.Wert, 1) : Ganz(W.Wert);
    case TImportArt::InsulinSchnell:
    case TImportArt::InsulinLang:
        // Pumps give doses in steps of 0.05 units.
        return Knapp(W.Wert, 2);
    case TImportArt::Kohlenhydrate:
        // Example: 60 g into a BE field (Teiler 12) gives "5"; 30 g into a KE field (Teiler 10)
        // gives "3".
        return Knapp(W.Wert / ATeiler, 1);
    case TImportArt::Keton:
        return Knapp(W.Wert, 1);
    case TImportArt::Notiz:
        break;
    }
    // Notes are turned into comment lines elsewhere and get no value text.
    return std::nullopt;
}

// The nearest Latin-1 form of a character beyond it, or nothing.
QString Latin1Ersatz(char32_t c)
{
    // The listed code points map to an apostrophe, a double quote, a hyphen, "EUR", "..." or "*".
    // Decomposition is tried only for other characters.
    switch (c) {
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x201B:
    case 0x2032:
        return u"'"_s;
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x201F:
    case 0x2033:
        return u"\""_s;
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2212:
        return u"-"_s;
    case 0x20AC:
        return u"EUR"_s;
    case 0x2026:
        return u"..."_s;
    case 0x2022:
        return u"*"_s;
    default:
        break;
    }
    // "ǎ" as "a" and a combining mark, "ﬁ" as "fi", a narrow space as a space: the letters kept,
    // the marks left out; a letter beyond Latin-1 leaves no form.
    const QString Zerlegt = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    QString Ersatz;
    for (QChar z : Zerlegt) {
        if (z.category() == QChar::Mark_NonSpacing)
            continue;
        // A control character, or one still beyond Latin-1 after decomposition, leaves no form,
        // and the caller writes "?".
        if (z.unicode() > 0xFF || z.unicode() < 0x20)
            return QString();
        Ersatz += z;
    }
    return Ersatz;
}

// The text in characters the diary file holds: each beyond Latin-1 by its nearest form or "?",
// counted in AErsetzt; tabs and other control characters as spaces.
QString Latin1Text(QStringView AText, qsizetype& AErsetzt)
{
    QString T;
    T.reserve(AText.size());
    for (qsizetype i = 0; i < AText.size(); ++i) {
        char32_t c = AText[i].unicode();
        // A surrogate pair is read as one character and counts once in AErsetzt; a lone surrogate
        // is treated as a single unit beyond Latin-1.
        if (QChar::isHighSurrogate(c) && i + 1 < AText.size() && AText[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(AText[i].unicode(), AText[i + 1].unicode());
            ++i;
        }
        // Control characters become spaces and are not counted as replaced.
        if (c < 0x20 || c == 0x7F) {
            T += u' ';
        } else if (c <= 0xFF) {
            T += QChar(c);
        } else {
            const QString E = Latin1Ersatz(c);
            T += E.isEmpty() ? u"?"_s : E;
            ++AErsetzt;
        }
    }
    return T;
}

QString Uhrzeittext(int AMinute)
{
    // Zero-padded hours and minutes: 485 becomes "08:05".
    return u"%1:%2"_s.arg(AMinute / 60, 2, 10, QChar(u'0')).arg(AMinute % 60, 2, 10, QChar(u'0'));
}

QString Anzahl(qint64 AAnzahl, QStringView AEinzahl, QStringView AMehrzahl)
{
    // Only a count of exactly 1 takes the singular; 0 takes the plural.
    return u"%1 %2"_s.arg(MitTausenderPunkten(AAnzahl), AAnzahl == 1 ? AEinzahl : AMehrzahl);
}

// A value on its way into the diary. The values of one group (a table's row) go into one entry.
struct TWert {
    int Datum = 0;
    int Minute = 0;
    int Feld = 0;
    QString Text;
    // Values sharing Gruppe are placed into the same entry. The file import gives each value its
    // own number; the table import uses the row.
    qsizetype Gruppe = 0;
};

struct TNotiz {
    int Datum = 0;
    int Minute = 0;
    QString Text;
};

// A day's new entry before it takes its place.
struct TNeuerEintrag {
    int Minute = 0;
    QStringList Zeilen;
};

// Where an entry stands among the day's timed ones: a row without a time of day after all of them.
int Platz(int AMinute)
{
    // Example: −1 places as 1440, after 23:59.
    return AMinute < 0 ? 24 * 60 : AMinute;
}

// Holds the diary, the field count taken at construction, the time field (−1 for none) and the
// result counts. Ausfuehren needs values sorted by date and time, with each group contiguous. The
// per-day members below are reset by Tag for each date.
class TEinfuegen {
public:
    TEinfuegen(TDaten& ADaten, int AUhrzeitFeld, TUebernahme& AErgebnis)
        : FDaten(ADaten)
        , FFelder(int(ADaten.Felder.size()))
        , FUhrzeitFeld(AUhrzeitFeld)
        , U(AErgebnis)
    {
    }

    // AWerte in time order, each group together.
    void Ausfuehren(const std::vector<TWert>& AWerte, std::vector<TNotiz>& ANotizen);

private:
    // The day's values [AVon, ABis) and notes [NVon, NBis); whether the day received anything.
    bool Tag(TTag& T, const TWert* AVon, const TWert* ABis, const TNotiz* NVon, const TNotiz* NBis);
    void Werte(TTag& T, const TWert* AVon, const TWert* ABis);
    void Notizen(TTag& T, const TNotiz* AVon, const TNotiz* ABis);

    TDaten& FDaten;
    const int FFelder;
    const int FUhrzeitFeld;
    TUebernahme& U;
    bool FWerteS = false;  // the day being merged received values
    int FErster = -1;  // and this is the first entry that did
    // The day's comment received a new line.
    bool FNotizS = false;
    // The current group's values not found in the diary; the storage is reused between groups.
    std::vector<const TWert*> FRest;
};

void TEinfuegen::Ausfuehren(const std::vector<TWert>& AWerte, std::vector<TNotiz>& ANotizen)
{
    // Notes are sorted by date and minute so they can be walked in step with the values.
    std::stable_sort(ANotizen.begin(), ANotizen.end(), [](const TNotiz& A, const TNotiz& B) {
        return A.Datum != B.Datum ? A.Datum < B.Datum : A.Minute < B.Minute;
    });
    // The diary's days by date, the first of a date where the diary holds it twice.
    std::vector<std::pair<int, int>> Index;
    Index.reserve(FDaten.Liste.size());
    for (int i = 0; i < FDaten.Count(); ++i)
        Index.emplace_back(FDaten.Tag(i).Datum, i);
    // Sorted pairs order by date, then index, so lower_bound with (Datum, −1) finds the first
    // index of a date.
    const bool SortiertS = std::is_sorted(Index.begin(), Index.end());
    if (!SortiertS)
        std::sort(Index.begin(), Index.end());
    TDatenListe NeueTage;
    const TWert* W = AWerte.data();
    const TWert* const WEnde = W + AWerte.size();
    const TNotiz* N = ANotizen.data();
    const TNotiz* const NEnde = N + ANotizen.size();
    while (W < WEnde || N < NEnde) {
        // The next date is the smaller of the next value's and the next note's. Both runs of that
        // date are then handed over together.
        const int Datum = W < WEnde && (N == NEnde || W->Datum <= N->Datum) ? W->Datum : N->Datum;
        const TWert* WBis = W;
        while (WBis < WEnde && WBis->Datum == Datum)
            ++WBis;
        const TNotiz* NBis = N;
        while (NBis < NEnde && NBis->Datum == Datum)
            ++NBis;
        const auto Gefunden = std::lower_bound(Index.begin(), Index.end(), std::pair<int, int>(Datum, -1));
        bool ErhaltenS = false;
        if (Gefunden != Index.end() && Gefunden->first == Datum) {
            ErhaltenS = Tag(FDaten.Tag(Gefunden->second), W, WBis, N, NBis);
        } else {
            // A day for a new date is built aside and kept only if it received something. The
            // diary's list stays untouched while Index refers to its positions.
            auto Neu = std::make_unique<TTag>(Datum);
            ErhaltenS = Tag(*Neu, W, WBis, N, NBis);
            if (ErhaltenS)
                NeueTage.push_back(std::move(Neu));
        }
        if (ErhaltenS) {
            ++U.Tage;
            U.LetzterTag = Datum;
            // After the loop these hold the last date that received anything and that day's first
            // changed entry.
            U.ErsterEintrag = FErster;
        }
        W = WBis;
        N = NBis;
    }
    if (NeueTage.empty())
        return;
    // The new days, in date order, merged in one pass: each before the first later day.
    TDatenListe Liste;
    Liste.reserve(FDaten.Liste.size() + NeueTage.size());
    size_t k = 0;
    for (auto& T : FDaten.Liste) {
        while (k < NeueTage.size() && NeueTage[k]->Datum < T->Datum)
            Liste.push_back(std::move(NeueTage[k++]));
        Liste.push_back(std::move(T));
    }
    while (k < NeueTage.size())
        Liste.push_back(std::move(NeueTage[k++]));
    FDaten.Liste = std::move(Liste);
}

bool TEinfuegen::Tag(TTag& T, const TWert* AVon, const TWert* ABis, const TNotiz* NVon, const TNotiz* NBis)
{
    // The per-day state is reset, since one TEinfuegen serves every date.
    FWerteS = false;
    FErster = -1;
    FNotizS = false;
    if (AVon < ABis)
        Werte(T, AVon, ABis);
    if (NVon < NBis)
        Notizen(T, NVon, NBis);
    // A year of readings would otherwise hold each entry as a list of strings.
    if (FWerteS)
        T.Verdichten();
    return FWerteS || FNotizS;
}

void TEinfuegen::Werte(TTag& T, const TWert* AVon, const TWert* ABis)
{
    // E is the day's entries, changed in place.
    TTagDaten& E = T.TagDaten();
    const int Alt = int(E.size());
    const bool ZeitS = FUhrzeitFeld >= 0;
    // The existing entries' minutes (−1: none can be read), and the timed ones by minute.
    std::vector<int> Zeit(size_t(Alt), -1);
    std::vector<std::pair<int, int>> NachZeit;
    if (ZeitS) {
        for (int i = 0; i < Alt; ++i) {
            // Entries too short for the time field, or with an unreadable time, get −1 and are
            // never matched by minute.
            Zeit[size_t(i)] = E[i].size() > FUhrzeitFeld ? UhrzeitGelesen(E[i][FUhrzeitFeld]) : -1;
            if (Zeit[size_t(i)] >= 0)
                NachZeit.emplace_back(Zeit[size_t(i)], i);
        }
        std::sort(NachZeit.begin(), NachZeit.end());
    }
    // A value of the diary matches one value of the file, and a value put in matches none.
    std::vector<char> Vergeben(size_t(Alt) * size_t(FFelder), 0);
    std::vector<char> Beruehrt(size_t(Alt), 0);
    std::vector<TNeuerEintrag> Neu;
    // The index of the first new entry made for the current minute; new entries from earlier
    // minutes are not reused.
    size_t NeuDieserMinute = 0;
    int Minute = -1;
    const auto Frei = [](const QStringList& AZeilen, int AFeld) {
        return AFeld >= AZeilen.size() || Gestutzt(AZeilen[AFeld]).isEmpty();
    };
    for (const TWert* G = AVon; G < ABis;) {
        const TWert* GEnde = G;
        // A group is the run of consecutive values with the same Gruppe.
        while (GEnde < ABis && GEnde->Gruppe == G->Gruppe)
            ++GEnde;
        const int m = ZeitS ? G->Minute : -1;
        // Von … Bis are the existing entries whose time equals the group's minute. For m = −1 the
        // range is empty, since only times ≥ 0 are stored.
        auto [Von, Bis] = std::equal_range(NachZeit.begin(), NachZeit.end(), std::pair<int, int>(m, -1),
                                           [](const auto& A, const auto& B) { return A.first < B.first; });
        FRest.clear();
        for (const TWert* w = G; w < GEnde; ++w) {
            bool DaS = false;
            const auto Pruefen = [&](int i) {
                char& V = Vergeben[size_t(i) * size_t(FFelder) + size_t(w->Feld)];
                if (V || E[i].size() <= w->Feld || Gestutzt(E[i][w->Feld]) != w->Text)
                    return false;
                V = 1;
                return true;
            };
            // With a time, only entries of the same minute can hold the value: 120 at 08:00
            // matches an entry of 08:00 holding 120, but not one of 08:15.
            if (ZeitS && m >= 0) {
                for (auto k = Von; k != Bis && !DaS; ++k)
                    DaS = Pruefen(k->second);
            } else {
                // Without a time only the day tells, so each of its values matches once.
                for (int i = 0; i < Alt && !DaS; ++i)
                    DaS = Pruefen(i);
            }
            if (DaS)
                ++U.SchonDa;
            else
                FRest.push_back(w);
        }
        G = GEnde;
        if (FRest.empty())
            continue;
        // A new minute starts a new range of reusable new entries.
        if (m != Minute) {
            Minute = m;
            NeuDieserMinute = Neu.size();
        }
        const auto AlleFrei = [&](const QStringList& AZeilen) {
            return std::all_of(FRest.begin(), FRest.end(), [&](const TWert* w) { return Frei(AZeilen, w->Feld); });
        };
        QStringList* Ziel = nullptr;
        // Existing entries of the minute first; without a time field no existing entry has one.
        for (auto k = Von; k != Bis && !Ziel; ++k) {
            // An existing entry is reused only if every field the group needs is free there, so no
            // diary value is overwritten. Those fields are then marked taken.
            if (AlleFrei(E[k->second])) {
                Ziel = &E[k->second];
                Beruehrt[size_t(k->second)] = 1;
                for (const TWert* w : FRest)
                    Vergeben[size_t(k->second) * size_t(FFelder) + size_t(w->Feld)] = 1;
            }
        }
        // Next, a new entry of this minute with all needed fields free; groups of one minute whose
        // fields differ share one entry.
        for (size_t j = NeuDieserMinute; j < Neu.size() && !Ziel; ++j) {
            if (AlleFrei(Neu[j].Zeilen))
                Ziel = &Neu[j].Zeilen;
        }
        // Otherwise a fresh entry with a line per field and, when there is a time, its time text.
        if (!Ziel) {
            Neu.push_back({m, QStringList()});
            Ziel = &Neu.back().Zeilen;
            Ziel->resize(FFelder);
            if (ZeitS && m >= 0)
                (*Ziel)[FUhrzeitFeld] = Uhrzeittext(m);
        }
        // An existing entry may have fewer lines than there are fields.
        if (Ziel->size() < FFelder)
            Ziel->resize(FFelder);
        for (const TWert* w : FRest)
            (*Ziel)[w->Feld] = w->Text;
        U.Werte += qsizetype(FRest.size());
    }
    const qsizetype Gefuellt = std::count(Beruehrt.begin(), Beruehrt.end(), 1);
    // When every value was already present, the day counts as having received no values.
    if (Neu.empty() && Gefuellt == 0)
        return;
    FWerteS = true;
    U.Eintraege += Gefuellt + qsizetype(Neu.size());
    if (Neu.empty()) {
        // With only filled entries, the first changed entry is the lowest index marked in
        // Beruehrt.
        FErster = int(std::find(Beruehrt.begin(), Beruehrt.end(), 1) - Beruehrt.begin());
        return;
    }
    // Each new entry before the first existing one of a later time; the existing keep their order.
    TTagDaten Ergebnis;
    Ergebnis.reserve(Alt + qsizetype(Neu.size()));
    size_t j = 0;
    const auto Setzen = [&](QStringList&& AZeilen, bool ABeruehrtS) {
        // FErster is the position in the rebuilt list of the first new or filled entry.
        if (ABeruehrtS && FErster < 0)
            FErster = int(Ergebnis.size());
        Ergebnis.append(std::move(AZeilen));
    };
    for (int i = 0; i < Alt; ++i) {
        if (Zeit[size_t(i)] >= 0) {
            // Only timed existing entries anchor insertion; an untimed one is passed over.
            // Example: existing 07:00, (none), 12:00 and a new 09:00 give 07:00, (none), 09:00,
            // 12:00.
            while (j < Neu.size() && Platz(Neu[j].Minute) < Zeit[size_t(i)])
                Setzen(std::move(Neu[j++].Zeilen), true);
        }
        Setzen(std::move(E[i]), Beruehrt[size_t(i)] != 0);
    }
    // New entries later than every timed one, and untimed new ones (placed at 1440), go at the
    // end.
    while (j < Neu.size())
        Setzen(std::move(Neu[j++].Zeilen), true);
    E = std::move(Ergebnis);
}

void TEinfuegen::Notizen(TTag& T, const TNotiz* AVon, const TNotiz* ABis)
{
    // The existing comment lines, after Gestutzt, so a note imported twice adds no second line.
    QStringList Vorhanden = TextZeilen(T.Kommentar);
    for (QString& Z : Vorhanden)
        Z = Gestutzt(Z);
    QString K = T.Kommentar;
    bool Geaendert = false;
    for (const TNotiz* n = AVon; n < ABis; ++n) {
        QString Text = n->Text;
        // A "||" inside a note is taken as a line break.
        Text.replace(u"||"_s, u"\n"_s);
        bool NeuS = false;
        for (const QString& Zeile : TextZeilen(Text)) {
            const QString Z = Gestutzt(Zeile);
            if (Z.isEmpty())
                continue;
            qsizetype Ersetzt = 0;
            // Each line is written as "HH:MM text" in Latin-1. Its replacements count only if the
            // line is kept.
            const QString L = Gestutzt(Uhrzeittext(n->Minute) + u' ' + Latin1Text(Z, Ersetzt));
            if (Vorhanden.contains(L))
                continue;
            // A line break is added first when the comment does not already end with one.
            const bool UmbruchS = !K.isEmpty() && !K.endsWith(u'\n') && !K.endsWith(u'\r');
            // The + 2 is the line's closing CR LF. A line that would pass MaxTextLaenge is dropped
            // and counted; a later, shorter line can still fit.
            if (K.size() + (UmbruchS ? 2 : 0) + L.size() + 2 > MaxTextLaenge) {
                ++U.KommentarVoll;
                continue;
            }
            if (UmbruchS)
                K += u"\r\n"_s;
            K += L + u"\r\n"_s;
            Vorhanden << L;
            U.Ersetzt += Ersetzt;
            NeuS = true;
        }
        if (NeuS) {
            // U.Notizen counts notes that added at least one line, not lines.
            ++U.Notizen;
            Geaendert = true;
        }
    }
    if (Geaendert) {
        T.Kommentar = K;
        FNotizS = true;
    }
}

}

TImportZuordnung Vorauswahl(const QStringList& AFelder, const QList<TFeldart>& AArten)
{
    TImportZuordnung Z;
    Z.Ziel.fill(NichtUebernehmen);
    Z.Ziel[size_t(TImportArt::Notiz)] = KommentarZiel;
    // Erstes returns the first field whose name (after Gestutzt) and kind pass the test, or
    // NichtUebernehmen.
    const auto Erstes = [&](auto APasst) {
        for (int f = 0; f < AFelder.size(); ++f) {
            if (APasst(Gestutzt(AFelder[f]), ArtVon(AArten, f)))
                return f;
        }
        return int(NichtUebernehmen);
    };
    // All three glucose sources share the first blood sugar field.
    const int Blutzucker = Erstes([](const QString&, TFeldart A) { return IstBlutzucker(A); });
    for (TImportArt A : {TImportArt::Sensor, TImportArt::Scan, TImportArt::Streifen})
        Z.Ziel[size_t(A)] = Blutzucker;
    Z.Ziel[size_t(TImportArt::InsulinSchnell)] = Erstes([](const QString& N, TFeldart A) {
        return A == TFeldart::SummeJeTag && NameIst(N, {u"Insulin", u"Bolus", u"IE"});
    });
    Z.Ziel[size_t(TImportArt::InsulinLang)] = Erstes([](const QString& N, TFeldart) {
        // A name starting with "Lang" also counts, besides the whole names listed.
        return NameIst(N, {u"Basal", u"Depot"}) || N.startsWith(u"Lang", Qt::CaseInsensitive);
    });
    Z.Ziel[size_t(TImportArt::Kohlenhydrate)] = Erstes([](const QString& N, TFeldart) {
        return NameIst(N, {u"KH", u"Kohlenhydrate", u"Carbs", u"BE", u"KE"});
    });
    Z.Ziel[size_t(TImportArt::Keton)] = Erstes([](const QString& N, TFeldart) { return NameIst(N, {u"Keton"}); });
    Z.UhrzeitFeld = Erstes([](const QString&, TFeldart A) { return A == TFeldart::Uhrzeit; });
    return Z;
}

QStringList NeueFelder(const TImportDatei& ADatei)
{
    // The time field comes first, so imported entries can carry their time.
    QStringList F{u"Uhrzeit"_s};
    if (ADatei.Tabelle) {
        // The table's own columns, by their names, besides the date and the time.
        const TImportTabelle& T = *ADatei.Tabelle;
        for (int s = 0; s < T.Spalten.size(); ++s) {
            qsizetype Ersetzt = 0;
            const QString Name = Gestutzt(Latin1Text(T.Spalten[s], Ersetzt));
            // Date and time columns, empty names and names already present (ignoring case) are
            // skipped, so no two fields share a name.
            if (s == T.DatumSpalte || s == T.UhrzeitSpalte || Name.isEmpty() || F.contains(Name, Qt::CaseInsensitive))
                continue;
            F << Name;
        }
        return F;
    }
    // Otherwise one field for each kind the file holds, in a fixed order; the three glucose
    // sources share one field.
    std::array<bool, ImportartAnzahl> Da{};
    for (const TImportWert& W : ADatei.Werte)
        Da[size_t(W.Art)] = true;
    if (Da[size_t(TImportArt::Sensor)] || Da[size_t(TImportArt::Scan)] || Da[size_t(TImportArt::Streifen)])
        F << u"Blutzucker"_s;
    if (Da[size_t(TImportArt::InsulinSchnell)])
        F << u"Insulin"_s;
    if (Da[size_t(TImportArt::InsulinLang)])
        F << u"Basal"_s;
    if (Da[size_t(TImportArt::Kohlenhydrate)])
        F << u"KH"_s;
    if (Da[size_t(TImportArt::Keton)])
        F << u"Keton"_s;
    return F;
}

TUebernahme Uebernehmen(TDaten& ADaten, const TImportDatei& ADatei, const TImportZuordnung& AZiel,
                        const QList<TFeldart>& AArten)
{
    TUebernahme U;
    U.Unlesbar = ADatei.Unlesbar;
    U.UnlesbarZeile = ADatei.UnlesbarZeile;
    U.UnlesbarText = ADatei.UnlesbarText;
    const int Felder = int(ADaten.Felder.size());
    // A time field outside the diary's fields counts as none.
    const int Uhrzeit = AZiel.UhrzeitFeld >= 0 && AZiel.UhrzeitFeld < Felder ? AZiel.UhrzeitFeld : -1;
    // Each kind's field, its kind and for carbohydrates the grams of one unit of the field.
    std::array<int, ImportartAnzahl> Feld{};
    std::array<TFeldart, ImportartAnzahl> Art{};
    for (TImportArt A : AlleImportarten) {
        const int f = AZiel.Ziel[size_t(A)];
        // Notes go only to the comment or nowhere. A value kind whose field is out of range, or is
        // the time field, is not taken.
        Feld[size_t(A)] = A == TImportArt::Notiz   ? (f == KommentarZiel ? KommentarZiel : NichtUebernehmen)
            : f >= 0 && f < Felder && f != Uhrzeit ? f
                                                   : NichtUebernehmen;
        Art[size_t(A)] = ArtVon(AArten, f);
    }
    const int KhFeld = Feld[size_t(TImportArt::Kohlenhydrate)];
    // Grams per unit for a carbohydrate field named BE or KE; any other name takes the grams as
    // they are.
    const int Teiler = KhFeld < 0                 ? 1
        : NameIst(ADaten.Felder[KhFeld], {u"BE"}) ? 12
        : NameIst(ADaten.Felder[KhFeld], {u"KE"}) ? 10
                                                  : 1;

    std::vector<qsizetype> Folge;
    Folge.reserve(ADatei.Werte.size());
    for (qsizetype i = 0; i < qsizetype(ADatei.Werte.size()); ++i) {
        if (Feld[size_t(ADatei.Werte[size_t(i)].Art)] != NichtUebernehmen)
            Folge.push_back(i);
    }
    // Stable, so values of the same minute keep the file's order.
    std::stable_sort(Folge.begin(), Folge.end(), [&](qsizetype a, qsizetype b) {
        const TImportWert& A = ADatei.Werte[size_t(a)];
        const TImportWert& B = ADatei.Werte[size_t(b)];
        return A.Datum != B.Datum ? A.Datum < B.Datum : A.Minute < B.Minute;
    });
    // Sensor thinning keeps the first reading of each quarter hour, or of each hour unless Alle.
    // Example: 08:05 and 08:14 on one day both fall in quarter 32 (485 / 15 and 494 / 15), so the
    // second is dropped.
    const int Abschnitt = AZiel.Dichte == TSensorDichte::Viertelstunde ? 15 : 60;
    qint64 LetzterAbschnitt = -1;
    std::vector<TWert> Werte;
    Werte.reserve(Folge.size());
    std::vector<TNotiz> Notizen;
    for (qsizetype i : Folge) {
        const TImportWert& W = ADatei.Werte[size_t(i)];
        if (W.Art == TImportArt::Notiz) {
            Notizen.push_back({W.Datum, W.Minute, W.Text});
            continue;
        }
        if (W.Art == TImportArt::Sensor && AZiel.Dichte != TSensorDichte::Alle) {
            const qint64 A = qint64(W.Datum) * (1440 / Abschnitt) + W.Minute / Abschnitt;
            if (A == LetzterAbschnitt)
                continue;
            LetzterAbschnitt = A;
        }
        const std::optional<QString> Text = WertText(W, Art[size_t(W.Art)], Teiler);
        // A value with no text, or longer than the form allows, is counted as too long instead of
        // being cut.
        if (!Text || Text->size() > WertLaenge) {
            ++U.ZuLang;
            continue;
        }
        // Each value gets its own group. Values of one minute can still share a new entry when
        // their fields differ.
        Werte.push_back({W.Datum, W.Minute, Feld[size_t(W.Art)], *Text, qsizetype(Werte.size())});
    }
    TEinfuegen(ADaten, Uhrzeit, U).Ausfuehren(Werte, Notizen);
    return U;
}

TUebernahme Uebernehmen(TDaten& ADaten, const TTabellenWerte& AZeilen, int AUhrzeitFeld)
{
    TUebernahme U;
    U.Unlesbar = AZeilen.Unlesbar;
    U.UnlesbarZeile = AZeilen.UnlesbarZeile;
    U.UnlesbarText = AZeilen.UnlesbarText;
    const int Felder = int(ADaten.Felder.size());
    const int Uhrzeit = AUhrzeitFeld >= 0 && AUhrzeitFeld < Felder ? AUhrzeitFeld : -1;
    std::vector<TWert> Werte;
    for (qsizetype z = 0; z < qsizetype(AZeilen.Zeilen.size()); ++z) {
        const TTabellenZeile& Z = AZeilen.Zeilen[size_t(z)];
        // Values beyond the diary's fields are ignored. The row index z is the group, so a row's
        // values go into one entry.
        for (int f = 0; f < Felder && f < Z.Werte.size(); ++f) {
            if (f == Uhrzeit)
                continue;
            const QString Text = Latin1Text(Gestutzt(Z.Werte[f]), U.Ersetzt);
            if (Text.isEmpty())
                continue;
            // Cut, a value would say something else; it is left out and said.
            if (Text.size() > WertLaenge) {
                ++U.ZuLang;
                continue;
            }
            Werte.push_back({Z.Datum, Z.Minute, f, Text, z});
        }
    }
    // Sorting by Platz puts untimed rows after timed ones. Stable sorting keeps each row's values
    // together and in order.
    std::stable_sort(Werte.begin(), Werte.end(), [](const TWert& A, const TWert& B) {
        return A.Datum != B.Datum ? A.Datum < B.Datum : Platz(A.Minute) < Platz(B.Minute);
    });
    std::vector<TNotiz> Keine;
    TEinfuegen(ADaten, Uhrzeit, U).Ausfuehren(Werte, Keine);
    return U;
}

QString UebernahmeText(const TUebernahme& AUebernahme)
{
    const TUebernahme& U = AUebernahme;
    QStringList Saetze;
    // The first sentence says what was taken, or "Nichts übernommen"; each further sentence
    // appears only for a nonzero count.
    if (U.Werte > 0 || U.Notizen > 0) {
        QStringList Was;
        if (U.Werte > 0)
            Was << u"%1 in %2"_s.arg(Anzahl(U.Werte, u"Wert", u"Werte"), Anzahl(U.Eintraege, u"Eintrag", u"Einträgen"));
        if (U.Notizen > 0)
            Was << Anzahl(U.Notizen, u"Notiz", u"Notizen");
        Saetze << u"Übernommen: %1 an %2."_s.arg(Was.join(u" und "_s), Anzahl(U.Tage, u"Tag", u"Tagen"));
    } else {
        Saetze << u"Nichts übernommen."_s;
    }
    if (U.SchonDa > 0)
        Saetze << (U.SchonDa == 1 ? u"1 Wert war schon im Tagebuch."_s
                                  : u"%1 Werte waren schon im Tagebuch."_s.arg(MitTausenderPunkten(U.SchonDa)));
    if (U.ZuLang > 0)
        Saetze << u"%1 mit mehr als %2 Zeichen nicht übernommen."_s.arg(Anzahl(U.ZuLang, u"Wert", u"Werte"))
                      .arg(WertLaenge);
    if (U.KommentarVoll > 0)
        Saetze << u"%1 nicht übernommen, der Tageskommentar war voll."_s.arg(
            Anzahl(U.KommentarVoll, u"Notizzeile", u"Notizzeilen"));
    if (U.Ersetzt > 0)
        Saetze << u"%1 Zeichen in Notizen ersetzt."_s.arg(MitTausenderPunkten(U.Ersetzt));
    if (U.Unlesbar > 0) {
        QString Beispiel = U.UnlesbarText;
        Beispiel.replace(u'\r', u' ').replace(u'\n', u' ');
        // The example is kept to one line of at most 80 characters: 79 plus an ellipsis.
        if (Beispiel.size() > 80)
            Beispiel = Beispiel.left(79) + u'…';
        // An UnlesbarZeile of 0 or below means there is no line number to name.
        if (U.UnlesbarZeile <= 0)
            Saetze << u"%1 nicht lesbar."_s.arg(Anzahl(U.Unlesbar, u"Zeile", u"Zeilen"));
        else if (U.Unlesbar == 1)
            Saetze << u"Zeile %1 nicht lesbar: \"%2\"."_s.arg(MitTausenderPunkten(U.UnlesbarZeile), Beispiel);
        else
            Saetze << u"%1 nicht lesbar, zum Beispiel Zeile %2: \"%3\"."_s.arg(
                Anzahl(U.Unlesbar, u"Zeile", u"Zeilen"), MitTausenderPunkten(U.UnlesbarZeile), Beispiel);
    }
    return Saetze.join(u' ');
}
