// Test entry point: a Qt application object exists for the whole run, so
// code that needs one (fonts, painting, event loops) works in every test.
#include <gtest/gtest.h>

#if defined(QUENDRA_TEST_WIDGETS)
#include <QApplication>
using TestApplication = QApplication;
#elif defined(QUENDRA_TEST_GUI)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#if defined(__SANITIZE_THREAD__)
#include <QThreadPool>
// Under the thread sanitizer Qt draws on the calling thread. Qt GUI converts
// and scales large pictures in parts on Qt's global pool, handed over under
// Qt's own locks, which the sanitizer cannot follow (Qt is not built for it),
// so every such picture looked raced. Before it uses the pool Qt GUI asks
// whether the calling thread is one of the pool's and, if so, does the work
// in place; this definition, found before Qt Core's, answers yes. Nothing of
// ours uses Qt's pool.
bool QThreadPool::contains(const QThread*) const {
    return true;
}
#endif

int main(int argc, char** argv) {
    qputenv("SDL_AUDIODRIVER", qgetenv("SDL_AUDIODRIVER").isEmpty() ? "dummy" : qgetenv("SDL_AUDIODRIVER"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
