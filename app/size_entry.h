// The board sizes the window offers, and how a dialog reads one from what the
// user typed. The size dialog and the new-puzzle dialog ask alike.
#pragma once

#include <QString>
#include <optional>

class QLineEdit;
class QWidget;

// One side of the board as a dialog asks for it. Anything wider would not fit
// the window's panel and the puzzle file as the program lays them out.
struct BoardSide {
    const char* name;  // UTF-8
    int low;
    int high;
};

inline constexpr BoardSide BOARD_WIDTH{"横ｻｲｽﾞ", 6, 25};
inline constexpr BoardSide BOARD_HEIGHT{"縦ｻｲｽﾞ", 6, 38};

// The box's label: the name and the range, "横ｻｲｽﾞ(6～25)".
QString SideLabel(const BoardSide& side);

struct BoardSize {
    int width;
    int height;
};

// The size in the two boxes when each holds a whole number within its
// side's range: ASCII or full-width digits, a sign and surrounding spaces
// (ideographic ones too) are fine. Otherwise the user is told so over
// `dialog`, the first box at fault gets the focus and there is no size.
std::optional<BoardSize> TakeBoardSize(QWidget* dialog, QLineEdit* widthBox, QLineEdit* heightBox);
