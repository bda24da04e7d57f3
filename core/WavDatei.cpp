#include "WavDatei.h"

#include <QtEndian>

namespace {

template <typename T>
void Feld(QByteArray& AKopf, T AWert)
{
    char B[sizeof(T)];
    qToLittleEndian(AWert, B);
    AKopf.append(B, sizeof(T));
}

}

QByteArray WavDatei(const QByteArray& APcm, int ARate)
{
    QByteArray W;
    W.reserve(44 + APcm.size());
    W.append("RIFF", 4);
    Feld(W, quint32(36 + APcm.size()));
    W.append("WAVEfmt ", 8);
    Feld(W, quint32(16));  // the size of the format block
    Feld(W, quint16(1));  // PCM
    Feld(W, quint16(1));  // mono
    Feld(W, quint32(ARate));
    Feld(W, quint32(ARate * 2));  // bytes a second
    Feld(W, quint16(2));  // bytes a sample frame
    Feld(W, quint16(16));  // bits a sample
    W.append("data", 4);
    Feld(W, quint32(APcm.size()));
    W.append(APcm);
    return W;
}
