#ifndef ELIDINGLABEL_H
#define ELIDINGLABEL_H

#include <QLabel>

// A one-line label that shows a text too long for it with its middle left
// out ("C:\Plant\...\Line4\Hmi"), so that a long path never makes its
// window wider: it takes the width its layout gives, and no more. text()
// keeps the whole text.
class ElidingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidingLabel(QWidget *parent = nullptr);

    // The text as it is drawn at the label's width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // ELIDINGLABEL_H
