// The exercise sheet and the hint window of the real topic-1 trainers, driven as a
// pupil drives them: typing into boxes, clicking "Проверка" and "Сначала", the
// book and the door, Tab; what the result areas then show, on the controls and on
// the screen. Expected texts, keys and places are written out from the trainers'
// tables, not taken from the records.
#include "tests/trainer/sheet_fixture.h"

#include "trainer/hint_window.h"

#include "forms/button.h"
#include "forms/font.h"
#include "forms/label.h"
#include "forms/line.h"

#include <QApplication>
#include <QMenu>
#include <algorithm>

namespace {

// The right answers, box by box (Text1 first), as the trainers' tables give them.
const QMap<QString, QStringList> kRightAnswers{
    {"zorvek11", {"56", "89", "58", "69", "49", "85", "86", "58", "87", "78", "79", "59", "85", "66", "97"}},
    {"zorvek12", {"35", "53", "28", "97", "46", "64", "22", "79", "39", "57", "92", "67", "89", "85"}},
    {"zorvek13", {"69", "94", "99", "83", "98", "74", "78", "77", "59", "56", "83", "89", "95", "58"}},
};

// The right answers with the first `wrong` boxes spoilt, each in another way.
QStringList answersWithErrors(const QString& sheet, int wrong)
{
    return spoilt(kRightAnswers[sheet], wrong);
}

}  // namespace

class TestSheetWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function, so every test starts with its own end count of zero and its
    // own end handler installed.
    void init();

    void atStart_data();
    void atStart();
    void check_data();
    void check();
    void checkChangesNoBox();
    void twoChecksInARow();
    void startOverEmptiesEverything();
    void startOverRightAfterStart();
    void rewardPictureLife();

    void tabOrder_data();
    void tabOrder();
    void typingBeforeChoosingABox();

    void places_data();
    void places();
    void clippedNumberLabels();
    void digitBoxLayout();
    void restoredDesignGeometry();
    void stacking();

    void fromOutside_data();
    void fromOutside();

    void hintWindow();
    void hintWindowContents();
    void spaceOrEnterClosesHintWindow();
    void textBoxMenuIsRussian();
    void exitPictureEndsProgram();
    void closeBoxEndsProgram();

private:
    // How many times the program's end has been requested through the handler installed in init;
    // closeBoxEndsProgram and exitPictureEndsProgram expect it to move from 0 to exactly 1.
    int ends_ = 0;
};

void TestSheetWindow::init()
{
    ends_ = 0;
    // Each request to end the program only raises the count, so a test can see that the program
    // would end and still go on to its next step.
    forms::setEndHandler([this] { ++ends_; });
}

// Each row gives a sheet, how many answer boxes it has and its expected window caption; zorvek11
// has fifteen boxes, the other two fourteen.
void TestSheetWindow::atStart_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<QString>("caption");
    QTest::newRow("zorvek11") << "zorvek11" << 15
                              << "2 класс. Сложение двузначных чисел без перехода через разряд. Zorvek 1.";
    QTest::newRow("zorvek12") << "zorvek12" << 14 << "Сложение двузначных чисел без перехода через разряд. Zorvek 2.";
    QTest::newRow("zorvek13") << "zorvek13" << 14 << "Сложение двузначных чисел без перехода через разряд.";
}

// A freshly opened sheet must be maximized, have all its boxes empty, show nothing in its result
// areas, have no reward picture shown and have no hint window yet.
void TestSheetWindow::atStart()
{
    QFETCH(QString, sheet);
    QFETCH(int, boxes);
    QFETCH(QString, caption);
    OpenSheet s(sheet);
    QVERIFY(s.ready());
    QCOMPARE(s.window().objectName(), "Form5");
    QCOMPARE(s.window().windowTitle(), caption);
    QVERIFY(s.window().isMaximized());
    QCOMPARE(s.boxCount(), boxes);
    QCOMPARE(s.typed(), QStringList(boxes, QString()));
    // A sheet without one of these areas is skipped: control returns null for it, so only areas
    // that exist are required to be blank.
    for (const char* area : {"Picture1", "Picture2", "Picture3", "Picture4"}) {
        if (auto* box = s.control<forms::PictureBox>(area))
            QVERIFY2(box->lines().isEmpty(), area);
    }
    QVERIFY(!s.rewardShown());
    QVERIFY(!s.window().hintWindow());
    QCOMPARE(s.control<forms::Button>("Command2")->caption(), "Проверка");
    QCOMPARE(s.control<forms::Button>("Command3")->caption(), "Сначала");
}

// addCheckColumns sets the columns each row fills: the sheet, what is typed box by box, the
// expected Picture1, Picture2, Picture3 and Picture4 contents, and whether the reward picture
// shows. The marks in these rows follow the error count: 0 errors give 5, 1 or 2 give 4, 3 to 6
// give 3, and 7 or more give 2, as an all-empty sheet does with its 15 or 14 errors.
void TestSheetWindow::check_data()
{
    addCheckColumns();

    // zorvek11: praise-strip variant, fifteen boxes.
    const char* strip = "zorvek11";
    // The leading spaces are part of each expected line, and they differ between rows: " Надо ещё
    // тренироваться!" for three and six errors, but "  Надо ещё тренироваться!" with two spaces
    // for seven errors and for an empty sheet. Only the all-right row expects anything other than
    // lines(nullptr) in the praise strip.
    QTest::newRow("11 all right") << strip << answersWithErrors(strip, 0) << lines(" 0") << lines(" 5")
                                  << lines("  Отлично получилось!") << lines(" Молодец!") << false;
    QTest::newRow("11 all empty") << strip << QStringList(15, QString()) << lines(" 15") << lines(" 2")
                                  << lines("  Надо ещё тренироваться!") << lines(nullptr) << false;
    QTest::newRow("11 one wrong") << strip << answersWithErrors(strip, 1) << lines(" 1") << lines(" 4")
                                  << lines("Надо ещё потренироваться!") << lines(nullptr) << false;
    QTest::newRow("11 two wrong") << strip << answersWithErrors(strip, 2) << lines(" 2") << lines(" 4")
                                  << lines("Надо ещё потренироваться!") << lines(nullptr) << false;
    QTest::newRow("11 three wrong") << strip << answersWithErrors(strip, 3) << lines(" 3") << lines(" 3")
                                    << lines(" Надо ещё тренироваться!") << lines(nullptr) << false;
    QTest::newRow("11 six wrong") << strip << answersWithErrors(strip, 6) << lines(" 6") << lines(" 3")
                                  << lines(" Надо ещё тренироваться!") << lines(nullptr) << false;
    QTest::newRow("11 seven wrong") << strip << answersWithErrors(strip, 7) << lines(" 7") << lines(" 2")
                                    << lines("  Надо ещё тренироваться!") << lines(nullptr) << false;
    QStringList equalKeys = kRightAnswers[strip];
    // Every box is compared with its own key, so a right number typed in the wrong box still
    // counts as one error, here in Text9.
    equalKeys[8] = "58";  // Text9 holds the key of Text8
    QTest::newRow("11 equal keys: 58 in Text9") << strip << equalKeys << lines(" 1") << lines(" 4")
                                                << lines("Надо ещё потренироваться!") << lines(nullptr) << false;
    QStringList blank = kRightAnswers[strip];
    // An inner blank makes the answer wrong: "5 6" is one error, not 56.
    blank[0] = "5 6";
    QTest::newRow("11 blank inside") << strip << blank << lines(" 1") << lines(" 4")
                                     << lines("Надо ещё потренироваться!") << lines(nullptr) << false;
    QStringList zero = kRightAnswers[strip];
    // A leading zero makes the answer wrong too: "097" in Text15 counts as one error although its
    // value is 97.
    zero[14] = "097";
    QTest::newRow("11 leading zero") << strip << zero << lines(" 1") << lines(" 4")
                                     << lines("Надо ещё потренироваться!") << lines(nullptr) << false;

    // zorvek21: short-message variant, fifteen boxes, no praise strip.
    QTest::newRow("21 all empty") << "zorvek21" << QStringList(15, QString()) << lines(" 15") << lines(" 2")
                                  << lines("Будем тренироваться!") << QStringList{"<no Picture4>"} << false;

    // zorvek12: reward-picture variant, fourteen boxes, no message area.
    const char* reward = "zorvek12";
    // Markers for areas that the sheet does not have: zorvek12 has neither a message area nor a
    // praise strip.
    const QStringList none{"<no Picture3>"};
    const QStringList noStrip{"<no Picture4>"};
    QTest::newRow("12 all right") << reward << answersWithErrors(reward, 0) << lines(" 0") << lines(" 5") << none
                                  << noStrip << true;
    QTest::newRow("12 all empty") << reward << QStringList(14, QString()) << lines(" 14") << lines(" 2") << none
                                  << noStrip << false;
    QStringList subtracted = kRightAnswers[reward];
    // 60 + 32 is 92 but 60 − 32 is 28, so Text11 holds the difference of the pair and counts as
    // one error.
    subtracted[10] = "28";  // "60 на 32" worked as a difference
    QTest::newRow("12 pair subtracted") << reward << subtracted << lines(" 1") << lines(" 4") << none << noStrip
                                        << false;
    QTest::newRow("12 seven wrong") << reward << answersWithErrors(reward, 7) << lines(" 7") << lines(" 2") << none
                                    << noStrip << false;

    // zorvek13: one-error variant, fourteen boxes.
    const char* one = "zorvek13";
    // zorvek13 has its own message ladder: 0 errors "Отлично! Всё правильно!", 1 "Хорошо, но есть
    // ошибка!", 2 to 6 "Есть ошибки!", 7 or more and an empty sheet "Надо тренироваться!".
    QTest::newRow("13 all right") << one << answersWithErrors(one, 0) << lines(" 0") << lines(" 5")
                                  << lines(" Отлично! Всё правильно!") << noStrip << false;
    QTest::newRow("13 all empty") << one << QStringList(14, QString()) << lines(" 14") << lines(" 2")
                                  << lines("  Надо тренироваться!") << noStrip << false;
    QTest::newRow("13 one wrong") << one << answersWithErrors(one, 1) << lines(" 1") << lines(" 4")
                                  << lines(" Хорошо, но есть ошибка!") << noStrip << false;
    QTest::newRow("13 two wrong") << one << answersWithErrors(one, 2) << lines(" 2") << lines(" 4")
                                  << lines("  Есть ошибки!") << noStrip << false;
    QTest::newRow("13 three wrong") << one << answersWithErrors(one, 3) << lines(" 3") << lines(" 3")
                                    << lines("  Есть ошибки!") << noStrip << false;
    QTest::newRow("13 six wrong") << one << answersWithErrors(one, 6) << lines(" 6") << lines(" 3")
                                  << lines("  Есть ошибки!") << noStrip << false;
    QTest::newRow("13 seven wrong") << one << answersWithErrors(one, 7) << lines(" 7") << lines(" 2")
                                    << lines("  Надо тренироваться!") << noStrip << false;
    QStringList last = kRightAnswers[one];
    // A trailing blank in the last box still counts as one error, so the comparison does not trim
    // the typed text.
    last[13] = "58 ";
    QTest::newRow("13 blank after, last box") << one << last << lines(" 1") << lines(" 4")
                                              << lines(" Хорошо, но есть ошибка!") << noStrip << false;
}

// checkRow opens the row's sheet, types its answers, checks it and compares what the columns
// expect.
void TestSheetWindow::check()
{
    checkRow();
}

// Checking only writes the result areas: the typed text is left as it was, four errors included,
// and no box gets locked.
void TestSheetWindow::checkChangesNoBox()
{
    OpenSheet s("zorvek11");
    QVERIFY(s.ready());
    const QStringList answers = answersWithErrors("zorvek11", 4);
    s.typeAll(answers);
    s.clickButton("Command2");
    QCOMPARE(s.typed(), answers);
    for (int n = 1; n <= 15; ++n)
        QVERIFY(s.box(n)->isEnabled());
}

// A second check with the same answers must repeat the first one, down to every pixel of the
// window, so nothing is drawn twice or moved by repeating the check.
void TestSheetWindow::twoChecksInARow()
{
    for (const QString sheet : {"zorvek11", "zorvek13"}) {
        OpenSheet s(sheet);
        QVERIFY(s.ready());
        s.typeAll(answersWithErrors(sheet, 0));
        s.clickButton("Command2");
        // The whole window is grabbed after the first check, so the comparison at the end also
        // covers areas the text checks do not name.
        const QImage first = s.window().grab().toImage();
        const QStringList message = s.shown("Picture3");
        s.clickButton("Command2");
        QCOMPARE(s.shown("Picture1"), lines(" 0"));
        QCOMPARE(s.shown("Picture2"), lines(" 5"));
        QCOMPARE(s.shown("Picture3"), message);
        QCOMPARE(s.window().grab().toImage(), first);
    }
}

// Start over must clear the boxes and all four result areas, the praise strip included.
void TestSheetWindow::startOverEmptiesEverything()
{
    OpenSheet s("zorvek11");
    QVERIFY(s.ready());
    s.typeAll(answersWithErrors("zorvek11", 0));
    s.clickButton("Command2");
    QCOMPARE(s.shown("Picture4"), lines(" Молодец!"));
    s.clickButton("Command3");
    QCOMPARE(s.typed(), QStringList(15, QString()));
    for (const char* area : {"Picture1", "Picture2", "Picture3", "Picture4"})
        QCOMPARE(s.shown(area), QStringList());

    // Checking the emptied sheet counts every box.
    s.clickButton("Command2");
    // With all fifteen boxes empty every box is an error, and the praise strip, which only an
    // all-right check writes, stays blank.
    QCOMPARE(s.shown("Picture1"), lines(" 15"));
    QCOMPARE(s.shown("Picture4"), QStringList());
}

// Start over on an untouched sheet must change nothing visible: every child widget is grabbed
// before and after the click and compared one by one.
void TestSheetWindow::startOverRightAfterStart()
{
    for (const QString sheet : {"zorvek11", "zorvek12", "zorvek13"}) {
        OpenSheet s(sheet);
        QVERIFY(s.ready());
        QList<QImage> before;
        // The same child list is used for both grabs, so before[i] and watched[i] always refer to
        // the same widget.
        const QList<QWidget*> watched = s.window().findChildren<QWidget*>();
        for (QWidget* w : watched)
            before << w->grab().toImage();
        s.clickButton("Command3");
        for (qsizetype i = 0; i < watched.size(); ++i) {
            if (watched[i]->objectName() == "Command3")
                continue;  // the pressed button takes the focus, as any button does
            QVERIFY2(watched[i]->grab().toImage() == before[i], qPrintable(sheet + " " + watched[i]->objectName()));
        }
        QVERIFY(!s.rewardShown());
    }
}

// The reward picture of zorvek12 appears with an all-right check, survives later checks with
// errors, disappears with start over, and comes back with the next all-right check.
void TestSheetWindow::rewardPictureLife()
{
    OpenSheet s("zorvek12");
    QVERIFY(s.ready());
    auto* reward = s.control<forms::Image>("Image3");
    QVERIFY(reward);
    QVERIFY(!reward->isVisible());

    s.typeAll(kRightAnswers["zorvek12"]);
    s.clickButton("Command2");
    QVERIFY(reward->isVisible());

    // A later check with errors prints its count and mark and keeps the picture.
    s.type(3, "27");
    s.clickButton("Command2");
    QCOMPARE(s.shown("Picture1"), lines(" 1"));
    QCOMPARE(s.shown("Picture2"), lines(" 4"));
    QVERIFY(reward->isVisible());
    // Emptying Text4 and Text5 adds two more errors, three in all, yet the reward picture stays.
    s.type(4, "");
    s.type(5, "");
    s.clickButton("Command2");
    QCOMPARE(s.shown("Picture1"), lines(" 3"));
    QVERIFY(reward->isVisible());

    s.clickButton("Command3");
    QVERIFY(!reward->isVisible());
    s.clickButton("Command2");
    // After start over every one of the fourteen boxes is empty, so the check counts 14 errors and
    // no reward picture shows.
    QCOMPARE(s.shown("Picture1"), lines(" 14"));
    QVERIFY(!reward->isVisible());

    s.typeAll(kRightAnswers["zorvek12"]);
    s.clickButton("Command2");
    QVERIFY(reward->isVisible());
}

// Each row gives the focus order from the moment the sheet opens. The answer boxes run Text1 first
// and then from the highest number down to Text2, and zorvek33 and zorvek53 have their own
// irregular order for the digit boxes.
void TestSheetWindow::tabOrder_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("order");
    QStringList z11{"Picture3", "Picture2", "Picture1", "Command3", "Command2", "Text1"};
    for (int n = 15; n >= 2; --n)
        z11 << QStringLiteral("Text%1").arg(n);
    z11 << "Picture4";
    QStringList z12{"Picture2", "Picture1", "Command3", "Command2", "Text1"};
    for (int n = 14; n >= 2; --n)
        z12 << QStringLiteral("Text%1").arg(n);
    QStringList z13{"Picture1", "Command3", "Command2", "Text1"};
    for (int n = 14; n >= 2; --n)
        z13 << QStringLiteral("Text%1").arg(n);
    z13 << "Picture2" << "Picture3";
    // z11 without its last entry, Picture4.
    QStringList z21 = z11.mid(0, z11.size() - 1);  // the same, without a praise strip
    QStringList z33{"Picture1", "Command3", "Command2", "Picture2", "Picture3"};
    for (int n : {12, 11, 10, 9, 8, 7, 4, 3, 2, 5, 6, 13, 14, 1})
        z33 << QStringLiteral("Text%1").arg(n);
    QTest::newRow("zorvek11") << "zorvek11" << z11;
    QTest::newRow("zorvek12") << "zorvek12" << z12;
    QTest::newRow("zorvek13") << "zorvek13" << z13;
    // The other topics share these orders by layout; only zorvek21 ends at Text2.
    QTest::newRow("zorvek21") << "zorvek21" << z21;
    QTest::newRow("zorvek22") << "zorvek22" << z12;
    QTest::newRow("zorvek23") << "zorvek23" << z13;
    QTest::newRow("zorvek31") << "zorvek31" << z11;
    QTest::newRow("zorvek32") << "zorvek32" << z12;
    QTest::newRow("zorvek33") << "zorvek33" << z33;
    QTest::newRow("zorvek41") << "zorvek41" << z11;
    QTest::newRow("zorvek42") << "zorvek42" << z12;
    QTest::newRow("zorvek43") << "zorvek43" << z13;
    QTest::newRow("zorvek51") << "zorvek51" << z11;
    QTest::newRow("zorvek52") << "zorvek52" << z12;
    QTest::newRow("zorvek53") << "zorvek53" << z33;
}

// The first name in the order must hold the focus as soon as the sheet is active, and Tab must
// then walk the whole list and wrap around.
void TestSheetWindow::tabOrder()
{
    QFETCH(QString, sheet);
    QFETCH(QStringList, order);
    OpenSheet s(sheet);
    QVERIFY(s.ready());
    QVERIFY(QTest::qWaitForWindowActive(&s.window()));
    QCOMPARE(QApplication::focusWidget()->objectName(), order.first());

    QStringList walked;
    // The loop runs size + 1 times, so the last Tab brings the focus back to the start. For
    // zorvek11's 21 entries, 22 names are recorded, ending with Picture3 again, and the focus is
    // left on order[1], Picture2.
    for (qsizetype i = 0; i <= order.size(); ++i) {
        walked << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(walked, order + QStringList{order.first()});  // after the last, back to the first

    // From order[1], one Shift+Tab returns to order.first() and a second one wraps back to
    // order.last(), Picture4 for zorvek11.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), order.last());

    // Tab from a clicked box goes on as the order says (from Text1 to the last box, not to Text2).
    const qsizetype text1 = order.indexOf("Text1");
    QTest::mouseClick(s.box(1), Qt::LeftButton);
    QTest::keyClick(s.box(1), Qt::Key_Tab);
    // For zorvek11 Text1 sits at index 5, so the focus must move to index 6, Text15; the modulo
    // keeps the index in range if Text1 were last.
    QCOMPARE(QApplication::focusWidget()->objectName(), order[(text1 + 1) % order.size()]);
}

// The focus starts on a result area, Picture3 for zorvek11, not on a box, so keys typed before any
// box is chosen reach no box and the message area stays blank.
void TestSheetWindow::typingBeforeChoosingABox()
{
    OpenSheet s("zorvek11");
    QVERIFY(s.ready());
    QVERIFY(QTest::qWaitForWindowActive(&s.window()));
    QTest::keyClicks(QApplication::focusWidget(), "56");
    QCOMPARE(s.typed(), QStringList(15, QString()));
    QVERIFY(s.shown("Picture3").isEmpty());
}

// The rows give each control's place in twips, the sheets' own unit, and pixelRect turns them into
// pixels for the comparison.
void TestSheetWindow::places_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");  // pixels; an empty size: only the top-left corner is checked

    // Width and height default to zero, which gives an empty rect, so rows for pictures only state
    // their corner.
    auto row = [](const char* sheet, const char* control, int left, int top, int width = 0, int height = 0) {
        QTest::addRow("%s %s", sheet, control) << sheet << control << pixelRect(left, top, width, height);
    };
    // Frame of zorvek11: stage 1, praise-strip variant.
    row("zorvek11", "Shape1", 3960, 1440, 12615, 8415);
    row("zorvek11", "Label4", 720, 360, 17895, 615);
    row("zorvek11", "Command2", 4800, 6840, 3495, 735);
    row("zorvek11", "Command3", 8640, 8760, 2655, 735);
    row("zorvek11", "Label3(2)", 4800, 7920, 1935, 615);
    row("zorvek11", "Label3(1)", 4800, 8880, 2415, 495);
    row("zorvek11", "Picture1", 7320, 7800, 975, 735);
    row("zorvek11", "Picture2", 7320, 8760, 975, 735);
    row("zorvek11", "Picture3", 8760, 7680, 7455, 735);
    row("zorvek11", "Picture4", 10440, 6960, 3975, 735);
    row("zorvek11", "Image1", 360, 4560);
    row("zorvek11", "Image2", 13320, 8880, 1995, 2400);
    row("zorvek11", "Image5", 16080, 9360, 2025, 1680);
    row("zorvek11", "Shape2", 16680, 9600, 975, 1335);
    // Its three columns.
    row("zorvek11", "Label1(0)", 4680, 2520, 1935, 495);
    row("zorvek11", "Text1", 6840, 2520, 855, 495);
    row("zorvek11", "Label1(9)", 8640, 5880, 1935, 495);
    row("zorvek11", "Text10", 10680, 5880, 855, 495);
    row("zorvek11", "Label1(11)", 12720, 3360, 2055, 495);
    row("zorvek11", "Label1(12)", 12600, 4200, 2055, 495);
    row("zorvek11", "Text15", 14760, 5880, 855, 495);

    // zorvek12: stage 2, reward-picture variant, number row with pairs.
    row("zorvek12", "Shape1", 1080, 1440, 10575, 9015);
    row("zorvek12", "Command2", 4920, 7800, 3255, 735);
    row("zorvek12", "Command3", 5400, 9360, 2415, 735);
    row("zorvek12", "Label3(1)", 7800, 8760, 2175, 495);
    row("zorvek12", "Picture1", 4080, 9360, 975, 735);
    row("zorvek12", "Image3", 11160, 240);
    row("zorvek12", "Label5", 3840, 1800, 5415, 615);
    row("zorvek12", "Label2", 4560, 4320, 3975, 615);
    row("zorvek12", "Label1(0)", 1920, 2880, 735, 495);
    row("zorvek12", "Text1", 1680, 3480, 855, 495);
    row("zorvek12", "Label1(11)", 5520, 2880, 735, 495);
    row("zorvek12", "Text4", 5280, 3480, 855, 495);
    row("zorvek12", "Label1(12)", 10320, 2880, 735, 495);
    row("zorvek12", "Text8", 10080, 3480, 855, 495);
    row("zorvek12", "Label1(6)", 2400, 5400, 2055, 495);
    row("zorvek12", "Label1(8)", 2400, 6120, 1935, 495);
    row("zorvek12", "Text11", 4560, 6840, 855, 495);
    row("zorvek12", "Label1(9)", 6960, 5400, 2055, 495);
    row("zorvek12", "Text14", 9120, 6840, 855, 495);

    // zorvek13: stage 3, one-error variant, two columns.
    row("zorvek13", "Label5", 1200, 480, 17895, 615);
    row("zorvek13", "Command2", 5280, 8760, 3255, 735);
    row("zorvek13", "Command3", 5640, 9720, 2415, 735);
    row("zorvek13", "Label3(2)", 3000, 8640, 1935, 615);
    row("zorvek13", "Label3(1)", 9240, 8640, 2175, 495);
    row("zorvek13", "Picture2", 9240, 9240, 975, 735);
    row("zorvek13", "Picture3", 2760, 7920, 8295, 615);
    row("zorvek13", "Image1", 12960, 3000);
    row("zorvek13", "Image2", 11520, 8760, 1995, 2400);
    row("zorvek13", "Label1(0)", 2160, 2040, 3015, 495);
    row("zorvek13", "Text7", 5280, 7080, 855, 495);
    row("zorvek13", "Label1(7)", 6960, 2040, 3255, 495);
    row("zorvek13", "Label1(8)", 6960, 2880, 3135, 495);
    row("zorvek13", "Label1(13)", 6720, 7080, 3495, 495);
    row("zorvek13", "Text14", 10320, 7080, 855, 495);
}

void TestSheetWindow::places()
{
    QFETCH(QString, sheet);
    QFETCH(QString, control);
    QFETCH(QRect, place);
    OpenSheet s(sheet);
    QVERIFY(s.ready());
    QWidget* widget = s.control(control);
    QVERIFY(widget);
    // QRect::isEmpty is true when the width or height is zero or less, which is how the rows
    // written without a size are told apart from the others.
    if (place.isEmpty())
        QCOMPARE(widget->pos(), place.topLeft());
    else
        QCOMPARE(widget->geometry(), place);
}

// zorvek22: the three row-2 labels that hold a whole expression show only its first number.
void TestSheetWindow::clippedNumberLabels()
{
    OpenSheet s("zorvek22");
    QVERIFY(s.ready());
    // Each label holds a whole expression, and visibleLines must show only its first number: 80,
    // 30 and 70.
    const std::pair<const char*, const char*> clipped[] = {{"Label1(6)", "80"}, {"Label1(8)", "30"}, {"Label1(5)", "70"}};
    for (const auto& [name, number] : clipped) {
        auto* label = s.control<forms::Label>(name);
        QVERIFY2(label, name);
        QCOMPARE(label->visibleLines(), QStringList{number});
    }
    QCOMPARE(s.control("Label1(6)")->geometry(), pixelRect(3720, 5400, 615, 495));
    QCOMPARE(s.control("Text9")->geometry(), pixelRect(3480, 6000, 855, 495));
    QCOMPARE(s.control<forms::Line>("Line2")->from(), QPoint(pixels(3480), pixels(5160)));
    QCOMPARE(s.control<forms::Line>("Line2")->to(), QPoint(pixels(9120), pixels(5160)));
}

// The digit-box layout of zorvek33: every cell of the seven column sums, found by its
// place on the sheet, is the control the layout names there, a box or a fixed digit.
void TestSheetWindow::digitBoxLayout()
{
    // Cells are found by where they are, not by their names: topControlAt returns the uppermost
    // control under the centre of each expected cell, so a label hidden beneath a box would fail
    // the name check.
    OpenSheet s("zorvek33");
    QVERIFY(s.ready());
    // Where one column sum sits: x and y give its top-left cell, cells holds the expected control
    // names row by row, and sign and line name its plus sign and its rule, with lineFrom as the
    // rule's left end.
    struct Sum {
        int x, y;
        const char* cells[6];  // first number (tens, units), second number, result
        const char* sign;
        const char* line;
        int lineFrom;
    };
    const Sum sums[] = {
        {5640, 1920, {"Label1", "Label6", "Text1", "Label7", "Label9(0)", "Text2"}, "Label8(2)", "Line2", 5400},
        {8280, 1920, {"Label13", "Text3", "Text4", "Label11", "Label10", "Label12"}, "Label8(0)", "Line3", 8160},
        {10920, 1800, {"Label21", "Text5", "Text6", "Label19", "Label18", "Label20"}, "Label8(3)", "Line5", 10800},
        {13440, 1800, {"Text7", "Label24", "Label25", "Label23", "Label22", "Text8"}, "Label8(4)", "Line6", 13320},
        {6960, 4560, {"Label29", "Label28", "Text9", "Label27", "Label26", "Text10"}, "Label8(5)", "Line7", 6840},
        {9600, 4560, {"Label2", "Text11", "Text12", "Label9(1)", "Label9(4)", "Label9(2)"}, "Label8(1)", "Line1", 9480},
        {12240, 4560, {"Text13", "Label9(6)", "Label9(7)", "Label9(5)", "Label9(8)", "Text14"}, "Label8(6)", "Line4",
         12120},
    };
    // The three rows of a sum, in twips below its top: first number, second number and result.
    const int rowTops[] = {0, 720, 1560};
    for (const Sum& sum : sums) {
        for (int cell = 0; cell < 6; ++cell) {
            // The cell index picks the column (cell % 2, 480 twips apart) and the row (cell / 2).
            // For the first sum, cell 3 (Label7) is at x 5640 + 480 = 6120 and y 1920 + 720 =
            // 2640, in the units column of the second number.
            const QRect place = pixelRect(sum.x + 480 * (cell % 2), sum.y + rowTops[cell / 2], 495, 615);
            QWidget* there = topControlAt(s.window(), place.center());
            QVERIFY2(there, sum.cells[cell]);
            QCOMPARE(there->objectName(), QString::fromLatin1(sum.cells[cell]));
            QCOMPARE(there->pos(), place.topLeft());
            // A cell is either a label holding one fixed digit or a text box for the pupil;
            // anything else fails.
            if (auto* label = qobject_cast<forms::Label*>(there))
                QCOMPARE(label->caption().size(), 1);  // one fixed digit
            else
                QVERIFY(qobject_cast<forms::TextBox*>(there));
        }
        auto* sign = s.control<forms::Label>(sum.sign);
        QVERIFY2(sign, sum.sign);
        // The plus sign sits one cell to the left of the tens column, 360 twips below the top of
        // the sum.
        QCOMPARE(sign->geometry(), pixelRect(sum.x - 480, sum.y + 360, 495, 615));
        QCOMPARE(sign->caption(), "+");
        auto* line = s.control<forms::Line>(sum.line);
        QVERIFY2(line, sum.line);
        // Each rule runs under the second number, 1440 twips below the top of the sum, from
        // lineFrom to 1080 twips right of x, and is 3 pixels wide.
        QCOMPARE(line->from(), QPoint(pixels(sum.lineFrom), pixels(sum.y + 1440)));
        QCOMPARE(line->to(), QPoint(pixels(sum.x + 1080), pixels(sum.y + 1440)));
        QCOMPARE(line->lineWidth(), 3);
    }
    // 69 + [Text1]2 = 9[Text2]
    QCOMPARE(s.control<forms::Label>("Label1")->caption(), "6");
    QCOMPARE(s.control<forms::Label>("Label6")->caption(), "9");
    QCOMPARE(s.control<forms::Label>("Label7")->caption(), "2");
    QCOMPARE(s.control<forms::Label>("Label9(0)")->caption(), "9");
    // At 15 twips a pixel, 495 × 615 twips gives 33 × 41 pixels; Text2 is 630 twips tall, so it is
    // one pixel taller than Text1.
    QCOMPARE(s.box(1)->size(), QSize(33, 41));  // 495 x 615
    QCOMPARE(s.box(2)->size(), QSize(33, 42));  // 495 x 630
    auto* instruction = s.control<forms::Label>("Label3(3)");
    QVERIFY(instruction);
    QCOMPARE(instruction->caption(), "Заполни \"числовые окошечки\"");
    QCOMPARE(instruction->geometry(), pixelRect(6240, 600, 7815, 495));
    QCOMPARE(s.control("Image3")->pos(), pixelRect(0, 2520, 0, 0).topLeft());
    QVERIFY(s.control("Image3")->isVisible());  // the figure here, no reward picture

    // A box takes several characters and stays one cell wide.
    s.type(5, "95");
    QCOMPARE(s.box(5)->text(), "95");
    QCOMPARE(s.box(5)->width(), 33);
}

// Leaving the maximized state must give the window its design size back, and the boxes must keep
// their places in both states.
void TestSheetWindow::restoredDesignGeometry()
{
    OpenSheet s("zorvek11");
    QVERIFY(s.ready());
    const QRect text1 = s.box(1)->geometry();
    s.window().showNormal();
    // QTRY_ waits because the window system applies the change later than showNormal returns.
    QTRY_VERIFY(!s.window().isMaximized());
    // At 15 twips a pixel this is 102, 69, 1228 × 768 pixels.
    QTRY_COMPARE(s.window().geometry(), pixelRect(1530, 1035, 18420, 11520));
    QCOMPARE(s.box(1)->geometry(), text1);  // nothing moves
}

// The panel lies beneath everything; boxes above labels; the reward picture above the figure.
void TestSheetWindow::stacking()
{
    OpenSheet s("zorvek12");
    QVERIFY(s.ready());
    const QObjectList children = s.window().children();
    auto level = [&](const char* name) { return children.indexOf(s.control(name)); };
    for (const char* above : {"Label4", "Label5", "Label1(0)", "Text1", "Image1", "Image2", "Image3", "Command2"})
        QVERIFY2(level("Shape1") < level(above), above);
    QVERIFY(level("Label1(6)") < level("Text9"));
    QVERIFY(level("Image1") < level("Image3"));
    QVERIFY(level("Label4") < level("Image3"));
    QVERIFY(level("Shape2") < level("Image5"));
}

// place is given in twips and converted only when compared. back and fore are handed to the colour
// setters exactly as written, and expected is the text printed into the area.
void TestSheetWindow::fromOutside_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QRect>("place");  // twips, as the tables give it
    QTest::addColumn<double>("points");
    QTest::addColumn<uint>("back");
    QTest::addColumn<uint>("fore");
    QTest::addColumn<bool>("border");
    QTest::addColumn<QString>("expected");

    QTest::newRow("11 error area") << "zorvek11" << "Picture1" << QRect(7320, 7800, 975, 735) << 24.0
                                   << 0x80000005u << 0x00FF0000u << true << " 0";
    QTest::newRow("11 mark area") << "zorvek11" << "Picture2" << QRect(7320, 8760, 975, 735) << 24.0 << 0x80000005u
                                  << 0x000000FFu << true << " 5";
    QTest::newRow("11 message area") << "zorvek11" << "Picture3" << QRect(8760, 7680, 7455, 735) << 21.75
                                     << 0x00C0FFFFu << 0x000000FFu << false << "  Отлично получилось!";
    QTest::newRow("11 praise strip") << "zorvek11" << "Picture4" << QRect(10440, 6960, 3975, 735) << 24.0
                                     << 0x00C0FFFFu << 0x000000FFu << false << " Молодец!";
    QTest::newRow("13 error area") << "zorvek13" << "Picture1" << QRect(3600, 9240, 975, 735) << 26.25
                                   << 0x80000005u << 0x00FF0000u << true << " 0";
    QTest::newRow("13 mark area") << "zorvek13" << "Picture2" << QRect(9240, 9240, 975, 735) << 26.25 << 0x8000000Fu
                                  << 0x000000FFu << true << " 5";
    QTest::newRow("13 message area") << "zorvek13" << "Picture3" << QRect(2760, 7920, 8295, 615) << 26.25
                                     << 0x00C0E0FFu << 0x000000FFu << false << " Отлично! Всё правильно!";
    QTest::newRow("12 mark area") << "zorvek12" << "Picture2" << QRect(8160, 9360, 975, 735) << 24.0 << 0x80000005u
                                  << 0x000000FFu << true << " 5";
}

// A pupil's view: right answers typed, a click at the middle of the check button's
// place, and the area as it shows on the screen equals the expected line printed
// into a picture box of the tables' size, font and colours.
void TestSheetWindow::fromOutside()
{
    QFETCH(QString, sheet);
    QFETCH(QString, area);
    QFETCH(QRect, place);
    QFETCH(double, points);
    QFETCH(uint, back);
    QFETCH(uint, fore);
    QFETCH(bool, border);
    QFETCH(QString, expected);

    // The check buttons' places in twips, the same as the Command2 rows of places_data.
    const QMap<QString, QRect> checkButton{{"zorvek11", {4800, 6840, 3495, 735}},
                                           {"zorvek12", {4920, 7800, 3255, 735}},
                                           {"zorvek13", {5280, 8760, 3255, 735}}};
    OpenSheet s(sheet);
    QVERIFY(s.ready());
    s.typeAll(kRightAnswers[sheet]);
    const QRect button = checkButton[sheet];
    s.clickAt(pixelRect(button.x(), button.y(), button.width(), button.height()).center());

    forms::Window scratch(QStringLiteral("Reference"));
    // The reference box is built in its own scratch window at the corner, with the area's size and
    // a schoolbook font of the same point size, so only the drawing can differ from the sheet's
    // area.
    forms::PictureBox reference(scratch, QStringLiteral("Reference"), 0, 0, place.width(), place.height(),
                                forms::schoolbook(points));
    reference.setBorder(border);
    reference.setBackColour(back);
    reference.setForeColour(fore);
    reference.print(expected);

    QWidget* shown = s.control(area);
    QCOMPARE(shown->geometry(), pixelRect(place.x(), place.y(), place.width(), place.height()));
    // Only the area's rectangle of the grabbed window is compared; pixelsOf reduces both grabs to
    // images that can be compared pixel for pixel.
    const QImage onScreen = pixelsOf(s.window().grab(shown->geometry()));
    QCOMPARE(onScreen, pixelsOf(reference.grab()));

    // And not what an empty area shows.
    reference.clear();
    QVERIFY(onScreen != pixelsOf(reference.grab()));
}

// The book picture opens one hint window, which is reused each time it is shown again, keeps its
// place, does not block the sheet, and has no frame, taskbar entry or icon of its own.
void TestSheetWindow::hintWindow()
{
    OpenSheet s("zorvek13");
    QVERIFY(s.ready());
    // The book's place is zorvek13's Image2 in places_data; a click at its centre opens the hint
    // window.
    const QPoint book = pixelRect(11520, 8760, 1995, 2400).center();
    s.clickAt(book);
    trainer::HintWindow* hint = s.window().hintWindow();
    QVERIFY(hint);
    QCOMPARE(hint->objectName(), "Form1");
    QVERIFY(QTest::qWaitForWindowExposed(hint));
    QCOMPARE(hint->geometry(), pixelRect(1365, 1770, 11880, 9000));
    QVERIFY(hint->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(hint->windowFlags() & Qt::Tool);  // no taskbar entry
    // No icon: what the window system is handed, while the sheet carries the program's.
    QVERIFY(hint->windowHandle()->icon().isNull());
    QCOMPARE(s.window().windowHandle()->icon().availableSizes(), QList<QSize>{QSize(64, 64)});
    QCOMPARE(hint->closeButton()->geometry(), pixelRect(10560, 600, 615, 615));
    QCOMPARE(hint->closeButton()->caption(), "x");
    // Both looks are taken with the sheet active, so the close button's focus mark does not differ.
    auto look = [&] {
        s.window().activateWindow();
        return QTest::qWaitForWindowActive(&s.window()) ? hint->grab().toImage() : QImage();
    };
    const QImage first = look();
    QVERIFY(!first.isNull());

    // A second click brings back the one window: nothing new is made.
    s.clickAt(book);
    QCOMPARE(s.window().hintWindow(), hint);
    QVERIFY(hint->isVisible());
    // Counts the top-level widgets named Form1 to show the second click made no second window.
    int hintWindows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        hintWindows += w->objectName() == "Form1";
    QCOMPARE(hintWindows, 1);

    // The close button hides it; the book shows the same window, unchanged, at the same place.
    QTest::mouseClick(hint->closeButton(), Qt::LeftButton);
    QVERIFY(!hint->isVisible());
    s.clickAt(book);
    QCOMPARE(s.window().hintWindow(), hint);
    QVERIFY(QTest::qWaitForWindowExposed(hint));
    QCOMPARE(hint->geometry(), pixelRect(1365, 1770, 11880, 9000));
    QCOMPARE(look(), first);

    // The sheet stays usable while the hint window is shown.
    s.typeAll(kRightAnswers["zorvek13"]);
    s.clickButton("Command2");
    QCOMPARE(s.shown("Picture1"), lines(" 0"));
    QVERIFY(hint->isVisible());
}

// zorvek12's hint window: its place, its labels with their fonts, and line breaking in zorvek13's
// hint window.
void TestSheetWindow::hintWindowContents()
{
    OpenSheet s("zorvek12");
    QVERIFY(s.ready());
    s.clickAt(pixelRect(12120, 8760, 1995, 2400).center());
    trainer::HintWindow* hint = s.window().hintWindow();
    QVERIFY(hint);
    QCOMPARE(hint->geometry(), pixelRect(780, 1575, 11880, 9000));

    auto* extra = hint->control<forms::Label>("Label3");
    QVERIFY(extra);
    QCOMPARE(extra->geometry(), pixelRect(3480, 840, 4935, 735));
    QCOMPARE(extra->caption(), "Увеличить на ... (     )");
    QCOMPARE(extra->visibleLines(), QStringList{"Увеличить на ... (     )"});
    // 20.25 pt at 96 pixels an inch is 20.25 × 96 / 72 = 27 pixels; likewise 27.75 pt gives 37 and
    // 48 pt gives 64.
    QCOMPARE(extra->font().pixelSize(), 27);  // the window's 20.25 pt

    auto* sign = hint->control<forms::Label>("Label5");
    QVERIFY(sign);
    QCOMPARE(sign->geometry(), pixelRect(7440, 720, 495, 735));
    QCOMPARE(sign->caption(), "+");
    QCOMPARE(sign->font().pixelSize(), 37);  // 27.75 pt

    for (const char* name : {"Label1", "Label4", "Label6"}) {
        auto* bullet = hint->control<forms::Label>(name);
        QVERIFY2(bullet, name);
        QCOMPARE(bullet->caption(), "*");
        QCOMPARE(bullet->size(), QSize(41, 65));
        QCOMPARE(bullet->font().pixelSize(), 64);  // 48 pt
    }
    QCOMPARE(hint->control<forms::Label>("Label2")->caption(), "Единицы складываем с единицами");
    QCOMPARE(hint->control<forms::Label>("Label8")->geometry(), pixelRect(3240, 3120, 7935, 735));
    QCOMPARE(hint->control("Image2")->pos(), pixelRect(3840, 4560, 0, 0).topLeft());

    // zorvek13's extra line breaks into the two lines its label is tall enough for.
    OpenSheet t("zorvek13");
    QVERIFY(t.ready());
    t.clickAt(pixelRect(11520, 8760, 1995, 2400).center());
    auto* twoLines = t.window().hintWindow()->control<forms::Label>("Label3");
    // Joining with a space checks that the text is all there; the count shows it broke into
    // exactly two lines.
    QCOMPARE(twoLines->visibleLines().join(' '), "Первым выполняется действие в скобках");
    QCOMPARE(twoLines->visibleLines().size(), 2);
}

// Keys on the close button hide the hint window and leave the sheet open; the focus is on that
// button when the window opens.
void TestSheetWindow::spaceOrEnterClosesHintWindow()
{
    OpenSheet s("zorvek11");
    QVERIFY(s.ready());
    s.clickAt(pixelRect(13320, 8880, 1995, 2400).center());
    trainer::HintWindow* hint = s.window().hintWindow();
    QVERIFY(hint);
    QCOMPARE(hint->geometry(), pixelRect(4305, 1380, 11880, 9000));
    QVERIFY(QTest::qWaitForWindowActive(hint));
    QCOMPARE(QApplication::focusWidget(), hint->closeButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!hint->isVisible());
    QVERIFY(s.window().isVisible());

    // Enter does the same at the next showing.
    s.clickAt(pixelRect(13320, 8880, 1995, 2400).center());
    QVERIFY(hint->isVisible());
    QTest::keyClick(hint->closeButton(), Qt::Key_Return);
    // QTRY_VERIFY polls, because the hidden state after Return and keypad Enter is checked only
    // once it has taken effect.
    QTRY_VERIFY(!hint->isVisible());

    // And so does the keypad's Enter, which pupils typing answers on the keypad press.
    s.clickAt(pixelRect(13320, 8880, 1995, 2400).center());
    QVERIFY(hint->isVisible());
    QTest::keyClick(hint->closeButton(), Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_VERIFY(!hint->isVisible());
}

// The menu a right click opens in an answer box speaks Russian, as every text of the program does.
void TestSheetWindow::textBoxMenuIsRussian()
{
    OpenSheet s("zorvek11");
    QVERIFY(s.ready());
    const std::unique_ptr<QMenu> menu(s.box(1)->createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
    QCOMPARE(entries.size(), 7);  // undo, redo, cut, copy, paste, delete, select all
    for (const QString& entry : entries) {
        // An entry passes if every letter lies in the Cyrillic block U+0400–U+04FF; digits, spaces
        // and punctuation are allowed, and an empty entry fails below.
        const bool russian = std::all_of(entry.begin(), entry.end(), [](QChar c) {
            return !c.isLetter() || (c >= QChar(0x0400) && c <= QChar(0x04FF));
        });
        QVERIFY2(russian && !entry.isEmpty(), qPrintable(entry));
    }
}

// A click on the door picture ends the program once, even with answers typed and the hint window
// open.
void TestSheetWindow::exitPictureEndsProgram()
{
    OpenSheet s("zorvek12");
    QVERIFY(s.ready());
    s.typeAll(answersWithErrors("zorvek12", 2));
    s.clickAt(pixelRect(12120, 8760, 1995, 2400).center());  // the hint window is shown too
    QCOMPARE(ends_, 0);
    // A click anywhere in the door's rectangle counts, its corner too.
    s.clickAt(pixelRect(16080, 9360, 2025, 1680).topLeft() + QPoint(1, 1));
    QCOMPARE(ends_, 1);
}

// Closing the sheet ends the program once, even with a hidden hint window still in existence.
void TestSheetWindow::closeBoxEndsProgram()
{
    OpenSheet s("zorvek13");
    QVERIFY(s.ready());
    s.clickAt(pixelRect(11520, 8760, 1995, 2400).center());
    QVERIFY(s.window().hintWindow());
    QTest::mouseClick(s.window().hintWindow()->closeButton(), Qt::LeftButton);  // hidden, still there
    s.window().close();
    QCOMPARE(ends_, 1);
}

int main(int argc, char** argv)
{
    // runOnDesktopScreen receives the test class and the name it runs under.
    return runOnDesktopScreen<TestSheetWindow>(argc, argv, "test_sheet_window");
}

#include "test_sheet_window.moc"
