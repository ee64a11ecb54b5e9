// The start-up benchmark's floor: a bare Qt Widgets window with one label, shown
// maximised like our programs, so their times can be read against what Qt itself costs.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Проверка"));
    label.setWindowTitle(QStringLiteral("floor"));
    label.showMaximized();
    return app.exec();
}
