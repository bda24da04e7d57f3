// The diary file: a magic string, then blocks of field names, a day count and
// the day records. Integers are stored with the low byte first and then the
// three high bytes from the top down; strings as a big-endian 16-bit length
// and one byte per character.

#include "TDaten.h"

#include "Dateizugriff.h"
#include "LuUtils.h"

#include <QFileInfo>

#include <algorithm>
#include <type_traits>

namespace {

const QByteArray Magie = QByteArrayLiteral("MRV01");

void IntSchreiben(QByteArray& A, qint32 AWert)
{
    const quint32 v = quint32(AWert);
    const char b[4] = {char(v & 0xFF), char(v >> 24), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF)};
    A.append(b, 4);
}

// One byte per character; what Latin-1 cannot hold becomes '?'.
void ZeichenSchreiben(QByteArray& A, QAnyStringView S)
{
    S.visit([&A](auto V) {
        if constexpr (std::is_same_v<decltype(V), QLatin1StringView>) {
            A.append(V.data(), V.size());
        } else if constexpr (std::is_same_v<decltype(V), QStringView>) {
            for (QChar c : V)
                A.append(c.unicode() > 0xFF ? '?' : char(c.unicode()));
        } else {
            ZeichenSchreiben(A, V.toString());
        }
    });
}

void StringSchreiben(QByteArray& A, const QString& S)
{
    const qsizetype L = S.size();
    A.append(char(L >> 8));
    A.append(char(L & 0xFF));
    ZeichenSchreiben(A, S);
}

// Gathers the file's bytes into pieces of a useful size; a long run of bytes that are
// already in place goes out as it is.
class TStuecke {
public:
    explicit TStuecke(const TSchreiben& ASchreiben)
        : FSchreiben(ASchreiben)
    {
        FPuffer.reserve(Stueck);
    }

    QByteArray& Puffer() { return FPuffer; }
    // Bytes that lie elsewhere: runs that follow each other are passed on as one.
    bool Anfuegen(QByteArrayView ABytes)
    {
        if (FLauf.data() + FLauf.size() == ABytes.data() && !FLauf.isEmpty()) {
            FLauf = QByteArrayView(FLauf.data(), FLauf.size() + ABytes.size());
            return true;
        }
        if (!LaufAbgeben())
            return false;
        FLauf = ABytes;
        return true;
    }
    // Call before writing into Puffer(), so the order stays.
    bool LaufAbgeben()
    {
        if (FLauf.isEmpty())
            return true;
        const QByteArrayView Lauf = FLauf;
        FLauf = {};
        if (Lauf.size() >= Stueck)
            return Leeren() && FSchreiben(Lauf);
        FPuffer.append(Lauf.data(), Lauf.size());
        return FPuffer.size() < Stueck || Leeren();
    }
    bool Leeren()
    {
        const bool OkS = FPuffer.isEmpty() || FSchreiben(FPuffer);
        FPuffer.resize(0);
        return OkS;
    }
    bool Ende() { return LaufAbgeben() && Leeren(); }

    static constexpr qsizetype Stueck = qsizetype(1) << 18;

private:
    const TSchreiben& FSchreiben;
    QByteArray FPuffer;
    QByteArrayView FLauf;
};

// Reads items and says when the bytes run out, so a cut file is never read past its end.
class TLeser {
public:
    explicit TLeser(const QByteArray& AInhalt)
        : Anfang(reinterpret_cast<const uchar*>(AInhalt.constData()))
        , p(Anfang)
        , Ende(p + AInhalt.size())
    {
    }

    qsizetype Rest() const { return Ende - p; }
    qsizetype Ort() const { return p - Anfang; }

    // A string's bytes where they lie.
    bool Text(const uchar*& AText, qsizetype& ALaenge)
    {
        if (Rest() < 2)
            return false;
        ALaenge = DateiLaenge(p);
        if (Rest() - 2 < ALaenge)
            return false;
        AText = p + 2;
        p += 2 + ALaenge;
        return true;
    }

    bool Int(qint32& AWert)
    {
        if (Rest() < 4)
            return false;
        AWert = DateiInt(p);
        p += 4;
        return true;
    }

    bool String(QString& S)
    {
        const uchar* T = nullptr;
        qsizetype L = 0;
        if (!Text(T, L))
            return false;
        S = QString::fromLatin1(reinterpret_cast<const char*>(T), L);
        return true;
    }

private:
    const uchar* Anfang;
    const uchar* p;
    const uchar* Ende;
};

bool Fehler(TDateiFehler* AFehler, TDateiFehler::TArt AArt, int ADatum = 0, qsizetype ALaenge = 0)
{
    if (AFehler)
        *AFehler = {AArt, QString(), ADatum, ALaenge};
    return false;
}

// The file access says why in German; the reason goes on as the system's.
bool Systemfehler(TDateiFehler* AFehler, const QString& AGrund)
{
    if (AFehler)
        *AFehler = {TDateiFehler::TArt::System, AGrund, 0, 0};
    return false;
}

}

bool TDaten::LoadFromBytes(const QByteArray& AInhalt)
{
    TLeser Leser(AInhalt);
    QString S;
    // The header alone is a cut file: the program's own empty diary has its field names and count.
    if (!Leser.String(S) || S != QLatin1String(Magie) || Leser.Rest() == 0)
        return false;

    // Padding gives every entry a line per field name, so a few bytes could ask
    // for billions of lines. A file this program writes holds at least two bytes
    // per line, so the lines padding may create are bounded by the file's size.
    const qint64 MaxPolsterZeilen = qint64(AInhalt.size()) + 65536;
    qint64 PolsterZeilen = 0;
    qint64 Eintraege = 0;
    const auto PolsterErlaubt = [&](qint64 AEintraege, qsizetype AFelder) {
        PolsterZeilen += AEintraege * qint64(AFelder);
        return PolsterZeilen <= MaxPolsterZeilen;
    };

    // The days read their entries from the file's bytes, which they keep; bytes that
    // belong to nobody (fromRawData) are copied first.
    QByteArray Eigen = AInhalt;
    if (!Eigen.data_ptr().d_ptr())
        Eigen.detach();
    const QExplicitlySharedDataPointer<TDateiBytes> Bytes(new TDateiBytes(Eigen));

    // Everything is read into a fresh set first, so a damaged file changes nothing.
    TDaten Neu;
    // The smallest day record: date, empty comment, entry count.
    constexpr qsizetype MinTagBytes = 4 + 2 + 4;
    bool LetzterBlockLeerS = false;
    while (Leser.Rest() > 0) {
        QString FelderStr;
        qint32 N = 0;
        if (!Leser.String(FelderStr) || !Leser.Int(N))
            return false;
        Neu.Felder = TextZeilen(FelderStr);
        if (N > 0 && N > Leser.Rest() / MinTagBytes)
            return false;
        LetzterBlockLeerS = N <= 0;
        if (N > 0)
            Neu.Liste.reserve(Neu.Liste.size() + size_t(N));
        for (qint32 i = 0; i < N; ++i) {
            auto T = std::make_unique<TTag>(0);
            qint32 M = 0;
            const qsizetype Satz = Leser.Ort();
            if (!Leser.Int(T->Datum) || !Leser.String(T->Kommentar) || !Leser.Int(M))
                return false;
            if (M > 0 && M > Leser.Rest() / 2)
                return false;
            const qsizetype Texte = Leser.Ort();
            // Only that the texts lie inside the file is checked here; their lines are counted
            // when the day is first read.
            for (qint32 k = 0; k < M; ++k) {
                const uchar* Text = nullptr;
                qsizetype Laenge = 0;
                if (!Leser.Text(Text, Laenge))
                    return false;
            }
            // A negative count is saved as 0: such a record is not what a save writes.
            T->EintraegeInBytes(Bytes, Satz, Texte, std::max(M, 0), M >= 0, 0);
            Eintraege += T->Count();
            // The first day of a block pads every day to this block's field names;
            // after that only the new day can be short.
            if (!PolsterErlaubt(i == 0 ? Eintraege : T->Count(), Neu.Felder.size()))
                return false;
            if (i == 0)
                Neu.Add(*T);
            else
                Neu.AddGepolstert(std::move(T));
        }
    }
    // A last block without days brings field names but pads nothing; every
    // entry must still hold a line for each field name.
    if (LetzterBlockLeerS) {
        if (!PolsterErlaubt(Eintraege, Neu.Felder.size()))
            return false;
        Neu.MinTagDaten(int(Neu.Felder.size()));
    }
    Felder = std::move(Neu.Felder);
    Liste = std::move(Neu.Liste);
    return true;
}

bool TDaten::LoadFromFile(const QString& AFilename, TDateiFehler* AFehler)
{
    if (AFilename.isEmpty() || !QFileInfo::exists(AFilename))
        return true;
    QByteArray Inhalt;
    if (QString Grund; !DateiEinlesen(AFilename, Inhalt, &Grund))
        return Systemfehler(AFehler, Grund);
    if (!LoadFromBytes(Inhalt))
        return Fehler(AFehler, TDateiFehler::TArt::KeinTagebuch);
    return true;
}

bool TDaten::Speicherbar(TDateiFehler* AFehler) const
{
    if (FelderText().size() > MaxTextLaenge)
        return Fehler(AFehler, TDateiFehler::TArt::FelderZuLang);
    for (const auto& T : Liste) {
        if (T->Kommentar.size() > MaxTextLaenge)
            return Fehler(AFehler, TDateiFehler::TArt::KommentarZuLang, T->Datum, T->Kommentar.size());
    }
    return true;
}

bool TDaten::DateiSchreiben(const TSchreiben& ASchreiben, TDateiFehler* AFehler) const
{
    const int MaxZeilen = int(Felder.size());
    TStuecke Stuecke(ASchreiben);
    QByteArray& A = Stuecke.Puffer();
    A.append(char(0));
    A.append(char(Magie.size()));
    A.append(Magie);
    StringSchreiben(A, FelderText());
    IntSchreiben(A, Count());
    std::vector<std::vector<QAnyStringView>> Eintraege;
    QByteArray Text;
    for (const auto& T : Liste) {
        // A loaded day as it was loaded goes out as its bytes.
        if (const QByteArrayView Satz = T->Satz(MaxZeilen); !Satz.isEmpty()) {
            if (!Stuecke.Anfuegen(Satz))
                return false;
            continue;
        }
        if (!Stuecke.LaufAbgeben())
            return false;
        IntSchreiben(A, T->Datum);
        StringSchreiben(A, T->Kommentar);
        IntSchreiben(A, T->Count());
        T->AlleZeilen(Eintraege);
        for (int e = 0; e < T->Count(); ++e) {
            // Lines beyond the field names are not saved.
            const std::vector<QAnyStringView>& Zeilen = Eintraege[size_t(e)];
            Text.resize(0);
            for (size_t r = 0; r < std::min(Zeilen.size(), size_t(MaxZeilen)); ++r) {
                ZeichenSchreiben(Text, Zeilen[r]);
                Text.append("\r\n", 2);
            }
            if (Text.size() > MaxTextLaenge)
                return Fehler(AFehler, TDateiFehler::TArt::EintragZuLang, T->Datum, Text.size());
            A.append(char(Text.size() >> 8));
            A.append(char(Text.size() & 0xFF));
            A.append(Text);
        }
        if (A.size() >= TStuecke::Stueck && !Stuecke.Leeren())
            return false;
    }
    return Stuecke.Ende();
}

bool TDaten::SaveToBytes(QByteArray& AInhalt, TDateiFehler* AFehler) const
{
    QByteArray A;
    const TSchreiben Anhaengen = [&A](QByteArrayView AStueck) {
        A.append(AStueck.data(), AStueck.size());
        return true;
    };
    if (!Speicherbar(AFehler) || !DateiSchreiben(Anhaengen, AFehler))
        return false;
    AInhalt = std::move(A);
    return true;
}

bool TDaten::SaveToFile(const QString& AFilename, TDateiFehler* AFehler, QString* AUnbestaetigt)
{
    if (AFilename.isEmpty())
        return Fehler(AFehler, TDateiFehler::TArt::KeinName);
    // A text too long is found before the file is touched; an entry too long
    // only on the way, and the old file stays then too.
    if (!Speicherbar(AFehler))
        return false;
    // A piece the model refuses is its own error; any other failure is the file access's.
    TDateiFehler Modellfehler;
    const auto Inhalt
        = [this, &Modellfehler](const TSchreiben& ASchreiben) { return DateiSchreiben(ASchreiben, &Modellfehler); };
    if (QString Grund; !DateiErsetzen(AFilename, Inhalt, &Grund, AUnbestaetigt)) {
        if (Modellfehler.Art != TDateiFehler::TArt::Keiner) {
            if (AFehler)
                *AFehler = Modellfehler;
            return false;
        }
        return Systemfehler(AFehler, Grund);
    }
    MaxTagDaten(int(Felder.size()));
    return true;
}
