#pragma once
// A WAV file in memory, for players that take whole files (PlaySoundW on Windows).

#include <QByteArray>

// APcm, 16-bit signed little-endian mono PCM at ARate samples a second, behind a RIFF/WAVE header.
QByteArray WavDatei(const QByteArray& APcm, int ARate);
