#pragma once
// The vertical pair of step buttons at the right edge of the date box; outside the tab order,
// so the box keeps the focus while they are clicked.

#include <QWidget>

class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT

public:
    explicit TUpDown(QWidget* AParent);
    QToolButton* const Hoch;
    QToolButton* const Runter;

Q_SIGNALS:
    void Schritt(bool AHochS);

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
};
