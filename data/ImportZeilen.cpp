/*
 * Gathers an import file's rows and turns their readings into dated values, and holds the small
 * readers the file formats share for columns, numbers and cells. A reader passes each row to
 * TZeilenSammler::Zeile, which keeps the row's time text and the span of its readings in one
 * shared value list, and passes unreadable rows to Unlesbar. Abschliessen, called once all rows
 * are in, fixes the order of day and month, dates every reading and moves it into the file. The
 * cell readers append readings to a caller's list, which then becomes a row's AWerte.
 */
#include "ImportZeilen.h"

#include <algorithm>
#include <numeric>
#include <tuple>

using namespace Qt::StringLiterals;

TZeilenSammler::TZeilenSammler(TImportDatei& ADatei, const QTimeZone& AZone)
    : FDatei(ADatei)
    , FOrt(AZone)
{
}

void TZeilenSammler::Zeile(const std::optional<TZeitText>& AZeit, QStringView ADatum, int ATextzeile, QStringView AText,
                           std::vector<TImportWert>&& AWerte)
{
    if (AWerte.empty())
        return;
    // A time text whose minute is still negative had no time of day in it; such a row is counted
    // as unreadable rather than gathered.
    if (!AZeit || AZeit->Minute < 0) {
        Unlesbar(ATextzeile, AText);
        return;
    }
    // Every dated row's date text goes to FWahl before any day is formed, so Abschliessen can
    // choose the order of day and month from the whole file.
    FWahl.Sehen(*AZeit, ADatum);
    // Von and the size after the moves bound this row's readings in FWerte: a row with three
    // readings after five already gathered gives Von 5 and Bis 8.
    const qsizetype Von = qsizetype(FWerte.size());
    for (TImportWert& W : AWerte)
        FWerte.push_back(std::move(W));
    FZeilen.push_back({*AZeit, ATextzeile, AText, Von, qsizetype(FWerte.size())});
}

void TZeilenSammler::Unlesbar(int ATextzeile, QStringView AText)
{
    // Keeps the lowest line whatever order rows arrive in; the first call always sets it because
    // the count is still zero.
    if (FDatei.Unlesbar == 0 || ATextzeile < FDatei.UnlesbarZeile) {
        FDatei.UnlesbarZeile = ATextzeile;
        FDatei.UnlesbarText = AText.toString();
    }
    ++FDatei.Unlesbar;
}

void TZeilenSammler::Abschliessen(TTagMonat ASprache, TTagMonat AAufruf)
{
    const TTagMonat Folge = FWahl.Folge(ASprache, AAufruf);
    // When the chosen order stays open and some row's own text leaves it open, nothing is dated:
    // FWahl marks the file and no readings are added.
    const bool Offen = std::any_of(FZeilen.cbegin(), FZeilen.cend(),
                                   [](const TZeile& Z) { return Z.Zeit.Folge == TTagMonat::Offen; });
    if (Offen && Folge == TTagMonat::Offen) {
        FWahl.Offenlassen(FDatei);
        return;
    }
    std::vector<TImportWert> Werte;
    Werte.reserve(FWerte.size());
    for (const TZeile& Z : FZeilen) {
        // A row whose day cannot be formed in the chosen order is counted as unreadable, and its
        // readings are cleared with FWerte below.
        const auto Zeit = ZeitAufloesen(Z.Zeit, Folge, FOrt);
        if (!Zeit) {
            Unlesbar(Z.Textzeile, Z.Text);
            continue;
        }
        for (qsizetype I = Z.Von; I < Z.Bis; ++I) {
            TImportWert& W = FWerte[size_t(I)];
            W.Datum = Zeit->first;
            W.Minute = Zeit->second;
            Werte.push_back(std::move(W));
        }
    }
    FWerte.clear();
    FZeilen.clear();

    // The same reading twice at one minute (a bolus on several rows, one finger stick from two
    // sources, a row written twice) is one; the first stays where it was.
    const auto Schluessel = [&Werte](size_t I) {
        const TImportWert& W = Werte[I];
        return std::tuple(W.Datum, W.Minute, int(W.Art), W.Wert, int(W.Grenze), W.Mmol, std::cref(W.Text));
    };
    // Sorting indices rather than readings keeps the file's order for the output; the stable sort
    // puts equal keys in ascending index order, so only later copies are marked. With readings 0
    // and 2 equal, 0 and 2 end up side by side, 0 first, and only 2 is marked.
    std::vector<size_t> Folgeindex(Werte.size());
    std::iota(Folgeindex.begin(), Folgeindex.end(), size_t(0));
    std::stable_sort(Folgeindex.begin(), Folgeindex.end(),
                     [&](size_t A, size_t B) { return Schluessel(A) < Schluessel(B); });
    std::vector<bool> Doppelt(Werte.size());
    for (size_t I = 1; I < Folgeindex.size(); ++I)
        if (Schluessel(Folgeindex[I]) == Schluessel(Folgeindex[I - 1]))
            Doppelt[Folgeindex[I]] = true;
    FDatei.Werte.reserve(FDatei.Werte.size() + Werte.size());
    // The kept readings follow those the file already holds, in row order.
    for (size_t I = 0; I < Werte.size(); ++I)
        if (!Doppelt[I])
            FDatei.Werte.push_back(std::move(Werte[I]));
}

std::optional<TZeitText> DatumUndZeit(QStringView ADatum, QStringView AUhrzeit)
{
    auto Zeit = ZeitpunktLesen(ADatum);
    if (!Zeit)
        return std::nullopt;
    // A filled time column replaces a time found in the date text; the time column is also read
    // when the date text carried no time, and a failed read makes the whole date unreadable.
    if (Zeit->Minute < 0 || !AUhrzeit.trimmed().isEmpty()) {
        Zeit->Minute = UhrzeitLesen(AUhrzeit);
        if (Zeit->Minute < 0)
            return std::nullopt;
    }
    return Zeit;
}

int Spalte(const std::vector<QStringView>& AKopf, std::initializer_list<QStringView> ANamen, bool ANurAnfang)
{
    // The names are tried in the order given, each against every column, so an earlier name wins
    // over a column further left.
    for (const QStringView Name : ANamen) {
        const int Nr = SpalteFinden(AKopf, Name, ANurAnfang);
        if (Nr >= 0)
            return Nr;
    }
    return -1;
}

int SpalteMit(const std::vector<QStringView>& AKopf, std::initializer_list<QStringView> ATeile)
{
    // As in Spalte, the order of the parts comes before the order of the columns; case is ignored.
    for (const QStringView Teil : ATeile)
        for (size_t I = 0; I < AKopf.size(); ++I)
            if (AKopf[I].contains(Teil, Qt::CaseInsensitive))
                return int(I);
    return -1;
}

std::optional<double> ZahlIn(QStringView AText, qsizetype* AEnde)
{
    qsizetype Anfang = 0;
    // Everything before the first digit is skipped, a sign included, so "-3" gives 3.
    while (Anfang < AText.size() && !AText[Anfang].isDigit())
        ++Anfang;
    if (Anfang == AText.size())
        return std::nullopt;
    qsizetype Ende = Anfang;
    bool Trenner = false;
    while (Ende < AText.size()) {
        const QChar C = AText[Ende];
        if (C >= u'0' && C <= u'9') {
            ++Ende;
        } else if ((C == u',' || C == u'.') && !Trenner && Ende + 1 < AText.size() && AText[Ende + 1] >= u'0'
                   && AText[Ende + 1] <= u'9') {
            Trenner = true;
            ++Ende;
        } else {
            break;
        }
    }
    // AEnde is left as it was when the text holds no digit.
    if (AEnde)
        *AEnde = Ende;
    return ZahlLesen(AText.mid(Anfang, Ende - Anfang));
}

TKopf::TKopf(const std::vector<QStringView>& AFelder)
{
    Namen.reserve(AFelder.size());
    for (const QStringView F : AFelder)
        Namen.push_back(F.trimmed().toString());
    // Sicht views the strings in Namen, so Namen must not change while Sicht is used.
    Sicht.assign(Namen.cbegin(), Namen.cend());
}

TImportWert Messung(TImportArt AArt, double AWert, bool AMmol)
{
    TImportWert W;
    W.Art = AArt;
    W.Wert = AWert;
    // Only glucose kinds carry the mmol flag, whatever the caller passes.
    W.Mmol = AMmol && IstGlukose(AArt);
    return W;
}

TImportWert Grenzmessung(TImportArt AArt, TGrenzwert AGrenze, bool AMmol)
{
    TImportWert W = Messung(AArt, 0, AMmol);
    W.Grenze = AGrenze;
    return W;
}

TImportWert Notiz(QString AText)
{
    TImportWert W;
    W.Art = TImportArt::Notiz;
    W.Text = std::move(AText);
    return W;
}

bool GlukoseLesen(QStringView AZelle, TImportArt AArt, bool AMmol, std::vector<TImportWert>& AWerte)
{
    const QStringView Zelle = AZelle.trimmed();
    if (Zelle.isEmpty())
        return true;
    if (const auto Zahl = ZahlLesen(Zelle)) {
        // Zero and negative glucose values are not readings and reject the cell.
        if (*Zahl <= 0)
            return false;
        AWerte.push_back(Messung(AArt, *Zahl, AMmol));
        return true;
    }
    // Text that is not a number may still be a HI or LO limit, kept with the value 0.
    const TGrenzwert Grenze = GrenzwertLesen(Zelle);
    if (Grenze == TGrenzwert::Keiner)
        return false;
    AWerte.push_back(Grenzmessung(AArt, Grenze, AMmol));
    return true;
}

bool MengeLesen(QStringView AZelle, TImportArt AArt, std::vector<TImportWert>& AWerte, double AFaktor)
{
    const QStringView Zelle = AZelle.trimmed();
    if (Zelle.isEmpty())
        return true;
    const auto Zahl = ZahlLesen(Zelle);
    // A negative amount rejects the cell; zero is accepted without a reading, and any other amount
    // is multiplied by AFaktor.
    if (!Zahl || *Zahl < 0)
        return false;
    if (*Zahl > 0)
        AWerte.push_back(Messung(AArt, *Zahl * AFaktor));
    return true;
}
