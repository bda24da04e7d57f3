#include "Wiedergabe.h"

#include "Plattform.h"
#include "Tonfolge.h"

#include <algorithm>

TWiedergabe::TWiedergabe(QObject* AParent)
    : QObject(AParent)
{
    // Well inside the 40 ms rest after each tone, so a new piece follows before a gap is heard.
    FUhr.setInterval(30);
    connect(&FUhr, &QTimer::timeout, this, &TWiedergabe::Weiter);
}

void TWiedergabe::setVerlauf(std::shared_ptr<const TVerlauf> AVerlauf)
{
    Stopp();
    FVerlauf = std::move(AVerlauf);
}

void TWiedergabe::Start()
{
    Stopp();
    if (!FVerlauf || FVerlauf->Punkte.empty())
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
    if (!Laeuft() || (FNaechster > 0 && Plattform().TonLaeuft()))
        return;
    const int Tage = int(FVerlauf->Punkte.size());
    if (FNaechster >= Tage) {
        FNaechster = -1;
        FUhr.stop();
        return;
    }
    const int Bis = std::min(Tage, FNaechster + Stueck);
    const std::vector<TTon> Toene = Tonfolge(*FVerlauf, FNaechster, Bis);
    FNaechster = Bis;
    Plattform().TonAbspielen(TonfolgePcm(Toene, Rate), Rate);
}
