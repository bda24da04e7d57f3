#include "Klang.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

struct TKlang::TDaten {
    // One loaded effect per file, so a sound starts at once the next time.
    QHash<QString, QSoundEffect*> Effekte;
};

TKlang::TKlang()
    : F(std::make_unique<TDaten>())
{
}

TKlang::~TKlang()
{
    qDeleteAll(F->Effekte);
}

void TKlang::Piep()
{
    QApplication::beep();
}

void TKlang::WavAbspielen(const QString& ADatei)
{
    if (!QFileInfo(ADatei).isFile())
        return;
    QSoundEffect*& Effekt = F->Effekte[ADatei];
    if (!Effekt) {
        Effekt = new QSoundEffect;
        Effekt->setSource(QUrl::fromLocalFile(ADatei));
    }
    // A file that cannot be decoded stays in the Error state and plays nothing.
    Effekt->stop();
    Effekt->play();
}
