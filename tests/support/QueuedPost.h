#pragma once
#include <QMetaObject>
#include <QObject>
#include <functional>
#include <memory>
#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace QueuedPostDetail {

// Tells the thread sanitizer of an ordering that Qt's event queue and its
// reference count on a queued call give (under locks of Qt's own that the
// sanitizer cannot see, Qt not being built for it).
inline void Released(const void* what) {
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void*>(what));
#else
    (void)what;
#endif
}
inline void Acquired(const void* what) {
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void*>(what));
#else
    (void)what;
#endif
}

} // namespace QueuedPostDetail

// Hands work to the thread of `context` through Qt's event queue, as the
// program's windows do. What the work holds was made before it was posted,
// and it is deleted, on whichever thread lets it go last, after it ran; both
// orderings are told to the thread sanitizer.
inline std::function<void(std::function<void()>)> QueuedPost(QObject* context) {
    using namespace QueuedPostDetail;
    return [context](std::function<void()> work) {
        std::shared_ptr<std::function<void()>> posted(new std::function<void()>(std::move(work)),
                                                      [](std::function<void()>* done) {
                                                          Acquired(done);
                                                          delete done;
                                                      });
        Released(posted.get());
        QMetaObject::invokeMethod(
            context,
            [posted] {
                Acquired(posted.get());
                (*posted)();
                Released(posted.get());
            },
            Qt::QueuedConnection);
    };
}
