// The yardstick for start-up and memory: a bare Qt window of the same size with the same two
// lists and four labels, and nothing else. Given a file, it is also the yardstick for idle CPU:
// once a second it opens, reads and closes that file, the least that polling every second costs.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.setFixedSize(213, 89);
    window.move(89, 59);
    for (const QRect& r : {QRect(3, 66, 83, 21), QRect(127, 66, 83, 21)}) {
        auto* list = new QComboBox(&window);
        list->setGeometry(r);
        list->addItems({"Sloop", "Cutter", "Merch Brig", "War Brig", "Merch Galleon", "War Frigate",
                        "Grand Frigate"});
    }
    for (const QRect& r : {QRect(70, 15, 34, 18), QRect(109, 15, 34, 18), QRect(0, 52, 41, 14),
                           QRect(172, 52, 41, 14)}) {
        (new QLabel("00.0", &window))->setGeometry(r);
    }
    QTimer poll;
    if (argc > 1) {
        const QString path = QString::fromLocal8Bit(argv[1]);
        QObject::connect(&poll, &QTimer::timeout, [path] {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                file.readAll();
            }
        });
        poll.start(1000);
    }
    window.show();
    return QApplication::exec();
}
