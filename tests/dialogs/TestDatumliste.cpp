#include "Datumliste.h"
#include "GuiTestMain.h"
#include "LuLayout.h"
#include "LuListBox.h"
#include "Mithoeren.h"
#include "ModalHelfer.h"
#include "TDaten.h"
#include "TFakePlattform.h"
#include "Tasten.h"

#include <QAccessible>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

class TestDatumliste : public QObject {
    Q_OBJECT

    std::unique_ptr<TFakePlattform> P;
    std::unique_ptr<TDatumlisteForm> D;
    TListBox* Liste = nullptr;  // the list, as a user finds it
    TDaten Daten;  // Mo., 05. to Mi., 07. Jänner 2015: line 0 is day 2

    // Shows the dialog as the main window does, line AZeile on show; AAktion works it. The day
    // picked, and the line selected afterwards.
    std::pair<std::optional<int>, int> Zeigen(int AZeile, std::function<void(QWidget*)> AAktion)
    {
        BeimNaechstenDialog(AAktion);
        const std::optional<int> Tag = D->TagWaehlen(Daten, 2 - AZeile);
        return {Tag, Liste->currentRow()};
    }

private Q_SLOTS:
    void init()
    {
        P = std::make_unique<TFakePlattform>(42009);
        Benutzerschrift() = TSchriftart{QFont(QStringLiteral("Liberation Sans"), 12), Qt::black};
        D = std::make_unique<TDatumlisteForm>();
        Liste = D->findChild<TListBox*>(QStringLiteral("ListBox1"));
        QVERIFY(Liste);
        Daten.Clear();
        for (int Datum : {42009, 42010, 42011})
            Daten.Add(TTag(Datum));
    }
    void cleanup()
    {
        DialogAntwortenPruefen();
        D.reset();
        P.reset();
    }

    void Grundeinstellungen()
    {
        QCOMPARE(D->windowTitle(), QStringLiteral("Gehe zu Tag"));
        QCOMPARE(D->Button1->text(), QStringLiteral("O&K"));
        QCOMPARE(D->Button2->text(), QStringLiteral("&Abbrechen"));
        QVERIFY(D->Button1->isDefault());
        QCOMPARE(QAccessible::queryAccessibleInterface(Liste)->text(QAccessible::Name), QStringLiteral("Gehe zu Tag"));
    }

    // The screen reader is told of the selected line last, after the list: it says the day, not
    // only "List with 3 items".
    void ZeileZuletztGemeldet()
    {
        TMithoeren Ohr;
        QStringList Fokus;
        QString Zeile;
        Zeigen(1, [&](QWidget*) {
            QTest::qWait(20);
            Fokus = Gehoert().filter(QStringLiteral("Fokus"));
            QAccessibleInterface* Zugang = QAccessible::queryAccessibleInterface(Liste);
            if (QAccessibleInterface* Kind = Zugang->focusChild())
                Zeile = Kind->text(QAccessible::Name);
            D->reject();
        });
        QVERIFY(!Fokus.isEmpty());
#ifdef Q_OS_WIN
        // UI Automation takes a list's focus to the list's focused line itself: the list comes last.
        QVERIFY(Fokus.last().startsWith(QStringLiteral("Fokus ListBox1 #")));
#else
        QCOMPARE(Fokus.last(), QStringLiteral("Fokus ListBox1 Zeile 1"));
#endif
        QCOMPARE(Zeile, QStringLiteral("Di., 06. Jänner 2015"));
    }

    // Once the dialog is closed, none of its lines claims the focus or a place on the screen (a
    // screen reader that looks the focus up would land in a closed window); the choice stays,
    // and the next showing has its line current and focused again.
    void VerborgeneListeOhneFokus()
    {
        TMithoeren Ohr;
        const auto Zustaende = [this] {
            QStringList L;
            QAccessibleInterface* Zugang = QAccessible::queryAccessibleInterface(Liste);
            for (int i = 0; i < Zugang->childCount(); ++i) {
                const QAccessible::State S = Zugang->child(i)->state();
                L << QStringLiteral("%1%2%3").arg(S.focused ? u"F"_s : u"-"_s, S.invisible ? u"-"_s : u"S"_s,
                                                  S.selected ? u"A"_s : u"-"_s);
            }
            return L;
        };
        QStringList Offen;
        const auto [Ergebnis, Zeile] = Zeigen(1, [&](QWidget*) {
            QTest::keyClick(Liste, Qt::Key_Down);
            Offen = Zustaende();
            D->accept();
        });
        QCOMPARE(Ergebnis, 0);
        QCOMPARE(Zeile, 2);
        QCOMPARE(Offen, (QStringList{u"-S-"_s, u"-S-"_s, u"FSA"_s}));
        QCOMPARE(Zustaende(), (QStringList{u"---"_s, u"---"_s, u"--A"_s}));
        // Chosen while hidden, as the main window does before each showing: still no focused line.
        Liste->setCurrentRow(0);
        QCOMPARE(Zustaende(), (QStringList{u"--A"_s, u"---"_s, u"---"_s}));
        QCOMPARE(Liste->currentRow(), 0);
        QStringList Wieder;
        Zeigen(0, [&](QWidget*) {
            Wieder = Zustaende();
            D->reject();
        });
        QCOMPARE(Wieder, (QStringList{u"FSA"_s, u"-S-"_s, u"-S-"_s}));
    }

    // Keys typed into the open dialog: D Down, U Up, T Tab, \r Enter, \x1b Escape, capitals Alt+letter.
    void Tasten_data()
    {
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<int>("Ergebnis");
        QTest::addColumn<int>("Zeile");
        QTest::newRow("Enter") << "\r" << 1 << 1;
        QTest::newRow("hinauf, Enter") << "U\r" << 1 << 0;
        QTest::newRow("hinab, Alt+K") << "DK" << 1 << 2;
        QTest::newRow("Escape") << "U\x1b" << 0 << 0;
        QTest::newRow("Alt+A") << "A" << 0 << 1;
        QTest::newRow("Enter auf OK") << "T\r" << 1 << 1;
        QTest::newRow("Enter auf Abbrechen") << "TT\r" << 0 << 1;
    }
    void Tasten()
    {
        QFETCH(QString, Tasten);
        QFETCH(int, Ergebnis);
        QFETCH(int, Zeile);
        QWidget* Fokus = nullptr;
        const auto [Gesehen, Gewaehlt] = Zeigen(1, [&](QWidget*) {
            Fokus = QApplication::focusWidget();
            TastenTippen(Tasten, {{u'D', Qt::Key_Down}, {u'U', Qt::Key_Up}, {u'T', Qt::Key_Tab}});
        });
        QCOMPARE(Fokus, Liste);
        QCOMPARE(Gesehen.has_value(), Ergebnis == 1);
        if (Gesehen)
            QCOMPARE(*Gesehen, 2 - Zeile);
        QCOMPARE(Gewaehlt, Zeile);
    }

    // The lines are the diary's days, newest first, the day on show selected; with no line
    // selected OK picks the newest day.
    void Zeilen()
    {
        QStringList Gezeigt;
        int Markiert = -1;
        const auto [Tag, Zeile] = Zeigen(1, [&](QWidget*) {
            Gezeigt = Liste->Items();
            Markiert = Liste->currentRow();
            Liste->setCurrentRow(-1);
            D->Button1->click();
        });
        QCOMPARE(Gezeigt,
                 (QStringList{u"Mi., 07. Jänner 2015"_s, u"Di., 06. Jänner 2015"_s, u"Mo., 05. Jänner 2015"_s}));
        QCOMPARE(Markiert, 1);
        QCOMPARE(Tag, 2);
        QCOMPARE(Zeile, -1);
    }

    // The window is twelve button heights high at any font; the list takes what the buttons leave.
    void Anordnung_data()
    {
        QTest::addColumn<int>("Punkte");
        QTest::newRow("8") << 8;
        QTest::newRow("12") << 12;
        QTest::newRow("40") << 40;
    }
    void Anordnung()
    {
        QFETCH(int, Punkte);
        Benutzerschrift().Font = QFont(QStringLiteral("Liberation Sans"), Punkte);
        Zeigen(0, [&](QWidget* W) {
            const int B = D->Button1->width();
            const int H = SchalterHoehe(D->Button1->font(), TSteuerArt::Knopf);
            if (Punkte <= 12)
                QCOMPARE(B, 125);
            for (QPushButton* K : {D->Button1, D->Button2})
                QVERIFY(K->width() >= K->sizeHint().width());
            QCOMPARE(Liste->font().pointSize(), Punkte);
            // Twelve button heights, less where the screen is not that high: the list scrolls.
            const int Hoehe = std::min(12 * H, VerfuegbareHoehe(W));
            QCOMPARE(W->height(), Hoehe);
            const int Schirmbreite = W->screen()->geometry().width() - (W->frameGeometry().width() - W->width());
            const int G = std::min(B / 2, std::max(10, (Schirmbreite - 2 * B) / 3));
            QCOMPARE(D->Button1->geometry(), QRect(G, Hoehe - H - 10, B, H));
            QCOMPARE(D->Button2->geometry(), QRect(2 * G + B, D->Button1->y(), B, H));
            QCOMPARE(W->width(), D->Button2->x() + B + G);  // 436 with the usual buttons
            QCOMPARE(Liste->geometry(), QRect(10, 10, W->width() - 20, D->Button1->y() - 20));
            const QRect Schirm = W->screen()->geometry();
            QCOMPARE(W->frameGeometry().left(), std::max(0, (Schirm.width() - W->frameGeometry().width()) / 2 - 1));
            qobject_cast<QDialog*>(W)->reject();
        });
    }
};

MEROVAN_GUI_TEST_MAIN(TestDatumliste)
#include "TestDatumliste.moc"
