#include "platform/KeychainStore.h"

#include "core/WebAddress.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#include <QDBusConnection>
#endif

#include <qt6keychain/keychain.h>

#include <functional>
#include <future>

namespace {

Q_LOGGING_CATEGORY(lcKeychain, "zorvik.keychain")

struct Answer {
    QKeychain::Error error = QKeychain::NoBackendAvailable;
    QString text;
};

std::future<Answer> lastWrite;

// The keyring's client can block on the session bus, so its jobs run on a thread that we can stop waiting for.
// That thread may be stuck for good, which is why it is never destroyed.
QObject *worker()
{
    static QObject *const context = [] {
        auto *object = new QObject;
        auto *thread = new QThread;
        object->moveToThread(thread);
        thread->start();
        qAddPostRoutine([] {
            // A guest who signs out and quits at once must not be signed in at the next start.
            if (lastWrite.valid())
                lastWrite.wait_for(KeychainStore::kPatience);
            worker()->thread()->quit();
            worker()->thread()->wait(100);
        });
        return object;
    }();
    return context;
}

// The keyrings of a Linux desktop answer on the session bus. Without one there is no keyring to ask, and asking would
// only load the libraries of every keyring client.
bool mayHaveKeyring()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return QDBusConnection::sessionBus().isConnected();
#else
    return true;
#endif
}

/// Jobs run one at a time, in the order in which they were started. `onAnswer` is called on the UI thread.
std::future<Answer> start(const std::function<QKeychain::Job *()> &makeJob,
                          const std::function<void(const Answer &)> &onAnswer = {})
{
    const auto promise = std::make_shared<std::promise<Answer>>();
    std::future<Answer> future = promise->get_future();
    QMetaObject::invokeMethod(worker(), [makeJob, onAnswer, promise] {
        const auto deliver = [onAnswer, promise](const Answer &answer) {
            if (onAnswer)
                QMetaObject::invokeMethod(QCoreApplication::instance(), [onAnswer, answer] { onAnswer(answer); });
            promise->set_value(answer);
        };
        if (!mayHaveKeyring()) {
            deliver({});
            return;
        }
        QKeychain::Job *job = makeJob();
        job->setParent(worker());
        const auto finish = [job, deliver] {
            const auto *reading = qobject_cast<QKeychain::ReadPasswordJob *>(job);
            deliver({job->error(), reading ? reading->textData() : QString()});
        };
        QObject::connect(job, &QKeychain::Job::finished, job, finish, Qt::SingleShotConnection);
        job->start();
    });
    return future;
}

} // namespace

KeychainStore::KeychainStore(const QString &applicationId, const QUrl &apiUrl, std::chrono::milliseconds patience)
    : m_service(applicationId), m_origin(WebAddress::originOf(apiUrl)), m_patience(patience)
{
}

std::optional<QString> KeychainStore::read(const QString &name)
{
    if (!m_isAvailable)
        return std::nullopt;

    const auto makeJob = [service = m_service, key = keyOf(name)] {
        auto *job = new QKeychain::ReadPasswordJob(service);
        job->setKey(key);
        return job;
    };
    std::future<Answer> future = start(makeJob);
    const Answer answer = future.wait_for(m_patience) == std::future_status::ready ? future.get() : Answer();
    if (answer.error == QKeychain::NoError)
        return answer.text;
    if (answer.error != QKeychain::EntryNotFound) {
        m_isAvailable = false;
        qCWarning(lcKeychain) << "No keyring answers: a sign-in lasts for this run only";
    }
    return std::nullopt;
}

void KeychainStore::write(const QString &name, const QString &text, const Callback &onStored)
{
    if (!m_isAvailable)
        return;

    const auto makeJob = [service = m_service, key = keyOf(name), text] {
        auto *job = new QKeychain::WritePasswordJob(service);
        job->setKey(key);
        job->setTextData(text);
        return job;
    };
    lastWrite = start(makeJob, [name, onStored](const Answer &answer) {
        if (answer.error != QKeychain::NoError)
            qCWarning(lcKeychain) << "The keyring did not take the entry" << name;
        else if (onStored)
            onStored();
    });
}

QString KeychainStore::keyOf(const QString &name) const
{
    return name + '@' + m_origin;
}
