/*
 * Holds the installed TPlattform in one function-local pointer that starts out at a fallback
 * writing to standard error. Plattform() dereferences that pointer. TPlattformEinsetzen swaps it
 * in its constructor and restores the former seam in its destructor, installing the same object as
 * the clock through its TUhrEinsetzen member. Guards must therefore end in the reverse order of
 * their start.
 */
#include "Plattform.h"

#include <cstdio>

namespace {

// Answers before the program installs its own: nothing is swallowed silently.
class TOhneOberflaeche final : public TPlattform {
public:
    // Answers Abbrechen even when AbbrechenS is false, an answer the Qt box could not give there.
    TAntwort Frage(const QString& AText, bool) override
    {
        std::fprintf(stderr, "Frage: %s\n", qPrintable(AText));
        return TAntwort::Abbrechen;
    }
    TAntwort Wahl(const QString& AText, const QString&, const QString&) override { return Frage(AText, true); }
    void Information(const QString& AText) override { std::fprintf(stderr, "%s\n", qPrintable(AText)); }
    void Fehler(const QString& AText) override { std::fprintf(stderr, "Fehler: %s\n", qPrintable(AText)); }
    void Piep() override {}
    void WavAbspielen(const QString&) override {}
    void TonAbspielen(const QByteArray&, int) override {}
    void TonStoppen() override {}
    bool TonLaeuft() override { return false; }
    void Mitteilen(const QString& AText) override { std::fprintf(stderr, "%s\n", qPrintable(AText)); }
    int Heute() override { return Uhr().Heute(); }
    QString OeffnenDialog(QWidget*, const TDateiDialog&) override { return {}; }
    QString SpeichernDialog(QWidget*, TDateiDialog&) override { return {}; }
    bool SchriftartDialog(QWidget*, TSchriftart&) override { return false; }
    bool DruckDialog(QWidget*, QPrinter&) override { return false; }
    bool DruckerVorhanden() override { return false; }
    int ShellOeffnen(QWidget*, const QString&, const QString&, const QString&, const QString&, int) override
    {
        return ShellFehlgeschlagen;
    }
};

// Returns a reference to the pointer itself, so the guard can assign through it; the statics are
// built on first call, so the fallback exists before anyone asks.
TPlattform*& Aktuell()
{
    static TOhneOberflaeche Rueckfall;
    static TPlattform* P = &Rueckfall;
    return P;
}

}

TPlattform& Plattform()
{
    return *Aktuell();
}

// FVorher is declared before FUhr, so it takes the current seam first; FUhr then installs
// APlattform as the clock.
TPlattformEinsetzen::TPlattformEinsetzen(TPlattform& APlattform)
    : FVorher(Aktuell())
    , FUhr(APlattform)
{
    Aktuell() = &APlattform;
}

// Puts back the seam current at construction; FUhr's destructor, which runs after this body,
// restores the clock.
TPlattformEinsetzen::~TPlattformEinsetzen()
{
    Aktuell() = FVorher;
}
