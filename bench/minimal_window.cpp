// The yardstick for start-up: the least a Qt 6 window program does, one
// window with one edit field.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto* edit = new QLineEdit(QStringLiteral("16"), &window);
    edit->move(16, 48);
    window.resize(594, 315);
    window.show();
    return QApplication::exec();
}
