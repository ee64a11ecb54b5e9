// The forms layer's controls: caption breaking and cutting, output-area printing,
// stacking and keyboard order, and places in twips.
#include "forms/button.h"
#include "forms/font.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/picture_box.h"
#include "forms/shape.h"
#include "forms/text_box.h"
#include "forms/text_wrap.h"
#include "forms/twips.h"
#include "forms/window.h"

#include <QtTest>

// Each private slot is one QtTest case; a slot ending in _data supplies the rows for the slot of
// the same name without that suffix.
class TestControls : public QObject {
    Q_OBJECT

private slots:
    void wrapping_data();
    void wrapping();
    void labelShowsOnlyLinesThatFit();
    void labelKeepsRunsOfBlanks();
    void pictureBoxPrintsLineByLine();
    void pictureBoxCutsAtRightEdge();
    void placesAreTwipsOverFifteen();
    void windowedControlsLieAboveLabels();
    void tabOrderIsFixedAndWraps();
    void showModelessLoadsOnceAndRetriesAfterFailedLoad();
    void textSetByProgramShowsFromItsStart();
    void keysThatPressAButton_data();
    void keysThatPressAButton();
};

// A fixed-pitch font makes widths predictable: every character is as wide as "0".
static QFontMetrics monoMetrics()
{
    QFont f(QStringLiteral("Liberation Mono"));
    // A fixed pixel size keeps widths independent of screen resolution.
    f.setPixelSize(20);
    return QFontMetrics(f);
}

void TestControls::wrapping_data()
{
    QTest::addColumn<QString>("text");
    // Turned into pixels by multiplying by the advance of "0".
    QTest::addColumn<int>("chars");  // width in characters
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("fits on one line") << "24 + 32 =" << 20 << QStringList{"24 + 32 ="};
    // At 3 characters, "80 -" is 4 wide, so every blank becomes a break.
    QTest::newRow("breaks at the blank that would overflow")
        << "80 - 40 =" << 3 << QStringList{"80", "-", "40", "="};
    // At 6 characters, "80 - 40" is 7 wide, so the line breaks after "80 -".
    QTest::newRow("number then rest") << "80 - 40 =" << 6 << QStringList{"80 -", "40 ="};
    QTest::newRow("blanks at a break are dropped") << "ab    cd" << 4 << QStringList{"ab", "cd"};
    QTest::newRow("leading blanks of the first line stay")
        << "   ab cd" << 5 << QStringList{"   ab", "cd"};
    QTest::newRow("inner runs of blanks stay") << "ab   cd" << 10 << QStringList{"ab   cd"};
    QTest::newRow("a long word stands alone") << "abcdefgh ij" << 4 << QStringList{"abcdefgh", "ij"};
    // At width 2, the four blanks after "1" vanish at the break. "11  " keeps its trailing blanks
    // even though it is 4 wide, because no break follows it.
    QTest::newRow("row numbers one under the other")
        << "1    2    3    10  11  " << 2 << QStringList{"1", "2", "3", "10", "11  "};
    QTest::newRow("empty text is one empty line") << "" << 5 << QStringList{""};
}

void TestControls::wrapping()
{
    QFETCH(QString, text);
    QFETCH(int, chars);
    QFETCH(QStringList, lines);
    const QFontMetrics metrics = monoMetrics();
    // The width is passed in pixels: chars × the width of "0".
    QCOMPARE(forms::wrapText(text, metrics, chars * metrics.horizontalAdvance(QLatin1Char('0'))), lines);
}

void TestControls::labelShowsOnlyLinesThatFit()
{
    forms::Window form(QStringLiteral("Form1"));
    const QFont font = forms::schoolbook(21.75);
    // One text line high and as narrow as a number: only the first number shows.
    forms::Label narrow(form, QStringLiteral("Label1(6)"), 0, 0, 615, 495, QStringLiteral("80 - 40 ="), font);
    QCOMPARE(narrow.visibleLines(), QStringList{QStringLiteral("80")});

    // Tall enough for two lines: two show, the third is cut.
    const int lineTw = QFontMetrics(font).height() * forms::kTwipsPerPixel;
    forms::Label two(form, QStringLiteral("Label2"), 0, 0, 615, 2 * lineTw + 10, QStringLiteral("11 22 33"), font);
    QCOMPARE(two.visibleLines(), (QStringList{QStringLiteral("11"), QStringLiteral("22")}));
}

void TestControls::labelKeepsRunsOfBlanks()
{
    forms::Window form(QStringLiteral("Form1"));
    const QString rule = QStringLiteral("Единицы   вычитаем  из   единиц");
    forms::Label label(form, QStringLiteral("Label2"), 0, 0, 8055, 735, rule, forms::schoolbook(20.25));
    // The label is wide enough for the whole rule, so its double and triple blanks must survive on
    // a single line.
    QCOMPARE(label.visibleLines(), QStringList{rule});
}

void TestControls::pictureBoxPrintsLineByLine()
{
    forms::Window form(QStringLiteral("Form5"));
    forms::PictureBox box(form, QStringLiteral("Picture1"), 0, 0, 975, 735, forms::schoolbook(24));
    box.print(15);
    // Numbers print the way integerItemLine writes them: a blank before a non-negative value, "-"
    // before a negative one.
    box.print(-3);
    box.print(QStringLiteral("  Есть ошибки!"));
    QCOMPARE(box.lines(), (QStringList{QStringLiteral(" 15"), QStringLiteral("-3"), QStringLiteral("  Есть ошибки!")}));
    box.clear();
    QVERIFY(box.lines().isEmpty());
    box.print(0);
    // After clear, printing starts at the first line again; zero counts as non-negative and gets
    // the blank.
    QCOMPARE(box.lines(), QStringList{QStringLiteral(" 0")});
}

void TestControls::pictureBoxCutsAtRightEdge()
{
    forms::Window form(QStringLiteral("Form5"));
    // A white ground and black text mean any dark pixel is ink.
    form.setBackColour(0x00FFFFFF);
    forms::PictureBox box(form, QStringLiteral("Picture3"), 0, 0, 1500, 735, forms::schoolbook(24));
    box.setBorder(false);
    box.setBackColour(0x00FFFFFF);
    box.setForeColour(0x00000000);
    // Twenty W's are far wider than the box's 1500 twips, which is 100 pixels.
    box.print(QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    // Nothing is drawn outside the box, and the line is not wrapped onto a second line.
    const QImage image = form.grab(QRect(0, 0, 200, 100)).toImage();
    const int lineHeight = QFontMetrics(box.font()).height();
    auto inkIn = [&](QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    QVERIFY(inkIn(QRect(0, 0, 100, lineHeight)));
    // Nothing is drawn to the right of the box's 100 pixels.
    QVERIFY(!inkIn(QRect(100, 0, 100, 100)));
    // Nothing is drawn below the first line, down to the box's bottom at 735 / 15 = 49 pixels, so
    // the text was not wrapped.
    QVERIFY(!inkIn(QRect(0, lineHeight + 2, 100, 49 - lineHeight - 2)));
}

void TestControls::placesAreTwipsOverFifteen()
{
    forms::Window form(QStringLiteral("Form5"));
    forms::TextBox text(form, QStringLiteral("Text1"), 6840, 2520, 855, 495, forms::schoolbook(21.75));
    // 6840 / 15 = 456, 2520 / 15 = 168, 855 / 15 = 57 and 495 / 15 = 33.
    QCOMPARE(text.geometry(), QRect(456, 168, 57, 33));
    forms::Line line(form, QStringLiteral("Line1"), 3720, 2400, 9360, 2400, 2);
    QCOMPARE(line.from(), QPoint(248, 160));
    QCOMPARE(line.to(), QPoint(624, 160));
    QCOMPARE(forms::px(18420), 1228);
    // Both sizes are points × 4/3: 21.75 gives 29 and 26.25 gives 35.
    QCOMPARE(forms::pixelsForPoints(21.75), 29);
    QCOMPARE(forms::pixelsForPoints(26.25), 35);
}

void TestControls::windowedControlsLieAboveLabels()
{
    forms::Window form(QStringLiteral("Form5"));
    forms::Shape panel(form, QStringLiteral("Shape1"), 0, 0, 3000, 3000, forms::Shape::Kind::Rectangle);
    forms::TextBox box(form, QStringLiteral("Text1"), 600, 0, 855, 495, forms::schoolbook(21.75));
    // Created after the box, the label still lies beneath it, and above the panel.
    forms::Label label(form, QStringLiteral("Label1(0)"), 0, 0, 1935, 495, QStringLiteral("24 + 32 ="),
                       forms::schoolbook(21.75));
    // Later children paint over earlier ones. The label is created last yet must sit between the
    // panel and the box.
    const QObjectList order = form.children();
    QVERIFY(order.indexOf(&panel) < order.indexOf(&label));
    QVERIFY(order.indexOf(&label) < order.indexOf(&box));
    // x = 45 px is 675 twips, inside both the box (600 to 1455 twips) and the label. The box is on
    // top, so it wins.
    QCOMPARE(form.childAt(QPoint(45, 10)), &box);
}

void TestControls::tabOrderIsFixedAndWraps()
{
    forms::Window form(QStringLiteral("Form5"));
    const QFont font = forms::schoolbook(21.75);
    forms::PictureBox area(form, QStringLiteral("Picture1"), 0, 0, 975, 735, font);
    forms::Button button(form, QStringLiteral("Command2"), 0, 1000, 3255, 735, QStringLiteral("Проверка"), font,
                         0x0000FF00);
    forms::TextBox t1(form, QStringLiteral("Text1"), 0, 2000, 855, 495, font);
    forms::TextBox t2(form, QStringLiteral("Text2"), 0, 3000, 855, 495, font);
    forms::TextBox t3(form, QStringLiteral("Text3"), 0, 4000, 855, 495, font);
    // t3 is placed before t2, against creation order, to show that the given order rules.
    form.setTabOrder({&area, &button, &t1, &t3, &t2});
    form.showModeless();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), &area);
    // Tab from the last control, t2, wraps round to the first.
    const QList<QWidget*> expected{&button, &t1, &t3, &t2, &area};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Backtab from the first control wraps back to the last.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), &t2);
}

void TestControls::showModelessLoadsOnceAndRetriesAfterFailedLoad()
{
    forms::Window form(QStringLiteral("Form2"));
    int loads = 0;
    bool succeed = false;
    form.setLoadHandler([&] {
        ++loads;
        return succeed;
    });
    // The first load fails, so the window stays hidden.
    form.showModeless();
    QVERIFY(!form.isVisible());
    succeed = true;
    form.showModeless();
    QVERIFY(form.isVisible());
    form.hide();
    form.showModeless();
    // Two loads in total: showing again after hide does not load a third time.
    QCOMPARE(loads, 2);
}

void TestControls::textSetByProgramShowsFromItsStart()
{
    forms::Window form(QStringLiteral("Form2"));
    form.setDesignGeometry(0, 0, 6000, 1500);
    // A name far longer than its box, and the same box holding only its first word.
    forms::TextBox whole(form, QStringLiteral("Text1"), 0, 0, 3495, 300);
    forms::TextBox start(form, QStringLiteral("Text2"), 0, 600, 3495, 300);
    whole.setText(QStringLiteral("Константинопольская Анастасия Владимировна Константинопольская"));
    start.setText(QStringLiteral("Константинопольская"));
    // Both boxes are disabled, as the roster's boxes are before teacher mode.
    whole.setEnabled(false);  // the roster's locked state
    start.setEnabled(false);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect firstLetters(0, 0, whole.width() / 3, whole.height());
    // If the long text were scrolled to its end, its first third would differ from the box holding
    // only the first word.
    QCOMPARE(whole.grab(firstLetters).toImage(), start.grab(firstLetters).toImage());
    QCOMPARE(whole.cursorPosition(), 0);
}

void TestControls::keysThatPressAButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("presses");
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << false;
    // Shift with keypad Enter is expected not to press the button, just as Ctrl and Alt with
    // Return are not.
    QTest::newRow("Shift+keypad Enter") << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier) << false;
    QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << false;
}

void TestControls::keysThatPressAButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, presses);
    forms::Window form(QStringLiteral("Form5"));
    forms::Button button(form, QStringLiteral("Command2"), 0, 0, 3255, 735, QStringLiteral("Проверка"),
                         forms::schoolbook(21.75), 0x0000FF00);
    form.setTabOrder({&button});
    form.showModeless();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    int clicks = 0;
    connect(&button, &forms::Button::clicked, &form, [&] { ++clicks; });
    QTest::keyClick(&button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // QTRY_COMPARE keeps polling until the click arrives or its timeout runs out.
    if (presses)
        QTRY_COMPARE(clicks, 1);
    QTest::qWait(250);  // a click animates for a moment: none may come late
    // An exact count after the wait catches both a missing click and a second, late one.
    QCOMPARE(clicks, presses ? 1 : 0);
}

QTEST_MAIN(TestControls)
#include "test_controls.moc"
