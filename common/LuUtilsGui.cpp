/*
 * Collects GUI helpers shared by the program's windows: finding top-level windows in creation
 * order or by the ending of their title, showing dialogs modally and handing activation or focus
 * back, and opening files and links outside Windows. It also encodes text for saving as
 * Windows-1252, RTF, UTF-8 or UTF-16LE. All text to be saved passes through MitCrLf first, then
 * through the chosen encoder, and then to DateiErsetzen. ProgrammEinrichten needs the application
 * object to exist, since it installs a translator on that object and sets the application style.
 */
#include "LuUtilsGui.h"

#include "Dateizugriff.h"
#include "LuBerichtZugang.h"
#include "LuFokus.h"
#include "LuUtils.h"
#include "LuZugang.h"
#include "Plattform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>
#include <QWidget>
#include <QWindow>

QWidgetList FensterInErstellungsfolge()
{
    const QWidgetList Widgets = QApplication::topLevelWidgets();
    QWidgetList Folge;
    // The window list keeps the order in which the windows were created.
    for (QWindow* Fenster : QGuiApplication::topLevelWindows()) {
        // A widget without a native window, such as one never shown, has a null handle and is
        // never matched, so it is missing from the result.
        for (QWidget* W : Widgets) {
            if (W->windowHandle() == Fenster)
                Folge << W;
        }
    }
    return Folge;
}

QWidget* FindeFensterTitelEnde(const QString& AText)
{
    for (QWidget* W : FensterInErstellungsfolge()) {
        // The title is cut to 260 characters, and only a window whose title ends with AText is
        // returned. An empty AText never matches, because an empty title is skipped.
        const QString Titel = W->windowTitle().left(260);
        if (Titel.isEmpty())
            continue;
        const qsizetype Stelle = Titel.indexOf(AText);
        if (Stelle >= 0 && Stelle + AText.size() == Titel.size())
            return W;
    }
    return nullptr;
}

int ModalZeigen(QDialog& ADialog)
{
    // This is a QPointer because the parent window may be destroyed while exec runs its own event
    // loop; the pointer is then null and nothing is activated.
    QPointer<QWidget> Fenster = ADialog.parentWidget() ? ADialog.parentWidget()->window() : nullptr;
    const int Ergebnis = ADialog.exec();
    if (Fenster && Fenster->isVisible())
        Fenster->activateWindow();
    return Ergebnis;
}

void FokusZurueck(QWidget* AControl)
{
    // A null control, or one that cannot take focus at present, is skipped silently.
    if (AControl && AControl->isVisible() && AControl->isEnabled() && AControl->focusPolicy() != Qt::NoFocus)
        AControl->setFocus();
}

void AnDenAnfang(QPlainTextEdit* AEditor)
{
    // textCursor returns a copy, so the copy is moved and then set back on the editor.
    QTextCursor C = AEditor->textCursor();
    C.movePosition(QTextCursor::Start);
    AEditor->setTextCursor(C);
}

bool FensterNachVorne(QWidget* AFenster)
{
    if (!AFenster)
        return false;
    // Only the minimized flag is cleared, so a window that was maximized comes back maximized.
    if (AFenster->isMinimized())
        AFenster->setWindowState((AFenster->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    AFenster->show();
    AFenster->raise();
    AFenster->activateWindow();
    // Activation arrives from the window system, a little later.
    QDeadlineTimer Frist(500);
    // This waits up to 500 ms, running events in 10 ms slices. Any queued event, user input
    // included, is handled inside this call.
    while (QApplication::activeWindow() != AFenster && !Frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return QApplication::activeWindow() == AFenster;
}

// Windows has the shell's own ShellExecute for it (ShellWin.cpp).
#ifndef Q_OS_WIN
namespace {
// The desktop's handler; where the platform offers none (a bare X server, the
// offscreen platform), xdg-open stands in for it.
bool DesktopOeffnen(const QUrl& AUrl)
{
    if (QDesktopServices::openUrl(AUrl))
        return true;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString XdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Success means only that xdg-open was started, not that a handler opened the link.
    return !XdgOpen.isEmpty() && QProcess::startDetached(XdgOpen, {AUrl.toString()});
#else
    return false;
#endif
}
}

int ShellOeffnen(QWidget*, const QString& ADatei, const QString& AParameter, const QString& AOrdner, const QString&,
                 int)
{
    const QUrl Url(ADatei);
    if (Url.isValid() && Url.scheme().size() > 1) {  // one letter is a Windows drive
        return DesktopOeffnen(Url) ? ShellErfolg : ShellKeineZuordnung;
    }
    const QFileInfo Info(ADatei);
    if (!Info.exists())
        return ShellNichtGefunden;
    if (Info.isFile() && Info.isExecutable()) {
        // Only executables get AParameter, split as a shell would split it, and the working folder
        // AOrdner. Other files open in their desktop handler without either of them.
        return QProcess::startDetached(Info.absoluteFilePath(), QProcess::splitCommand(AParameter), AOrdner)
            ? ShellErfolg
            : ShellNichtGefunden;
    }
    return DesktopOeffnen(QUrl::fromLocalFile(Info.absoluteFilePath())) ? ShellErfolg : ShellKeineZuordnung;
}
#endif

namespace {

// Windows-1252 by hand: Qt's ICU codec substitutes SUB (1A) where "?" is wanted.
int Ansi(char32_t c)
{
    static const char16_t Mitte[32]
        = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
           0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
           0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    // Below 0x80 and from 0xA0 to 0xFF, Windows-1252 agrees with Unicode, so the code point is the
    // byte. The table covers 0x80 to 0x9F, where an entry at index i becomes byte 0x80 + i.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (int i = 0; i < 32; ++i) {
        if (Mitte[i] == c)
            return 0x80 + i;
    }
    return -1;
}

QByteArray AnsiKodiert(QStringView AText)
{
    QByteArray A;
    A.reserve(AText.size());
    for (qsizetype i = 0; i < AText.size(); ++i) {
        char32_t c = AText[i].unicode();
        // A surrogate pair is joined first, so a character beyond the BMP becomes one "?" and not
        // two. A lone surrogate also becomes "?".
        if (QChar::isHighSurrogate(c) && i + 1 < AText.size() && AText[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(AText[i].unicode(), AText[i + 1].unicode());
            ++i;
        }
        const int b = Ansi(c);
        A.append(b < 0 ? '?' : char(b));
    }
    return A;
}

// The text as lines, each ended by CR LF; a form feed stays in its line.
QString MitCrLf(const QString& AText)
{
    QString T;
    // The extra room is a guess for added CRs plus the final line end.
    T.reserve(AText.size() + AText.size() / 20 + 2);
    qsizetype Anfang = 0;
    const qsizetype n = AText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = AText[i];
        if (c != u'\r' && c != u'\n')
            continue;
        T += QStringView(AText).mid(Anfang, i - Anfang);
        T += QLatin1String("\r\n");
        // A CR directly followed by LF is one line end. Example: "a\rb\n\nc" becomes
        // "a\r\nb\r\n\r\nc\r\n", empty text stays empty, and a text that already ends with a line
        // end gets no extra line.
        if (c == u'\r' && i + 1 < n && AText[i + 1] == u'\n')
            ++i;
        Anfang = i + 1;
    }
    if (Anfang < n) {
        T += QStringView(AText).mid(Anfang);
        T += QLatin1String("\r\n");
    }
    return T;
}

}

QByteArray RtfText(const QString& AText, const TSchriftart* ASchrift)
{
    const TSchriftart Standard{QFont(QStringLiteral("Courier New"), 12), Qt::black};
    const TSchriftart& S = ASchrift ? *ASchrift : Standard;
    const QFont& F = S.Font;
    // RTF counts half points, so 10.5 pt gives 21. A font sized in pixels reports a point size of
    // −1 and falls back to 24.
    const int HalbePunkte = F.pointSizeF() > 0 ? qRound(F.pointSizeF() * 2) : 24;

    QByteArray R = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 ";
    // The font name is escaped for RTF, and ';' is removed because it ends the font-table entry.
    R += AnsiKodiert(F.family()).replace('\\', "\\\\").replace('{', "\\{").replace('}', "\\}").replace(';', "");
    // Entry 0 of the colour table is left empty, so the text colour is entry 1, which \cf1
    // selects.
    R += ";}}\r\n{\\colortbl ;\\red" + QByteArray::number(S.Farbe.red()) + "\\green"
        + QByteArray::number(S.Farbe.green()) + "\\blue" + QByteArray::number(S.Farbe.blue()) + ";}\r\n";
    R += "\\viewkind4\\pard\\cf1\\f0\\fs" + QByteArray::number(HalbePunkte);
    if (F.bold())
        R += "\\b";
    if (F.italic())
        R += "\\i";
    if (F.underline())
        R += "\\ul";
    if (F.strikeOut())
        R += "\\strike";
    R += ' ';

    const QString Text = MitCrLf(AText);
    // After MitCrLf every line ends in CR LF. The CR is dropped and the LF becomes \par, so each
    // line is one paragraph.
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const char16_t c = Text[i].unicode();
        switch (c) {
        case u'\r':
            break;
        case u'\n':
            R += "\\par\r\n";
            break;
        case u'\f':
            R += "\\page\r\n";
            break;
        case u'\t':
            R += "\\tab ";
            break;
        case u'\\':
        case u'{':
        case u'}':
            R += '\\';
            R += char(c);
            break;
        default:
            if (c < 0x80) {
                R += char(c);
            } else if (const int b = Ansi(c); b >= 0) {
                // Example: 'ü', U+00FC, is written as \'fc.
                R += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
            } else {
                // Unicode as a signed 16-bit number, with "?" for readers that do not know it.
                R += "\\u" + QByteArray::number(int(qint16(c))) + '?';
            }
        }
    }
    R += "}\r\n";
    return R;
}

QByteArray TextKodiert(const QString& AText, TTextFormat AFormat, const TSchriftart* ASchrift)
{
    switch (AFormat) {
    case TTextFormat::AnsiText:
    case TTextFormat::Ansi:
        // Both ANSI formats produce the same bytes.
        return AnsiKodiert(MitCrLf(AText));
    case TTextFormat::Rtf:
        return RtfText(AText, ASchrift);
    case TTextFormat::Utf8:
        // UTF-8 is written with its byte-order mark.
        return "\xEF\xBB\xBF" + MitCrLf(AText).toUtf8();
    case TTextFormat::Unicode:
    // Unicode, and any value outside the named formats, gives UTF-16LE after the mark FF FE. Each
    // unit is written low byte first, so 'A' becomes 41 00.
    default: {
        const QString T = MitCrLf(AText);
        QByteArray A("\xFF\xFE", 2);
        A.reserve(2 + T.size() * 2);
        for (QChar c : T) {
            A.append(char(c.unicode() & 0xFF));
            A.append(char(c.unicode() >> 8));
        }
        return A;
    }
    }
}

bool TextSpeichern(const QString& ADatei, const QString& AText, int AFormat, const TSchriftart* ASchrift,
                   QString* AFehler)
{
    // The int is cast to the enum unchecked, so an unknown number is saved as UTF-16LE.
    return TextSpeichern(ADatei, AText, TTextFormat(AFormat), ASchrift, AFehler);
}

bool TextSpeichern(const QString& ADatei, const QString& AText, TTextFormat AFormat, const TSchriftart* ASchrift,
                   QString* AFehler)
{
    // The same safe replacement as the diary's: a full disk never leaves a cut-off file reported as saved.
    QString Fehler;
    // The whole encoded text goes to DateiErsetzen in one call. AFehler is optional and is filled
    // only on failure.
    if (DateiErsetzen(ADatei, TextKodiert(AText, AFormat, ASchrift), &Fehler))
        return true;
    if (AFehler)
        *AFehler = Fehler;
    return false;
}

bool DeutscheUebersetzungLaden()
{
    // The German default locale is set even when the translation fails to load.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The translator is parented to the application, so it lives as long as the application does;
    // one that fails to load is deleted at once.
    auto* Uebersetzer = new QTranslator(QCoreApplication::instance());
    if (!Uebersetzer->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete Uebersetzer;
        return false;
    }
    return QCoreApplication::installTranslator(Uebersetzer);
}

void ProgrammEinrichten()
{
    // The result is ignored, so without the catalogue the program runs on with the toolkit's own
    // texts.
    DeutscheUebersetzungLaden();
    DatumsnamenAnpassen();
    ZugangEinrichten();
    BerichtZugangEinrichten();
    FokusStilEinrichten();
}

QString DruckBestaetigung(const QPrinter& ADrucker)
{
    // An empty output file name means the job went to a real printer; otherwise only the file's
    // name is shown, without its folder.
    return ADrucker.outputFileName().isEmpty()
        ? QStringLiteral("An den Drucker gesendet: %1").arg(ADrucker.printerName())
        : QStringLiteral("Gedruckt in: %1").arg(QFileInfo(ADrucker.outputFileName()).fileName());
}
