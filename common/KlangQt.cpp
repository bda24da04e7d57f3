#include "Klang.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

struct TKlang::TDaten {
    // One loaded effect per file, so a sound starts at once the next time.
    QHash<QString, QSoundEffect*> Effekte;
    // The tone playing: the sink pulls from the buffer, which holds the samples until the next tone.
    // Declared after the buffer, so the sink is gone before the buffer it reads.
    QBuffer Puffer;
    std::unique_ptr<QAudioSink> Sink;
};

TKlang::TKlang()
    : F(std::make_unique<TDaten>())
{
}

TKlang::~TKlang()
{
    TonStoppen();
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

void TKlang::TonAbspielen(const QByteArray& APcm, int ARate)
{
    TonStoppen();
    if (APcm.isEmpty() || ARate <= 0)
        return;
    // No sound device (a server without audio, the tests): nothing plays and TonLaeuft stays false.
    const QAudioDevice Geraet = QMediaDevices::defaultAudioOutput();
    if (Geraet.isNull())
        return;
    QAudioFormat Format;
    Format.setSampleRate(ARate);
    Format.setChannelCount(1);
    Format.setSampleFormat(QAudioFormat::Int16);
    if (!Geraet.isFormatSupported(Format))
        return;
    F->Puffer.setData(APcm);
    if (!F->Puffer.open(QIODevice::ReadOnly))
        return;
    F->Sink = std::make_unique<QAudioSink>(Geraet, Format);
    QAudioSink* Sink = F->Sink.get();
    // Idle means the buffer ran dry: the tone is over, and the device is given back. The sequence
    // ends with a rest, so what the device still holds at that moment is silence.
    QObject::connect(Sink, &QAudioSink::stateChanged, Sink, [Sink](QAudio::State AZustand) {
        if (AZustand == QAudio::IdleState)
            Sink->stop();
    });
    // Pull mode: start returns at once, the samples are fetched while the event loop runs.
    Sink->start(&F->Puffer);
}

void TKlang::TonStoppen()
{
    if (F->Sink) {
        F->Sink->stop();
        F->Sink.reset();
    }
    F->Puffer.close();
}

bool TKlang::TonLaeuft() const
{
    return F->Sink && F->Sink->state() == QAudio::ActiveState;
}
