// The exercise sheets and hint windows of the trainers of topics 2 to 5 (zorvek21 to
// zorvek53), opened as real windows and driven as a pupil drives them. The right
// answers, outputs, places and texts are written out from the trainers' tables, not
// taken from the records; what the common trainer does the same way on every sheet
// is tested once, in test_sheet_window.
#include "tests/trainer/sheet_fixture.h"

#include "trainer/hint_window.h"

#include "forms/button.h"
#include "forms/label.h"
#include "forms/window.h"

namespace {

// The right answers, box by box (Text1 first).
const QMap<QString, QStringList> kRightAnswers{
    {"zorvek21", {"60", "70", "80", "80", "90", "20", "40", "40", "10", "20", "30", "20", "60", "50", "90"}},
    {"zorvek22", {"70", "50", "40", "90", "60", "80", "30", "20", "50", "0", "60", "30", "40", "10"}},
    {"zorvek23", {"90", "50", "40", "20", "90", "40", "10", "60", "50", "10", "40", "30", "40", "20"}},
    {"zorvek31", {"30", "70", "80", "60", "90", "74", "51", "92", "45", "66", "82", "64", "93", "82", "96"}},
    {"zorvek32", {"34", "52", "25", "94", "43", "61", "76", "80", "54", "84", "80", "73", "95", "90"}},
    {"zorvek33", {"2", "1", "8", "4", "9", "2", "3", "3", "4", "3", "7", "2", "4", "1"}},
    {"zorvek41", {"82", "42", "55", "62", "91", "54", "33", "83", "12", "26", "53", "45", "13", "21", "61"}},
    {"zorvek42", {"32", "44", "15", "30", "43", "11", "84", "55", "63", "62", "24", "62", "12", "21"}},
    {"zorvek43", {"10", "12", "14", "25", "24", "21", "16", "24", "35", "73", "43", "62", "14", "18"}},
    {"zorvek51", {"47", "18", "39", "25", "87", "19", "25", "59", "36", "47", "45", "26", "47", "17", "15"}},
    {"zorvek52", {"78", "53", "9", "64", "27", "45", "36", "18", "18", "46", "38", "26", "5", "58"}},
    {"zorvek53", {"1", "9", "2", "1", "5", "2", "5", "4", "3", "5", "2", "5", "9", "9"}},
};

// What each output variant prints after a faultless check and after one with 7 or more
// errors; a result area the variant lacks reads "<no PictureN>".
struct VariantOutputs {
    QStringList faultlessMessage, faultlessPraise, manyErrorsMessage, manyErrorsPraise;
    bool reward;
};

const QStringList kNoMessageArea{"<no Picture3>"};
const QStringList kNoPraiseStrip{"<no Picture4>"};

const VariantOutputs kPraiseStrip{lines("  Отлично получилось!"), lines(" Молодец!"),
                                  lines("  Надо ещё тренироваться!"), {}, false};
const VariantOutputs kOneError{lines(" Отлично! Всё правильно!"), kNoPraiseStrip, lines("  Надо тренироваться!"),
                               kNoPraiseStrip, false};
const VariantOutputs kShortMessage{lines("Отлично!"), kNoPraiseStrip, lines("Будем тренироваться!"),
                                   kNoPraiseStrip, false};
const VariantOutputs kRewardPicture{kNoMessageArea, kNoPraiseStrip, kNoMessageArea, kNoPraiseStrip, true};

const QMap<QString, const VariantOutputs*> kVariants{
    {"zorvek21", &kShortMessage}, {"zorvek22", &kRewardPicture}, {"zorvek23", &kOneError},
    {"zorvek31", &kPraiseStrip},  {"zorvek32", &kRewardPicture}, {"zorvek33", &kOneError},
    {"zorvek41", &kPraiseStrip},  {"zorvek42", &kRewardPicture}, {"zorvek43", &kOneError},
    {"zorvek51", &kPraiseStrip},  {"zorvek52", &kRewardPicture}, {"zorvek53", &kOneError},
};

// The right answers with box `number` holding `text` instead.
QStringList withAnswer(const QString& sheet, int number, const QString& text)
{
    QStringList answers = kRightAnswers[sheet];
    answers[number - 1] = text;
    return answers;
}

// The right answers with the answers of two boxes exchanged.
QStringList exchanged(const QString& sheet, int a, int b)
{
    QStringList answers = kRightAnswers[sheet];
    answers.swapItemsAt(a - 1, b - 1);
    return answers;
}

// The book picture's place on each sheet and the hint window's place on the screen.
struct HintFrame {
    QPoint book;
    QPoint place;
};

const QMap<QString, HintFrame> kHintFrames{
    {"zorvek21", {{13320, 8880}, {4305, 1380}}}, {"zorvek22", {{12120, 8760}, {780, 1575}}},
    {"zorvek23", {{11520, 8640}, {1365, 1770}}}, {"zorvek31", {{12960, 8520}, {4305, 1380}}},
    {"zorvek32", {{12120, 8760}, {780, 1575}}},  {"zorvek33", {{4560, 8760}, {4110, 1575}}},
    {"zorvek41", {{13680, 8760}, {4110, 1380}}}, {"zorvek42", {{10800, 8760}, {780, 1575}}},
    {"zorvek43", {{10200, 8880}, {585, 1770}}},  {"zorvek51", {{4320, 8640}, {4305, 1380}}},
    {"zorvek52", {{10920, 8400}, {780, 1575}}},  {"zorvek53", {{4320, 8520}, {4110, 1575}}},
};

// Opens the sheet's hint window with a click on its book.
trainer::HintWindow* openHint(OpenSheet& s, const QString& sheet)
{
    const QPoint book = kHintFrames[sheet].book;
    s.clickAt(pixelRect(book.x(), book.y(), 1995, 2400).center());
    trainer::HintWindow* hint = s.window().hintWindow();
    return hint && QTest::qWaitForWindowExposed(hint) ? hint : nullptr;
}

}  // namespace

class TestTopicSheets : public QObject {
    Q_OBJECT
private slots:
    void init() { forms::setEndHandler([] {}); }

    void check_data();
    void check();
    void rewardStaysUntilStartOver_data();
    void rewardStaysUntilStartOver();
    void rewardLeavesRowOneEndInSight();

    void places_data();
    void places();
    void titles_data();
    void titles();
    void clippedLabelsOnScreen();

    void hintFrame_data();
    void hintFrame();
    void hintTexts_data();
    void hintTexts();
};

void TestTopicSheets::check_data()
{
    addCheckColumns();

    // Every sheet, all right and all empty, with its variant's outputs. All right gives each
    // box of a group with equal keys (zorvek31, 32, 42, 43, 51, 52) the same text: all count.
    for (auto it = kRightAnswers.cbegin(); it != kRightAnswers.cend(); ++it) {
        const QString& sheet = it.key();
        const VariantOutputs& v = *kVariants[sheet];
        const qsizetype n = it.value().size();
        QTest::addRow("%s all right", qPrintable(sheet)) << sheet << it.value() << lines(" 0") << lines(" 5")
                                                         << v.faultlessMessage << v.faultlessPraise << v.reward;
        if (sheet != "zorvek21")  // checked with the topic-1 sheets
            QTest::addRow("%s all empty", qPrintable(sheet))
                << sheet << QStringList(n, QString()) << QStringList{QStringLiteral(" %1").arg(n)}
                << lines(" 2") << v.manyErrorsMessage << v.manyErrorsPraise << false;
    }

    auto row = [](const char* name, const char* sheet, const QStringList& answers, const char* errors,
                  const char* mark, const QStringList& message, const QStringList& praise = kNoPraiseStrip) {
        QTest::newRow(name) << QString(sheet) << answers << lines(errors) << lines(mark) << message << praise
                            << false;
    };
    // The key "0" of zorvek22 and the one-digit keys of zorvek52 and zorvek53 take nothing more.
    for (const char* zero : {"00", " 0", "0 "})
        row(qPrintable(QString("22 Text10 \"%1\"").arg(zero)), "zorvek22", withAnswer("zorvek22", 10, zero), " 1",
            " 4", kNoMessageArea);
    row("52 Text3 \"09\"", "zorvek52", withAnswer("zorvek52", 3, "09"), " 1", " 4", kNoMessageArea);
    row("52 Text3 \" 9\"", "zorvek52", withAnswer("zorvek52", 3, " 9"), " 1", " 4", kNoMessageArea);
    row("52 Text13 \"5 \"", "zorvek52", withAnswer("zorvek52", 13, "5 "), " 1", " 4", kNoMessageArea);
    row("53 Text1 \"15\", the whole number", "zorvek53", withAnswer("zorvek53", 1, "15"), " 1", " 4",
        lines(" Хорошо, но есть ошибка!"));

    // Equal keys: two boxes with one key take each other's answers; boxes with different
    // keys do not, so each box is compared with its own key only.
    QTest::newRow("42 equal keys exchanged (62)") << "zorvek42" << exchanged("zorvek42", 10, 12) << lines(" 0")
                                                  << lines(" 5") << kNoMessageArea << kNoPraiseStrip << true;
    row("42 different keys exchanged", "zorvek42", exchanged("zorvek42", 10, 11), " 2", " 4", kNoMessageArea);
    row("43 different keys exchanged", "zorvek43", exchanged("zorvek43", 4, 5), " 2", " 4", lines("  Есть ошибки!"));
    row("51 different keys exchanged", "zorvek51", exchanged("zorvek51", 1, 2), " 2", " 4",
        lines("Надо ещё потренироваться!"), {});
    row("31 different keys exchanged", "zorvek31", exchanged("zorvek31", 11, 12), " 2", " 4",
        lines("Надо ещё потренироваться!"), {});

    // The short-message texts of zorvek21, and the one-error variant on 3 errors.
    const QStringList right21 = kRightAnswers["zorvek21"];
    row("21 one wrong", "zorvek21", spoilt(right21, 1), " 1", " 4", lines("Надо проверить!"));
    row("21 six wrong", "zorvek21", spoilt(right21, 6), " 6", " 3", lines("Надо проверить!"));
    row("21 seven wrong", "zorvek21", spoilt(right21, 7), " 7", " 2", lines("Будем тренироваться!"));
    row("23 three wrong", "zorvek23", spoilt(kRightAnswers["zorvek23"], 3), " 3", " 3", lines("  Есть ошибки!"));
}

void TestTopicSheets::check()
{
    checkRow();
}

void TestTopicSheets::rewardStaysUntilStartOver_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QPoint>("place");  // twips
    QTest::newRow("zorvek22") << "zorvek22" << QPoint(10200, 240);
    QTest::newRow("zorvek32") << "zorvek32" << QPoint(11160, 240);
    QTest::newRow("zorvek42") << "zorvek42" << QPoint(12840, 0);
    QTest::newRow("zorvek52") << "zorvek52" << QPoint(11160, 0);
}

// Shown by a faultless check, kept by a later check with errors, hidden by start over.
void TestTopicSheets::rewardStaysUntilStartOver()
{
    QFETCH(QString, sheet);
    QFETCH(QPoint, place);
    OpenSheet s(sheet);
    QVERIFY(s.ready());
    auto* reward = s.control<forms::Image>("Image3");
    QVERIFY(reward);
    QCOMPARE(reward->pos(), QPoint(pixels(place.x()), pixels(place.y())));
    QVERIFY(!reward->isVisible());

    s.typeAll(kRightAnswers[sheet]);
    s.clickButton("Command2");
    QVERIFY(reward->isVisible());
    s.type(1, "");
    s.clickButton("Command2");
    QCOMPARE(s.shown("Picture1"), lines(" 1"));
    QCOMPARE(s.shown("Picture2"), lines(" 4"));
    QVERIFY(reward->isVisible());

    s.clickButton("Command3");
    QVERIFY(!reward->isVisible());
    QCOMPARE(s.typed(), QStringList(14, QString()));
    s.clickButton("Command2");
    QCOMPARE(s.shown("Picture1"), lines(" 14"));
    QVERIFY(!reward->isVisible());
}

// zorvek22: the reward picture lies over the end of number row 1, but the number "10"
// looks as before and its box Text7 still lies on top and takes typing.
void TestTopicSheets::rewardLeavesRowOneEndInSight()
{
    OpenSheet s("zorvek22");
    QVERIFY(s.ready());
    const QRect ten = pixelRect(10320, 2640, 735, 495);
    QCOMPARE(s.control("Label1(3)")->geometry(), ten);
    const QImage before = pixelsOf(s.window().grab(ten));

    s.typeAll(kRightAnswers["zorvek22"]);
    s.clickButton("Command2");
    QVERIFY(s.rewardShown());
    QVERIFY(s.control("Image3")->geometry().intersects(ten));  // it does lie there
    QCOMPARE(pixelsOf(s.window().grab(ten)), before);

    const QRect text7 = pixelRect(10080, 3240, 855, 495);
    QCOMPARE(topControlAt(s.window(), text7.center()), s.box(7));
    s.clickAt(text7.center());
    QCOMPARE(QApplication::focusWidget(), s.box(7));
    QTest::keyClick(s.box(7), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(s.box(7), "31");
    QCOMPARE(s.box(7)->text(), "31");
    s.clickButton("Command2");
    QCOMPARE(s.shown("Picture1"), lines(" 1"));
    QVERIFY(s.rewardShown());
}

void TestTopicSheets::places_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");   // twips; an empty size: only the top-left corner is checked
    QTest::addColumn<QString>("shows");  // a label's one visible line; empty: not checked

    auto row = [](const char* sheet, const char* control, QRect place, const char* shows = "") {
        QTest::addRow("%s %s", sheet, control) << sheet << control << place << QString::fromUtf8(shows);
    };
    // The places where these sheets depart from their layout or from each other, and the
    // places that pair a box with its exercise where the label indices do not follow the boxes.
    row("zorvek21", "Command2", {4560, 6840, 3255, 735});
    row("zorvek21", "Command3", {8520, 8760, 2655, 735});
    row("zorvek21", "Label3(1)", {4440, 9000, 2415, 495});
    row("zorvek21", "Picture3", {9000, 7200, 6735, 855});
    row("zorvek21", "Shape1", {4200, 1440, 12255, 8415});
    row("zorvek21", "Label1(10)", {12720, 2520, 1815, 495}, "60 - 30 =");
    row("zorvek21", "Label1(11)", {12720, 3360, 1815, 495}, "90 - 70 =");
    row("zorvek21", "Label1(12)", {12600, 4200, 2055, 495}, "50 + 10 =");
    row("zorvek22", "Label5", {3600, 1800, 5415, 615}, "Увеличь числа на 20");
    row("zorvek22", "Label2", {3600, 4440, 6015, 615}, "Уменьши числа на 30");
    row("zorvek22", "Label1(3)", {10320, 2640, 735, 495}, "10");
    row("zorvek22", "Text7", {10080, 3240, 855, 495});
    row("zorvek22", "Label1(12)", {2400, 5400, 735, 495}, "50");
    row("zorvek22", "Text8", {2160, 6000, 855, 495});
    row("zorvek22", "Label1(5)", {8880, 5400, 615, 495}, "70");
    row("zorvek22", "Text13", {8760, 6000, 855, 495});
    row("zorvek23", "Label1(10)", {7200, 4560, 2895, 495}, "80 - 10 - 30 =");
    row("zorvek23", "Text11", {10080, 4560, 855, 495});
    row("zorvek23", "Image2", {11520, 8640, 1995, 2400});
    row("zorvek31", "Label1(10)", {12720, 2520, 2055, 495}, "18 + 64 =");
    row("zorvek31", "Image5", {16200, 8880, 2025, 1680});
    row("zorvek32", "Label1(14)", {2400, 6840, 2055, 495}, "23 на 57");
    row("zorvek32", "Text11", {4560, 6840, 855, 495});
    row("zorvek41", "Shape1", {3960, 2280, 12375, 7815});
    row("zorvek41", "Label1(0)", {4800, 2760, 1935, 495}, "86 - 4 =");
    row("zorvek41", "Text1", {6600, 2760, 855, 495});
    row("zorvek41", "Text15", {14760, 6120, 855, 495});
    row("zorvek41", "Command2", {4800, 7080, 3495, 735});
    row("zorvek41", "Picture4", {10440, 7200, 3975, 735});
    row("zorvek42", "Label5", {3720, 1800, 5895, 615}, "Уменьши числа на 14");
    row("zorvek42", "Label2", {4440, 4320, 4455, 615});
    row("zorvek42", "Label1(11)", {5520, 2880, 735, 495}, "44");
    row("zorvek42", "Text4", {5280, 3480, 855, 495});
    row("zorvek42", "Image1", {12120, 3720, 0, 0});
    row("zorvek43", "Label1(0)", {1680, 2040, 3135, 495}, "54 - 32 - 12 =");
    row("zorvek43", "Label1(1)", {1680, 2880, 3015, 495}, "39 - 12 - 15 =");
    row("zorvek43", "Label1(2)", {1560, 3720, 3015, 495}, "78 - 43 - 21 =");
    row("zorvek43", "Text1", {4680, 2040, 855, 495});
    row("zorvek43", "Label1(7)", {6360, 2040, 3255, 495}, "64 - (78 - 38) =");
    row("zorvek43", "Text8", {9720, 2040, 855, 495});
    row("zorvek43", "Shape1", {840, 1680, 10575, 8655});
    // zorvek51: columns 1 and 2 trade their label indices; Text1 is the box right of "56 - 9 =".
    row("zorvek51", "Label1(5)", {4920, 2520, 1935, 495}, "56 - 9 =");
    row("zorvek51", "Text1", {6840, 2520, 855, 495});
    row("zorvek51", "Label1(0)", {8880, 2520, 1935, 495}, "34 - 15 =");
    row("zorvek51", "Text6", {10800, 2520, 855, 495});
    row("zorvek51", "Label1(12)", {12720, 4200, 2055, 495}, "86 - 39 =");
    row("zorvek51", "Label1(13)", {12600, 5040, 2055, 495}, "42 - 25 =");
    row("zorvek51", "Command2", {12120, 7080, 3495, 735});
    row("zorvek51", "Picture3", {4560, 7800, 7455, 735});
    row("zorvek51", "Picture4", {6480, 6960, 3975, 735});
    // zorvek52: everything 240 higher; three numbers 360 right of their box.
    row("zorvek52", "Label5", {3840, 1560, 5415, 615}, "Уменьши числа на 7");
    row("zorvek52", "Label1(11)", {2040, 2640, 735, 495}, "85");
    row("zorvek52", "Text1", {1680, 3240, 855, 495});
    row("zorvek52", "Label1(2)", {4320, 2640, 735, 495}, "16");
    row("zorvek52", "Label1(12)", {5640, 2640, 735, 495}, "71");
    row("zorvek52", "Label1(6)", {2400, 5160, 2055, 495}, "36 на 18");
    row("zorvek52", "Label1(5)", {6960, 5880, 2055, 495}, "42 на 37");
    row("zorvek52", "Text13", {9120, 5880, 855, 495});
    row("zorvek52", "Label3(2)", {3720, 8760, 1935, 615});
    row("zorvek53", "Image3", {600, 4080, 0, 0});
    row("zorvek53", "Label8(2)", {5160, 2280, 495, 615}, "-");
    row("zorvek53", "Picture3", {6120, 7080, 8295, 615});
}

// Each control stands at its place and, where it is an exercise label or answer box, is
// what a person sees there.
void TestTopicSheets::places()
{
    QFETCH(QString, sheet);
    QFETCH(QString, control);
    QFETCH(QRect, place);
    QFETCH(QString, shows);
    OpenSheet s(sheet);
    QVERIFY(s.ready());
    QWidget* widget = s.control(control);
    QVERIFY(widget);
    const QRect pixelPlace = pixelRect(place);
    if (place.isEmpty()) {
        QCOMPARE(widget->pos(), pixelPlace.topLeft());
    } else {
        QCOMPARE(widget->geometry(), pixelPlace);
        if (qobject_cast<forms::Label*>(widget) || qobject_cast<forms::TextBox*>(widget))
            QCOMPARE(topControlAt(s.window(), pixelPlace.center()), widget);
    }
    if (!shows.isEmpty())
        QCOMPARE(qobject_cast<forms::Label*>(widget)->visibleLines(), QStringList{shows});
}

void TestTopicSheets::titles_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("lineCount");
    QTest::newRow("zorvek21") << "zorvek21" << QRect(3480, 480, 14775, 615)
                              << "Учимся складывать и вычитать \"круглые\" десятки" << 1;
    QTest::newRow("zorvek23") << "zorvek23" << QRect(1080, 480, 13935, 615)
                              << "Учимся складывать и вычитать \"круглые\" десятки" << 1;
    QTest::newRow("zorvek31") << "zorvek31" << QRect(600, 360, 17655, 615)
                              << "Учимся складывать двузначные числа с переходом через разряд." << 1;
    QTest::newRow("zorvek41") << "zorvek41" << QRect(840, 240, 8535, 1695)
                              << "Учимся вычитать двузначные числа без перехода через разряд" << 2;
    QTest::newRow("zorvek43") << "zorvek43" << QRect(2640, 240, 10455, 1335)
                              << "Учимся вычитать двузначные числа без перехода через разряд." << 2;
    QTest::newRow("zorvek51") << "zorvek51" << QRect(600, 360, 17655, 615)
                              << "Учимся вычитать двузначные числа с переходом через разряд." << 1;
}

// The title labels: one line, or two where the label is tall enough for the caption to wrap.
void TestTopicSheets::titles()
{
    QFETCH(QString, sheet);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(int, lineCount);
    OpenSheet s(sheet);
    QVERIFY(s.ready());
    auto* title = s.control<forms::Label>("Label5");
    QVERIFY(title);
    QCOMPARE(title->geometry(), pixelRect(place));
    QCOMPARE(title->caption(), caption);
    const QStringList shown = title->visibleLines();
    QCOMPARE(shown.size(), lineCount);
    QCOMPARE(shown.join(' '), caption);  // broken at blanks only, nothing cut off
}

// zorvek22 row 2: the three labels that hold "80 - 40 =", "30 - 20 =" and "70 - 50 =" look
// exactly like a label holding only the number: no trace of the rest on the screen.
void TestTopicSheets::clippedLabelsOnScreen()
{
    OpenSheet s("zorvek22");
    QVERIFY(s.ready());
    forms::Window scratch(QStringLiteral("Reference"));
    scratch.setBackColour(0x00C0E0FF);  // the exercise panel's fill beneath the labels
    const std::pair<const char*, const char*> clipped[] = {{"Label1(6)", "80"}, {"Label1(8)", "30"}, {"Label1(5)", "70"}};
    for (const auto& [name, number] : clipped) {
        auto* label = s.control<forms::Label>(name);
        QVERIFY2(label, name);
        const QSize twips(label->width() * 15, label->height() * 15);
        forms::Label reference(scratch, QString::fromLatin1(name), 0, 0, twips.width(), twips.height(),
                               QString::fromLatin1(number), label->font());
        QCOMPARE(pixelsOf(s.window().grab(label->geometry())), pixelsOf(scratch.grab(reference.geometry())));
    }
}

void TestTopicSheets::hintFrame_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<uint>("strip");  // the window's background colour, in the strip right of the picture
    for (const QString& sheet : kHintFrames.keys())
        QTest::newRow(qPrintable(sheet)) << sheet << (sheet == "zorvek53" ? 0x00000000u : forms::kSystemButtonFace);
}

// The hint window opens at the trainer's hint place; the 3-pixel strip right of its
// background picture shows the window's background colour (black in zorvek53).
void TestTopicSheets::hintFrame()
{
    QFETCH(QString, sheet);
    QFETCH(uint, strip);
    OpenSheet s(sheet);
    QVERIFY(s.ready());
    trainer::HintWindow* hint = openHint(s, sheet);
    QVERIFY(hint);
    const QPoint place = kHintFrames[sheet].place;
    QCOMPARE(hint->geometry(), pixelRect(place.x(), place.y(), 11880, 9000));
    const QImage look = pixelsOf(hint->grab());
    for (int x = 789; x < 792; ++x) {
        for (int y : {0, 300, 599})
            QCOMPARE(look.pixel(x, y), forms::colour(strip).rgb());
    }
    QVERIFY(look.pixel(788, 300) != forms::colour(strip).rgb());  // the picture reaches this far
}

void TestTopicSheets::hintTexts_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("lineCount");

    auto row = [](const char* sheet, const char* control, QRect place, const char* caption, int lineCount = 1) {
        QTest::addRow("%s %s", sheet, control) << sheet << control << place << QString::fromUtf8(caption)
                                               << lineCount;
    };
    const char* tens = "Десятки можно складывать и вычитать так же, как единицы.";
    row("zorvek21", "Label2", {2160, 720, 8055, 1575}, tens, 2);
    row("zorvek22", "Label2", {2040, 720, 8175, 1575}, tens, 2);
    row("zorvek23", "Label2", {2040, 720, 8415, 1095}, tens, 2);
    const char* addUnits = "Единицы складываем с единицами";
    const char* addTens = "Десятки складываем с десятками";
    row("zorvek31", "Label2", {1800, 480, 8055, 735}, addUnits);
    row("zorvek31", "Label8", {1800, 960, 7935, 735}, addTens);
    row("zorvek32", "Label2", {2040, 480, 8055, 735}, addUnits);
    row("zorvek32", "Label8", {2040, 1080, 7935, 735}, addTens);
    row("zorvek33", "Label2", {2040, 480, 8055, 735}, addUnits);
    row("zorvek33", "Label8", {2040, 1200, 7935, 735}, addTens);
    row("zorvek41", "Label2", {3120, 1440, 7815, 735}, "Единицы вычитаются из единиц");
    row("zorvek41", "Label8", {3120, 2400, 7935, 735}, "Десятки вычитаются из десятков");
    // Runs of two and three blanks show as stored.
    const char* subUnits4 = "Единицы вычитаем из  единиц";
    const char* subTens4 = "Десятки вычитаем из  десятков";
    row("zorvek42", "Label3", {3480, 840, 4935, 735}, "Уменьшить на ... (     )");
    row("zorvek42", "Label5", {7800, 720, 495, 735}, "-");
    row("zorvek42", "Label2", {3360, 2040, 7575, 735}, subUnits4);
    row("zorvek42", "Label8", {3360, 3120, 7935, 735}, subTens4);
    row("zorvek43", "Label3", {3120, 840, 6855, 1215}, "Первым выполняется действие в скобках", 2);
    row("zorvek43", "Label2", {3120, 2280, 7575, 735}, subUnits4);
    row("zorvek43", "Label8", {3120, 3360, 7935, 735}, subTens4);
    const char* subUnits5 = "Единицы   вычитаем  из   единиц";
    const char* subTens5 = "Десятки   вычитаем   из десятков";
    row("zorvek51", "Label2", {1800, 480, 8055, 735}, subUnits5);
    row("zorvek51", "Label8", {1800, 1080, 7935, 735}, subTens5);
    row("zorvek52", "Label2", {1680, 600, 8055, 735}, subUnits5);
    row("zorvek52", "Label8", {1680, 1200, 7935, 735}, subTens5);
    row("zorvek53", "Label3", {2160, 480, 8055, 735}, subUnits5);
    row("zorvek53", "Label4", {2040, 1080, 7935, 735}, subTens5);
}

// The rule texts of the hint windows, at their places, showing whole: one line as
// stored, or broken at blanks into the lines their label holds.
void TestTopicSheets::hintTexts()
{
    QFETCH(QString, sheet);
    QFETCH(QString, control);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(int, lineCount);
    OpenSheet s(sheet);
    QVERIFY(s.ready());
    trainer::HintWindow* hint = openHint(s, sheet);
    QVERIFY(hint);
    auto* label = hint->control<forms::Label>(control);
    QVERIFY(label);
    QCOMPARE(label->geometry(), pixelRect(place));
    QCOMPARE(label->caption(), caption);
    const QStringList shown = label->visibleLines();
    if (lineCount == 1) {
        QCOMPARE(shown, QStringList{caption});
    } else {
        QCOMPARE(shown.size(), lineCount);
        QCOMPARE(shown.join(' '), caption);
    }
}

int main(int argc, char** argv)
{
    return runOnDesktopScreen<TestTopicSheets>(argc, argv, "test_topic_sheets");
}

#include "test_topic_sheets.moc"
