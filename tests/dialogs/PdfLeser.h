#pragma once
// Reading printed and saved reports back with programs we did not write (poppler-utils, unrtf).

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace PdfLeser {

// What a program we did not write prints for the arguments.
inline QString Ausgabe(const QString& AProgramm, const QStringList& AArgumente)
{
    QProcess P;
    P.start(AProgramm, AArgumente);
    if (!P.waitForFinished(30000) || P.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(AProgramm, QString::fromLocal8Bit(P.readAllStandardError()));
    return QString::fromUtf8(P.readAllStandardOutput());
}

// The readers are Linux programs (poppler-utils, unrtf), which Wine cannot start: on Windows they are
// there only where Windows builds of them were installed. On Linux the project's set-up installs them.
inline bool LeserDa(const char* AProgramm)
{
#ifdef Q_OS_WIN
    return !QStandardPaths::findExecutable(QString::fromLatin1(AProgramm)).isEmpty();
#else
    Q_UNUSED(AProgramm);
    return true;
#endif
}

inline int Seitenzahl(const QString& APdf)
{
    const QRegularExpressionMatch M
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Ausgabe(QStringLiteral("pdfinfo"), {APdf}));
    return M.hasMatch() ? M.captured(1).toInt() : -1;
}

// The words of page ASeite with their boxes in points: x, y (top), width.
struct TWort {
    QString Text;
    double x, y, Breite;
};
inline QList<TWort> Woerter(const QString& APdf, int ASeite)
{
    const QString Html = Ausgabe(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(ASeite),
                                  QStringLiteral("-l"), QString::number(ASeite), APdf, QStringLiteral("-")});
    QList<TWort> W;
    const QRegularExpression Muster(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    for (auto It = Muster.globalMatch(Html); It.hasNext();) {
        const auto M = It.next();
        W << TWort{M.captured(4), M.captured(1).toDouble(), M.captured(2).toDouble(),
                   M.captured(3).toDouble() - M.captured(1).toDouble()};
    }
    return W;
}

inline QStringList Texte(const QList<TWort>& AWoerter)
{
    QStringList T;
    for (const TWort& W : AWoerter)
        T << W.Text;
    return T;
}

}

#define PDF_LESER_NOETIG()                                                                                             \
    if (!PdfLeser::LeserDa("pdfinfo") || !PdfLeser::LeserDa("pdftotext") || !PdfLeser::LeserDa("pdffonts"))            \
    QSKIP("no poppler-utils for Windows installed")
