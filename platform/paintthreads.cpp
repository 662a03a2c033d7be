#include "platform/paintthreads.h"

#include <QThreadPool>

namespace korventa {

void KeepPaintFillsOnOneThread() {
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);  // never ends for being idle
}

}  // namespace korventa
