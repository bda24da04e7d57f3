// Every window at 8, 20, 48 and 72 points on a 1280 × 900 screen: no text is cut, every window
// is on the screen, and in the main window the row with the focus is always fully visible.
// Screenshots of each go to the folder "Bildschirm" beside the test, for a person to look at.

#include "Datumliste.h"
#include "Felder.h"
#include "GeheDatum.h"
#include "GuiTestMain.h"
#include "Haupt.h"
#include "HauptTest.h"
#include "LuHintergrund.h"
#include "LuLayout.h"
#include "LuListBox.h"
#include "ModalHelfer.h"
#include "ReAnsicht.h"
#include "Suchen.h"
#include "TFakePlattform.h"
#include "VerlaufFenster.h"
#include "Zeitraum.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryFile>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every visible text of AFenster fits its control; the window is on the screen. Failures are collected.
void Pruefen(QWidget* AFenster, const QString& AWo, QStringList& AFehler)
{
    const QRect Schirm = AFenster->screen()->geometry();
    if (!Schirm.contains(AFenster->frameGeometry()))
        AFehler << QStringLiteral("%1: window %2 beyond the screen")
                       .arg(AWo)
                       .arg(QDebug::toString(AFenster->frameGeometry()));
    for (QWidget* W : AFenster->findChildren<QWidget*>()) {
        if (W->window() != AFenster || !W->isVisibleTo(AFenster))
            continue;
        const QString Name = AWo + u'/' + W->objectName();
        const QFontMetrics M(W->font());
        QSize Braucht;
        if (auto* L = qobject_cast<QLabel*>(W)) {
            if (L->text().isEmpty())
                continue;
            Braucht = L->wordWrap() ? QSize(0, L->heightForWidth(L->width())) : L->sizeHint();
        } else if (qobject_cast<QPushButton*>(W) || qobject_cast<QCheckBox*>(W) || qobject_cast<QComboBox*>(W)) {
            Braucht = QSize(W->sizeHint().width(), M.height());
        } else if (auto* E = qobject_cast<QLineEdit*>(W)) {
            Braucht = QSize(E->text().isEmpty() ? 0 : M.horizontalAdvance(E->text()), M.height());
        } else if (auto* V = qobject_cast<QAbstractItemView*>(W)) {
            Braucht = QSize(0, M.height());
            // A list that wraps its lines needs each line as high as its wrapped text.
            const auto* Liste = qobject_cast<QListView*>(V);
            const bool UmbruchS = Liste && Liste->wordWrap();
            for (int i = 0; V->model() && i < V->model()->rowCount(); ++i) {
                const QModelIndex I = V->model()->index(i, 0);
                const QString T = I.data().toString();
                if (!UmbruchS) {
                    Braucht.setWidth(std::max(Braucht.width(), M.horizontalAdvance(T)));
                    continue;
                }
                const QRect Zeile = V->visualRect(I);
                // Lines of the font's height: the view sets them without the leading between them.
                const int Zeilen
                    = qRound(double(M.boundingRect(QRect(0, 0, Zeile.width(), 0), Qt::TextWordWrap, T).height())
                             / M.lineSpacing());
                const int Hoehe = Zeilen * M.height();
                if (Zeile.height() < Hoehe || Zeile.right() >= V->viewport()->width())
                    AFehler << QStringLiteral("%1: line %2 of %3 × %4 for a wrapped text %5 high")
                                   .arg(Name)
                                   .arg(i)
                                   .arg(Zeile.width())
                                   .arg(Zeile.height())
                                   .arg(Hoehe);
            }
            const bool ZeilenS = V->model() && V->model()->rowCount() > 0;
            if (V->viewport()->height() < M.height() || (ZeilenS && V->sizeHintForRow(0) < M.height())
                || V->viewport()->width() < Braucht.width())
                AFehler << QStringLiteral("%1: a line of %2 × %3 in a list of %4 × %5")
                               .arg(Name)
                               .arg(Braucht.width())
                               .arg(M.height())
                               .arg(V->viewport()->width())
                               .arg(V->viewport()->height());
            continue;
        } else if (auto* P = qobject_cast<QPlainTextEdit*>(W)) {
            Braucht = QSize(0, M.height());
            W = P->viewport();
        } else {
            continue;
        }
        if (W->width() < Braucht.width() || W->height() < Braucht.height())
            AFehler << QStringLiteral("%1: %2 × %3 for a text of %4 × %5")
                           .arg(Name)
                           .arg(W->width())
                           .arg(W->height())
                           .arg(Braucht.width())
                           .arg(Braucht.height());
    }
}

void Bild(QWidget* AFenster, const QString& AName)
{
    QDir().mkpath(QStringLiteral("Bildschirm"));
    AFenster->grab().save(QStringLiteral("Bildschirm/%1.png").arg(AName));
}

// How many pixels wide the change is that the focus makes, inward from each of W's four edges at
// their middle: the pixels that differ at least 3 : 1 between W without and with the focus.
int Fokusbreite(const QImage& AOhne, const QImage& AMit)
{
    const auto Lauf = [&](QPoint AStart, QPoint ASchritt) {
        int Laengster = 0, n = 0;
        QPoint p = AStart;
        for (int i = 0; i < 10 && QRect(QPoint(), AOhne.size()).contains(p); ++i, p += ASchritt) {
            n = Kontrast(AOhne.pixelColor(p), AMit.pixelColor(p)) >= 3.0 ? n + 1 : 0;
            Laengster = std::max(Laengster, n);
        }
        return Laengster;
    };
    const int w = AOhne.width(), h = AOhne.height();
    return std::min({Lauf({0, h / 2}, {1, 0}), Lauf({w - 1, h / 2}, {-1, 0}), Lauf({w / 2, 0}, {0, 1}),
                     Lauf({w / 2, h - 1}, {0, -1})});
}

}

class TestBildschirm : public THauptTest {
    Q_OBJECT

    // AVorher prepares D; AZeigen runs it as its command does, else it is shown as it is.
    void Dialog(QDialog* D, const QString& AName, QStringList& AFehler, std::function<void()> AVorher = {},
                std::function<void()> AZeigen = {})
    {
        if (AVorher)
            AVorher();
        BeimNaechstenDialog([&, D, AName](QWidget*) {
            Pruefen(D, AName, AFehler);
            Bild(D, AName);
            D->reject();
        });
        if (AZeigen)
            AZeigen();
        else
            ModalZeigen(*D);
    }

private Q_SLOTS:
    void Schirm() { QCOMPARE(F->screen()->geometry(), QRect(0, 0, 1280, 900)); }

    void KeinTextAbgeschnitten_data()
    {
        QTest::addColumn<int>("Punkte");
        for (int Pt : {8, 20, 48, 72})
            QTest::newRow(qPrintable(QString::number(Pt))) << Pt;
    }
    void KeinTextAbgeschnitten()
    {
        QFETCH(int, Punkte);
        QVERIFY(Zeigen(*F, *P, {u"Blutzucker"_s, u"Insulin"_s, u"Broteinheiten"_s, u"Bemerkung zum Essen"_s}, {2, 1}, 1,
                       1));
        THauptZugang::Daten(*F).Tag(0).Kommentar = QStringLiteral("Arzt\r\n");
        Benutzerschrift().Font = QFont(QStringLiteral("Liberation Sans"), Punkte);
        THauptZugang::setHintergrundNr(*F, THauptZugang::HintergrundNr(*F));
        QCoreApplication::processEvents();
        QStringList Fehler;
        const QString Pt = QString::number(Punkte);
        Pruefen(F.get(), QStringLiteral("Hauptfenster %1").arg(Pt), Fehler);
        Bild(F.get(), QStringLiteral("Hauptfenster-%1").arg(Pt));

        Dialog(Dialogfenster<TGeheDatumForm>(*F), QStringLiteral("GeheDatum-%1").arg(Pt), Fehler, [this] {
            Dialogfenster<TGeheDatumForm>(*F)->setWindowTitle(QStringLiteral("Neues Datum zum Verschieben wählen"));
            Dialogfenster<TGeheDatumForm>(*F)->SchriftartZuweisen();
        });
        Dialog(Dialogfenster<TFelderForm>(*F), QStringLiteral("Felder-%1").arg(Pt), Fehler, {},
               [this] { Dialogfenster<TFelderForm>(*F)->FelderEingeben(THauptZugang::Daten(*F).Felder); });
        Dialog(Dialogfenster<TDatumlisteForm>(*F), QStringLiteral("Datumliste-%1").arg(Pt), Fehler, {},
               [this] { Dialogfenster<TDatumlisteForm>(*F)->TagWaehlen(THauptZugang::Daten(*F), 0); });
        Dialog(Dialogfenster<TSuchenForm>(*F), QStringLiteral("Suchen-%1").arg(Pt), Fehler, {},
               [this] { Dialogfenster<TSuchenForm>(*F)->TagSuchen(THauptZugang::Daten(*F)); });
        Dialog(Dialogfenster<TReAnsichtForm>(*F), QStringLiteral("ReAnsicht-%1").arg(Pt), Fehler, [this] {
            Dialogfenster<TReAnsichtForm>(*F)->setWindowTitle(QStringLiteral("Übersicht aller Tage"));
            Dialogfenster<TReAnsichtForm>(*F)->SchriftartZuweisen();
            Dialogfenster<TReAnsichtForm>(*F)->setText(THauptZugang::Daten(*F).TabellenStr());
        });
        Dialog(Dialogfenster<THintergrundForm>(*F), QStringLiteral("Hintergrund-%1").arg(Pt), Fehler, {},
               [this] { Dialogfenster<THintergrundForm>(*F)->ZeileWaehlen(Benutzerschrift(), Hintergrundfarbe()); });
        const TDaten& Daten = THauptZugang::Daten(*F);
        Dialog(Dialogfenster<TZeitraumForm>(*F), QStringLiteral("Zeitraum-%1").arg(Pt), Fehler, {}, [&] {
            Dialogfenster<TZeitraumForm>(*F)->Waehlen(u"Auswertung"_s, Daten, Daten.Tag(1).Datum,
                                                      FeldartenRaten(Daten));
        });
        Dialog(Dialogfenster<TVerlaufForm>(*F), QStringLiteral("Verlauf-%1").arg(Pt), Fehler, {}, [&] {
            Dialogfenster<TVerlaufForm>(*F)->Zeigen(Daten, 0, TFeldart::BlutzuckerMgdl,
                                                    {Daten.Tag(0).Datum, Daten.Tag(1).Datum});
        });
        QVERIFY2(Fehler.isEmpty(), qPrintable(Fehler.join(u'\n')));
    }

    // The focus on the comment button and on an empty field, at the default font and at a large
    // one: a frame that changes at least two pixels on every side, and screenshots to look at.
    void FokusZuSehen_data()
    {
        QTest::addColumn<int>("Punkte");
        for (int Pt : {12, 48})
            QTest::newRow(qPrintable(QString::number(Pt))) << Pt;
    }
    void FokusZuSehen()
    {
        QFETCH(int, Punkte);
        QVERIFY(Zeigen(*F, *P, {u"Blutzucker"_s, u"Insulin"_s, u"BE"_s}, {1, 2}, 2, 2));
        Benutzerschrift().Font.setPointSize(Punkte);
        THauptZugang::setHintergrundNr(*F, THauptZugang::HintergrundNr(*F));
        Feld(*F, 2)->clear();  // the empty field
        THauptZugang::EditSetFocus(*F, 0);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
        QStringList Fehler;
        for (QWidget* W : std::initializer_list<QWidget*>{Kommentarknopf(*F), Feld(*F, 2)}) {
            const QImage Ohne = W->grab().toImage();
            W->setFocus();
            QTRY_VERIFY(W->hasFocus());
            const QImage Mit = W->grab().toImage();
            if (const int Breite = Fokusbreite(Ohne, Mit); Breite < 2)
                Fehler << QStringLiteral("%1: the focus changes %2 px").arg(W->objectName()).arg(Breite);
            Bild(F.get(),
                 QStringLiteral("Fokus-%1-%2")
                     .arg(W == Kommentarknopf(*F) ? QStringLiteral("Knopf") : QStringLiteral("leeres-Feld"))
                     .arg(Punkte));
        }
        QVERIFY2(Fehler.isEmpty(), qPrintable(Fehler.join(u'\n')));
    }

    // At 72 points the main window is taller than the screen: it keeps to it, the menu bar and the
    // date line are on it, and Down and Up through every row keep the focused row fully in sight, with its name.
    void FokusImBlick()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s, u"I"_s, u"J"_s}, {1}, 1,
                       1));
        Benutzerschrift().Font = QFont(QStringLiteral("Liberation Sans"), 72);
        THauptZugang::setHintergrundNr(*F, THauptZugang::HintergrundNr(*F));
        QCoreApplication::processEvents();
        const QRect Schirm = F->screen()->geometry();
        const auto Ganz = [&](QWidget* W) { return Schirm.contains(QRect(W->mapToGlobal(QPoint(0, 0)), W->size())); };
        QVERIFY(Schirm.contains(F->frameGeometry()));
        QVERIFY(Ganz(F->menuBar()));
        QVERIFY(Ganz(Feld(*F, 0)));
        auto* Rollen = F->findChild<QScrollArea*>(QStringLiteral("Rollen"));
        QVERIFY(Rollen->verticalScrollBar()->isVisible());
        THauptZugang::EditSetFocus(*F, 0);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
        // Down through the rows, then Up back to the first: each row with its name whole in sight.
        QList<int> Weg;
        for (int k = 1; k <= 10; ++k)
            Weg << k;
        for (int k = 9; k >= 1; --k)
            Weg << k;
        for (int i = 0; i < Weg.size(); ++i) {
            const int k = Weg[i];
            QTest::keyClick(QApplication::focusWidget(), i < 10 ? Qt::Key_Down : Qt::Key_Up);
            QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, k));
            const QRect Sicht(Rollen->viewport()->mapToGlobal(QPoint(0, 0)), Rollen->viewport()->size());
            QLabel* Name = F->findChild<QLabel*>(QStringLiteral("Label%1").arg(k));
            const QRect Reihe = QRect(Feld(*F, k)->mapToGlobal(QPoint(0, 0)), Feld(*F, k)->size())
                | QRect(Name->mapToGlobal(QPoint(0, 0)), Name->size());
            QVERIFY2(
                Sicht.contains(Reihe) && Schirm.contains(Reihe),
                qPrintable(
                    QStringLiteral("row %1: %2 in %3").arg(k).arg(QDebug::toString(Reihe), QDebug::toString(Sicht))));
            if (i == 9)
                Bild(F.get(), QStringLiteral("Hauptfenster-72-Zeile10"));
        }
        THauptZugang::EditSetFocus(*F, 0);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
        QVERIFY(Ganz(Feld(*F, 0)));
    }
};

int main(int argc, char** argv)
{
    // A screen of 1280 × 900, as measured from outside.
    // In the working folder, named relative to it: Qt splits the platform's arguments at every
    // colon, a Windows drive's too. Without a pattern of its own, Qt appends the random part.
    QTemporaryFile Schirm(QStringLiteral("Schirm"));
    if (!Schirm.open())
        return 1;
    Schirm.write(R"({"screens": [{"name": "Schirm", "x": 0, "y": 0, "width": 1280, "height": 900,)"
                 R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    Schirm.flush();
    qputenv("QT_QPA_PLATFORM",
            QByteArray("offscreen:configfile=") + QDir::current().relativeFilePath(Schirm.fileName()).toLocal8Bit());
    TTestHeim Heim;
    QApplication App(argc, argv);
    ProgrammEinrichten();
    TestBildschirm Test;
    return QTest::qExec(&Test, argc, argv);
}
#include "TestBildschirm.moc"
