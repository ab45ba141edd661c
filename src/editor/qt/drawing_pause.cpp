#include "editor/qt/drawing_pause.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

void pauseDrawing(std::chrono::milliseconds time) {
    const QDeadlineTimer deadline(time, Qt::PreciseTimer);
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, &loop, [&loop] { loop.exit(); });
    // Run again if something ended the loop before its time (a quit asked meanwhile does that).
    while (!deadline.hasExpired()) {
        end.start(std::chrono::milliseconds(deadline.remainingTime()));
        loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    }
}
