// The exercise sheet's controls: its frame (panel, title, buttons, result block,
// pictures), the exercise area in the record's layout, and the keyboard order. The
// record gives the places and colours; sizes and fonts follow from the stage and
// output variant.
#include "trainer/sheet_controls.h"

#include "trainer/exercise_layouts.h"

#include "forms/button.h"
#include "forms/font.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/pictures.h"
#include "forms/shape.h"
#include "forms/text_box.h"
#include "forms/window.h"


namespace trainer {

namespace {

// Border colour of the panel shape Shape1; buildPanel draws it 4 wide, and the fill comes from the
// record.
constexpr forms::Colour kPanelBorder = 0x0000C000;
constexpr forms::Colour kPraiseBack = 0x00C0FFFF;
constexpr int kButtonHeight = 735;
constexpr double kButtonPoints = 21.75;
constexpr int kAreaWidth = 975;
constexpr int kAreaHeight = 735;

// Width, height and font size of the message area Picture3, which differ for each output variant.
struct MessageAreaStyle {
    int width;
    int height;
    double points;
};

// The reward-picture variant has no message area. Its zero style is never used, because
// buildResultBlock asks only for the other variants. The return after the switch also covers a
// value outside the enum.
MessageAreaStyle messageAreaStyle(Variant variant)
{
    switch (variant) {
    case Variant::PraiseStrip: return {7455, 735, 21.75};
    case Variant::OneError: return {8295, 615, 26.25};
    case Variant::ShortMessage: return {6735, 855, 26.25};
    case Variant::RewardPicture: break;
    }
    return {0, 0, 0};
}

// Loads a picture from the resource root by role: "door" gives ":/door".
QPixmap picture(const char* role)
{
    return forms::picture(QStringLiteral(":/") + QLatin1String(role));
}

forms::Label* frameLabel(forms::Window& form, const QString& name, Point at, int width, int height,
                         const QString& caption, double points)
{
    return new forms::Label(form, name, at.x, at.y, width, height, caption, forms::schoolbook(points));
}

// Builds the four result areas (errors, mark, message, praise), which differ only in border,
// background and text colour.
forms::PictureBox* resultArea(forms::Window& form, const QString& name, Point at, int width, int height,
                              double points, forms::Colour back, forms::Colour fore, bool border)
{
    auto* area = new forms::PictureBox(form, name, at.x, at.y, width, height, forms::schoolbook(points));
    area->setBorder(border);
    area->setBackColour(back);
    area->setForeColour(fore);
    return area;
}

void buildPanel(forms::Window& form, const Frame& frame)
{
    const Rect& p = frame.panel;
    // The panel is rounded only where the record asks. zorvek11 sets roundedPanel; zorvek12,
    // zorvek13 and zorvek21 keep the square default.
    auto* panel = new forms::Shape(form, QStringLiteral("Shape1"), p.left, p.top, p.width, p.height,
                                   frame.roundedPanel ? forms::Shape::Kind::RoundedRectangle
                                                      : forms::Shape::Kind::Rectangle);
    panel->setFill(frame.panelFill);
    panel->setBorder(kPanelBorder, 4);
}

void buildTitle(forms::Window& form, const Frame& frame)
{
    // A record without a title gets no title label. The record's height is used as given.
    if (!frame.title)
        return;
    const Rect& r = frame.title->rect;
    auto* title = new forms::Label(form, QString::fromUtf8(frame.title->name), r.left, r.top, r.width, r.height,
                                   QString::fromUtf8(frame.title->caption), forms::schoolbook(24));
    title->setForeColour(forms::kDarkGreen);
}

void buildResultBlock(forms::Window& form, const Sheet& sheet, SheetControls& controls)
{
    const Frame& frame = sheet.frame;
    const bool stage1 = sheet.stage == 1;
    const bool stage3 = sheet.stage == 3;

    // Check is 3495 wide on praise-strip sheets and 3255 on the others. Start over is 2655 wide at
    // stage 1 and 2415 later, so zorvek11 gets 3495 and 2655.
    controls.check = new forms::Button(form, QStringLiteral("Command2"), frame.check.x, frame.check.y,
                                       sheet.variant == Variant::PraiseStrip ? 3495 : 3255, kButtonHeight,
                                       QStringLiteral("Проверка"), forms::schoolbook(kButtonPoints),
                                       frame.checkColour);
    controls.startOver = new forms::Button(form, QStringLiteral("Command3"), frame.startOver.x, frame.startOver.y,
                                           stage1 ? 2655 : 2415, kButtonHeight, QStringLiteral("Сначала"),
                                           forms::schoolbook(kButtonPoints), frame.startOverColour);

    frameLabel(form, QStringLiteral("Label3(2)"), frame.errorLabel, 1935, 615, QStringLiteral("Ошибки"), 18);
    // The mark label's width follows the same stage-1 rule as Start over: 2415 against 2175.
    frameLabel(form, QStringLiteral("Label3(1)"), frame.markLabel, stage1 ? 2415 : 2175, 495,
               QStringLiteral("Отметка"), 18);

    // Stage-3 sheets print results at 26.25 points instead of 24, and their mark area takes the
    // button-face background.
    const double areaPoints = stage3 ? 26.25 : 24;
    controls.errorArea = resultArea(form, QStringLiteral("Picture1"), frame.errorArea, kAreaWidth, kAreaHeight,
                                    areaPoints, forms::kSystemWindow, forms::kBlue, true);
    controls.markArea = resultArea(form, QStringLiteral("Picture2"), frame.markArea, kAreaWidth, kAreaHeight,
                                   areaPoints, stage3 ? forms::kSystemButtonFace : forms::kSystemWindow, forms::kRed, true);
    // A message area needs both a place in the record and a variant that has one, so a place in a
    // reward-picture record is ignored. Otherwise messageArea stays nullptr, which SheetWindow
    // checks before printing. The area has the panel's fill and no border. Example: zorvek13, a
    // one-error sheet, gets 8295 x 615 at (2760, 7920) with 26.25-point text.
    if (frame.messageArea && sheet.variant != Variant::RewardPicture) {
        const MessageAreaStyle style = messageAreaStyle(sheet.variant);
        controls.messageArea = resultArea(form, QStringLiteral("Picture3"), *frame.messageArea, style.width,
                                          style.height, style.points, frame.panelFill, forms::kRed, false);
    }
    // The praise strip likewise needs both its place and the praise-strip variant. It is always
    // 3975 x 735 at 24 points.
    if (frame.praiseStrip && sheet.variant == Variant::PraiseStrip)
        controls.praiseStrip = resultArea(form, QStringLiteral("Picture4"), *frame.praiseStrip, 3975, 735, 24,
                                          kPraiseBack, forms::kRed, false);
}

void buildPictures(forms::Window& form, const Sheet& sheet, SheetControls& controls)
{
    const Frame& frame = sheet.frame;
    // The figure keeps its own size and is not stored in SheetControls.
    new forms::Image(form, QString::fromUtf8(frame.figureName), frame.figure.x, frame.figure.y, picture("figure"));

    // Shape2 is made before the door, so it lies beneath it. Offset 600 right and 240 down and
    // sized 975 x 1335, it falls inside the door's 2025 x 1680 box. For zorvek11's door at (16080,
    // 9360) it spans (16680, 9600) to (17655, 10935).
    auto* opening = new forms::Shape(form, QStringLiteral("Shape2"), frame.exit.x + 600, frame.exit.y + 240, 975,
                                     1335, forms::Shape::Kind::Rectangle);
    opening->setFill(forms::kLightCyan);
    opening->setBorder(forms::kSystemButtonFace, 1);
    // The door is stretched to its control; the book has its own size, 133 x 160 pixels.
    controls.exit = new forms::Image(form, QStringLiteral("Image5"), frame.exit.x, frame.exit.y, 2025, 1680,
                                     picture("door"));
    controls.book = new forms::Image(form, QStringLiteral("Image2"), frame.book.x, frame.book.y, 1995, 2400,
                                     picture("book"));

    // Created last of the pictures, so it lies above the labels and the figure.
    if (frame.reward && sheet.variant == Variant::RewardPicture) {
        controls.reward = new forms::Image(form, QStringLiteral("Image3"), frame.reward->x, frame.reward->y,
                                           picture("reward"));
        // Stays hidden until check() shows it; startOver() hides it again.
        controls.reward->hide();
    }
}

// Gives the names from Text<last> down to Text2, and callers put Text1 before them. For last = 15
// that is fourteen names, Text15 to Text2; below 2 the list is empty.
QStringList descendingBoxes(int last)
{
    QStringList names;
    for (int n = last; n >= 2; --n)
        names << QStringLiteral("Text%1").arg(n);
    return names;
}

// The names of the controls that take the focus, in keyboard order.
QStringList tabOrder(const Sheet& sheet)
{
    const QString text1 = QStringLiteral("Text1");
    switch (sheet.layout) {
    case Layout::ThreeColumn: {
        // Picture3 is listed even on sheets that lack it, and buildSheet drops any name that has
        // no control. Picture4 is appended only on praise-strip sheets.
        QStringList order{QStringLiteral("Picture3"), QStringLiteral("Picture2"), QStringLiteral("Picture1"),
                          QStringLiteral("Command3"), QStringLiteral("Command2"), text1};
        order << descendingBoxes(15);
        if (sheet.variant == Variant::PraiseStrip)
            order << QStringLiteral("Picture4");
        return order;
    }
    case Layout::TwoColumn: {
        QStringList order{QStringLiteral("Picture1"), QStringLiteral("Command3"), QStringLiteral("Command2"), text1};
        order << descendingBoxes(14) << QStringLiteral("Picture2") << QStringLiteral("Picture3");
        return order;
    }
    case Layout::NumberRow:
    case Layout::TwoNumberRows: {
        QStringList order{QStringLiteral("Picture2"), QStringLiteral("Picture1"), QStringLiteral("Command3"),
                          QStringLiteral("Command2"), text1};
        order << descendingBoxes(14);
        return order;
    }
    case Layout::DigitBox: {
        QStringList order{QStringLiteral("Picture1"), QStringLiteral("Command3"), QStringLiteral("Command2"),
                          QStringLiteral("Picture2"), QStringLiteral("Picture3")};
        // Names each of Text1 to Text14 exactly once in this fixed order, with Text1 last.
        for (int n : {12, 11, 10, 9, 8, 7, 4, 3, 2, 5, 6, 13, 14, 1})
            order << QStringLiteral("Text%1").arg(n);
        return order;
    }
    }
    return {};
}

}  // namespace

// Shapes, labels and images stack in creation order, so these calls must keep their sequence. The
// keyboard order is set only after every control exists, because it looks each name up on the
// form.
SheetControls buildSheet(forms::Window& form, const Sheet& sheet)
{
    SheetControls controls;
    // Labels, lines, shapes and images stack in the order they are made: the panel
    // first, beneath everything, the reward picture last.
    buildPanel(form, sheet.frame);
    buildTitle(form, sheet.frame);
    controls.boxes = buildExerciseArea(form, sheet);
    buildResultBlock(form, sheet, controls);
    buildPictures(form, sheet, controls);

    QList<QWidget*> order;
    for (const QString& name : tabOrder(sheet)) {
        // A name for which form.control gives nullptr is skipped, for example Picture3 on a
        // three-column sheet without a message area.
        if (QWidget* control = form.control(name))
            order << control;
    }
    form.setTabOrder(order);
    return controls;
}

}  // namespace trainer
