#pragma once

#include <QWidget>

// The picture of the shaft-properties window: a belled shaft marked B, Lue, Lle, Bb and Ang beside a
// straight shaft marked B and Lle.
class TShaftPicture : public QWidget {
public:
    explicit TShaftPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {300, 280}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
