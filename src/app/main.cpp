// Brinecount: a damage tally kept on top of a sea-battle game.
#include <QApplication>
#include <QIcon>

#include "app/TForm10.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brinecount"));
    QIcon wheel;
    wheel.addFile(QStringLiteral(":/art/wheel32.png"), QSize(32, 32));
    wheel.addFile(QStringLiteral(":/art/wheel16.png"), QSize(16, 16));
    QApplication::setWindowIcon(wheel);

    brine::TForm10 form10;
    form10.setWindowIcon(wheel);
    form10.FormShow();
    form10.show();
    return QApplication::exec();
}
