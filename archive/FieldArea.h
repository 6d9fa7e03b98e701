#pragma once

#include <QString>
#include <array>

class FittingLabel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class PictureBox;
class PictureCommand;

// The field area of the record card: the photo on the left, then the fourteen user fields in two
// columns (odd fields left, even fields right), each title label directly above its box. The
// field-title window shows the very same area, so a title looks there exactly as on the card.
enum class FieldAreaUse {
    Card,         // boxes limited to their field's width, working photo commands
    TitleSettings // boxes without a maximum length, photo commands disabled
};

// One row of the user fields: the width is the stored field's width (the card's maximum length).
struct FieldAreaRow
{
    int number; // 1..14
    int width;  // 50 or 250
    bool left;  // odd fields sit in the left column
};
const std::array<FieldAreaRow, 14>& fieldAreaRows();

struct FieldArea
{
    QWidget* widget = nullptr;     // the whole area, to be placed by the window
    QFrame* photoFrame = nullptr;  // frame around imgFoto
    PictureBox* imgFoto = nullptr; // the picture shown, scaled to the frame
    QLabel* imgBianco = nullptr;   // hidden: holds the default picture (Artwork::defaultPhoto)
    QPushButton* btnSfoglia = nullptr;
    PictureCommand* btnCancFoto = nullptr;
    PictureCommand* btnZoom = nullptr;
    std::array<FittingLabel*, 14> titCampo{}; // a title longer than its box ends in "…"
    std::array<QLineEdit*, 14> txtCampo{};
    std::array<QFrame*, 14> effCampo{};
};

// Builds the area as a child of parent. In the field-title window Return in box n moves to box
// n + 1 and box 14 wraps to box 1; on the card the card's own box table makes the chain.
FieldArea buildFieldArea(QWidget* parent, FieldAreaUse use);

// Name of the n-th (1-based) control of a kind: fieldName("txtCampo", 3) == "txtCampo03".
QString fieldName(const char* prefix, int number);
