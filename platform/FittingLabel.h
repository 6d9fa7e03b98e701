#pragma once

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QStringList>

// A label that fits its text, however long, into the rectangle its window or layout gives it; the
// text never asks for more room. The text goes on as many lines as the height holds, broken between
// words (a word longer than a line is broken where it must), in the label's own font or, when that
// is too large, in a smaller size down to the least one; lines are kept of even length. A text that
// does not fit even so ends its last line in "…" and is shown whole in the tooltip (a text of more
// than 1,024 characters only by its beginning there). Each line is aligned as the label's alignment
// says; the fitting is done again whenever the text, the font or the size changes. Fitting takes
// time in proportion to what the room can show, never to the length of the text: of a text longer
// than the room can show in any size, only that much is fitted, in the least size, and elided.
class FittingLabel : public QLabel
{
    Q_OBJECT
public:
    // leastPointSize: the smallest type the text may be shrunk to; 0 keeps the label's own size.
    explicit FittingLabel(QWidget* parent = nullptr, const QString& objectName = {},
                          qreal leastPointSize = 0);

    // Hides QLabel's, so that the lines and the tooltip follow the text at once.
    void setText(const QString& text);
    void setLeastPointSize(qreal points);

    // What is drawn: the lines (an elided last line ends in "…") and the font they are drawn in.
    QStringList shownLines() const;
    QFont shownFont() const;
    bool isElided() const;

    // The whole text on one line in the label's font, measured no further than its first 1,024
    // characters; the width is never a demand (the horizontal policy is Ignored).
    QSize sizeHint() const override;
    // Room for one line of a character and "…" in the least font.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Fits the text if anything it depends on has changed since the last fitting; whether it did.
    bool fit() const;
    // Fits and, when anything changed, sets the tooltip and draws the label again.
    void refresh();
    // The tooltip of the last fitting: none when the text is shown whole; the text when it is
    // elided, or only its first 1,024 characters and "…" when it is longer.
    void showToolTip();
    QFont leastFont() const;

    qreal m_leastPointSize;
    // The last fitting and what it was made for.
    mutable QString m_fittedText;
    mutable QSize m_fittedSize;
    mutable QFont m_fittedFont;
    mutable bool m_fitted = false;
    mutable QStringList m_lines;
    mutable QFont m_shownFont;
    mutable bool m_elided = false;
};
