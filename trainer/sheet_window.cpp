/*
 * Runs the exercise sheet. The constructor sets the window's look, builds the controls from the
 * record and wires Check, Start over, the book and the door. check() grades the boxes' texts, in
 * box order, against keys taken once from the record, and prints into whichever result areas the
 * variant built. startOver() empties boxes and areas and hides the reward. The window keeps a
 * reference to the record, so the record must outlive it.
 */
#include "trainer/sheet_window.h"

#include "trainer/grading.h"
#include "trainer/hint_window.h"

#include "forms/application.h"
#include "forms/button.h"
#include "forms/font.h"
#include "forms/image.h"
#include "forms/picture_box.h"
#include "forms/pictures.h"
#include "forms/text_box.h"

namespace trainer {

SheetWindow::SheetWindow(const Sheet& sheet)
    : forms::Window(QStringLiteral("Form5")), sheet_(sheet), keys_(keysOf(sheet))
{
    setCaption(QString::fromUtf8(sheet.caption));
    setDesignGeometry(1530, 1035, 18420, 11520);
    setBackColour(0x00FFC0FF);
    setPicture(forms::picture(QStringLiteral(":/background")));
    setFont(forms::schoolbook(15.75));
    setStartMaximised(true);

    controls_ = buildSheet(*this, sheet);

    connect(controls_.check, &forms::Button::clicked, this, &SheetWindow::check);
    connect(controls_.startOver, &forms::Button::clicked, this, &SheetWindow::startOver);
    connect(controls_.book, &forms::Image::clicked, this, &SheetWindow::showHint);
    connect(controls_.exit, &forms::Image::clicked, this, [] { forms::endProgram(); });

    // Closing the sheet by its close box ends the program, the hint window with it:
    // otherwise a hidden hint window would keep a program running that no one can reach.
    setCloseHandler([] {
        forms::endProgram();
        return true;
    });
}

// Defined here, where HintWindow is a complete type, because unique_ptr must see that type to
// destroy it.
SheetWindow::~SheetWindow() = default;

void SheetWindow::clearResults()
{
    // The message area and praise strip are nullptr on variants without them. The error and mark
    // areas are always built.
    for (forms::PictureBox* area : {controls_.errorArea, controls_.markArea, controls_.messageArea,
                                    controls_.praiseStrip}) {
        if (area)
            area->clear();
    }
}

void SheetWindow::check()
{
    // Clears the previous result first, so text from an earlier check does not stay beside the new
    // one.
    clearResults();
    QStringList answers;
    for (forms::TextBox* box : controls_.boxes)
        answers << box->text();
    const Outcome result = grade(answers, keys_, sheet_.variant);

    controls_.errorArea->print(result.errorLine);
    controls_.markArea->print(result.markLine);
    if (result.message && controls_.messageArea)
        controls_.messageArea->print(*result.message);
    if (result.praise && controls_.praiseStrip)
        controls_.praiseStrip->print(*result.praise);
    if (result.showReward && controls_.reward)
        controls_.reward->show();
}

void SheetWindow::startOver()
{
    clearResults();
    for (forms::TextBox* box : controls_.boxes)
        box->setText(QString());
    if (controls_.reward)
        controls_.reward->hide();
}

void SheetWindow::showHint()
{
    // Made on the first click and reused afterwards, since its close button only hides it.
    if (!hint_)
        hint_ = std::make_unique<HintWindow>(sheet_);
    hint_->showModeless();
}

}  // namespace trainer
