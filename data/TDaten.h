#pragma once

#include "TTag.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QByteArray;

// Why a diary could not be read or saved; the window that asked turns it into its message.
struct TDateiFehler {
    enum class TArt {
        Keiner,
        System,  // the file access failed; Grund holds the system's reason
        KeinTagebuch,  // the bytes are not a diary of a format this version reads
        KeinName,  // no file name
        FelderZuLang,  // the field names together exceed MaxTextLaenge
        KommentarZuLang,  // the comment of day Datum is Laenge characters long
        EintragZuLang,  // an entry of day Datum exceeds MaxTextLaenge
    };
    TArt Art = TArt::Keiner;
    QString Grund;
    int Datum = 0;
    qsizetype Laenge = 0;
};

// The most characters the file holds in one text: the field names, a comment, an entry.
inline constexpr qsizetype MaxTextLaenge = 65535;

// The days, each owned by the data set.
using TDatenListe = std::vector<std::unique_ptr<TTag>>;

// The diary in memory: the field names and the days. Every day handed in is
// stored as a copy; the caller keeps its own object.
class TDaten {
public:
    QStringList Felder;
    TDatenListe Liste;

    TDaten() = default;
    TDaten(const TDaten& ADaten);  // a copy, as Assign
    TDaten& operator=(const TDaten&) = delete;

    int Count() const { return int(Liste.size()); }
    TTag& Tag(int ANr) { return *Liste[size_t(ANr)]; }
    const TTag& Tag(int ANr) const { return *Liste[size_t(ANr)]; }

    // The field names as one text, each followed by CR LF.
    QString FelderText() const { return ZeilenText(Felder); }

    void Add(const TTag& ATag);
    void Insert(const TTag& ATag, int ANr);
    void Delete(int ANr);
    void Assign(const TDaten& ADaten);
    void Clear();
    void ClearListe();
    void Sort();
    bool Ident(const TDaten& ADaten) const;
    int FindeDatum(int ADatum) const;
    TTag* FindeTag(int ADatum);
    void MinTagDaten(int Min);
    void MaxTagDaten(int Max);
    int MaxTagDatenCount() const;
    QString Datumliste() const;
    int Wochensprung(int ADatum, bool WeiterS) const;
    void Kopiere(int ANr, int BNr);
    void Verschiebe(int ANr, int BNr);

    // Loads a diary file. True when the file was read, or when there is no file
    // of that name (nothing changes then). False, with the diary unchanged and the
    // reason in AFehler, when the file cannot be read or is not a diary.
    bool LoadFromFile(const QString& AFilename, TDateiFehler* AFehler = nullptr);
    // The same from bytes in memory; false when they are not a diary (nothing is shown).
    bool LoadFromBytes(const QByteArray& AInhalt);

    // Saves the diary; the old file is replaced only once the new one is complete.
    // On failure the result is false, AFehler holds the reason and nothing changes.
    // On success every entry is trimmed to the number of field names.
    // AUnbestaetigt: as DateiErsetzen's, the saved file in place but not confirmed on the disk.
    bool SaveToFile(const QString& AFilename, TDateiFehler* AFehler = nullptr, QString* AUnbestaetigt = nullptr);
    // The file's bytes, without the trimming in memory; false with AFehler when a
    // text is too long for the format.
    bool SaveToBytes(QByteArray& AInhalt, TDateiFehler* AFehler = nullptr) const;

    QString TabellenStr() const;

private:
    // False with AFehler when the field names or a comment are too long for the format.
    bool Speicherbar(TDateiFehler* AFehler) const;
    // The file's bytes, piece by piece, once Speicherbar has passed; false with AFehler when
    // an entry is too long for the format or a piece cannot be written.
    bool DateiSchreiben(const std::function<bool(QByteArrayView)>& ASchreiben, TDateiFehler* AFehler) const;
    // Appends the day and pads only it: for bulk filling, where all earlier days
    // were padded to the same number already by the block's first Add.
    void AddGepolstert(std::unique_ptr<TTag> ATag);
};

// Day of the week with 1 = Sunday … 7 = Saturday, and the Monday of the week.
int Wochentag(int ADatum);
int Wochenmontag(int ADatum);

// Removes leading and trailing characters of code 0 to 32.
QString Gestutzt(const QString& AText);
