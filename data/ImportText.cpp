/*
 * Turns imported file bytes into text, then reads delimited tables, numbers, dates, times and
 * high/low markers from that text. ImportDekodieren decodes a whole array and
 * ImportDateiDekodieren decodes a file in pieces; both try a byte order mark first, then UTF-8,
 * then fall back to Windows-1252. TTabellenLeser splits the text into rows of field views and
 * copies only fields that need unescaping. ZeitpunktLesen yields a TZeitText whose day/month order
 * may still be open. TImportSammler collects the values and holds undecided dates until
 * Abschliessen picks an order through TTagMonatWahl and turns them into day numbers via TOrtszeit.
 */
#include "ImportLeser.h"

#include "LuUtils.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// 0x80..0x9F in Windows-1252; the five it leaves unassigned kept as the C1 control they are in Latin-1.
constexpr char16_t Windows1252[32]
    = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
       0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
       0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Maps each byte to exactly one character, so the result has as many characters as there are
// bytes. Bytes 0x80..0x9F go through the table; every other byte becomes the code point of the
// same value.
QString AusWindows1252(const QByteArray& ABytes)
{
    // The loop writes every slot, so no fill is needed.
    QString Text(ABytes.size(), Qt::Uninitialized);
    QChar* Ziel = Text.data();
    for (const char C : ABytes) {
        const auto B = static_cast<unsigned char>(C);
        *Ziel++ = (B >= 0x80 && B < 0xA0) ? QChar(Windows1252[B - 0x80]) : QChar(char16_t(B));
    }
    return Text;
}

bool IstZiffer(QChar AZeichen)
{
    return AZeichen >= u'0' && AZeichen <= u'9';
}

bool IstLeer(QChar AZeichen)
{
    // Space, tab and no-break space count as blank; line breaks do not.
    return AZeichen == u' ' || AZeichen == u'\t' || AZeichen == QChar(0xA0);
}

// Drops IstLeer blanks from both ends without copying; an all-blank text gives an empty view.
QStringView Getrimmt(QStringView AText)
{
    qsizetype Anfang = 0, Ende = AText.size();
    while (Anfang < Ende && IstLeer(AText[Anfang]))
        ++Anfang;
    while (Ende > Anfang && IstLeer(AText[Ende - 1]))
        --Ende;
    return AText.mid(Anfang, Ende - Anfang);
}

// Reads a text from left to right.
struct TZeiger {
    // Pos may reach Text.size(). Jetzt then returns a null QChar, which matches no digit, letter
    // or expected character.
    QStringView Text;
    qsizetype Pos = 0;

    bool Ende() const { return Pos >= Text.size(); }
    QChar Jetzt() const { return Ende() ? QChar() : Text[Pos]; }
    void Leerzeichen()
    {
        while (!Ende() && IstLeer(Text[Pos]))
            ++Pos;
    }
    // Up to AMax digits; −1 without any. AStellen receives how many there were.
    int Zahl(int AMax, int* AStellen = nullptr)
    {
        int Wert = 0, Stellen = 0;
        // Stops after AMax digits even if more follow: "20170" with AMax 4 reads 2017 and leaves
        // Pos on the final 0.
        while (!Ende() && Stellen < AMax && IstZiffer(Text[Pos])) {
            Wert = Wert * 10 + (Text[Pos].unicode() - u'0');
            ++Pos;
            ++Stellen;
        }
        if (AStellen)
            *AStellen = Stellen;
        // A leading zero still counts as a digit, so "07" gives 7 with Stellen 2.
        return Stellen ? Wert : -1;
    }
    // Consumes AZeichen only when it is the next character; at the end of the text nothing
    // matches.
    bool Zeichen(QChar AZeichen)
    {
        if (Jetzt() != AZeichen)
            return false;
        ++Pos;
        return true;
    }
    // Takes the run of letters at Pos, which may be empty; a digit or punctuation mark ends it.
    QStringView Wort()
    {
        const qsizetype Anfang = Pos;
        while (!Ende() && Text[Pos].isLetter())
            ++Pos;
        return Text.mid(Anfang, Pos - Anfang);
    }
};

// Compares the first three letters case-insensitively with English, then German abbreviations. The
// index modulo 12 gives the month: "Oktober" matches "okt" at index 21, so 21 % 12 + 1 = 10. Words
// shorter than three letters, or with no match, give 0.
int MonatAusName(QStringView AWort)
{
    if (AWort.size() < 3)
        return 0;
    static const char16_t* const Namen[]
        = {u"jan", u"feb", u"mar", u"apr", u"may", u"jun", u"jul", u"aug", u"sep", u"oct", u"nov", u"dec",
           u"jän", u"feb", u"mär", u"apr", u"mai", u"jun", u"jul", u"aug", u"sep", u"okt", u"nov", u"dez"};
    const QStringView Anfang = AWort.left(3);
    for (int I = 0; I < 24; ++I)
        if (Anfang.compare(QStringView(Namen[I]), Qt::CaseInsensitive) == 0)
            return I % 12 + 1;
    // An alternative German abbreviation for March that is not in the table.
    if (Anfang.compare(u"mrz", Qt::CaseInsensitive) == 0)
        return 3;
    return 0;
}

// The time after a date or alone: H:MM[:SS[.fff]] [AM|PM]; −1 when there is none or it is not one.
int UhrzeitAb(TZeiger& AZeiger)
{
    int Stellen = 0;
    // The hour may have one or two digits; the minute and second must have exactly two.
    int Stunde = AZeiger.Zahl(2, &Stellen);
    if (Stunde < 0 || !AZeiger.Zeichen(u':'))
        return -1;
    const int Minute = AZeiger.Zahl(2, &Stellen);
    if (Minute < 0 || Stellen != 2 || Minute > 59)
        return -1;
    if (AZeiger.Zeichen(u':')) {
        const int Sekunde = AZeiger.Zahl(2, &Stellen);
        // A second of 60 is accepted as well.
        if (Sekunde < 0 || Stellen != 2 || Sekunde > 60)
            return -1;
        // Up to nine fraction digits after a dot or comma are checked but dropped; the result has
        // minute resolution.
        if (AZeiger.Zeichen(u'.') || AZeiger.Zeichen(u',')) {
            if (AZeiger.Zahl(9) < 0)
                return -1;
        }
    }
    // Remembered so that a word which is not AM/PM goes back to the caller. For example, in
    // "12:00Z" the word "Z" is read, does not match, and Pos returns to the Z for ZoneAb.
    const qsizetype Vorher = AZeiger.Pos;
    AZeiger.Leerzeichen();
    const QStringView Wort = AZeiger.Wort();
    if (Wort.compare(u"AM", Qt::CaseInsensitive) == 0 || Wort.compare(u"PM", Qt::CaseInsensitive) == 0) {
        if (Stunde < 1 || Stunde > 12)
            return -1;
        // 12 AM becomes 0 and 12 PM becomes 12 (12 % 12 = 0, plus 12 for PM); 3 PM gives 3 + 12 =
        // 15.
        Stunde %= 12;
        if (Wort.compare(u"PM", Qt::CaseInsensitive) == 0)
            Stunde += 12;
    } else {
        AZeiger.Pos = Vorher;
        if (Stunde > 23)
            return -1;
    }
    // Minutes since midnight: 9:42 PM gives 21 * 60 + 42 = 1302.
    return Stunde * 60 + Minute;
}

// Z, +hh:mm, +hhmm, +hh, -hh:mm after a time; false when something else follows.
bool ZoneAb(TZeiger& AZeiger, TZeitText& AZeit)
{
    if (AZeiger.Zeichen(u'Z') || AZeiger.Zeichen(u'z')) {
        AZeit.MitZone = true;
        AZeit.Versatz = 0;
        return true;
    }
    const QChar Zeichen = AZeiger.Jetzt();
    if (Zeichen != u'+' && Zeichen != u'-')
        return true;
    ++AZeiger.Pos;
    int Stellen = 0;
    const int Stunden = AZeiger.Zahl(2, &Stellen);
    // Two hour digits are required, and offsets beyond 18 hours are refused.
    if (Stellen != 2 || Stunden > 18)
        return false;
    int Minuten = 0;
    // The colon is optional, so +0530 and +05:30 read alike; bare +05 leaves the minutes at 0.
    AZeiger.Zeichen(u':');
    if (IstZiffer(AZeiger.Jetzt())) {
        Minuten = AZeiger.Zahl(2, &Stellen);
        if (Stellen != 2 || Minuten > 59)
            return false;
    }
    AZeit.MitZone = true;
    // Seconds east of UTC: -03:30 gives -(3 * 3600 + 30 * 60) = -12600.
    AZeit.Versatz = (Stunden * 3600 + Minuten * 60) * (Zeichen == u'-' ? -1 : 1);
    return true;
}

// Any digit count other than 4 pivots at 70: 69 gives 2069 and 70 gives 1970.
int VierstelligesJahr(int AJahr, int AStellen)
{
    if (AStellen == 4)
        return AJahr;
    return AJahr < 70 ? 2000 + AJahr : 1900 + AJahr;
}

}  // namespace

// A byte order mark decides the encoding and is dropped. Without one, text that is valid UTF-8 is
// taken as UTF-8; otherwise every byte is read as Windows-1252, which accepts any input.
QString ImportDekodieren(const QByteArray& ABytes)
{
    if (ABytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(ABytes.constData() + 3, ABytes.size() - 3);
    if (ABytes.startsWith("\xFF\xFE")) {
        QStringDecoder Dekodierer(QStringConverter::Utf16LE);
        return Dekodierer(QByteArrayView(ABytes).sliced(2));
    }
    if (ABytes.startsWith("\xFE\xFF")) {
        QStringDecoder Dekodierer(QStringConverter::Utf16BE);
        return Dekodierer(QByteArrayView(ABytes).sliced(2));
    }
    // Plain ASCII is both; only bytes beyond it need the check.
    const bool NurAscii = std::all_of(ABytes.cbegin(), ABytes.cend(), [](char C) { return (C & 0x80) == 0; });
    if (NurAscii)
        return QString::fromLatin1(ABytes);
    // Stateless, because the whole array is decoded in one call, so an incomplete sequence at the
    // end counts as an error.
    QStringDecoder Utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString Text = Utf8(ABytes);
    if (!Utf8.hasError())
        return Text;
    return AusWindows1252(ABytes);
}

// True for the two signatures a ZIP archive can start with: a local file header, or the end record
// of an empty archive.
bool ImportIstZip(QByteArrayView ABytes)
{
    return ABytes.startsWith("PK\x03\x04") || ABytes.startsWith("PK\x05\x06");
}

namespace {

// A UTF-8 decoder that tells how many bytes of a sequence it still waits for the rest of.
class TUtf8Dekodierer : public QStringDecoder {
public:
    // Keeps state between calls, so a UTF-8 sequence split across two pieces is joined.
    TUtf8Dekodierer()
        : QStringDecoder(Utf8)
    {
    }
    // Reads the protected converter state that QStringDecoder carries from one call to the next.
    qsizetype Offen() const { return state.remainingChars; }
};

// Decodes a file fed piece by piece as ImportDekodieren decodes it whole. The first four bytes
// decide (byte order mark, ZIP); without a mark the file counts as UTF-8 until a byte says it is
// not, and is then read again from its start with AWindows1252.
class TStueckDekodierer {
public:
    // With AWindows1252 every byte is mapped directly and nothing is checked;
    // ImportDateiDekodieren uses this for its second pass.
    explicit TStueckDekodierer(bool AWindows1252)
        : FWindows1252(AWindows1252)
    {
    }

    // False when reading can stop: a ZIP, or no UTF-8.
    bool Stueck(QByteArrayView AStueck, qint64 AGroesse)
    {
        // The same mapping as AusWindows1252, written straight into the reserved tail of Text.
        if (FWindows1252) {
            // Reserved once, on the first piece, to the file size, because each byte becomes one
            // character.
            if (Text.capacity() == 0)
                Text.reserve(qsizetype(AGroesse));
            QChar* Ziel = Platz(AStueck.size());
            for (const char C : AStueck) {
                const auto B = static_cast<unsigned char>(C);
                *Ziel++ = (B >= 0x80 && B < 0xA0) ? QChar(Windows1252[B - 0x80]) : QChar(char16_t(B));
            }
            return true;
        }
        if (!FDekodierer) {
            // When the first piece already has four bytes, the decision is made at once without
            // copying it into FKopf.
            if (FKopf.isEmpty() && AStueck.size() >= 4)
                return Entscheiden(AStueck, AGroesse) && Dekodieren(AStueck.sliced(FMarke));
            // Small pieces gather in FKopf until four bytes are known. For example, pieces of 2
            // and 3 bytes lead to a decision when the second arrives, and all five bytes are
            // decoded.
            FKopf.append(AStueck);
            if (FKopf.size() < 4)
                return true;
            // exchange empties FKopf, so Ende finds nothing left to decide.
            const QByteArray Kopf = std::exchange(FKopf, {});
            return Entscheiden(Kopf, AGroesse) && Dekodieren(QByteArrayView(Kopf).sliced(FMarke));
        }
        return Dekodieren(AStueck);
    }

    // After the last piece; false as Stueck.
    bool Ende()
    {
        if (FWindows1252)
            return true;
        if (!FDekodierer) {
            // A file shorter than four bytes never reached a decision. It is decided now on the
            // bytes there are, with the text sized to their count.
            const QByteArray Kopf = std::exchange(FKopf, {});
            if (!Entscheiden(Kopf, Kopf.size()) || !Dekodieren(QByteArrayView(Kopf).sliced(FMarke)))
                return false;
        }
        // A sequence cut off by the end: what fromUtf8 makes of it after a mark, no UTF-8 without one.
        if (FUtf8 && FUtf8->Offen() > 0) {
            if (FMarke == 0) {
                KeinUtf8 = true;
                return false;
            }
            // After a mark the cut-off bytes are still decoded, from the copy in FLetzte; the
            // remainder of a UTF-8 sequence is at most three bytes.
            Text += QString::fromUtf8(QByteArrayView(FLetzte).last(FUtf8->Offen()));
        }
        return true;
    }

    QString Text;
    bool Zip = false;
    bool KeinUtf8 = false;

private:
    // Picks the decoder from the first bytes and sizes Text. It sets FMarke so the caller skips
    // the mark before decoding, and returns false only for a ZIP.
    bool Entscheiden(QByteArrayView AKopf, qint64 AGroesse)
    {
        if (ImportIstZip(AKopf)) {
            Zip = true;
            return false;
        }
        // Room for the whole text at once: a UTF-8 byte makes at most one character, two UTF-16
        // bytes one; the decoder asks for one or two more than that.
        if (AKopf.startsWith("\xFF\xFE") || AKopf.startsWith("\xFE\xFF")) {
            FMarke = 2;
            FDekodierer = std::make_unique<QStringDecoder>(AKopf.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                                                        : QStringConverter::Utf16BE);
            Text.reserve(qsizetype(AGroesse / 2 + 4));
            return true;
        }
        // A second mark right after the first goes, as fromUtf8 drops it.
        FMarke = AKopf.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        auto Utf8 = std::make_unique<TUtf8Dekodierer>();
        // FUtf8 is a non-owning alias; FDekodierer owns the object.
        FUtf8 = Utf8.get();
        FDekodierer = std::move(Utf8);
        // One character per UTF-8 byte at most, plus the decoder's slack of two.
        Text.reserve(qsizetype(AGroesse + 2));
        return true;
    }

    // Grows Text by the decoder's worst case and decodes into that space. It then shrinks Text to
    // what appendToBuffer wrote: the pointer it returns minus the start of Text.
    bool Dekodieren(QByteArrayView AStueck)
    {
        QChar* Anfang = Platz(FDekodierer->requiredSpace(AStueck.size()));
        Text.resize(FDekodierer->appendToBuffer(Anfang, AStueck) - Text.constData());
        if (FUtf8) {
            // Keeps the last three raw bytes across pieces. A long piece supplies them itself; a
            // short one is appended to the previous tail and trimmed, so tail "abc" plus piece "d"
            // gives "bcd".
            FLetzte = AStueck.size() >= 3 ? AStueck.last(3).toByteArray() : FLetzte.append(AStueck).right(3);
            // After a mark, invalid bytes are tolerated as fromUtf8 tolerates them. Without a
            // mark, the first error ends the UTF-8 attempt.
            if (FMarke == 0 && FUtf8->hasError()) {
                KeinUtf8 = true;
                return false;
            }
        }
        return true;
    }

    // ANoetig characters more at the text's end, for the caller to fill; the text grows only when
    // the file has grown since its size was taken.
    QChar* Platz(qsizetype ANoetig)
    {
        const qsizetype Alt = Text.size();
        if (Alt + ANoetig > Text.capacity())
            Text.reserve(std::max(Alt + ANoetig, Text.capacity() + Text.capacity() / 2));
        // The new characters are uninitialized until the caller writes them or Dekodieren trims
        // Text back.
        Text.resize(Alt + ANoetig);
        return Text.data() + Alt;
    }

    bool FWindows1252;
    QByteArray FKopf;  // the first bytes, until there are four
    qsizetype FMarke = 0;  // the byte order mark's length
    std::unique_ptr<QStringDecoder> FDekodierer;
    TUtf8Dekodierer* FUtf8 = nullptr;  // FDekodierer where it decodes UTF-8
    QByteArray FLetzte;  // the last three bytes decoded as UTF-8
};

}  // namespace

// Reads the file at most twice: first as UTF-8 or by its mark, and again as Windows-1252 only if a
// byte broke UTF-8. A ZIP ends with empty text and AZip set. A stop for any other reason passes
// the reader's message to AFehler.
bool ImportDateiDekodieren(const QString& APfad, QString& AText, bool& AZip, QString* AFehler, qsizetype AStueck)
{
    AZip = false;
    for (const bool Windows1252 : {false, true}) {
        TStueckDekodierer D(Windows1252);
        QString Fehler;
        const bool GelesenS = DateiStueckweiseLesen(
            APfad, [&D](QByteArrayView AStueck, qint64 AGroesse) { return D.Stueck(AStueck, AGroesse); }, &Fehler,
            ImportHoechstgroesse, ImportZuGrossText, AStueck);
        // When reading stopped with neither a ZIP nor a UTF-8 verdict, the reader's own error is
        // returned.
        if (!GelesenS && !D.Zip && !D.KeinUtf8) {
            if (AFehler)
                *AFehler = Fehler;
            return false;
        }
        // Ende runs only after a complete read; it may still set KeinUtf8 for a cut-off final
        // sequence.
        if (GelesenS)
            D.Ende();
        if (D.Zip) {
            AZip = true;
            AText.clear();
            return true;
        }
        if (!D.KeinUtf8) {
            AText = std::move(D.Text);
            return true;
        }
    }
    return false;  // not reached: Windows-1252 takes every byte
}

// Counts comma, semicolon and tab outside quotes over the first 20 lines and returns the most
// frequent. A tie goes to the earlier candidate, so a text with none of them gives a comma.
QChar TrennerFinden(QStringView AText)
{
    static constexpr char16_t Kandidaten[] = {u',', u';', u'\t'};
    qsizetype Zaehler[3] = {};
    bool InAnfuehrung = false;
    int Zeilen = 0;
    for (qsizetype I = 0; I < AText.size() && Zeilen < 20; ++I) {
        const QChar C = AText[I];
        // A doubled quote toggles the state twice, so escaped quotes inside a field leave it
        // unchanged.
        if (C == u'"')
            InAnfuehrung = !InAnfuehrung;
        else if (!InAnfuehrung && C == u'\n')
            ++Zeilen;
        else if (!InAnfuehrung)
            for (int K = 0; K < 3; ++K)
                if (C == Kandidaten[K])
                    ++Zaehler[K];
    }
    int Beste = 0;
    for (int K = 1; K < 3; ++K)
        if (Zaehler[K] > Zaehler[Beste])
            Beste = K;
    return QChar(Kandidaten[Beste]);
}

// The reader keeps views into AText, so AText must outlive the reader and the fields it hands out.
TTabellenLeser::TTabellenLeser(QStringView AText, QChar ATrenner)
    : FText(AText)
    , FTrenner(ATrenner)
{
    FFelder.reserve(32);
    FEigene.reserve(8);
}

// At a CR or LF: CR LF, LF, CR CR LF are one line end; CRs without LF each one.
void TTabellenLeser::ZeilenendeLesen()
{
    if (FText[FPos] == u'\n') {
        ++FPos;
        ++FNaechsteZeile;
        return;
    }
    qsizetype Ende = FPos;
    // A run of CRs followed by an LF forms one line end. CR CR LF advances FNaechsteZeile by 1,
    // while CR CR followed by a letter advances it by 2.
    while (Ende < FText.size() && FText[Ende] == u'\r')
        ++Ende;
    if (Ende < FText.size() && FText[Ende] == u'\n') {
        FPos = Ende + 1;
        ++FNaechsteZeile;
    } else {
        FNaechsteZeile += int(Ende - FPos);
        FPos = Ende;
    }
}

// Reads one record into FFelder, skipping empty lines, and returns false once the text is used up.
// FZeile is the line the record starts on, and FAnfang..FEnde is its span without the line end.
bool TTabellenLeser::Naechste()
{
    const qsizetype Laenge = FText.size();
    while (FPos < Laenge) {
        FFelder.clear();
        FEigene.clear();
        FAnfang = FPos;
        FZeile = FNaechsteZeile;
        bool Zeilenende = false;
        while (!Zeilenende) {
            // In a quoted field, CR and LF belong to the field. FNaechsteZeile still counts them,
            // so later records report their true line.
            if (FPos < Laenge && FText[FPos] == u'"') {
                ++FPos;
                const qsizetype Anfang = FPos;
                bool Kopie = false;
                while (FPos < Laenge) {
                    const QChar C = FText[FPos];
                    if (C == u'"') {
                        // A doubled quote is an escaped quote; the field must then be rebuilt, so
                        // Kopie is set.
                        if (FPos + 1 < Laenge && FText[FPos + 1] == u'"') {
                            Kopie = true;
                            FPos += 2;
                            continue;
                        }
                        break;
                    }
                    // A CR inside quotes is normalised to LF, so the field needs a copy.
                    if (C == u'\r') {
                        Kopie = true;
                        ZeilenendeLesen();
                        continue;
                    }
                    if (C == u'\n')
                        ++FNaechsteZeile;
                    ++FPos;
                }
                // An unterminated quote runs to the end of the text and is taken whole.
                const QStringView Inhalt = FText.mid(Anfang, FPos - Anfang);
                if (FPos < Laenge)
                    ++FPos;  // the closing quote
                // Anything between the closing quote and the delimiter belongs to the field.
                const qsizetype Rest = FPos;
                while (FPos < Laenge && FText[FPos] != FTrenner && FText[FPos] != u'\r' && FText[FPos] != u'\n')
                    ++FPos;
                // Only a quoted field without escapes or trailing text stays a view. For example,
                // "a""b"x becomes the copy a"bx.
                if (!Kopie && FPos == Rest) {
                    FFelder.push_back(Inhalt);
                } else {
                    QString Feld;
                    Feld.reserve(Inhalt.size() + (FPos - Rest));
                    for (qsizetype I = 0; I < Inhalt.size(); ++I) {
                        const QChar C = Inhalt[I];
                        if (C == u'"' && I + 1 < Inhalt.size() && Inhalt[I + 1] == u'"') {
                            Feld += u'"';
                            ++I;
                        } else if (C == u'\r') {
                            // A run of CRs with an optional LF becomes one LF, as in
                            // ZeilenendeLesen.
                            while (I + 1 < Inhalt.size() && Inhalt[I + 1] == u'\r')
                                ++I;
                            if (I + 1 < Inhalt.size() && Inhalt[I + 1] == u'\n')
                                ++I;
                            Feld += u'\n';
                        } else {
                            Feld += C;
                        }
                    }
                    Feld += FText.mid(Rest, FPos - Rest);
                    FEigene.push_back(std::move(Feld));
                    // The view points into the string held by FEigene, which stays valid until the
                    // next Naechste clears FEigene.
                    FFelder.push_back(FEigene.back());
                }
            } else {
                const qsizetype Anfang = FPos;
                while (FPos < Laenge && FText[FPos] != FTrenner && FText[FPos] != u'\r' && FText[FPos] != u'\n')
                    ++FPos;
                FFelder.push_back(FText.mid(Anfang, FPos - Anfang));
            }
            if (FPos < Laenge && FText[FPos] == FTrenner) {
                ++FPos;
                if (FPos >= Laenge)  // a delimiter at the very end: one more empty field
                    FFelder.emplace_back();
                else
                    continue;
            }
            Zeilenende = true;
        }
        FEnde = FPos;
        if (FPos < Laenge)
            ZeilenendeLesen();
        // A line with nothing on it yields one empty field and is skipped; a line holding only a
        // delimiter gives two empty fields and is kept.
        if (FFelder.size() == 1 && FFelder.front().isEmpty() && FEnde == FAnfang)
            continue;  // an empty line
        return true;
    }
    return false;
}

// Out-of-range numbers, including -1 from a missing column, give an empty view, so callers may
// pass SpalteFinden results unchecked.
QStringView TTabellenLeser::Feld(int ANr) const
{
    if (ANr < 0 || ANr >= int(FFelder.size()))
        return {};
    return FFelder[size_t(ANr)];
}

// Splits only the first record of AZeile and returns nothing for an empty text or one of blank
// lines only.
std::vector<QStringView> ZeileTeilen(QStringView AZeile, QChar ATrenner, std::vector<QString>& AKopien)
{
    TTabellenLeser Leser(AZeile, ATrenner);
    if (!Leser.Naechste())
        return {};
    std::vector<QStringView> Felder;
    Felder.reserve(Leser.Felder().size());
    AKopien.reserve(AKopien.size() + Leser.Felder().size());
    for (const QStringView Feld : Leser.Felder()) {
        // A view into the reader's own copies ends with the reader: copy those.
        if (Feld.isEmpty() || (Feld.data() >= AZeile.data() && Feld.data() < AZeile.data() + AZeile.size())) {
            Felder.push_back(Feld);
        } else {
            AKopien.push_back(Feld.toString());
            Felder.push_back(AKopien.back());
        }
    }
    return Felder;
}

// Accepts an optional sign, digits and at most one '.' or ',' as decimal point, with no exponent,
// no grouping and no blanks inside. Anything else, or a text without digits, gives nullopt.
std::optional<double> ZahlLesen(QStringView AText)
{
    const QStringView Text = Getrimmt(AText);
    qsizetype I = 0;
    bool Negativ = false;
    if (I < Text.size() && (Text[I] == u'-' || Text[I] == u'+')) {
        Negativ = Text[I] == u'-';
        ++I;
    }
    quint64 Mantisse = 0;
    int Ziffern = 0, Nachkomma = 0;
    bool Trenner = false;
    for (; I < Text.size(); ++I) {
        const QChar C = Text[I];
        if (IstZiffer(C)) {
            // Leading zeros count nothing; beyond 18 digits the text is read the slow way below.
            if (Mantisse == 0 && C == u'0' && !Trenner)
                continue;
            if (Ziffern < 18) {
                Mantisse = Mantisse * 10 + quint64(C.unicode() - u'0');
                ++Ziffern;
                if (Trenner)
                    ++Nachkomma;
            } else if (!Trenner) {
                // 99 marks an integer part too long for the mantissa; fraction digits beyond 18
                // are simply dropped.
                Ziffern = 99;
            }
        } else if ((C == u',' || C == u'.') && !Trenner) {
            Trenner = true;
        } else {
            return std::nullopt;
        }
    }
    // A lone sign or separator such as "-" or "," passes the loop but contains no digit.
    const bool MitZiffer = std::any_of(Text.begin(), Text.end(), IstZiffer);
    if (!MitZiffer)
        return std::nullopt;
    // The slow path parses through the C locale, with the comma swapped for a dot.
    if (Ziffern > 18) {
        QString Kopie = Text.toString();
        Kopie.replace(u',', u'.');
        bool Gelesen = false;
        const double Wert = QLocale::c().toDouble(Kopie, &Gelesen);
        if (!Gelesen || !std::isfinite(Wert))
            return std::nullopt;
        return Wert;
    }
    // Nachkomma is at most 18, so the index stays in range. For example, "-1,25" gives mantissa
    // 125 with Nachkomma 2, so 125 / 100 = 1.25, then negated.
    static constexpr double Zehner[]
        = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    // Both exact, so the quotient is the double nearest to the decimal written.
    const double Wert = double(Mantisse) / Zehner[Nachkomma];
    return Negativ ? -Wert : Wert;
}

// Compares the whole trimmed text case-insensitively with English and German words for high and
// low. Anything else, including a number, gives Keiner.
TGrenzwert GrenzwertLesen(QStringView AText)
{
    const QStringView Text = Getrimmt(AText);
    for (const QStringView Wort : {u"High"_s, u"Hoch"_s, u"HI"_s})
        if (Text.compare(Wort, Qt::CaseInsensitive) == 0)
            return TGrenzwert::Hoch;
    for (const QStringView Wort : {u"Low"_s, u"Niedrig"_s, u"LO"_s})
        if (Text.compare(Wort, Qt::CaseInsensitive) == 0)
            return TGrenzwert::Niedrig;
    return TGrenzwert::Keiner;
}

// Parses a date with an optional time and zone into TZeitText without resolving it. Erster and
// Zweiter hold the first and second date numbers (or month and day), and Folge tells whether their
// order is fixed. Laenge is the date's length in the trimmed text.
std::optional<TZeitText> ZeitpunktLesen(QStringView AText)
{
    TZeiger Z{Getrimmt(AText)};
    TZeitText Zeit;
    if (Z.Jetzt().isLetter()) {
        // "Aug 7, 2017"
        Zeit.Erster = MonatAusName(Z.Wort());
        if (!Zeit.Erster)
            return std::nullopt;
        Z.Zeichen(u'.');
        Z.Leerzeichen();
        // A day of one or two digits; the dot and comma are optional, so "Aug. 7 2017" also reads.
        Zeit.Zweiter = Z.Zahl(2);
        Z.Zeichen(u',');
        Z.Leerzeichen();
        int Stellen = 0;
        Zeit.Jahr = Z.Zahl(4, &Stellen);
        if (Zeit.Zweiter < 0 || Stellen != 4)
            return std::nullopt;
        Zeit.Folge = TTagMonat::MonatZuerst;
    } else {
        int Stellen1 = 0, Stellen2 = 0, Stellen3 = 0;
        // Up to four digits come first; exactly four means year first, so 2017-08-07 gives Jahr
        // 2017, Erster 8, Zweiter 7.
        const int Teil1 = Z.Zahl(4, &Stellen1);
        const QChar Trenner = Z.Jetzt();
        if (Teil1 < 0 || (Trenner != u'-' && Trenner != u'.' && Trenner != u'/'))
            return std::nullopt;
        ++Z.Pos;
        const int Teil2 = Z.Zahl(2, &Stellen2);
        // The second separator must repeat the first, so "07.08/2017" is refused.
        if (Teil2 < 0 || !Z.Zeichen(Trenner))
            return std::nullopt;
        const int Teil3 = Z.Zahl(4, &Stellen3);
        if (Teil3 < 0)
            return std::nullopt;
        if (Stellen1 == 4) {
            if (Stellen3 > 2)
                return std::nullopt;
            Zeit.Jahr = Teil1;
            Zeit.Erster = Teil2;
            Zeit.Zweiter = Teil3;
            Zeit.Folge = TTagMonat::MonatZuerst;
        } else {
            // For example, 07/08/17 gives year 2017 with the order open, and 07.08.2017 gives day
            // first.
            if (Stellen1 > 2 || (Stellen3 != 2 && Stellen3 != 4))
                return std::nullopt;
            Zeit.Jahr = VierstelligesJahr(Teil3, Stellen3);
            Zeit.Erster = Teil1;
            Zeit.Zweiter = Teil2;
            // The dotted form is always day first.
            Zeit.Folge = Trenner == u'.' ? TTagMonat::TagZuerst : TTagMonat::Offen;
        }
        // Zero parts are refused here; upper bounds are checked once the order is known.
        if (Zeit.Erster < 1 || Zeit.Zweiter < 1)
            return std::nullopt;
    }
    // Laenge excludes the time, so TTagMonatWahl can quote just the date.
    Zeit.Laenge = int(Z.Pos);
    if (Z.Ende())
        return Zeit;
    // A time after T or spaces; "2017, 9:42" has had its comma read already.
    if (!Z.Zeichen(u'T') && !IstLeer(Z.Jetzt()))
        return std::nullopt;
    Z.Leerzeichen();
    Zeit.Minute = UhrzeitAb(Z);
    if (Zeit.Minute < 0 || !ZoneAb(Z, Zeit))
        return std::nullopt;
    Z.Leerzeichen();
    // Text left over after the time and zone makes the whole value unreadable.
    if (!Z.Ende())
        return std::nullopt;
    return Zeit;
}

// A bare time: -1 unless the trimmed text is a time and nothing else.
int UhrzeitLesen(QStringView AText)
{
    TZeiger Z{Getrimmt(AText)};
    const int Minute = UhrzeitAb(Z);
    Z.Leerzeichen();
    return Z.Ende() ? Minute : -1;
}

TOrtszeit::TOrtszeit(const QTimeZone& AZone)
    : FZone(AZone)
{
}

// Converts UTC milliseconds into a day number and a minute of the day in the zone. The offset is
// cached for the span [FVon, FBis) between the zone's transitions, so later instants in that span
// skip the zone lookup.
std::pair<int, int> TOrtszeit::Ortszeit(qint64 AMs)
{
    if (AMs < FVon || AMs >= FBis) {
        const QDateTime Zeitpunkt = QDateTime::fromMSecsSinceEpoch(AMs, Qt::UTC);
        // An invalid zone means an offset of zero.
        FVersatz = FZone.isValid() ? FZone.offsetFromUtc(Zeitpunkt) : 0;
        FVon = std::numeric_limits<qint64>::min();
        FBis = std::numeric_limits<qint64>::max();
        if (FZone.isValid() && FZone.hasTransitions()) {
            // addMSecs(1) makes a transition exactly at AMs count as the previous one, which keeps
            // AMs inside [FVon, FBis).
            const QTimeZone::OffsetData Vorher = FZone.previousTransition(Zeitpunkt.addMSecs(1));
            const QTimeZone::OffsetData Nachher = FZone.nextTransition(Zeitpunkt);
            if (Vorher.atUtc.isValid())
                FVon = Vorher.atUtc.toMSecsSinceEpoch();
            if (Nachher.atUtc.isValid())
                FBis = Nachher.atUtc.toMSecsSinceEpoch();
            // A zone that cannot say where its offset holds is asked for this instant alone.
            if (AMs < FVon || AMs >= FBis) {
                FVon = AMs;
                FBis = AMs + 1;
            }
        }
    }
    constexpr qint64 MsJeTag = 86400000;
    const qint64 Ortsms = AMs + qint64(FVersatz) * 1000;
    // Floor division: -1 ms gives Tage -1 and Rest 86399999, which is 23:59 on the day before.
    qint64 Tage = Ortsms / MsJeTag;
    qint64 Rest = Ortsms % MsJeTag;
    if (Rest < 0) {
        Rest += MsJeTag;
        --Tage;
    }
    // 1 January 1970 is day 25569.
    return {int(Tage + 25569), int(Rest / 60000)};
}

// The text's own order wins over AFolge, and an order still open is read as day first. Without a
// zone the written wall time is kept; with a zone the instant is computed and converted to AOrt's
// local time.
std::optional<std::pair<int, int>> ZeitAufloesen(const TZeitText& AZeit, TTagMonat AFolge, TOrtszeit& AOrt)
{
    const TTagMonat Folge = AZeit.Folge != TTagMonat::Offen ? AZeit.Folge : AFolge;
    const bool TagZuerst = Folge != TTagMonat::MonatZuerst;
    const int Tag = TagZuerst ? AZeit.Erster : AZeit.Zweiter;
    const int Monat = TagZuerst ? AZeit.Zweiter : AZeit.Erster;
    const QDate Datum(AZeit.Jahr, Monat, Tag);
    if (!Datum.isValid() || AZeit.Jahr < 1900 || AZeit.Jahr > 9999)
        return std::nullopt;
    const int Nummer = DatumZuTag(Datum);
    if (!AZeit.MitZone)
        return std::pair{Nummer, AZeit.Minute};
    // Converts the day number back to Unix days, adds the minutes and subtracts the offset to get
    // UTC. For example, 12:00+02:00 gives 43200 - 7200 = 36000 s, which is 10:00 UTC.
    const qint64 Ms = ((qint64(Nummer) - 25569) * 86400 + qint64(AZeit.Minute) * 60 - AZeit.Versatz) * 1000;
    return AOrt.Ortszeit(Ms);
}

// Votes on the order using dates whose numbers reveal it: 13/05 counts as day first and 05/13 as
// month first. The first undecidable date with distinct parts, such as 05/06, is kept as the
// example.
void TTagMonatWahl::Sehen(const TZeitText& AZeit, QStringView AText)
{
    if (AZeit.Folge != TTagMonat::Offen)
        return;
    if (AZeit.Erster > 12 && AZeit.Zweiter <= 12)
        ++FTagZuerst;
    else if (AZeit.Zweiter > 12 && AZeit.Erster <= 12)
        ++FMonatZuerst;
    else if (FBeispiel.isEmpty() && AZeit.Erster != AZeit.Zweiter && AZeit.Erster <= 12) {
        FBeispiel = Getrimmt(AText).left(AZeit.Laenge).toString();
        FBeispielTag = AZeit.Erster;
        FBeispielMonat = AZeit.Zweiter;
    }
}

// Leaves the file with no values and no unreadable count, only the ambiguous example and its two
// numbers.
void TTagMonatWahl::Offenlassen(TImportDatei& ADatei) const
{
    ADatei.Mehrdeutig = FBeispiel;
    ADatei.MehrdeutigTag = FBeispielTag;
    ADatei.MehrdeutigMonat = FBeispielMonat;
    ADatei.Werte.clear();
    ADatei.Unlesbar = 0;
    ADatei.UnlesbarZeile = 0;
    ADatei.UnlesbarText.clear();
}

// The majority of votes decides first, then the language hint, then the caller's hint. With
// neither hint and a tie, the result is open only if an ambiguous example was seen.
TTagMonat TTagMonatWahl::Folge(TTagMonat ASprache, TTagMonat AAufruf) const
{
    if (FTagZuerst > FMonatZuerst)
        return TTagMonat::TagZuerst;
    if (FMonatZuerst > FTagZuerst)
        return TTagMonat::MonatZuerst;
    if (ASprache != TTagMonat::Offen)
        return ASprache;
    if (AAufruf != TTagMonat::Offen)
        return AAufruf;
    // Day and month equal everywhere: either order reads the same.
    return FBeispiel.isEmpty() ? TTagMonat::TagZuerst : TTagMonat::Offen;
}

TImportSammler::TImportSammler(TImportDatei& ADatei, const QTimeZone& AZone)
    : FDatei(ADatei)
    , FOrt(AZone)
{
}

// Counts every unreadable line but keeps the text of the earliest by line number, since
// Abschliessen reports lines out of file order.
void TImportSammler::Unlesbar(int AZeile, QStringView AText)
{
    if (FDatei.Unlesbar == 0 || AZeile < FDatei.UnlesbarZeile) {
        FDatei.UnlesbarZeile = AZeile;
        FDatei.UnlesbarText = AText.toString();
    }
    ++FDatei.Unlesbar;
}

// Takes one of three routes. A fixed order is resolved at once. An open order without a zone is
// packed and listed in FKurz, and any other open date waits in FWartend. Both kinds of undecided
// value are placed in Werte now, to keep file order, and fixed in Abschliessen.
void TImportSammler::Wert(const TZeitText& AZeit, TImportWert AWert, int AZeile, QStringView AText,
                          QStringView ADatumText)
{
    if (AZeit.Minute < 0) {
        Unlesbar(AZeile, AText);
        return;
    }
    if (AZeit.Folge != TTagMonat::Offen) {
        const auto Zeit = ZeitAufloesen(AZeit, AZeit.Folge, FOrt);
        if (!Zeit) {
            Unlesbar(AZeile, AText);
            return;
        }
        AWert.Datum = Zeit->first;
        AWert.Minute = Zeit->second;
        FDatei.Werte.push_back(std::move(AWert));
        return;
    }
    FWahl.Sehen(AZeit, ADatumText.isEmpty() ? AText : ADatumText);
    const auto Gibt = [&AZeit](int ATag, int AMonat) {
        return AZeit.Jahr >= 1900 && AZeit.Jahr <= 9999 && QDate::isValid(AZeit.Jahr, AMonat, ATag);
    };
    if (!AZeit.MitZone && AZeit.Erster < 100 && AZeit.Zweiter < 100) {
        // Both orders are checked now, so Abschliessen can count the dates the chosen order
        // rejects without reparsing.
        const bool TagZuerst = Gibt(AZeit.Erster, AZeit.Zweiter), MonatZuerst = Gibt(AZeit.Zweiter, AZeit.Erster);
        if (!TagZuerst && !MonatZuerst) {
            Unlesbar(AZeile, AText);
            return;
        }
        if (!TagZuerst || !MonatZuerst) {
            // A date valid only as day first is lost if month first is chosen, so it counts toward
            // FOhneMonatZuerst; 13/05/2017 is valid only as 13 May.
            TOhne& Ohne = TagZuerst ? FOhneMonatZuerst : FOhneTagZuerst;
            if (Ohne.Anzahl == 0 || AZeile < Ohne.Zeile) {
                Ohne.Zeile = AZeile;
                Ohne.Text = AText;
            }
            ++Ohne.Anzahl;
        }
        // Packed as year, first and second part: 2017, 7, 8 gives 20170708.
        AWert.Datum = AZeit.Jahr * 10000 + AZeit.Erster * 100 + AZeit.Zweiter;
        AWert.Minute = AZeit.Minute;
        FKurz.push_back(quint32(FDatei.Werte.size()));
        FDatei.Werte.push_back(std::move(AWert));
        return;
    }
    FWartend.push_back({AZeit, AZeile, AText, qsizetype(FDatei.Werte.size())});
    FDatei.Werte.push_back(std::move(AWert));
}

// Must run after the last Wert. It picks the order, rewrites the packed and waiting values, and
// drops those the order makes invalid.
void TImportSammler::Abschliessen(TTagMonat ASprache, TTagMonat AAufruf)
{
    if (FWartend.empty() && FKurz.empty())
        return;
    const TTagMonat Folge = FWahl.Folge(ASprache, AAufruf);
    if (Folge == TTagMonat::Offen) {
        FWahl.Offenlassen(FDatei);
        FWartend.clear();
        FKurz.clear();
        FOhneTagZuerst = FOhneMonatZuerst = {};
        return;
    }
    const bool TagZuerst = Folge != TTagMonat::MonatZuerst;
    std::vector<bool> Weg;
    // Dates that are invalid under the chosen order count as unreadable; the earliest is recorded
    // with its text and the rest are only counted.
    if (const TOhne& Ohne = TagZuerst ? FOhneTagZuerst : FOhneMonatZuerst; Ohne.Anzahl > 0) {
        Unlesbar(Ohne.Zeile, Ohne.Text);
        FDatei.Unlesbar += Ohne.Anzahl - 1;
        Weg.resize(FDatei.Werte.size());
    }
    for (const quint32 i : FKurz) {
        TImportWert& W = FDatei.Werte[i];
        const int Erster = W.Datum / 100 % 100, Zweiter = W.Datum % 100;
        // Unpacks 20170708 into year 2017, Erster 7, Zweiter 8; day first then gives 7 August.
        const QDate Datum(W.Datum / 10000, TagZuerst ? Zweiter : Erster, TagZuerst ? Erster : Zweiter);
        if (Datum.isValid())
            W.Datum = DatumZuTag(Datum);
        else
            Weg[i] = true;
    }
    FKurz = {};
    for (const TWartend& W : FWartend) {
        const auto Zeit = ZeitAufloesen(W.Zeit, Folge, FOrt);
        if (Zeit) {
            FDatei.Werte[size_t(W.Index)].Datum = Zeit->first;
            FDatei.Werte[size_t(W.Index)].Minute = Zeit->second;
            continue;
        }
        Unlesbar(W.Zeile, W.Text);
        if (Weg.empty())
            Weg.resize(FDatei.Werte.size());
        Weg[size_t(W.Index)] = true;
    }
    FWartend.clear();
    if (Weg.empty())
        return;
    // Compacts Werte in place, keeping their order, over the entries not marked in Weg.
    size_t Ziel = 0;
    for (size_t I = 0; I < FDatei.Werte.size(); ++I)
        if (!Weg[I])
            FDatei.Werte[Ziel++] = std::move(FDatei.Werte[I]);
    FDatei.Werte.resize(Ziel);
}

// Returns the index of the first header cell that matches AName case-insensitively after trimming,
// or that starts with AName when ANurAnfang is set; -1 when none does.
int SpalteFinden(const std::vector<QStringView>& AKopf, QStringView AName, bool ANurAnfang)
{
    for (size_t I = 0; I < AKopf.size(); ++I) {
        const QStringView Name = Getrimmt(AKopf[I]);
        if (ANurAnfang ? Name.startsWith(AName, Qt::CaseInsensitive) : Name.compare(AName, Qt::CaseInsensitive) == 0)
            return int(I);
    }
    return -1;
}
