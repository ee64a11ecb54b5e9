/*
 * Builds the hint as a borderless window at the sheet's hint place: a fixed size, the record's
 * background colour and a background picture, then the example image, text labels, red asterisk
 * bullets, red signs and coloured underlines taken from the hint record, and finally a close
 * button. The close button only hides the window rather than destroying it, so the same window can
 * be shown again.
 */
#include "trainer/hint_window.h"

#include "forms/button.h"
#include "forms/font.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/pictures.h"

#include <QFile>

namespace trainer {

namespace {

constexpr forms::Colour kCloseButtonColour = 0x008080FF;

}  // namespace

HintWindow::HintWindow(const Sheet& sheet)
    : forms::Window(QStringLiteral("Form1"), forms::Border::None)
{
    setCaption(QStringLiteral("Form1"));
    // The 11880 by 9000 size is the same for every sheet; only the place and background colour
    // come from the record.
    setDesignGeometry(sheet.hint.place.x, sheet.hint.place.y, 11880, 9000);
    setBackColour(sheet.hint.backColour);
    setPicture(forms::picture(QStringLiteral(":/hint-background")));
    setFont(forms::schoolbook(20.25));

    // Must follow setFont: the text labels take font() at the moment they are built.
    buildContents(sheet.hint);

    close_ = new forms::Button(*this, QStringLiteral("Command1"), 10560, 600, 615, 615, QStringLiteral("x"),
                               forms::font(QStringLiteral("Arial"), 21.75, true, false), kCloseButtonColour);
    // Only the trainers whose hint background is a JPEG carry the close button picture.
    if (QFile::exists(QStringLiteral(":/close-button")))
        close_->setPicture(forms::picture(QStringLiteral(":/close-button")));
    connect(close_, &forms::Button::clicked, this, &QWidget::hide);
    // The close button is the only control put in the tab order.
    setTabOrder({close_});
}

void HintWindow::buildContents(const Hint& hint)
{
    new forms::Image(*this, QString::fromUtf8(hint.exampleName), hint.example.x, hint.example.y,
                     forms::picture(QStringLiteral(":/example")));

    for (const NamedLabel& text : hint.texts) {
        const Rect& r = text.rect;
        new forms::Label(*this, QString::fromUtf8(text.name), r.left, r.top, r.width, r.height,
                         QString::fromUtf8(text.caption), font());
    }
    for (const Bullet& bullet : hint.bullets) {
        auto* label = new forms::Label(*this, QString::fromUtf8(bullet.name), bullet.at.x, bullet.at.y, 615, 975,
                                       QStringLiteral("*"), forms::schoolbook(48));
        // Each bullet is a large red asterisk in a fixed 615 by 975 cell; only its position comes
        // from the record.
        label->setForeColour(forms::kRed);
    }
    // The sign lies over the end of its extra line, at the bracket pair.
    for (const Sign& sign : hint.signs) {
        auto* label = new forms::Label(*this, QString::fromUtf8(sign.name), sign.at.x, sign.at.y, 495, 735,
                                       QString::fromUtf8(sign.caption), forms::schoolbook(27.75));
        label->setForeColour(forms::kRed);
    }
    for (const Underline& underline : hint.underlines) {
        new forms::Line(*this, QString::fromUtf8(underline.name), underline.line.from.x, underline.line.from.y,
                        underline.line.to.x, underline.line.to.y, 2, underline.colour);
    }
}

}  // namespace trainer
