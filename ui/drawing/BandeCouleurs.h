// A control that shows the colour strip of the stress scale (RampeCouleurs)
// over its whole size. It never takes the focus.
#pragma once

#include <QWidget>

class BandeCouleurs : public QWidget {
public:
    explicit BandeCouleurs(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
