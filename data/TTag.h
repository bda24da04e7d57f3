#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// An entry holds one line per field; an entry's text is its lines, each followed by CR LF.
using TTagDaten = QList<QStringList>;

// The lines of a text, cut at CR LF, lone CR or lone LF; a final break adds no
// empty line, and a NUL ends the text.
QStringList TextZeilen(const QString& AText);
// The lines joined, each followed by CR LF.
QString ZeilenText(const QStringList& AZeilen);
// The number of lines of an entry text of ALaenge bytes that is in the form a save writes
// (each line ended by CR LF, no other break, no NUL); −1 for any other text.
int GespeicherteZeilen(const uchar* AText, qsizetype ALaenge);

// The diary file's integers and string lengths (data/DatenDatei.cpp describes the layout), decoded
// here alone: by the loader, and by the days that read their entries from the file's bytes later.
// An integer: the low byte, then the three high bytes from the top down.
inline qint32 DateiInt(const uchar* p)
{
    return qint32(quint32(p[0]) | quint32(p[1]) << 24 | quint32(p[2]) << 16 | quint32(p[3]) << 8);
}
// A string's length: 16 bits, big-endian, before its bytes.
inline qint32 DateiLaenge(const uchar* p)
{
    return qint32(p[0]) << 8 | p[1];
}

// The bytes of a loaded diary file, shared by the days that still read their entries there.
struct TDateiBytes : QSharedData {
    explicit TDateiBytes(const QByteArray& ABytes)
        : Bytes(ABytes)
    {
    }
    const QByteArray Bytes;
};

// One day of the diary: its date, its comment and its entries.
//
// A loaded day keeps its entries in the file's bytes and decodes a line only when it is read;
// a lifetime's diary then takes little more memory than its file, and the copy taken for the
// change check shares those bytes. The first change to an entry turns the day's entries into
// string lists of its own.
class TTag {
public:
    QString Kommentar;
    int Datum;

    TTag();  // dated today, no comment, no entries
    explicit TTag(int ADatum);  // dated ADatum, no comment, no entries
    TTag(const TTag& ATag);  // a deep copy
    TTag(TTag&&) = default;
    TTag& operator=(const TTag& ATag);
    TTag& operator=(TTag&&) = default;

    int Count() const { return FBytes ? FAnzahl : FEigene ? int(FEigene->size()) : 0; }
    // The entries, to be changed; a day still in its file's bytes is decoded first.
    TTagDaten& TagDaten();
    // The entries, and the lines of entry ANr, without changing the day.
    TTagDaten Eintraege() const;
    QStringList Eintrag(int ANr) const;

    void Add(const QStringList& Sl);
    void Add(const QString& S);
    void Assign(const TTag& ATag);
    void Clear();
    void Delete(int ANr);
    void Insert(const QStringList& Sl, int ANr);
    bool Ident(const TTag& ATag) const;
    void MaxTagDaten(int Max);
    void MinTagDaten(int Min);

    // A loaded day whose entries stay in ABytes: its record starts at ASatz and holds
    // AAnzahl entry texts from AEintraege on, which the loader has checked lie inside the
    // bytes; AAnzahlGespeichert is false when the record's count is not what a save writes.
    // Every entry is padded to AMin lines.
    void EintraegeInBytes(const QExplicitlySharedDataPointer<TDateiBytes>& ABytes, qsizetype ASatz,
                          qsizetype AEintraege, int AAnzahl, bool AAnzahlGespeichert, int AMin);
    // Turns entries of its own back into bytes of its own, which read back as the same lines: a
    // day that received hundreds of entries then holds about their text. A day whose lines the
    // bytes cannot hold (beyond Latin-1, a line break inside a line, an entry over 64 KiB) stays.
    void Verdichten();
    // For saving: the day's record in its file's bytes when it is exactly what a save with
    // AFelder field names writes now; else an empty view.
    QByteArrayView Satz(int AFelder) const;
    // Every entry's lines as views, valid while the day is unchanged, in one pass over the day;
    // AEintraege is filled anew and grown where the day has more entries.
    void AlleZeilen(std::vector<std::vector<QAnyStringView>>& AEintraege) const;

private:
    const TTagDaten& Eigene() const;
    TTagDaten& Eigene();
    void Entpacken();
    // Entry ANr's lines as views; AZeilen is filled anew.
    void Zeilen(int ANr, std::vector<QAnyStringView>& AZeilen) const;
    // The start of the entry texts in the file's bytes; each is a 2-byte length and the text.
    const uchar* RohAnfang() const
    {
        return reinterpret_cast<const uchar*>(FBytes->Bytes.constData()) + FSatz + FEintraegeAb;
    }
    void RohZeilen(const uchar*& AText, std::vector<QAnyStringView>& AZeilen) const;
    // Sets FZeilenMin and FZeilenMax once, when first asked: a start shows one day of thousands.
    // A const read may write them, so a day is never read by two threads at once.
    void ZeilenZaehlen() const;

    // While the entries are still in the file's bytes: the day's record and its entries
    // there, the entries' GespeicherteZeilen as loaded (−1 when any is −1, NichtGezaehlt
    // until ZeilenZaehlen), and the bounds that padding and trimming have set since.
    qint32 FEintraegeAb = 0;  // from the record's start
    qint32 FAnzahl = 0;
    qint32 FMin = 0;
    qint32 FMax = KeinMax;
    mutable qint16 FZeilenMin = -1;
    mutable qint16 FZeilenMax = -1;
    qsizetype FSatz = 0;
    QExplicitlySharedDataPointer<TDateiBytes> FBytes;
    // Otherwise the entries as lists of their own; none until the first. Held apart, since
    // most days of a large diary never need them.
    std::unique_ptr<TTagDaten> FEigene;
    static constexpr qint32 KeinMax = 0x7FFFFFFF;
    static constexpr qint16 NichtGezaehlt = -2;
};
