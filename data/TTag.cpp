/*
 * Holds a day's entries in one of two forms, one at a time: lists of its own in FEigene, or views
 * into a loaded file's shared bytes through FBytes, FSatz, FEintraegeAb and FAnzahl.
 * EintraegeInBytes drops the lists, and Entpacken drops the bytes. Reads in the byte form go
 * through RohZeilen. It decodes one length-prefixed entry text into line views and applies the
 * bounds FMin and FMax, which MinTagDaten and MaxTagDaten record instead of changing the bytes.
 * Every change calls Entpacken first, turning all entries into lists of the day's own. Verdichten
 * goes the other way and builds a record of new bytes, and Satz hands a loaded record back to the
 * saver when a save would write it unchanged.
 */
#include "TTag.h"

#include "Uhr.h"

#include <algorithm>

// Example: "a\r\n\nb" gives "a", "" and "b". An empty text gives no line, and at a NUL the line
// before it is kept while the rest is dropped.
QStringList TextZeilen(const QString& AText)
{
    QStringList Zeilen;
    const QChar* p = AText.constData();
    const QChar* Ende = p + AText.size();
    const QChar* Anfang = p;
    while (p < Ende) {
        const char16_t c = p->unicode();
        if (c == u'\0')
            break;
        if (c == u'\r' || c == u'\n') {
            Zeilen.append(QString(Anfang, p - Anfang));
            if (c == u'\r' && p + 1 < Ende && p[1] == u'\n')
                ++p;
            Anfang = ++p;
            continue;
        }
        ++p;
    }
    if (p > Anfang)
        Zeilen.append(QString(Anfang, p - Anfang));
    return Zeilen;
}

// Example: "a\r\nb\r\n" gives 2, while "a\nb\r\n" and "a\r\nb" give −1. Other control bytes, such
// as tab, pass unchecked.
int GespeicherteZeilen(const uchar* AText, qsizetype ALaenge)
{
    if (ALaenge == 0)
        return 0;
    if (ALaenge < 2 || AText[ALaenge - 2] != '\r' || AText[ALaenge - 1] != '\n')
        return -1;
    int Zeilen = 0;
    for (qsizetype i = 0; i < ALaenge; ++i) {
        const uchar c = AText[i];
        // A byte above CR cannot be a break or a NUL, so most bytes cost a single comparison.
        if (c > '\r')
            continue;
        // The text ends with CR LF, so a CR is never its last byte.
        if (c == '\r' && AText[i + 1] == '\n') {
            ++i;
            ++Zeilen;
        } else if (c == '\r' || c == '\n' || c == '\0') {
            return -1;
        }
    }
    return Zeilen;
}

QString ZeilenText(const QStringList& AZeilen)
{
    qsizetype Laenge = 0;
    for (const QString& Zeile : AZeilen)
        Laenge += Zeile.size() + 2;
    QString Text;
    // This is the exact final length, so the appends never reallocate.
    Text.reserve(Laenge);
    for (const QString& Zeile : AZeilen) {
        Text += Zeile;
        Text += QLatin1String("\r\n");
    }
    return Text;
}

namespace {
// Copying an entry goes through its text; a list whose lines hold no break
// comes back unchanged, so it can be copied as it is.
QStringList EintragKopie(const QStringList& Sl)
{
    for (const QString& Zeile : Sl) {
        for (QChar c : Zeile) {
            if (c == u'\r' || c == u'\n' || c == u'\0')
                return TextZeilen(ZeilenText(Sl));
        }
    }
    return Sl;
}

QStringList ZeilenListe(const std::vector<QAnyStringView>& AZeilen)
{
    QStringList Sl;
    Sl.reserve(qsizetype(AZeilen.size()));
    for (QAnyStringView Z : AZeilen)
        Sl.append(Z.toString());
    return Sl;
}

}

TTag::TTag()
    : Datum(Uhr().Heute())
{
}

TTag::TTag(int ADatum)
    : Datum(ADatum)
{
}

TTag::TTag(const TTag& ATag)
    : Kommentar(ATag.Kommentar)
    , Datum(ATag.Datum)
{
    // The bounds and counts come along too, so the copy reads the same trimmed and padded lines.
    if (ATag.FBytes) {
        // The lines come from the same texts either way; the bytes are shared, never changed.
        FEintraegeAb = ATag.FEintraegeAb;
        FAnzahl = ATag.FAnzahl;
        FMin = ATag.FMin;
        FMax = ATag.FMax;
        FZeilenMin = ATag.FZeilenMin;
        FZeilenMax = ATag.FZeilenMax;
        FSatz = ATag.FSatz;
        FBytes = ATag.FBytes;
        return;
    }
    // Own lists go through Add and EintragKopie; FEigene stays null when the source has no
    // entries.
    for (const QStringList& Sl : ATag.Eigene())
        Add(Sl);
}

TTag& TTag::operator=(const TTag& ATag)
{
    if (this != &ATag)
        Assign(ATag);
    return *this;
}

void TTag::EintraegeInBytes(const QExplicitlySharedDataPointer<TDateiBytes>& ABytes, qsizetype ASatz,
                            qsizetype AEintraege, int AAnzahl, bool AAnzahlGespeichert, int AMin)
{
    FEigene.reset();
    FBytes = ABytes;
    FSatz = ASatz;
    // Stored relative to the record; RohAnfang adds FSatz back.
    FEintraegeAb = qint32(AEintraege - ASatz);
    FAnzahl = AAnzahl;
    // −1 marks the entries as not in saved form for good: RohZeilen then always takes its general
    // loop, and Satz declines.
    FZeilenMin = AAnzahlGespeichert ? NichtGezaehlt : qint16(-1);
    FZeilenMax = -1;
    FMin = std::max(AMin, 0);
    FMax = KeinMax;
}

void TTag::ZeilenZaehlen() const
{
    if (FZeilenMin != NichtGezaehlt)
        return;
    // Min starts above any possible count. An entry has at most 65535 bytes and each saved line
    // takes at least CR LF, so an entry holds at most 32767 = 0x7FFF lines, which also fits the
    // qint16 fields.
    int Min = FAnzahl > 0 ? 0x7FFF : 0;
    int Max = 0;
    const uchar* p = RohAnfang();
    // The loop stops at the first entry not in saved form; its −1 then stands for the whole day.
    for (int i = 0; i < FAnzahl && Min >= 0; ++i) {
        const qint32 n = DateiLaenge(p);
        const int Zeilen = GespeicherteZeilen(p + 2, n);
        p += 2 + n;
        Min = Zeilen < 0 ? -1 : std::min(Min, Zeilen);
        Max = std::max(Max, Zeilen);
    }
    FZeilenMin = qint16(Min);
    FZeilenMax = qint16(Min < 0 ? -1 : Max);
}

void TTag::RohZeilen(const uchar*& AText, std::vector<QAnyStringView>& AZeilen) const
{
    // The rules of TextZeilen, on the file's bytes.
    const qint32 n = DateiLaenge(AText);
    const uchar* p = AText + 2;
    const uchar* const Ende = p + n;
    // AText moves past this entry before anything is decoded, so callers walk the entries by
    // calling again.
    AText = Ende;
    ZeilenZaehlen();
    if (FZeilenMin >= 0) {
        // Every entry as a save writes it: each line ends in CR LF, no other break, no NUL. Most
        // loaded diaries are so, and this is the loop the evaluations run over a lifetime's lines.
        const size_t Hoechstens = size_t(std::min<qint32>(FZeilenMax, FMax));
        // The vector is sized once to the most lines any entry has, or to the trim bound if that
        // is lower, and is cut afterwards to what was read.
        AZeilen.resize(Hoechstens);
        size_t k = 0;
        for (; k < Hoechstens && p < Ende; ++k) {
            const uchar* q = p;
            // Saved form guarantees a CR before the end, so this scan needs no bound check.
            while (*q != '\r')
                ++q;
            AZeilen[k] = QLatin1StringView(reinterpret_cast<const char*>(p), q - p);
            p = q + 2;
        }
        AZeilen.resize(k);
        if (qint32(k) < FMin)
            AZeilen.resize(size_t(FMin), QAnyStringView());
        return;
    }
    AZeilen.clear();
    const uchar* Anfang = p;
    // With FMax 2, "a\nb\nc" gives "a" and "b"; the check below keeps a final unbroken line from
    // passing the bound.
    while (p < Ende && qint32(AZeilen.size()) < FMax) {
        const uchar c = *p;
        if (c == '\0')
            break;
        if (c == '\r' || c == '\n') {
            AZeilen.emplace_back(QLatin1StringView(reinterpret_cast<const char*>(Anfang), p - Anfang));
            if (c == '\r' && p + 1 < Ende && p[1] == '\n')
                ++p;
            Anfang = ++p;
            continue;
        }
        ++p;
    }
    if (p > Anfang && qint32(AZeilen.size()) < FMax)
        AZeilen.emplace_back(QLatin1StringView(reinterpret_cast<const char*>(Anfang), p - Anfang));
    if (qint32(AZeilen.size()) < FMin)
        AZeilen.resize(size_t(FMin), QAnyStringView());
}

void TTag::Zeilen(int ANr, std::vector<QAnyStringView>& AZeilen) const
{
    AZeilen.clear();
    if (ANr < 0 || ANr >= Count())
        return;
    if (!FBytes) {
        // These views point into the day's own strings and stay valid until the entries change.
        for (const QString& Z : Eigene()[ANr])
            AZeilen.emplace_back(Z);
        return;
    }
    const uchar* p = RohAnfang();
    // Entries are reached only through their length prefixes, so entry ANr costs a walk over all
    // the entries before it.
    for (int i = 0; i < ANr; ++i)
        p += 2 + DateiLaenge(p);
    RohZeilen(p, AZeilen);
}

void TTag::AlleZeilen(std::vector<std::vector<QAnyStringView>>& AEintraege) const
{
    // The vector only grows; vectors beyond Count() keep their old content.
    if (AEintraege.size() < size_t(Count()))
        AEintraege.resize(size_t(Count()));
    if (!FBytes) {
        for (int i = 0; i < Count(); ++i)
            Zeilen(i, AEintraege[size_t(i)]);
        return;
    }
    const uchar* p = RohAnfang();
    for (int i = 0; i < FAnzahl; ++i)
        RohZeilen(p, AEintraege[size_t(i)]);
}

const TTagDaten& TTag::Eigene() const
{
    // A shared empty list, so reading a day without entries allocates nothing.
    static const TTagDaten Keine;
    return FEigene ? *FEigene : Keine;
}

TTagDaten& TTag::Eigene()
{
    if (!FEigene)
        FEigene = std::make_unique<TTagDaten>();
    return *FEigene;
}

TTagDaten TTag::Eintraege() const
{
    if (!FBytes)
        return Eigene();
    TTagDaten Alle;
    Alle.reserve(FAnzahl);
    std::vector<QAnyStringView> Z;
    const uchar* p = RohAnfang();
    for (int i = 0; i < FAnzahl; ++i) {
        RohZeilen(p, Z);
        // The views become owned strings, so the result outlives the bytes.
        Alle.append(ZeilenListe(Z));
    }
    return Alle;
}

QStringList TTag::Eintrag(int ANr) const
{
    if (!FBytes)
        return ANr >= 0 && ANr < Count() ? Eigene()[ANr] : QStringList();
    std::vector<QAnyStringView> Z;
    Zeilen(ANr, Z);
    return ZeilenListe(Z);
}

void TTag::Entpacken()
{
    if (!FBytes)
        return;
    // Decoding applies FMin and FMax and must happen before the bytes are let go. The bytes
    // themselves are freed once no other day or copy still shares them.
    FEigene = std::make_unique<TTagDaten>(Eintraege());
    FBytes.reset();
}

void TTag::Verdichten()
{
    if (!FEigene)
        return;
    const auto Int = [](QByteArray& A, qint32 AWert) {
        const quint32 v = quint32(AWert);
        // Example: 0x12345678 becomes the bytes 78 12 34 56, the order DateiInt reads back.
        const char b[4] = {char(v & 0xFF), char(v >> 24), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF)};
        A.append(b, 4);
    };
    const auto Laenge = [](QByteArray& A, qsizetype L) {
        A.append(char(L >> 8));
        A.append(char(L & 0xFF));
    };
    // The record as the file has it: date, comment, count, texts. A comment the bytes cannot
    // hold is left empty there; the day keeps its own, and a save then writes it from the day.
    const bool KommentarS = Kommentar.size() <= 0xFFFF
        && std::all_of(Kommentar.cbegin(), Kommentar.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
    // This is only a capacity estimate for the reserve.
    qsizetype Groesse = 14 + (KommentarS ? Kommentar.size() : 0);
    for (const QStringList& Sl : std::as_const(*FEigene)) {
        Groesse += 2;
        for (const QString& Zeile : Sl)
            Groesse += Zeile.size() + 2;
    }
    QByteArray B;
    B.reserve(Groesse);
    Int(B, Datum);
    if (KommentarS) {
        Laenge(B, Kommentar.size());
        B.append(Kommentar.toLatin1());
    } else {
        Laenge(B, 0);
    }
    Int(B, qint32(FEigene->size()));
    const qsizetype Texte = B.size();
    for (const QStringList& Sl : std::as_const(*FEigene)) {
        const qsizetype Anfang = B.size();
        // Placeholder for the entry's length, filled in once its size is known.
        B.append("\0\0", 2);
        for (const QString& Zeile : Sl) {
            for (QChar c : Zeile) {
                const char16_t u = c.unicode();
                if (u > 0xFF || u == u'\r' || u == u'\n' || u == 0)
                    return;
                B.append(char(u));
            }
            B.append("\r\n", 2);
        }
        const qsizetype L = B.size() - Anfang - 2;
        // Too long for the 16-bit length, so the day stays as it is.
        if (L > 0xFFFF)
            return;
        B[Anfang] = char(L >> 8);
        B[Anfang + 1] = char(L & 0xFF);
    }
    const int Anzahl = int(FEigene->size());
    // The record sits at offset 0 of its own bytes. Because the count is in saved form,
    // ZeilenZaehlen counts these lines when first asked. FEigene is freed inside this call.
    EintraegeInBytes(QExplicitlySharedDataPointer<TDateiBytes>(new TDateiBytes(B)), 0, Texte, Anzahl, true, 0);
}

TTagDaten& TTag::TagDaten()
{
    // The reference stays valid until Verdichten, EintraegeInBytes or Clear puts the day's entries
    // elsewhere.
    Entpacken();
    return Eigene();
}

QByteArrayView TTag::Satz(int AFelder) const
{
    if (!FBytes)
        return {};
    ZeilenZaehlen();
    if (FZeilenMin < 0)
        return {};
    // The bytes hold what a save writes when no line was trimmed off (by the day or the
    // field names) and no padding line falls within the field names.
    const int Felder = std::max(AFelder, 0);
    // Example with 3 field names: an entry of 4 lines would be trimmed by a save, so the record is
    // declined. With FMin 3, an entry of 2 lines would be padded, so it is declined as well. With
    // FMin 5, only entries under 3 lines decline, since padding past the field names is trimmed
    // again.
    if (FZeilenMax > std::min(FMax, Felder) || FZeilenMin < std::min(FMin, Felder))
        return {};
    const uchar* Anfang = reinterpret_cast<const uchar*>(FBytes->Bytes.constData()) + FSatz;
    // A date or comment changed since the bytes were written makes the record stale.
    if (DateiInt(Anfang) != Datum)
        return {};
    const qint32 L = DateiLaenge(Anfang + 4);
    if (Kommentar != QLatin1StringView(reinterpret_cast<const char*>(Anfang + 6), L))
        return {};
    const uchar* p = RohAnfang();
    for (int i = 0; i < FAnzahl; ++i)
        p += 2 + DateiLaenge(p);
    // The view runs from the record's start through the end of its last entry text.
    return QByteArrayView(Anfang, p - Anfang);
}

void TTag::Add(const QStringList& Sl)
{
    Entpacken();
    // Unpacking first matters, because while FBytes is set, Count and every read ignore FEigene.
    Eigene().append(EintragKopie(Sl));
}

void TTag::Add(const QString& S)
{
    Entpacken();
    Eigene().append(TextZeilen(S));
}

void TTag::Assign(const TTag& ATag)
{
    if (this == &ATag)
        return;
    *this = TTag(ATag);
}

void TTag::Clear()
{
    // Dropping FBytes returns the day to its own form. The byte bounds left behind go unused until
    // EintraegeInBytes sets them anew.
    Datum = Uhr().Heute();
    Kommentar.clear();
    FEigene.reset();
    FBytes.reset();
}

void TTag::Delete(int ANr)
{
    if (ANr >= 0 && ANr < Count()) {
        // Unpacking happens only for a valid index, so a refused delete leaves a loaded day in its
        // bytes.
        Entpacken();
        Eigene().removeAt(ANr);
    }
}

void TTag::Insert(const QStringList& Sl, int ANr)
{
    if (ANr < 0)
        return;
    if (ANr >= Count()) {
        Add(Sl);
    } else {
        Entpacken();
        Eigene().insert(ANr, EintragKopie(Sl));
    }
}

namespace {
// The entry text of lines given as views.
void EintragText(const std::vector<QAnyStringView>& AZeilen, QString& AText)
{
    AText.clear();
    for (QAnyStringView Z : AZeilen) {
        AText += Z.toString();
        AText += QLatin1StringView("\r\n");
    }
}
}

bool TTag::Ident(const TTag& ATag) const
{
    if (Datum != ATag.Datum || Count() != ATag.Count())
        return false;
    // Implicitly shared strings with the same data are equal without a character compare.
    if (Kommentar.constData() != ATag.Kommentar.constData() && Kommentar != ATag.Kommentar)
        return false;
    // A copy of a loaded day reads the same bytes the same way.
    if (FBytes && FBytes == ATag.FBytes && FSatz == ATag.FSatz && FMin == ATag.FMin && FMax == ATag.FMax)
        return true;
    if (!FBytes && !ATag.FBytes) {
        for (int i = 0; i < Count(); ++i) {
            // Equal lines give equal texts; only lines holding breaks can differ as
            // lists and still be equal as texts.
            if (Eigene()[i] != ATag.Eigene()[i] && ZeilenText(Eigene()[i]) != ZeilenText(ATag.Eigene()[i]))
                return false;
        }
        return true;
    }
    std::vector<std::vector<QAnyStringView>> A, B;
    // Mixed or unshared byte forms: both days are decoded to views, one pass each, and compared
    // entry by entry, falling back to the texts.
    AlleZeilen(A);
    ATag.AlleZeilen(B);
    QString TextA, TextB;
    for (size_t i = 0; i < size_t(Count()); ++i) {
        if (A[i] == B[i])
            continue;
        EintragText(A[i], TextA);
        EintragText(B[i], TextB);
        if (TextA != TextB)
            return false;
    }
    return true;
}

void TTag::MaxTagDaten(int Max)
{
    if (FBytes) {
        FMax = std::min(FMax, std::max(Max, 0));
        // Padding may not pass the new bound: FMin 5 and Max 3 leave both at 3.
        FMin = std::min(FMin, FMax);
        return;
    }
    if (!FEigene)
        return;
    for (QStringList& Sl : *FEigene) {
        while (Sl.size() > Max)
            Sl.removeLast();
    }
}

void TTag::MinTagDaten(int Min)
{
    if (FBytes) {
        // The bound is only recorded; RohZeilen pads with empty views when reading. It is not
        // capped by FMax, just as own lists are padded past an earlier trim.
        FMin = std::max(FMin, Min);
        return;
    }
    if (!FEigene)
        return;
    for (QStringList& Sl : *FEigene) {
        // Own lists are padded with empty strings, one per missing field.
        while (Sl.size() < Min)
            Sl.append(QString());
    }
}

// A day of a large diary is held twice (the diary and the copy for the change check): its size
// is what the memory of a lifetime's diary is made of, beside the file's bytes.
static_assert(sizeof(TTag) <= 72);
