// Message and input boxes: the real input box masks and tells Cancel apart from an
// empty entry; a question is answered only by its buttons; the responder answers
// boxes in tests; titles default to the program.
#include "forms/dialogs.h"
#include "forms/input_dialog.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    // Sets the name that an input box, and a message given no title, are expected to show as their
    // title.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Quorlane")); }
    void inputBoxMasksEveryCharacter();
    void inputBoxOkCancelAndEmpty_data();
    void inputBoxOkCancelAndEmpty();
    void responderSeesTitleAndAnswers();
    void questionIsAnsweredOnlyByItsButtons();
    void messageClosesByEscape();
};

// The message box open now, or null.
static QMessageBox* openBox()
{
    // A box running its own exec loop is the active modal widget; any other kind of modal widget
    // gives null from the cast.
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

void TestDialogs::inputBoxMasksEveryCharacter()
{
    // Built directly, without exec, so the entry can be inspected while the box is not modal.
    forms::InputDialog dialog(QStringLiteral("Введите пароль"), QStringLiteral("Quorlane"));
    QCOMPARE(dialog.entry()->echoMode(), QLineEdit::Password);
    QVERIFY(dialog.entry()->text().isEmpty());
    QTest::keyClicks(dialog.entry(), QStringLiteral("1234"));
    QCOMPARE(dialog.text(), QStringLiteral("1234"));
    // Password echo shows one mask character per typed character: four keys give a four-character
    // display holding none of the typed digits.
    QCOMPARE(dialog.entry()->displayText().size(), 4);
    QVERIFY(!dialog.entry()->displayText().contains(QLatin1Char('1')));
}

void TestDialogs::inputBoxOkCancelAndEmpty_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("answered");
    QTest::newRow("ok with text") << "007" << "ok" << true;
    // The four rows cross both buttons with empty and non-empty text: OK must give a value even
    // when it is empty, and Cancel none even when text was typed.
    QTest::newRow("ok with nothing typed") << "" << "ok" << true;
    QTest::newRow("cancel with text") << "123" << "cancel" << false;
    QTest::newRow("cancel with nothing") << "" << "cancel" << false;
}

void TestDialogs::inputBoxOkCancelAndEmpty()
{
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(bool, answered);
    // The real modal box: answered from inside its own event loop.
    QTimer::singleShot(0, [&] {
        // A zero-delay timer is only serviced once inputBox has entered its modal loop, so by then
        // the box is open and can be found.
        auto* dialog = qobject_cast<forms::InputDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Quorlane"));
        QTest::keyClicks(dialog->entry(), typed);
        // The button column holds the object name looked up here, so the box's buttons must carry
        // the names ok and cancel.
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    });
    // No responder has been installed yet in this run, so the real box opens.
    const std::optional<QString> result = forms::inputBox(QStringLiteral("Введите пароль"));
    QCOMPARE(result.has_value(), answered);
    if (answered)
        QCOMPARE(*result, typed);
}

void TestDialogs::responderSeesTitleAndAnswers()
{
    QList<forms::DialogRequest> seen;
    // While a responder is installed, it answers each box instead of one being shown, and here
    // every request is recorded for the checks below.
    forms::setDialogResponder([&](const forms::DialogRequest& request) {
        seen << request;
        return forms::DialogReply{forms::Answer::No, std::nullopt};
    });
    QCOMPARE(forms::messageBox(QStringLiteral("Вы хотите очистить все поля?"), forms::Buttons::YesNo,
                               forms::Icon::Exclamation, QStringLiteral("Очистка")),
             forms::Answer::No);
    // A reply with no text stands for Cancel, so inputBox gives no value.
    QVERIFY(!forms::inputBox(QStringLiteral("Введите новый пароль")).has_value());
    // An empty function restores real boxes for the later tests, which drive them by timer.
    forms::setDialogResponder({});
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0].title, QStringLiteral("Очистка"));
    QCOMPARE(seen[0].buttons, forms::Buttons::YesNo);
    QCOMPARE(seen[0].icon, forms::Icon::Exclamation);
    QCOMPARE(seen[1].kind, forms::DialogRequest::Kind::Input);
    // The input box was given no title, so it falls back to the application name set in
    // initTestCase.
    QCOMPARE(seen[1].title, QStringLiteral("Quorlane"));
}

void TestDialogs::questionIsAnsweredOnlyByItsButtons()
{
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = openBox();
        QVERIFY(box);
        // Escape would normally reject a box; a Yes/No question must stay open, and close() must
        // refuse too, returning false.
        QTest::keyClick(box, Qt::Key_Escape);
        const bool afterEscape = box->isVisible();
        const bool closed = box->close();
        // All three are needed: still visible after Escape, close refused, still visible after
        // close.
        stillOpen = afterEscape && !closed && box->isVisible();
        // The keypad's Enter takes the default button, "Да".
        if (box->isVisible())
            QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    });
    const forms::Answer answer = forms::messageBox(QStringLiteral("Вы хотите очистить все поля?"), forms::Buttons::YesNo,
                                                   forms::Icon::Exclamation, QStringLiteral("Очистка"));
    // The flag is read only after the modal loop has ended and messageBox has returned.
    QVERIFY(stillOpen);
    QCOMPARE(answer, forms::Answer::Yes);
}

void TestDialogs::messageClosesByEscape()
{
    bool closed = false;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = openBox();
        QVERIFY(box);
        // A plain OK message, unlike a question, closes on Escape; if it did not, the first button
        // is clicked so the modal loop still ends and the test does not hang.
        QTest::keyClick(box, Qt::Key_Escape);
        closed = !box->isVisible();
        if (!closed)
            box->buttons().first()->click();
    });
    // A message closed by Escape still reports Ok.
    QCOMPARE(forms::messageBox(QStringLiteral("Неверный пароль")), forms::Answer::Ok);
    QVERIFY(closed);
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
