/*
 * Plays a number of steps piece by piece: Start hands on the first piece at once, then the timer
 * calls Weiter every 30 ms, which waits while the platform still sounds and then hands on the next
 * Stueck steps until FNaechster reaches FAnzahl.
 */
#include "Wiedergabe.h"

#include "Plattform.h"

#include <algorithm>

TWiedergabe::TWiedergabe(QObject* AParent)
    : QObject(AParent)
{
    // Well inside the 40 ms rest after each tone, so a new piece follows before a gap is heard.
    FUhr.setInterval(30);
    connect(&FUhr, &QTimer::timeout, this, &TWiedergabe::Weiter);
}

void TWiedergabe::setToene(int AAnzahl, TToene AToene)
{
    Stopp();
    // Without a function there are no steps, so Start plays nothing.
    FAnzahl = AToene ? AAnzahl : 0;
    FToene = std::move(AToene);
}

void TWiedergabe::setVerlauf(std::shared_ptr<const TVerlauf> AVerlauf)
{
    if (!AVerlauf) {
        setToene(0, nullptr);
        return;
    }
    const int Tage = int(AVerlauf->Punkte.size());
    setToene(Tage, [V = std::move(AVerlauf)](int AVon, int ABis) { return Tonfolge(*V, AVon, ABis); });
}

void TWiedergabe::Start()
{
    Stopp();
    if (FAnzahl <= 0)
        return;
    FNaechster = 0;
    Weiter();
    FUhr.start();
}

void TWiedergabe::Stopp()
{
    if (!Laeuft())
        return;
    FNaechster = -1;
    FUhr.stop();
    Plattform().TonStoppen();
}

void TWiedergabe::Weiter()
{
    // The first piece goes at once; each later one waits until the one before has sounded.
    if (!Laeuft() || (FNaechster > 0 && Plattform().TonLaeuft()))
        return;
    if (FNaechster >= FAnzahl) {
        FNaechster = -1;
        FUhr.stop();
        return;
    }
    // 100 steps play as 0–40, 40–80 and 80–100.
    const int Bis = std::min(FAnzahl, FNaechster + Stueck);
    const std::vector<TTon> Toene = FToene(FNaechster, Bis);
    FNaechster = Bis;
    Plattform().TonAbspielen(TonfolgePcm(Toene, Rate), Rate);
}
