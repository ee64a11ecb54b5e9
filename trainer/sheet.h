// The sheet data record: everything that makes one trainer program different from
// the other fourteen. A record is pure data, fixed at build time; the layout code
// (trainer/layout.*) turns it into controls. Places and sizes are twips from the
// top-left corner of the window's client area, colours are 0x00BBGGRR.
#pragma once

#include <optional>
#include <vector>

namespace trainer {

using Colour = unsigned;

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Segment {
    Point from;
    Point to;
};

enum class Layout {
    ThreeColumn,    // stage 1: fifteen sums or differences, three columns of five
    TwoColumn,      // stage 3 of topics 1, 2, 4: fourteen three-term expressions
    NumberRow,      // stage 2: one row of eight numbers under a rule, six pairs under a second rule
    TwoNumberRows,  // zorvek22: two rows of seven numbers under two rules, no pairs
    DigitBox,       // stage 3 of topics 3 and 5: seven written column sums with missing digits
};

enum class Variant {
    PraiseStrip,    // message area and praise strip
    OneError,       // message area, separate texts for one and for two errors
    ShortMessage,   // message area with short texts
    RewardPicture,  // no message area; reward picture after a faultless check
};

// A label whose control name, caption and box the sheet data gives whole
// (title labels, rule labels, hint texts).
struct NamedLabel {
    const char* name = "";
    const char* caption = "";
    Rect rect;
};

// One answer box and the exercise it goes with, in box order (Text1 first).
struct Exercise {
    const char* caption = "";  // caption of its exercise label exactly as stored; "" in the digit-box layout
    const char* key = "";      // the one text that counts as right
    int labelIndex = -1;       // index in the control array Label1; -1 in the digit-box layout
};

// Three- and two-column layouts: one entry per column. A vector with a single
// value applies to every row; otherwise it holds one value per row, top down.
struct Column {
    std::vector<int> labelLefts;
    std::vector<int> labelWidths;
    int boxLeft = 0;
};

struct Columns {
    int firstRowTop = 0;  // row r lies at firstRowTop + 840 x (r - 1)
    std::vector<Column> columns;
};

// Number-row layouts: a row of numbers, each over its answer box.
struct NumberRow {
    int numberTop = 0;                // number labels are 495 high
    int boxTop = 0;
    std::vector<int> boxLefts;        // one per box of the row, left to right
    std::vector<int> numberLefts;     // one per number; empty: each 240 right of its box's left edge
    std::vector<int> numberWidths;    // one per number; empty: 735 each
};

struct RuleLine {
    NamedLabel label;   // Label5 over the first row, Label2 over the pairs or the second row
    const char* lineName = "";  // Line1 or Line2
    Segment line;
};

struct NumberRows {
    std::vector<RuleLine> rules;      // in order: the rule of row 1, then the rule of the pairs or of row 2
    std::vector<NumberRow> rows;      // one row (with pairs) or two rows
    int pairsTop = 0;                 // top of the first pair row; 0 where there are no pairs
};

// Digit-box layout: the controls and places are the same on both sheets that use it
// (trainer/layout.cpp holds them); the record gives the digits and the sign.
struct ColumnSum {
    // Digits of the six cells: first number (tens, units), second number, result.
    // nullptr marks a cell that is an answer box.
    const char* cells[6] = {};
};

struct DigitBoxes {
    const char* sign = "+";
    std::vector<ColumnSum> sums;      // seven, upper band left to right, then lower band
};

// The frame of the exercise sheet: everything but the exercise area.
struct Frame {
    std::optional<NamedLabel> title;  // Label4 or Label5; 615 high unless the record says otherwise
    Rect panel;
    Colour panelFill = 0;
    bool roundedPanel = false;
    Point check;
    Colour checkColour = 0;
    Point startOver;
    Colour startOverColour = 0;
    Point errorLabel;
    Point errorArea;
    Point markLabel;
    Point markArea;
    std::optional<Point> messageArea;  // praise-strip, one-error and short-message variants
    std::optional<Point> praiseStrip;  // praise-strip variant only
    const char* figureName = "Image1"; // Image3 on the digit-box sheets
    Point figure;
    Point book;
    Point exit;
    std::optional<Point> reward;       // reward-picture variant only
};

// The hint window's contents.
struct Bullet {
    const char* name = "";
    Point at;  // "*" in a 615 x 975 label
};

struct Sign {
    const char* name = "";
    const char* caption = "";  // "+" or "-"
    Point at;                  // 495 x 735 label
};

struct Underline {
    const char* name = "";  // Line1, Line4 (blue), Line5(0), Line5(1) (red)
    Segment line;
    Colour colour = 0;
};

struct Hint {
    Point place;                       // the window's top-left corner on the screen
    Colour backColour = 0x8000000F;    // shows in the strip right of the background picture
    std::vector<NamedLabel> texts;     // rule texts and extra lines, top down
    std::vector<Bullet> bullets;
    std::vector<Sign> signs;
    std::vector<Underline> underlines;
    const char* exampleName = "Image1";
    Point example;                     // the worked-example picture, at its own size
};

struct Sheet {
    const char* name = "";             // zorvek11 .. zorvek53
    int topic = 0;
    int stage = 0;
    const char* caption = "";
    Layout layout = Layout::ThreeColumn;
    Variant variant = Variant::PraiseStrip;
    Frame frame;
    std::vector<Exercise> exercises;   // one per answer box, in box order
    Columns columns;                   // ThreeColumn, TwoColumn
    NumberRows numberRows;             // NumberRow, TwoNumberRows
    DigitBoxes digitBoxes;             // DigitBox
    Hint hint;
};

}  // namespace trainer
