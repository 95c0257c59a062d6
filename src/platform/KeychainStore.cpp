#include "platform/KeychainStore.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <functional>
#include <future>

namespace {

Q_LOGGING_CATEGORY(lcKeychain, "zorvik.keychain")

struct Answer {
    QKeychain::Error error = QKeychain::NoBackendAvailable;
    QString text;
};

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
            worker()->thread()->quit();
            worker()->thread()->wait(100);
        });
        return object;
    }();
    return context;
}

Answer run(const std::function<QKeychain::Job *()> &makeJob, std::chrono::milliseconds patience)
{
    const auto promise = std::make_shared<std::promise<Answer>>();
    std::future<Answer> answer = promise->get_future();
    QMetaObject::invokeMethod(worker(), [makeJob, promise] {
        QKeychain::Job *job = makeJob();
        job->setParent(worker());
        const auto deliver = [job, promise] {
            const auto *reading = qobject_cast<QKeychain::ReadPasswordJob *>(job);
            promise->set_value({job->error(), reading ? reading->textData() : QString()});
        };
        QObject::connect(job, &QKeychain::Job::finished, job, deliver, Qt::SingleShotConnection);
        job->start();
    });
    return answer.wait_for(patience) == std::future_status::ready ? answer.get() : Answer();
}

QString originOf(const QUrl &url)
{
    const int port = url.port(url.scheme() == "https" ? 443 : 80);
    return url.scheme() + "://" + url.host() + ':' + QString::number(port);
}

} // namespace

KeychainStore::KeychainStore(const QString &applicationId, const QUrl &apiUrl, std::chrono::milliseconds patience)
    : m_service(applicationId), m_origin(originOf(apiUrl)), m_patience(patience)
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
    const Answer answer = run(makeJob, m_patience);
    if (answer.error == QKeychain::NoError)
        return answer.text;
    if (answer.error != QKeychain::EntryNotFound) {
        m_isAvailable = false;
        qCWarning(lcKeychain) << "No keyring answers: a sign-in lasts for this run only";
    }
    return std::nullopt;
}

bool KeychainStore::write(const QString &name, const QString &text)
{
    if (!m_isAvailable)
        return false;

    const auto makeJob = [service = m_service, key = keyOf(name), text] {
        auto *job = new QKeychain::WritePasswordJob(service);
        job->setKey(key);
        job->setTextData(text);
        return job;
    };
    const bool isStored = run(makeJob, m_patience).error == QKeychain::NoError;
    if (!isStored)
        qCWarning(lcKeychain) << "The keyring did not take the entry" << name;
    return isStored;
}

QString KeychainStore::keyOf(const QString &name) const
{
    return name + '@' + m_origin;
}
