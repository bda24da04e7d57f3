#pragma once
// Where no dialog should open: one that opens all the same is noted by its title and closed at
// once, so a dialog opened by mistake is a failed check and not a test that waits for its time limit.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QStringList>

class TKeinDialog : public QObject {
public:
    TKeinDialog() { qApp->installEventFilter(this); }
    ~TKeinDialog() override { qApp->removeEventFilter(this); }

    // The titles of the dialogs that opened while this watched.
    QStringList Geoeffnet;

protected:
    bool eventFilter(QObject* AObjekt, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::Show) {
            auto* D = qobject_cast<QDialog*>(AObjekt);
            if (D && D->isWindow()) {
                Geoeffnet << (D->windowTitle().isEmpty() ? QString::fromLatin1(D->metaObject()->className())
                                                         : D->windowTitle());
                // Queued: a modal dialog's own event loop is running by then, and ends.
                QMetaObject::invokeMethod(D, &QDialog::reject, Qt::QueuedConnection);
            }
        }
        return false;
    }
};
