// What the window tests of the trainers share: a real exercise sheet opened as the
// program opens it and driven as a pupil drives it, twips-to-pixels helpers, and a
// test main that runs on an offscreen screen of a common desktop size.
#pragma once

#include "trainer/sheet_window.h"
#include "trainer/sheets/all.h"

#include "forms/application.h"
#include "forms/image.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

inline const trainer::Sheet& sheetNamed(const QString& name)
{
    for (const trainer::Sheet* sheet : sheets::all()) {
        if (name == QLatin1String(sheet->name))
            return *sheet;
    }
    qFatal("no sheet %s", qPrintable(name));
}

inline int pixels(int twips)
{
    return twips / 15;
}

inline QRect pixelRect(int left, int top, int width, int height)
{
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

inline QRect pixelRect(const QRect& twips)
{
    return pixelRect(twips.x(), twips.y(), twips.width(), twips.height());
}

inline QStringList lines(const char* text)
{
    return text ? QStringList{QString::fromUtf8(text)} : QStringList{};
}

inline QImage pixelsOf(const QPixmap& grabbed)
{
    return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

// The right answers with the first `wrong` boxes spoilt, each in another way.
inline QStringList spoilt(QStringList answers, int wrong)
{
    for (int i = 0; i < wrong; ++i) {
        switch (i % 5) {
        case 0: answers[i] = " " + answers[i]; break;
        case 1: answers[i] = answers[i] + " "; break;
        case 2: answers[i] = "0" + answers[i]; break;
        case 3: answers[i] = QString(); break;
        case 4: answers[i] = QString::number(answers[i].toInt() - 1); break;
        }
    }
    return answers;
}

// The control a person sees at a place: the topmost shown child there (labels take
// no clicks, so childAt() would look through them).
inline QWidget* topControlAt(const QWidget& window, QPoint place)
{
    const QObjectList children = window.children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (w && w->isVisible() && w->geometry().contains(place))
            return w;
    }
    return nullptr;
}

// One open sheet, shown as the program shows it at start.
class OpenSheet {
public:
    explicit OpenSheet(const QString& name)
        : window_(std::make_unique<trainer::SheetWindow>(sheetNamed(name)))
    {
        window_->showModeless();
    }

    bool ready() { return QTest::qWaitForWindowExposed(window_.get()); }

    trainer::SheetWindow& window() { return *window_; }

    template <typename T = QWidget>
    T* control(const QString& name) { return window_->control<T>(name); }

    forms::TextBox* box(int number) { return control<forms::TextBox>(QStringLiteral("Text%1").arg(number)); }

    int boxCount()
    {
        int n = 0;
        while (box(n + 1))
            ++n;
        return n;
    }

    // Clicks a box and types into it, as a pupil does.
    void type(int number, const QString& text)
    {
        forms::TextBox* target = box(number);
        QTest::mouseClick(target, Qt::LeftButton);
        target->selectAll();
        if (text.isEmpty())
            QTest::keyClick(target, Qt::Key_Delete);
        else
            QTest::keyClicks(target, text);
    }

    void typeAll(const QStringList& answers)
    {
        for (qsizetype i = 0; i < answers.size(); ++i)
            type(int(i) + 1, answers[i]);
    }

    void clickButton(const QString& name) { QTest::mouseClick(control(name), Qt::LeftButton); }

    // A click at a place of the window's client area, delivered through the window
    // system to whatever control lies there.
    void clickAt(QPoint pixel) { QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, pixel); }

    QStringList shown(const QString& area)
    {
        auto* box = control<forms::PictureBox>(area);
        return box ? box->lines() : QStringList{"<no " + area + ">"};
    }

    QStringList typed()
    {
        QStringList texts;
        for (int n = 1; box(n); ++n)
            texts << box(n)->text();
        return texts;
    }

    // The reward picture (Image3 of the reward-picture sheets; on the digit-box sheets
    // Image3 is the cartoon figure).
    bool rewardShown()
    {
        forms::Image* reward = window_->controls().reward;
        return reward && reward->isVisible();
    }

private:
    std::unique_ptr<trainer::SheetWindow> window_;
};

// The columns of a check table.
inline void addCheckColumns()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QStringList>("mark");
    QTest::addColumn<QStringList>("message");  // Picture3
    QTest::addColumn<QStringList>("praise");   // Picture4
    QTest::addColumn<bool>("reward");
}

// One row of a check table: types the answers, clicks "Проверка" and compares every
// result area.
inline void checkRow()
{
    QFETCH(QString, sheet);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, mark);
    QFETCH(QStringList, message);
    QFETCH(QStringList, praise);
    QFETCH(bool, reward);

    OpenSheet s(sheet);
    QVERIFY(s.ready());
    s.typeAll(answers);
    QCOMPARE(s.typed(), answers);
    s.clickButton("Command2");
    QCOMPARE(s.shown("Picture1"), errors);
    QCOMPARE(s.shown("Picture2"), mark);
    QCOMPARE(s.shown("Picture3"), message);
    QCOMPARE(s.shown("Picture4"), praise);
    QCOMPARE(s.rewardShown(), reward);
}

// Runs a test class on an offscreen screen of a common desktop size, so that the
// maximised sheet holds every element at its place, as on the pupils' screens.
template <typename Test>
int runOnDesktopScreen(int argc, char** argv, const char* program)
{
    QTemporaryDir dir;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && dir.isValid()) {
        const QString config = dir.filePath("screen.json");
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        }
    }
    forms::Application app(argc, argv, QString::fromLatin1(program));
    Test test;
    return QTest::qExec(&test, argc, argv);
}
